/*
 * Drives the widget blocks with real mouse and key events on shown widgets, then checks their
 * signals, icons, visibility and child positions. Each test builds its widget on the stack, shows
 * it so its layout is set, and sends QTest events straight to it or to one of its children. The
 * right-to-left cases change the layout direction and then process events, so the children are
 * placed again before their x positions are compared.
 */
#include "ui/widget/animations.h"
#include "ui/widget/check_mark.h"
#include "ui/widget/icon_button.h"
#include "ui/widget/list_row.h"
#include "ui/widget/navigator.h"
#include "ui/widget/switch_button.h"
#include "ui/widget/title_bar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestWidgetBlocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all the tests. With animations off, the knob and icon changes land at once,
    // so a check made straight after a click sees the final value and not a frame in between.
    void initTestCase() { UiAnimations::setEnabled(false); }

    void titleBarBackPopsTheNearestNavigator();
    void titleBarWithoutAutoPopOnlySignals();
    void titleBarMirrorsInRightToLeft();
    void listRowTapsAnywhereButNotOnActiveTrailing();
    void listRowNotTappableOrReleasedOutside();
    void listRowShowsPlainTextAndMirrors();
    void checkMarkIcons_data();
    void checkMarkIcons();
    void passiveMarkLetsTheRowTakeTheTap();
    void switchTogglesAndMirrors();
};

// One back click must emit backClicked and also pop the navigator holding the bar, which leaves
// only the root route. The bar comes from casting what pushNamed returned, so the /sub builder
// must make a TitleBar.
void TestWidgetBlocks::titleBarBackPopsTheNearestNavigator() {
    Navigator nav(
        {{QStringLiteral("/"), [](const QVariantMap&) { return new QLabel(QStringLiteral("root")); }},
         {QStringLiteral("/sub"), [](const QVariantMap&) { return new TitleBar(QStringLiteral("Sub")); }}});
    nav.resize(400, 300);
    nav.show();
    auto* bar = qobject_cast<TitleBar*>(nav.pushNamed(QStringLiteral("/sub")));
    QVERIFY(bar);
    QSignalSpy spy(bar, &TitleBar::backClicked);
    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(nav.routeStack(), QStringList{QStringLiteral("/")});
}

// This uses the same two routes as the test above, but with autoPop off the click only signals:
// depth stays 2, the root plus /sub.
void TestWidgetBlocks::titleBarWithoutAutoPopOnlySignals() {
    Navigator nav({{QStringLiteral("/"), [](const QVariantMap&) { return new QLabel; }},
                   {QStringLiteral("/sub"), [](const QVariantMap&) { return new TitleBar; }}});
    nav.show();
    auto* bar = qobject_cast<TitleBar*>(nav.pushNamed(QStringLiteral("/sub")));
    // This is set before the click; with the default left as it is, the test above shows the click
    // pops the route.
    bar->setAutoPop(false);
    QSignalSpy spy(bar, &TitleBar::backClicked);
    QTest::mouseClick(bar->backButton(), Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(nav.depth(), 2);
}

// The title is given markup, yet the label must keep plain text format, so the tags show as typed.
void TestWidgetBlocks::titleBarMirrorsInRightToLeft() {
    TitleBar bar(QStringLiteral("<b>Title</b>"));
    bar.resize(400, TitleBar::kHeight);
    bar.show();
    QCOMPARE(bar.titleLabel()->textFormat(), Qt::PlainText);
    // In left-to-right the back arrow points back and sits to the left of the title.
    QCOMPARE(bar.backButton()->shownIcon(), IconName::ArrowBackIosNew);
    QVERIFY(bar.backButton()->x() < bar.titleLabel()->x());

    bar.setLayoutDirection(Qt::RightToLeft);
    // Without this, the relayout after the direction change would not have run, and the positions
    // read below would still be the old ones.
    QApplication::processEvents();
    QCOMPARE(bar.backButton()->shownIcon(), IconName::ArrowForwardIos);
    QVERIFY(bar.backButton()->x() > bar.titleLabel()->x());
}

// A tap counts on the row itself and on its child title label. A click on an active trailing mark
// stays with the mark, which checks itself while the row emits nothing.
void TestWidgetBlocks::listRowTapsAnywhereButNotOnActiveTrailing() {
    ListRow row(QStringLiteral("Language"));
    auto* mark = new CheckMark(CheckMark::Style::Round);
    row.setTrailing(mark);
    row.resize(400, 50);
    row.show();
    QSignalSpy taps(&row, &ListRow::tapped);
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(row.titleLabel(), Qt::LeftButton);
    QCOMPARE(taps.size(), 2);

    QTest::mouseClick(mark, Qt::LeftButton);
    QCOMPARE(taps.size(), 2); // the check box keeps its own click
    QVERIFY(mark->isChecked());

    // Space reaches the row only if it has focus, and it counts as a third tap.
    row.setFocus();
    QTest::keyClick(&row, Qt::Key_Space);
    QCOMPARE(taps.size(), 3);
}

// A press inside the row that ends with a release at x 500, past the 300-wide row, is not a tap.
// After setTappable(false), even a full click inside is ignored.
void TestWidgetBlocks::listRowNotTappableOrReleasedOutside() {
    ListRow row(QStringLiteral("Support"));
    row.resize(300, 40);
    row.show();
    QSignalSpy taps(&row, &ListRow::tapped);
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(500, 5));
    QCOMPARE(taps.size(), 0);

    row.setTappable(false);
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(taps.size(), 0);
}

// Every text label uses plain text whatever it is given, while title() returns the markup as it
// was set.
void TestWidgetBlocks::listRowShowsPlainTextAndMirrors() {
    ListRow row;
    const QString markup = QStringLiteral("<i>site</i>.com");
    row.setTitle(markup);
    row.setValue(QStringLiteral("Auto"));
    row.setCaption(QStringLiteral("grey"));
    row.resize(400, 60);
    row.show();
    for (QLabel* l : {row.titleLabel(), row.titleNoteLabel(), row.valueLabel(), row.captionLabel()})
        QCOMPARE(l->textFormat(), Qt::PlainText);
    QCOMPARE(row.title(), markup);
    QVERIFY(row.isChevronVisible());
    QVERIFY(row.valueLabel()->x() < row.chevron()->x());

    // Left-to-right order is title, value, chevron; right-to-left reverses it to chevron, value,
    // title.
    row.setLayoutDirection(Qt::RightToLeft);
    QApplication::processEvents();
    QVERIFY(row.chevron()->x() < row.valueLabel()->x());
    QVERIFY(row.valueLabel()->x() < row.titleLabel()->x());

    // An empty value hides its label, while the chevron hides only when asked.
    row.setValue({});
    QVERIFY(row.valueLabel()->isHidden());
    row.setChevronVisible(false);
    QVERIFY(!row.isChevronVisible());
}

// Each row gives a style with its icon when off and when on; -1 means no icon, which the tick
// style shows while off.
void TestWidgetBlocks::checkMarkIcons_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("off");
    QTest::addColumn<int>("on");
    QTest::newRow("box") << int(CheckMark::Style::Box) << int(IconName::CheckBoxOutlineBlank)
                         << int(IconName::CheckBox);
    QTest::newRow("round") << int(CheckMark::Style::Round) << int(IconName::RadioButtonUnchecked)
                           << int(IconName::CheckCircle);
    QTest::newRow("radio") << int(CheckMark::Style::Radio) << int(IconName::RadioButtonUnchecked)
                           << int(IconName::RadioButtonChecked);
    QTest::newRow("tick") << int(CheckMark::Style::Tick) << -1 << int(IconName::Check);
}

void TestWidgetBlocks::checkMarkIcons() {
    QFETCH(int, style);
    QFETCH(int, off);
    QFETCH(int, on);
    CheckMark mark(static_cast<CheckMark::Style>(style));
    mark.show();
    // An empty shownIcon maps to -1 so it can be compared with the no-icon rows of the table.
    const auto shown = [&mark] { return mark.shownIcon() ? int(*mark.shownIcon()) : -1; };
    QCOMPARE(shown(), off);
    QTest::mouseClick(&mark, Qt::LeftButton);
    QVERIFY(mark.isChecked());
    QCOMPARE(shown(), on);
    QTest::mouseClick(&mark, Qt::LeftButton);
    // A radio stays selected when tapped again; the others toggle back.
    QCOMPARE(mark.isChecked(), style == int(CheckMark::Style::Radio));
}

// A passive mark is only a picture. A press on it goes to the row, so the click counts as one row
// tap and leaves the mark unchecked.
void TestWidgetBlocks::passiveMarkLetsTheRowTakeTheTap() {
    QWidget holder;
    // The row is a child of holder, so holder is what gets shown and what frees it.
    auto* row = new ListRow(QStringLiteral("Auto Connect"), &holder);
    auto* mark = new CheckMark(CheckMark::Style::Box);
    mark->setPassive(true);
    row->setTrailing(mark);
    row->resize(400, 50);
    holder.resize(400, 50);
    holder.show();
    QSignalSpy taps(row, &ListRow::tapped);
    // A press on the picture is delivered to the row beneath it.
    QVERIFY(row->childAt(mark->geometry().center()) != mark);
    QTest::mouseClick(row, Qt::LeftButton, {}, mark->geometry().center());
    QCOMPARE(taps.size(), 1);
    QVERIFY(!mark->isChecked()); // the holder decides, from its state
}

// The knob position runs from 0.0 (off) to 1.0 (on). The side it is drawn on for a given position
// flips with the layout direction, so off in right-to-left lands right of the middle.
void TestWidgetBlocks::switchTogglesAndMirrors() {
    SwitchButton sw;
    sw.show();
    QSignalSpy toggled(&sw, &QAbstractButton::toggled);
    QTest::mouseClick(&sw, Qt::LeftButton);
    QVERIFY(sw.isChecked());
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(sw.knobPosition(), 1.0);
    const double middle = sw.width() / 2.0;
    QVERIFY(sw.knobRect().center().x() > middle);

    sw.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(sw.knobRect().center().x() < middle);

    sw.setChecked(false); // set from state: no animation needed to land
    QCOMPARE(sw.knobPosition(), 0.0);
    QVERIFY(sw.knobRect().center().x() > middle);
}

// Makes the application object that widgets need and runs each private slot in order.
QTEST_MAIN(TestWidgetBlocks)
#include "test_widget_blocks.moc"
