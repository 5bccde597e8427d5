#include "app_main.h"

#include <QWidget>
#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fixedSize_data();
    void fixedSize();
};

void TestMainWindow::fixedSize_data() {
    QTest::addColumn<bool>("startHidden");
    QTest::newRow("shown") << false;
    QTest::newRow("start hidden") << true;
}

void TestMainWindow::fixedSize() {
    QFETCH(bool, startHidden);
    QWidget w;
    vesk::prepareMainWindow(&w, startHidden);
    QCOMPARE(w.windowTitle(), QStringLiteral("VeskVPN"));
    QCOMPARE(w.isVisible(), !startHidden);
    w.resize(800, 900);
    QCOMPARE(w.size(), QSize(500, 700));
    w.show(); // the tray's show item later
    QCOMPARE(w.size(), QSize(500, 700));
    const QRect area = w.screen()->availableGeometry();
    QVERIFY(qAbs(w.geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(w.geometry().center().y() - area.center().y()) <= 1);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
