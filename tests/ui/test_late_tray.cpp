// The tray icon on a real X server where no tray runs at start: the icon is asked for all the same and
// is embedded once a tray (trayer, an XEmbed tray) starts later. Run under xvfb-run with the xcb
// platform; skipped where no X display or no trayer is at hand.
#include "support/fixture_view.h"
#include "unit/controller_fixture.h"
#include "vesk_app.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QtTest>

class TestLateTray : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void iconAppearsWithTheTray();

private:
    ControllerFixture fixture;
};

void TestLateTray::iconAppearsWithTheTray() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (xcb)");
    const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
    if (trayer.isEmpty())
        QSKIP("trayer is not installed");
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("a tray already runs on this display");

    fixture.start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    VeskApp* app = new VeskApp(appControllers(fixture));
    QSystemTrayIcon* tray = app->tray();
    QVERIFY(tray);
    QVERIFY(tray->isVisible());
    QTest::qWait(300); // quiet period: nowhere to embed it yet, so it gets no place
    QVERIFY(tray->geometry().isEmpty());

    QProcess host;
    host.start(trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                        QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request")});
    QVERIFY2(host.waitForStarted(), qPrintable(host.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
    // The icon's window is embedded in the tray: it gets a place on screen.
    QTRY_VERIFY_WITH_TIMEOUT(!tray->geometry().isEmpty(), 10000);
    QCOMPARE(tray->contextMenu(), app->trayMenu());

    host.terminate();
    if (!host.waitForFinished(5000))
        host.kill();
    delete app;
}

QTEST_MAIN(TestLateTray)
#include "test_late_tray.moc"
