/*
 * Tests SideBarAnimated, a menu that folds to an icon column and unfolds to show labels, reports
 * taps through a callback and listens for MenuClose on the global event bus. entries() builds five
 * entries with filled and outlined icons and an optional new-message flag on the fourth. Fixture
 * lays the menu over a 500 by 664 window and records each index the callback receives. Clicks go
 * through the window so the topmost widget under the pointer, such as the highlight over the
 * selected row, receives them.
 */
#include "bean/menu_close.h"
#include "common/event_bus.h"
#include "common/global_data.h"
#include "support/screenshot_dir.h"
#include "ui/scale.h"
#include "ui/style/icons.h"
#include "ui/widget/animations.h"
#include "ui/widget/sidebar_with_animation.h"
#include "ui/widget/window_frame.h"

#include <QToolTip>
#include <QtTest>

#include <stdexcept>

namespace {
std::vector<SideBarItem> entries(std::optional<bool> newMsg = std::nullopt) {
    auto item = [](IconName on, IconName off, const char* text) {
        // The badge flag starts empty for each entry, and only entry 3 may be given one below.
        return SideBarItem{Icons::icon(on), Icons::icon(off), QString::fromUtf8(text), std::nullopt};
    };
    std::vector<SideBarItem> items{
        item(IconName::Home, IconName::HomeOutlined, "Home"),
        item(IconName::ManageAccounts, IconName::ManageAccountsOutlined, "My Account"),
        item(IconName::Share, IconName::ShareOutlined, "Refer Friends & Earn"),
        item(IconName::Message, IconName::MessageOutlined, "Message Center"),
        item(IconName::Settings, IconName::SettingsOutlined, "Settings")};
    items[3].hasNewMsg = newMsg;
    return items;
}

// The menu laid over the left of a 500 x 664 content area, as the main page holds it.
struct Fixture {
    Scale scale{500};
    QWidget window;
    SideBarAnimated* menu = nullptr;
    QList<int> taps;

    explicit Fixture(double selected = 0, std::optional<bool> newMsg = std::nullopt) {
        window.resize(500, 664);
        menu = new SideBarAnimated(
            scale, [this](int i) { taps << i; }, entries(newMsg), selected, &window);
        // Pins the menu to the window's full height.
        menu->setFixedHeight(window.height());
        window.show();
    }

    // A click as a user makes it: through the window, so the topmost widget under the pointer gets it.
    void clickAt(QPoint inMenu) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, menu->mapTo(&window, inMenu));
    }
    // Clicks the centre of row i, which for the selected row lands on the highlight laid over it.
    void tapRow(int i) { clickAt(menu->rowRect(i).center()); }
};
} // namespace

// Registers the enum so QFETCH can carry it in the mirroredEntries data.
Q_DECLARE_METATYPE(Qt::LayoutDirection)

class TestShellSidebar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { UiAnimations::setEnabled(false); }
    void startsFoldedWithIconsOnly();
    void foldButtonUnfoldsWithAnimation();
    void menuCloseFolds();
    void entryTapFoldsAndReports();
    void tapOnSelectedEntryChangesNothing();
    void iconColours();
    void highlightFollowsSelection_data();
    void highlightFollowsSelection();
    void badge_data();
    void badge();
    void collapsedSurvivesRebuilds();
    void emptyItemsThrow();
    void mirroredEntries_data();
    void mirroredEntries();
    void subscriptionEndsWithMenu();
    void cutLabelShowsItsTip();
    void screenshots();

private:
    GlobalData m_record; // the event bus the menu hears
};

void TestShellSidebar::mirroredEntries_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void TestShellSidebar::mirroredEntries() {
    // The icon column sits in the folded width at the menu's leading edge; the label follows the icon
    // on the reading side, in both directions, folded and unfolded.
    QFETCH(Qt::LayoutDirection, direction);
    Fixture f;
    f.window.setLayoutDirection(direction);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const bool rtl = direction == Qt::RightToLeft;
    // Measures the distance from the menu's leading edge: the left edge in left-to-right, the
    // right edge in right-to-left, where width - 1 - right counts from the last pixel column.
    const auto leadingGap = [&](const QRect& r) { return rtl ? f.menu->width() - 1 - r.right() : r.left(); };
    const int folded = leadingGap(f.menu->iconRect(1));
    // The menu is 85 wide folded and the icon 24 wide: 42.5 - 12 = 30.5, which qRound takes to 31.
    QCOMPARE(folded, qRound(85 / 2.0 - 24 / 2.0)); // centred in the folded width
    f.menu->setCollapsed(false);
    QTRY_COMPARE(f.menu->width(), 260);
    for (int i = 0; i < 5; ++i) {
        const QRect icon = f.menu->iconRect(i), label = f.menu->labelRect(i);
        // Unfolding widens the menu but leaves each icon at the same leading gap, and only the
        // label uses the new room.
        QCOMPARE(leadingGap(icon), folded);
        QVERIFY(label.width() > 100);
        if (rtl)
            QVERIFY2(icon.left() > label.right(), "icon right of its label");
        else
            QVERIFY2(icon.right() < label.left(), "icon left of its label");
    }
}

void TestShellSidebar::startsFoldedWithIconsOnly() {
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(f.menu->collapsed());
    QCOMPARE(f.menu->width(), 85);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(!f.menu->row(i)->labelShown());
        QCOMPARE(f.menu->row(i)->height(), 48);
    }
    QCOMPARE(f.menu->highlight()->geometry(), f.menu->rowRect(0));
    // bottom() is the last pixel row of a QRect, hence the extra 1 taken off.
    QCOMPARE(f.menu->rowRect(1).top() - f.menu->rowRect(0).bottom() - 1, 8); // 8 between rows
    QVERIFY(f.menu->foldButton()->isVisible());
}

void TestShellSidebar::foldButtonUnfoldsWithAnimation() {
    UiAnimations::setEnabled(true);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::mouseClick(f.menu->foldButton(), Qt::LeftButton);
    QVERIFY(!f.menu->collapsed());
    // targetWidth reports the end width at once while the width itself is still animating, hence
    // the wait below.
    QCOMPARE(f.menu->targetWidth(), 260);
    QTRY_COMPARE(f.menu->width(), 260);
    QVERIFY(f.menu->row(2)->labelShown());
    QTest::mouseClick(f.menu->foldButton(), Qt::LeftButton);
    QVERIFY(f.menu->collapsed());
    QTRY_COMPARE(f.menu->width(), 85);
    QVERIFY(!f.menu->row(2)->labelShown());
    UiAnimations::setEnabled(false);
}

void TestShellSidebar::menuCloseFolds() {
    Fixture f;
    f.menu->setCollapsed(false);
    QCOMPARE(f.menu->width(), 260);
    GlobalData::eventBus().fire(MenuClose{});
    QTRY_VERIFY(f.menu->collapsed()); // the bus delivers in a later loop turn
    QCOMPARE(f.menu->width(), 85);
    // Folding from the bus is not a tap, so it reports nothing.
    QVERIFY(f.taps.isEmpty());
}

void TestShellSidebar::entryTapFoldsAndReports() {
    Fixture f;
    f.menu->setCollapsed(false);
    // A tap on an unselected entry both reports its index and folds the menu.
    f.tapRow(2);
    QCOMPARE(f.taps, QList<int>{2});
    QVERIFY(f.menu->collapsed());
    QCOMPARE(f.menu->width(), 85);
    // Folded, the rows are still there to tap (icons only).
    f.tapRow(4);
    QCOMPARE(f.taps, (QList<int>{2, 4}));
}

void TestShellSidebar::tapOnSelectedEntryChangesNothing() {
    Fixture f(1);
    f.menu->setCollapsed(false);
    // Row 1 is selected, so the click lands on the highlight. It neither reports nor folds, and
    // the selection stays.
    f.tapRow(1);
    QVERIFY(f.taps.isEmpty());
    QVERIFY(!f.menu->collapsed());
    QCOMPARE(f.menu->selectedIndex(), 1.0);
}

void TestShellSidebar::iconColours() {
    Fixture f;
    // Counts opaque pixels that are within 5 of the wanted colour in each channel.
    auto count = [](const QImage& img, QColor want) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (const QColor c = img.pixelColor(x, y);
                    c.alpha() == 255 && qAbs(c.red() - want.red()) < 6 &&
                    qAbs(c.green() - want.green()) < 6 && qAbs(c.blue() - want.blue()) < 6)
                    ++n;
        return n;
    };
    // The selected entry in white on the highlight, the others in light grey.
    const QImage selected = f.menu->highlight()->grab().toImage();
    // The selected row's icon is drawn on the highlight, so the highlight is grabbed for it, while
    // row 1 stands for the unselected rows.
    const QImage other = f.menu->row(1)->grab().toImage();
    QVERIFY(count(selected, Qt::white) > 20);
    QVERIFY(count(other, f.menu->style().unselectedIconColor) > 20);
    QCOMPARE(count(other, Qt::white), 0);
}

void TestShellSidebar::highlightFollowsSelection_data() {
    QTest::addColumn<double>("index");
    for (int i = 0; i < 5; ++i)
        QTest::addRow("entry %d", i) << double(i);
}

void TestShellSidebar::highlightFollowsSelection() {
    QFETCH(double, index);
    Fixture f;
    f.menu->setSelectedIndex(index);
    const QRect area = f.menu->entriesRect();
    // Each row is 48 high with 8 between, so the highlight sits 56 per index below the top of the
    // entries area: 224 for entry 4.
    QCOMPARE(f.menu->highlight()->y() - area.top(), 56 * int(index));
    QCOMPARE(f.menu->highlight()->geometry(), f.menu->rowRect(int(index)));
    // The selection moves when the owner says so, not by the tap itself.
    f.tapRow(index == 0 ? 1 : 0);
    QCOMPARE(f.menu->selectedIndex(), index);
}

void TestShellSidebar::badge_data() {
    QTest::addColumn<std::optional<bool>>("flag");
    QTest::addColumn<bool>("shown");
    QTest::newRow("no flag") << std::optional<bool>() << false;
    QTest::newRow("false") << std::optional<bool>(false) << false;
    QTest::newRow("true") << std::optional<bool>(true) << true;
}

void TestShellSidebar::badge() {
    QFETCH(std::optional<bool>, flag);
    QFETCH(bool, shown);
    Fixture f(0, flag);
    // Only a flag holding true shows the badge, and only on entry 3.
    QCOMPARE(f.menu->row(3)->badgeShown(), shown);
    for (int i : {0, 1, 2, 4})
        QVERIFY(!f.menu->row(i)->badgeShown());

    // Drawn: the dot's red shows in the row's icon corner exactly while the flag is true.
    auto redInRow = [&] {
        const QImage img = f.menu->row(3)->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (const QColor c = img.pixelColor(x, y);
                    c.red() > 200 && c.green() < 120 && c.alpha() > 200)
                    return true;
        return false;
    };
    QCOMPARE(redInRow(), shown);
    // Flipping the flag redraws the row, so both the state and the pixels follow.
    f.menu->setNewMessage(3, !shown);
    QCOMPARE(f.menu->row(3)->badgeShown(), !shown);
    QCOMPARE(redInRow(), !shown);
}

void TestShellSidebar::collapsedSurvivesRebuilds() {
    Fixture f;
    f.menu->setCollapsed(false);
    // Replacing the items and then setting selection and flag must keep the unfolded state and its
    // width.
    f.menu->setItems(entries(true));
    f.menu->setSelectedIndex(3);
    f.menu->setNewMessage(3, false);
    QVERIFY(!f.menu->collapsed());
    QCOMPARE(f.menu->width(), 260);
    QVERIFY(f.menu->row(0)->labelShown());
    QCOMPARE(f.menu->highlight()->geometry(), f.menu->rowRect(3));
    f.tapRow(0); // rebuilt rows still reach the callback
    QCOMPARE(f.taps, QList<int>{0});
}

void TestShellSidebar::emptyItemsThrow() {
    QString error;
    try {
        const Scale scale(500);
        SideBarAnimated menu(
            scale, [](int) {}, {}, 0);
    } catch (const std::invalid_argument& e) {
        error = QString::fromUtf8(e.what());
    }
    QCOMPARE(error, QStringLiteral("Side bar Items Can't be empty"));

    Fixture f;
    // setItems rejects an empty list and keeps the five entries it had.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, f.menu->setItems({}));
    QCOMPARE(int(f.menu->items().size()), 5);
}

// The menu's listener goes with it: an event pending then, and one after, reach the listeners left and
// not the gone menu (a call into it would also fail the sanitized run).
void TestShellSidebar::subscriptionEndsWithMenu() {
    EventBus& bus = GlobalData::eventBus();
    int heard = 0;
    QObject other;
    const EventBus::Subscription stays = bus.on<MenuClose>(&other, [&heard](const MenuClose&) { ++heard; });
    // Other listeners may already be on the bus, so counts are taken relative to this one.
    const std::size_t before = bus.listenerCount<MenuClose>();
    {
        Fixture f;
        // Each menu adds one MenuClose listener, and it is removed when the menu is destroyed at
        // the end of this block.
        QCOMPARE(bus.listenerCount<MenuClose>(), before + 1);
        bus.fire(MenuClose{}); // pending when the menu goes
    }
    QCOMPARE(bus.listenerCount<MenuClose>(), before);
    bus.fire(MenuClose{});
    // Two events are heard: the one pending when the menu went and the one fired after. QTRY is
    // needed because delivery waits for the loop.
    QTRY_COMPARE(heard, 2);
}

// Set VESK_SCREENSHOT_DIR to look at the menu folded and unfolded in the window's frame.
void TestShellSidebar::cutLabelShowsItsTip() {
    // A label wider than the unfolded menu ends in an ellipsis: its whole text is the row's tip, for
    // the plain row and for the highlight over the selected one; labels that fit have none.
    Fixture f;
    auto items = entries();
    const QString longText = QStringLiteral("Invite your friends and earn a bonus on every membership");
    items[2].text = longText;
    f.menu->setItems(items);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Sends a tooltip help event at the widget's centre, as hovering would.
    const auto ask = [&](QWidget* over) {
        QHelpEvent tip(QEvent::ToolTip, over->rect().center(), over->mapToGlobal(over->rect().center()));
        QCoreApplication::sendEvent(over, &tip);
    };
    ask(f.menu->row(2));
    QVERIFY2(!QToolTip::isVisible(), "no tip while folded");
    f.menu->setCollapsed(false);
    QCOMPARE(f.menu->width(), 260);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.menu->labelCut(i), i == 2);
    ask(f.menu->row(1));
    QVERIFY(!QToolTip::isVisible());
    ask(f.menu->row(2));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), longText);
    // Hiding may take a loop turn, so the test waits until no tip is shown before the next ask.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    f.menu->setSelectedIndex(2);
    // The selected row is covered by the highlight, which must carry the same tip.
    ask(f.menu->highlight());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), longText);
    QToolTip::hideText();
}

void TestShellSidebar::screenshots() {
    // Without the directory the test is skipped. With it, frame images are saved of the menu
    // folded, unfolded, with a row hovered and with the close button hovered.
    const QString dir = screenshotDir();
    if (dir.isEmpty())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    Scale scale(500);
    WindowFrame frame(scale);
    frame.resize(500, 700);
    scale.track(&frame);
    auto* content = new QWidget;
    frame.setContent(content);
    QList<int> taps;
    auto* menu = new SideBarAnimated(
        scale, [&](int i) { taps << i; }, entries(true), 0, content);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Set after show, once the frame has given the content its height.
    menu->setFixedHeight(content->height());
    QVERIFY(frame.grab().save(dir + QStringLiteral("/sidebar_folded.png")));
    menu->setCollapsed(false);
    menu->setSelectedIndex(2);
    QVERIFY(frame.grab().save(dir + QStringLiteral("/sidebar_unfolded.png")));
    QTest::mouseMove(frame.windowHandle(), menu->mapTo(&frame, menu->rowRect(1).center()));
    QTRY_VERIFY(menu->row(1)->underMouse());
    QVERIFY(frame.grab().save(dir + QStringLiteral("/sidebar_hover.png")));
    WindowButton* close = frame.titleBar()->buttons()->closeButton();
    QTest::mouseMove(frame.windowHandle(), close->mapTo(&frame, close->rect().center()));
    QTRY_VERIFY(close->underMouse());
    QVERIFY(frame.grab().save(dir + QStringLiteral("/close_hover.png")));
}

// Runs each private slot, and the moc include builds the Q_OBJECT class declared in this file.
QTEST_MAIN(TestShellSidebar)
#include "test_shell_sidebar.moc"
