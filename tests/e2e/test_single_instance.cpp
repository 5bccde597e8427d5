/*
 * Starts the real client twice on one private runtime, home and settings file, and checks that the
 * second launch ends by itself with exit code 0 within 20 seconds while the first keeps running.
 * The first counts as ready once its lock file appears in the private runtime folder; only then is
 * the second started, and the first is terminated at the end.
 */
#include "support/client_environment.h"

#include <QTcpServer>
#include <QtTest>

// Real client processes in a private runtime and home folder.
class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondLaunchExitsAtOnce();

private:
    QProcessEnvironment clientEnvironment(const QString& root) const {
        QProcessEnvironment env = privateClientEnvironment(root);
        // Every address of the client on a loopback port nobody listens on: nothing leaves the machine.
        QTcpServer probe;
        // Port 0 lets the system pick a free loopback port; closing the probe leaves that port
        // with no listener, so the client's connections to it are refused.
        probe.listen(QHostAddress::LocalHost, 0);
        const QString refused = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        QFile ini(root + "/VeskVPN.ini");
        if (ini.open(QIODevice::WriteOnly)) {
            QByteArray text =
                "[api]\nbase=" + refused.toUtf8() + "\n[web]\nbase=" + refused.toUtf8() + "\n[geo]\n";
            for (const char* key : {"base", "ipapiCo", "geoJs", "ipApi"})
                text += QByteArray(key) + "=" + refused.toUtf8() + "\n";
            text += "[google]\nauthorize=" + refused.toUtf8() + "\ntoken=" + refused.toUtf8() +
                    "\n[apple]\nauthorize=" + refused.toUtf8() + "\n";
            ini.write(text);
        }
        env.insert("VESK_SETTINGS", root + "/VeskVPN.ini");
        return env;
    }
};

void TestSingleInstance::secondLaunchExitsAtOnce() {
    const QString exe = qEnvironmentVariable("VESK_BUILD_DIR") + "/VeskVPN";
    QVERIFY(QFileInfo::exists(exe));
    QTemporaryDir root;
    const auto env = clientEnvironment(root.path());

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(exe, {});
    QVERIFY(first.waitForStarted());
    // The lock file marks the first instance as far enough along for the second to meet it; this
    // polls for up to 20 seconds before failing.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(root.path() + "/runtime/VeskVPN.lock"), 20000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(exe, {});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // The first instance wrote its record with an empty token.
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
