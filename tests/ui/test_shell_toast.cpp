/*
 * Tests the toast layer a presenter places over a window: loading overlays that cover the window
 * and hold all input, and text toasts that queue one at a time near the bottom. Each test gets a
 * fresh 500 x 700 window, with a button where the overlays will lie, and a UiPresenter plugged
 * into the shared PresenterSwitch. Calls go through the switch as a Presenter, and the results are
 * read from the presenter's ToastLayer. Cleanup unplugs the presenter before the window is
 * destroyed.
 */
#include "support/screenshot_dir.h"
#include "ui/ui_presenter.h"
#include "ui/widget/animations.h"
#include "ui/widget/my_btn.h"
#include "ui/widget/toast.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

class TestShellToast : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { UiAnimations::setEnabled(false); }
    void init();
    void cleanup();
    void dismissClosesEveryOverlayAndKeepsToasts_data();
    void dismissClosesEveryOverlayAndKeepsToasts();
    void overlayBlocksInput();
    void textToastsQueue();
    void presenterWithoutWindowLogs();
    void screenshots();

private:
    std::unique_ptr<QWidget> m_window;
    // Placed at 200,300 under where the overlays appear, so clicks at its centre show whether
    // input gets through.
    QPushButton* m_button = nullptr;
    // The switch the tests call through. plugInto attaches m_presenter to it, and cleanup unplugs
    // it.
    PresenterSwitch m_presenters;
    UiPresenter* m_presenter = nullptr;
};

void TestShellToast::init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(500, 700);
    m_button = new QPushButton(QStringLiteral("under"), m_window.get());
    m_button->setGeometry(200, 300, 100, 40);
    m_window->show();
    // The window is exposed before the presenter is attached, so input sent to it is delivered.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_presenter = UiPresenter::plugInto(m_presenters, m_window.get());
}

void TestShellToast::cleanup() {
    // Unplugged before the window is reset, so the switch holds no presenter for a window that is
    // gone.
    m_presenters.unplug();
    m_window.reset();
}

void TestShellToast::dismissClosesEveryOverlayAndKeepsToasts_data() {
    QTest::addColumn<int>("overlays");
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
}

// One to three loading overlays are stacked over a single text toast. One dismissLoading closes
// all of them, and the toast stays.
void TestShellToast::dismissClosesEveryOverlayAndKeepsToasts() {
    QFETCH(int, overlays);
    Presenter& p = m_presenters;
    p.showToast(QStringLiteral("Saved"));
    for (int i = 0; i < overlays; ++i)
        p.showLoading();
    ToastLayer* layer = m_presenter->toastLayer();
    // Each showLoading adds its own overlay widget, so both the count and the children equal the
    // row's number.
    QCOMPARE(layer->loadingCount(), overlays);
    const auto shown = m_window->findChildren<LoadingOverlay*>();
    QCOMPARE(shown.size(), overlays);
    for (auto* o : shown) {
        QVERIFY(o->isVisible());
        QCOMPARE(o->geometry(), m_window->rect()); // the whole window
    }

    // One dismiss for N shows: the overlays are not counted down one at a time.
    p.dismissLoading();
    QCOMPARE(layer->loadingCount(), 0);
    QVERIFY(m_window->findChildren<LoadingOverlay*>().isEmpty());
    QCOMPARE(layer->currentText(), QStringLiteral("Saved"));
    auto* toast = m_window->findChild<TextToast*>();
    QVERIFY(toast && toast->isVisible());
    // Near the bottom centre, above every overlay and page.
    QVERIFY(qAbs(toast->geometry().center().x() - m_window->width() / 2) <= 1);
    QVERIFY(toast->geometry().top() > m_window->height() / 2);

    p.dismissLoading(); // nothing open: harmless
    QCOMPARE(layer->currentText(), QStringLiteral("Saved"));
}

void TestShellToast::overlayBlocksInput() {
    // Counts real clicks on the button, so a blocked click shows as a count that did not rise.
    QSignalSpy clicks(m_button, &QPushButton::clicked);
    const QPoint at = m_button->geometry().center();
    // The window must be active for key clicks and focus checks to reach it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_button->setFocus();
    m_presenters.showLoading();
    auto* overlay = m_window->findChild<LoadingOverlay*>();
    // The click goes to the window handle at the button's centre, so it hits whatever widget is on
    // top there, the overlay included.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(clicks.count(), 0);
    // The keyboard is held too: no Space on the button, no Tab to it.
    QCOMPARE(QApplication::focusWidget(), overlay);
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Space);
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), overlay);
    QCOMPARE(clicks.count(), 0);

    m_presenters.dismissLoading();
    QCOMPARE(QApplication::focusWidget(), m_button); // focus comes back
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(clicks.count(), 1);

    // A text toast never takes input.
    m_presenters.showToast(QStringLiteral("hint"));
    auto* toast = m_window->findChild<TextToast*>();
    // Moved right over the button, so a click that still reaches the button proves the toast lets
    // input through.
    toast->move(m_button->geometry().topLeft());
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(clicks.count(), 2);
}

void TestShellToast::textToastsQueue() {
    ToastLayer* layer = m_presenter->toastLayer();
    // Set before the first toast is shown, so that toast lasts only 20 ms.
    layer->setTextDurationMs(20);
    m_presenters.showToast(QStringLiteral("first"));
    m_presenters.showToast(QStringLiteral("second"));
    layer->setTextDurationMs(60'000); // the second stays while we look
    QCOMPARE(layer->currentText(), QStringLiteral("first"));
    QCOMPARE(layer->pendingTexts(), QStringList{QStringLiteral("second")});
    QCOMPARE(m_window->findChildren<TextToast*>().size(), 1); // one at a time
    // QTRY_COMPARE polls with events running, which gives the 20 ms timer time to fire and the
    // queue time to move on.
    QTRY_COMPARE(layer->currentText(), QStringLiteral("second"));
    QVERIFY(layer->pendingTexts().isEmpty());
    // The first toast's widget may go later than its text changes, so the count is polled as well.
    QTRY_COMPARE(m_window->findChildren<TextToast*>().size(), 1); // the first one is gone
}

// Once its window is destroyed the presenter has no layer. Every call after that must still return
// without crashing.
void TestShellToast::presenterWithoutWindowLogs() {
    auto window = std::make_unique<QWidget>();
    UiPresenter* p = UiPresenter::plugInto(m_presenters, window.get());
    window.reset(); // the layer goes with its window
    QVERIFY(!p->toastLayer());
    p->showToast(QStringLiteral("nobody sees this"));
    p->showLoading();
    p->dismissLoading();
}

// Set VESK_SCREENSHOT_DIR to look at a toast over the pill buttons, and at the loading overlay.
void TestShellToast::screenshots() {
    const QString dir = screenshotDir();
    if (dir.isEmpty())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    // A row of two cycle buttons, one grey and one in the default fill, placed under where the
    // toast will appear.
    auto* row = new QWidget(m_window.get());
    auto* layout = new QHBoxLayout(row);
    layout->addWidget(buildCycleBtn(QStringLiteral("Close"), {}, QColor(0xFF9E9E9E)));
    layout->addWidget(buildCycleBtn(QStringLiteral("Go Premium"), {}));
    row->setGeometry(100, 200, 300, 60);
    row->show();
    m_button->hide();
    m_presenters.showToast(QStringLiteral("Press again to exit"));
    // Each save is checked, so a folder that cannot be written fails the test.
    QVERIFY(m_window->grab().save(dir + QStringLiteral("/toast.png")));
    m_presenters.showLoading();
    QVERIFY(m_window->grab().save(dir + QStringLiteral("/loading.png")));
}

QTEST_MAIN(TestShellToast)
#include "test_shell_toast.moc"
