/*
 * Checks two startup helpers. prepareMainWindow titles a widget, holds it at 500×700 whatever size
 * is asked for, centres it on the screen's available area, and shows it unless told to start
 * hidden. After limitSharedPool, the toolkit's shared thread pool may add a worker thread during a
 * heavy image scale but gives it up once idle.
 */
#include "app_main.h"

#include <QDir>
#include <QImage>
#include <QWidget>
#include <QtTest>

namespace {
// Each entry under /proc/self/task is one thread of this process, so this works only where that
// folder exists.
int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fixedSize_data();
    void fixedSize();
    void sharedPoolThreadEndsWhenIdle();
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
    // Centred within 1 px, which allows for an odd-sized difference being split.
    QVERIFY(qAbs(w.geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(w.geometry().center().y() - area.center().y()) <= 1);
}

// A smooth scale of a large picture is what the toolkit spreads over its shared pool.
void TestMainWindow::sharedPoolThreadEndsWhenIdle() {
    if (!QDir(QStringLiteral("/proc/self/task")).exists())
        QSKIP("the process's threads are counted in /proc");
    vesk::limitSharedPool();
    const int before = threadCount();
    QImage picture(2400, 2400, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkCyan);
    const QImage scaled = picture.scaled(1500, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(scaled.size(), QSize(1500, 1500));
    // During the scale at most one extra thread appears. Within 5 s the count must return to where
    // it started.
    QVERIFY2(threadCount() <= before + 1, qPrintable(QString::number(threadCount() - before)));
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 5000);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
