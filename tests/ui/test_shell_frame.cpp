/*
 * Tests the window shell: the back rule that closes only on a second back request within two
 * seconds, the handler that routes Escape and the mouse back button first to a navigator and then
 * to that rule, and the frameless window frame with its title bar buttons, drag area and border.
 * Hints shown are collected by the RecordingPresenter member, which is cleared before each test.
 * ManualClock lets each test move time by hand. Animations are switched off once for the whole
 * run.
 */
#include "recording_presenter.h"
#include "ui/scale.h"
#include "ui/widget/animations.h"
#include "ui/widget/navigator.h"
#include "ui/widget/window_frame.h"

#include <QLabel>
#include <QtTest>

namespace {
const QString kHint = QStringLiteral("toast:Press again to exit");

// A clock the test moves by hand.
struct ManualClock {
    // Held through a shared pointer so every clock function handed out reads the same counter, and
    // advance() still moves the rule's time after the rule has its copy.
    std::shared_ptr<qint64> now = std::make_shared<qint64>(1'000'000'000);
    BackRule::Clock clock() const {
        return [n = now] { return *n; };
    }
    void advance(qint64 us) { *now += us; }
};
} // namespace

class TestShellFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Switched off for every test in the class, so changes that would animate take effect at once.
    void initTestCase() { UiAnimations::setEnabled(false); }
    // The presenter is a member that all tests share, so its record is emptied before each one.
    void init() { m_presenter.calls.clear(); }
    void backRule_data();
    void backRule();
    void backRequestsFromPage();
    void closeHidesWithoutQuitting();
    void minimise();
    void dragMovesWindow();
    void closeButtonRedUnderPointer();
    void layout();

private:
    RecordingPresenter m_presenter;
};

// These are gaps in microseconds between two requests. Up to and including 2,000,000 the second
// request closes, and one microsecond more only hints again. A zero gap closes too.
void TestShellFrame::backRule_data() {
    QTest::addColumn<qint64>("gapUs");
    QTest::addColumn<bool>("closes");
    QTest::newRow("1.9 s") << qint64(1'900'000) << true;
    QTest::newRow("exactly 2 s") << qint64(2'000'000) << true;
    QTest::newRow("2 s and 1 us") << qint64(2'000'001) << false;
    QTest::newRow("2.1 s") << qint64(2'100'000) << false;
    QTest::newRow("same instant") << qint64(0) << true;
}

void TestShellFrame::backRule() {
    QFETCH(qint64, gapUs);
    QFETCH(bool, closes);
    ManualClock clock;
    BackRule rule(m_presenter, clock.clock());
    QCOMPARE(rule.request(), BackRule::Answer::ShowHint); // the first request only hints
    QCOMPARE(m_presenter.calls, QStringList{kHint});
    clock.advance(gapUs);
    QCOMPARE(rule.request(), closes ? BackRule::Answer::CloseApplication : BackRule::Answer::ShowHint);
    // A closing answer shows nothing more, so the record keeps the single hint, while a late
    // request adds a second one.
    QCOMPARE(m_presenter.calls, closes ? QStringList{kHint} : (QStringList{kHint, kHint}));
    QCOMPARE(rule.lastRequest(), *clock.now); // recorded either way
}

void TestShellFrame::backRequestsFromPage() {
    ManualClock clock;
    QWidget page;
    auto* nav = new Navigator({{QStringLiteral("/"), [](const QVariantMap&) { return new QLabel; }},
                               {QStringLiteral("/devices"), [](const QVariantMap&) { return new QLabel; }}},
                              &page);
    int closes = 0;
    // The handler is parented to the page, so it hears back requests on it. The close callback
    // only counts, so the test can see when the rule chose to close.
    new BackRequestHandler(
        &page, [&] { ++closes; }, BackRule(m_presenter, clock.clock()));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    nav->pushNamed(QStringLiteral("/devices"));
    // The pushed page takes focus so the Escape below starts from a child of the page, not from
    // the page itself.
    nav->currentPage()->setFocusPolicy(Qt::StrongFocus);
    nav->currentPage()->setFocus();

    // Escape reaches the page from the focused child: the navigator pops first.
    QTest::keyClick(nav->currentPage(), Qt::Key_Escape);
    QCOMPARE(nav->depth(), 1);
    QVERIFY(m_presenter.calls.isEmpty());

    // The mouse's back button, now with nothing to pop: the hint.
    QTest::mouseClick(page.windowHandle(), Qt::BackButton, {}, QPoint(5, 5));
    QCOMPARE(m_presenter.calls, QStringList{kHint});
    // This Escape comes 2.1 s after the hint, which is past the limit. It hints again and becomes
    // the new reference time.
    clock.advance(2'100'000);
    QTest::keyClick(&page, Qt::Key_Escape);
    QCOMPARE(m_presenter.calls, (QStringList{kHint, kHint}));
    QCOMPARE(closes, 0);
    // This comes 1.9 s after the second hint, which is within the limit. The callback runs and no
    // third hint is recorded.
    clock.advance(1'900'000);
    QTest::keyClick(&page, Qt::Key_Escape);
    QCOMPARE(closes, 1);
    QCOMPARE(m_presenter.calls.size(), 2);
}

void TestShellFrame::closeHidesWithoutQuitting() {
    // Either signal firing would mean that hiding the last visible window ends the application.
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    const Scale scale(500);
    WindowFrame frame(scale);
    frame.resize(500, 700);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTest::mouseClick(frame.titleBar()->buttons()->closeButton(), Qt::LeftButton);
    QVERIFY(!frame.isVisible());
    // Lets any queued quit or last-window notice arrive before the counts are read.
    QCoreApplication::processEvents();
    QCOMPARE(quitting.count(), 0);
    QCOMPARE(lastClosed.count(), 0);
    frame.show(); // what the tray's Show does
    QVERIFY(frame.isVisible());
}

void TestShellFrame::minimise() {
    const Scale scale(500);
    WindowFrame frame(scale);
    frame.resize(500, 700);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTest::mouseClick(frame.titleBar()->buttons()->minimizeButton(), Qt::LeftButton);
    QVERIFY(frame.windowState() & Qt::WindowMinimized);
}

void TestShellFrame::dragMovesWindow() {
    const Scale scale(500);
    WindowFrame frame(scale);
    frame.resize(500, 700);
    frame.move(100, 100);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The press, move and release are sent straight to the drag area, with matching local and
    // global points that end 50 by 30 from the start.
    MoveWindowArea* area = frame.titleBar()->dragArea();
    const QPoint start = frame.pos();
    const QPoint local(20, 10);
    const QPoint global = area->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(area, &press);
    const QPoint delta(50, 30);
    QMouseEvent move(QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(area, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + delta, global + delta, Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(area, &release);
    // Offscreen has no system move, so the window was moved by hand.
    QTRY_COMPARE(frame.pos(), start + delta);
    // After the release a move without the button does nothing.
    QMouseEvent hover(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(area, &hover);
    QCOMPARE(frame.pos(), start + delta);
}

void TestShellFrame::closeButtonRedUnderPointer() {
    const Scale scale(500);
    WindowFrame frame(scale);
    frame.resize(500, 700);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    WindowButton* close = frame.titleBar()->buttons()->closeButton();
    WindowButton* minimize = frame.titleBar()->buttons()->minimizeButton();
    QCOMPARE(close->background(), QColor(Qt::transparent));
    QTest::mouseMove(frame.windowHandle(), close->mapTo(&frame, close->rect().center()));
    // Enter events come through the event loop, so the test waits for hover instead of assuming
    // it.
    QTRY_VERIFY(close->underMouse());
    QCOMPARE(close->background(), closeButtonColors().mouseOver);
    QCOMPARE(close->background().red(), 0xD3);
    QCOMPARE(close->iconColor(), QColor(Qt::white));
    QTest::mouseMove(frame.windowHandle(), minimize->mapTo(&frame, minimize->rect().center()));
    QTRY_VERIFY(minimize->underMouse());
    QCOMPARE(minimize->background(), buttonColors().mouseOver);
    // Leaving the close button returns it to transparent, while the minimize button takes the
    // plain hover colour.
    QCOMPARE(close->background(), QColor(Qt::transparent));
}

void TestShellFrame::layout() {
    Scale scale(500);
    WindowFrame frame(scale);
    frame.resize(500, 700);
    scale.track(&frame);
    auto* content = new QLabel(QStringLiteral("content"));
    frame.setContent(content);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // 70 × 500 / 980 ≈ 35.7, which rounds to 36.
    QCOMPARE(frame.titleBar()->height(), qRound(70 * 500 / 980.0));
    QCOMPARE(frame.titleBar()->geometry().topLeft(), QPoint(1, 1)); // inside the 1-pixel border
    // The width is 500 less one border pixel on each side. Likewise the content ends at 698
    // because row 699 is the bottom border.
    QCOMPARE(frame.titleBar()->width(), 498);
    QCOMPARE(content->geometry().top(), frame.titleBar()->geometry().bottom() + 1);
    QCOMPARE(content->geometry().bottom(), 698);
    // The buttons sit at the right end; the drag area fills the rest.
    WindowButtons* buttons = frame.titleBar()->buttons();
    QCOMPARE(buttons->geometry().right(), frame.titleBar()->width() - 1);
    QCOMPARE(frame.titleBar()->dragArea()->geometry().right() + 1, buttons->geometry().left());
    const QImage img = frame.grab().toImage();
    QCOMPARE(img.pixelColor(0, 350), QColor::fromRgba(WindowFrame::kBorderColor));
    QCOMPARE(img.pixelColor(499, 10), QColor::fromRgba(WindowFrame::kBorderColor));
}

// QTEST_MAIN builds the application and runs each private slot. The moc include below is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestShellFrame)
#include "test_shell_frame.moc"
