/*
 * Drives the main page and the whole root application through Qt widget tests built on a
 * ControllerFixture. Before each test, init restarts the fixture and sets English. makePage
 * registers the user, line and common controllers, then builds a MainPage inside a holder widget
 * of the main window's fixed size. startApp instead builds a complete VeskApp from appControllers
 * and shows its window. Tests then steer the page through CommonController::toPage, mouse and key
 * clicks, and check the page stack, side bar, tray and paint counts. cleanup drops the holder and
 * puts the layout direction back to left-to-right.
 */
#include "app_main.h"
#include "bean/traffic.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "support/fixture_view.h"
#include "support/screenshot_dir.h"
#include "ui/main_window.h"
#include "ui/pages/home_page.h"
#include "ui/pages/login_navigator.h"
#include "ui/pages/main_page.h"
#include "ui/pages/placeholder_page.h"
#include "ui/scale.h"
#include "ui/widget/animations.h"
#include "ui/widget/sidebar_with_animation.h"
#include "unit/controller_fixture.h"
#include "vesk_app.h"

#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QtTest>

// Every test builds on controllers registered as the root application registers them; every address
// of the client points at a closed loopback port.
class TestMainPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void menuTaps_data();
    void menuTaps();
    void menuFolding();
    void badge_data();
    void badge();
    void messagePageIsFresh();
    void tabPagesBuiltAtFirstVisit();
    void mirrored();
    void backRequests_data();
    void backRequests();
    void application();
    void freshPageStartsAtHome_data();
    void freshPageStartsAtHome();
    void hiddenWindowDoesNotPaint();
    void menuLabelsFit_data();
    void menuLabelsFit();
    void tokenReadFollowsTheFirstFrame_data();
    void tokenReadFollowsTheFirstFrame();
    void screenshots_data();
    void screenshots();

private:
    // Creates the user, line and common controllers through the fixture and keeps pointers to user
    // and common; the line controller is reached later through fixture.line().
    void registerControllers();
    std::unique_ptr<VeskApp> startApp(const QString& locale);
    // onClose is handed to the page's back-request handler and defaults to an empty action;
    // backRequests passes a counter instead.
    std::unique_ptr<MainPage> makePage(BackRequestHandler::CloseAction onClose = {});

    ControllerFixture fixture;
    CommonController* common = nullptr;
    UserController* user = nullptr;
    Scale scale{MainWindow::kWidth}; // the holder's
    // Parent of each page from makePage. That page is a local of the test function, so it is
    // destroyed before cleanup resets the holder.
    std::unique_ptr<QWidget> holder;
};

void TestMainPage::init() {
    // QtTest runs this before every test function. The locale goes back to English because
    // startApp and application change it.
    fixture.start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    GlobalData::appData().currentLocale = QStringLiteral("en");
}

void TestMainPage::cleanup() {
    // The reset runs even when a comparison has already returned from the test, so a right-to-left
    // direction left by mirrored cannot leak into the next test.
    holder.reset();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestMainPage::registerControllers() {
    user = fixture.makeUser();
    fixture.makeLine();
    common = fixture.makeCommon();
}

std::unique_ptr<MainPage> TestMainPage::makePage(BackRequestHandler::CloseAction onClose) {
    registerControllers();
    holder = std::make_unique<QWidget>();
    // Sized like the real window so the page lays out as it does inside MainWindow.
    holder->setFixedSize(MainWindow::kWidth, MainWindow::kHeight);
    auto page = std::make_unique<MainPage>(viewOf(fixture, &scale), holder.get(), std::move(onClose));
    page->setGeometry(holder->rect());
    holder->show();
    // Only a warning: the test goes on, and a later visibility check reports the failure instead.
    if (!QTest::qWaitForWindowExposed(holder.get()))
        qWarning() << "window not exposed";
    return page;
}

// entry is the side bar row, role is the user's role, and page is the objectName of the tab that
// must come up. The account row leads to "login" for a guest and to "account" for a member.
void TestMainPage::menuTaps_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("page");
    QTest::newRow("home") << 0 << "guest"
                          << "home";
    QTest::newRow("guest's account") << 1 << "guest"
                                     << "login";
    QTest::newRow("member's account") << 1 << "user"
                                      << "account";
    QTest::newRow("share") << 2 << "guest"
                           << "share";
    QTest::newRow("messages") << 3 << "guest"
                              << "msg";
    QTest::newRow("settings") << 4 << "user"
                              << "setting";
}

void TestMainPage::menuTaps() {
    QFETCH(int, entry);
    QFETCH(QString, role);
    QFETCH(QString, page);
    GlobalData::appData().userData.role = role;
    auto main = makePage();
    // Start elsewhere than the entry: the highlight lies over the selected row.
    common->toPage(entry == 4 ? QStringLiteral("home") : QStringLiteral("setting"));
    // Unfolded first so the collapsed() check after the click shows that choosing a row folds the
    // menu again.
    main->sideBar()->setCollapsed(false);

    QTest::mouseClick(main->sideBar()->row(entry), Qt::LeftButton);
    // The shown widget must be the very one page(name) hands out, not a second copy.
    QCOMPARE(main->currentPage(), main->page(page));
    QCOMPARE(main->currentPage()->objectName(), page);
    QCOMPARE(common->itemIndex(), double(entry));
    QCOMPARE(main->sideBar()->selectedIndex(), double(entry));
    QVERIFY(main->sideBar()->collapsed());
    // Each kind of page gets its own check. The share and message rows are title-checked only when
    // they turn out to be PlaceholderPage instances.
    if (page == QLatin1String("home"))
        QVERIFY(qobject_cast<HomePage*>(main->currentPage()));
    else if (page == QLatin1String("login"))
        QCOMPARE(qobject_cast<LoginNavigator*>(main->currentPage())->currentRoute(), QStringLiteral("/"));
    else if (page == QLatin1String("setting"))
        QCOMPARE(main->currentPage()->findChild<QLabel*>(QStringLiteral("titleBarTitle"))->text(),
                 tabPageTitle(page));
    else if (qobject_cast<PlaceholderPage*>(main->currentPage()))
        QCOMPARE(main->currentPage()->findChild<QLabel*>(QStringLiteral("pageTitle"))->text(),
                 tabPageTitle(page));
}

void TestMainPage::menuFolding() {
    auto main = makePage();
    SideBarAnimated* menu = main->sideBar();
    // Folded, the menu is 85 px wide, selects row 0 and hides all five labels. Unfolding animates
    // it to 260 px, hence QTRY_COMPARE.
    QCOMPARE(menu->width(), 85);
    QCOMPARE(menu->selectedIndex(), 0.0);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!menu->row(i)->labelShown());

    QTest::mouseClick(menu->foldButton(), Qt::LeftButton);
    QTRY_COMPARE(menu->width(), 260);
    for (int i = 0; i < 5; ++i)
        QVERIFY(menu->row(i)->labelShown());
    // Unfolded, the menu spans the full height of the content area.
    QCOMPARE(menu->height(), main->contentArea()->height());

    // A press on the page where no control takes it folds the menu.
    QWidget* pageArea = main->currentPage();
    // The press lands 10 px from the right edge at half height, a point chosen to hit no control.
    QTest::mouseClick(pageArea, Qt::LeftButton, {}, QPoint(pageArea->width() - 10, pageArea->height() / 2));
    QTRY_VERIFY(menu->collapsed()); // the bus delivers on a later loop turn
    QTRY_COMPARE(menu->width(), 85);
    // Folding the menu does not change the tab that is shown.
    QCOMPARE(main->currentPage()->objectName(), QStringLiteral("home"));
}

void TestMainPage::badge_data() {
    QTest::addColumn<bool>("hasNewMsg");
    QTest::newRow("new messages") << true;
    QTest::newRow("none") << false;
}

void TestMainPage::badge() {
    QFETCH(bool, hasNewMsg);
    auto main = makePage();
    // Only the message row, MainPage::kMsgIndex, shows the badge, and only while the flag is set.
    // Flipping the flag flips that badge on the same page, without rebuilding it.
    user->setHasNewMsg(hasNewMsg);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(main->sideBar()->row(i)->badgeShown(), hasNewMsg && i == MainPage::kMsgIndex);
    user->setHasNewMsg(!hasNewMsg);
    QCOMPARE(main->sideBar()->row(MainPage::kMsgIndex)->badgeShown(), !hasNewMsg);
}

void TestMainPage::messagePageIsFresh() {
    auto main = makePage();
    common->toPage(QStringLiteral("setting"));
    QWidget* settings = main->currentPage();
    common->toPage(QStringLiteral("msg"));
    // Guarded with QPointer because the first message page may be deleted once it is left.
    QPointer<QWidget> firstMsg = main->currentPage();
    common->toPage(QStringLiteral("setting"));
    QCOMPARE(main->currentPage(), settings);
    common->toPage(QStringLiteral("msg"));
    // The settings tab is reused, but the message tab is rebuilt on each visit. The count staying
    // at 6 shows that the new message page takes the old one's slot instead of adding one.
    QVERIFY(main->currentPage() != firstMsg.data());
    QCOMPARE(main->currentPage()->objectName(), QStringLiteral("msg"));
    QCOMPARE(main->pageView()->count(), 6);
}

// Only the page shown is built with the window; each other tab is built when it is first shown (or
// asked for), once, and keeps its state afterwards.
void TestMainPage::tabPagesBuiltAtFirstVisit() {
    auto main = makePage();
    // Slots whose widget has no objectName count as not yet built, so the list holds the names of
    // built tabs only.
    const auto builtTabs = [&] {
        QStringList keys;
        for (int i = 0; i < main->pageView()->count(); ++i)
            if (!main->pageView()->widget(i)->objectName().isEmpty())
                keys << main->pageView()->widget(i)->objectName();
        return keys;
    };
    QCOMPARE(builtTabs(), QStringList{QStringLiteral("home")});
    QVERIFY(qobject_cast<HomePage*>(main->currentPage()));
    // No Navigator exists yet, so the login tab has not been built.
    QVERIFY(main->findChildren<Navigator*>().isEmpty());

    common->toPage(QStringLiteral("setting"));
    QCOMPARE(main->currentPage()->objectName(), QStringLiteral("setting"));
    QVERIFY(main->currentPage()->isVisible());
    QCOMPARE(builtTabs(), (QStringList{QStringLiteral("home"), QStringLiteral("setting")}));
    QWidget* settings = main->currentPage();
    common->toPage(QStringLiteral("home"));
    common->toPage(QStringLiteral("setting"));
    QCOMPARE(main->currentPage(), settings);

    // page(name) builds the tab without showing it. Showing it later reuses that same widget, and
    // the stack still holds 6 slots.
    QWidget* share = main->page(QStringLiteral("share"));
    QCOMPARE(share->objectName(), QStringLiteral("share"));
    QVERIFY(!share->isVisible());
    common->toPage(QStringLiteral("share"));
    QCOMPARE(main->currentPage(), share);
    QCOMPARE(main->pageView()->count(), 6);
}

void TestMainPage::mirrored() {
    auto main = makePage();
    const QRect content = main->contentArea()->rect();
    QCOMPARE(main->sideBar()->geometry().left(), content.left());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Lets the layout-direction change reach the widgets before the geometry is read again.
    QCoreApplication::processEvents();
    QCOMPARE(main->sideBar()->geometry().right(), content.right());
    QVERIFY(main->strip()->geometry().left() > main->pageView()->geometry().left());
}

void TestMainPage::backRequests_data() {
    // gapUs is the time between two Escape presses in microseconds. The clock starts at 5,000,000.
    // At 1.9 s the second press is at 6,900,000, which is within 2 s, so it closes after one hint.
    // Exactly 2 s also closes. At 2.1 s the second press only shows a second hint.
    QTest::addColumn<qint64>("gapUs");
    QTest::addColumn<int>("closes");
    QTest::addColumn<int>("hints");
    QTest::newRow("1.9 s apart") << qint64(1'900'000) << 1 << 1;
    QTest::newRow("exactly 2 s") << qint64(2'000'000) << 1 << 1;
    QTest::newRow("2.1 s apart") << qint64(2'100'000) << 0 << 2;
}

void TestMainPage::backRequests() {
    QFETCH(qint64, gapUs);
    QFETCH(int, closes);
    QFETCH(int, hints);
    int closed = 0;
    auto main = makePage([&closed] { ++closed; });
    qint64 now = 5'000'000;
    // Swaps in a rule whose clock reads `now`, so the gap is set without waiting for real time to
    // pass.
    main->backHandler()->rule() = BackRule(fixture.presenters, [&now] { return now; });
    QTest::keyClick(main.get(), Qt::Key_Escape);
    now += gapUs;
    QTest::keyClick(main.get(), Qt::Key_Escape);
    QCOMPARE(closed, closes);
    // The recording presenter logs each toast as "toast:<text>", so this counts the exit hints
    // shown.
    QCOMPARE(fixture.presenter->calls.count(QStringLiteral("toast:Press again to exit")), hints);
}

// Builds the real root application and deletes it at the end. Its window is frameless and 500×700.
void TestMainPage::application() {
    VeskApp* app = new VeskApp(appControllers(fixture));
    common = fixture.common();
    QWidget* window = app->window();
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window->size(), QSize(500, 700));
    auto* main = static_cast<MainWindow*>(window)->mainPage();

    // The close button only hides: the window, its page and the tray stay.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    bool quit = false;
    // Records whether the application began to quit. processEvents below gives any queued quit a
    // chance to run first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [&quit] { quit = true; });
    QTest::mouseClick(main->frame()->titleBar()->buttons()->closeButton(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!quit);
    QCOMPARE(static_cast<MainWindow*>(app->window())->mainPage(), main);
    QVERIFY(app->tray());
    // Offscreen there is no tray: the icon is asked for all the same, for a tray that starts later.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    QVERIFY(app->tray()->isVisible());
    QCOMPARE(app->tray()->contextMenu(), app->trayMenu());

    // A language change: the tray menu and the page's texts follow; the page itself stays.
    const QStringList english{app->trayMenu()->actions().at(0)->text(),
                              app->trayMenu()->actions().at(2)->text()};
    QCOMPARE(english, QStringList({S::current().show(), S::current().exit()}));
    // The German check only means something if the text actually differs from the English one read
    // before.
    common->setLocale(QStringLiteral("de"));
    const S german = S::current();
    QVERIFY(german.show() != english.at(0));
    QCOMPARE(app->trayMenu()->actions().at(0)->text(), german.show());
    QVERIFY(app->trayMenu()->actions().at(1)->isSeparator());
    QCOMPARE(app->trayMenu()->actions().at(2)->text(), german.exit());
    QCOMPARE(static_cast<MainWindow*>(app->window())->mainPage(), main);
    QCOMPARE(main->sideBar()->items().at(4).text, german.settings());
    common->toPage(QStringLiteral("setting"));
    window->show(); // a hidden page catches up when it is shown
    QCOMPARE(
        main->page(QStringLiteral("setting"))->findChild<QLabel*>(QStringLiteral("titleBarTitle"))->text(),
        german.settings());

    // Right to left for Arabic.
    common->setLocale(QStringLiteral("ar"));
    // Arabic switches the application to right to left, and English switches it back.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(main->isRightToLeft());
    common->setLocale(QStringLiteral("en"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    // After an account deletion: a fresh page in the same window.
    fixture.presenters.replaceMainPage();
    QVERIFY(static_cast<MainWindow*>(app->window())->mainPage() != main);
    QCOMPARE(app->window(), window);
    delete app;
}

void TestMainPage::freshPageStartsAtHome_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("account tab") << "account";
    QTest::newRow("settings tab") << "setting";
}

// An account deletion replaces the main page; the guest it leaves must not see the account tab.
void TestMainPage::freshPageStartsAtHome() {
    QFETCH(QString, from);
    GlobalData::appData().userData.role = QStringLiteral("user");
    const auto app = startApp(QStringLiteral("en"));
    common = fixture.common();
    auto* window = static_cast<MainWindow*>(app->window());
    common->toPage(from);
    QCOMPARE(window->mainPage()->currentPage(), window->mainPage()->page(from));

    GlobalData::appData().userData.role = QStringLiteral("guest");
    fixture.presenters.replaceMainPage(); // what a successful deletion does
    MainPage* fresh = window->mainPage();
    QCOMPARE(fresh->currentPage(), fresh->page(QStringLiteral("home")));
    QCOMPARE(common->currentPage(), 0);
    QCOMPARE(common->itemIndex(), 0.0);
    QCOMPARE(fresh->sideBar()->selectedIndex(), 0.0);
    // Visibility is polled because the new page is shown on a later turn of the event loop.
    // page(from) builds that tab hidden.
    QTRY_VERIFY(fresh->page(QStringLiteral("home"))->isVisible());
    QVERIFY(!fresh->page(from)->isVisible());
}

// Counts paints on a shown MainWindow, hides it, and then pushes 50 traffic updates with an
// event-loop turn after each. The paint count must not move while the window is hidden.
void TestMainPage::hiddenWindowDoesNotPaint() {
    registerControllers();
    auto window = createMainWindow(viewOf(fixture));
    auto* main = static_cast<MainWindow*>(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(main->paintCount() > 0);
    window->hide();
    QCoreApplication::processEvents();
    const int before = main->paintCount();
    auto* line = fixture.line();
    for (int i = 0; i < 50; ++i) {
        // For example, at i = 3 the update carries 3 and 6 "kb/s".
        line->setTraffic(Traffic{double(i), double(2 * i), QStringLiteral("kb/s"), QStringLiteral("kb/s")});
        QCoreApplication::processEvents();
    }
    QTest::qWait(50); // quiet period: no paint comes late
    QCOMPARE(main->paintCount(), before);
}

// The root application in that language, its window shown.
std::unique_ptr<VeskApp> TestMainPage::startApp(const QString& locale) {
    // Set before construction so the application starts in that language.
    GlobalData::appData().currentLocale = locale;
    std::unique_ptr<VeskApp> app(new VeskApp(appControllers(fixture)));
    app->window()->show();
    if (!QTest::qWaitForWindowExposed(app->window()))
        qWarning() << "window not exposed";
    return app;
}

void TestMainPage::menuLabelsFit_data() {
    QTest::addColumn<QString>("locale");
    // One row per supported locale, named by its language code.
    for (const Locale& locale : AppLocalizationDelegate::supportedLocales())
        QTest::newRow(qPrintable(locale.languageCode())) << locale.languageCode();
}

void TestMainPage::menuLabelsFit() {
    // The application sets the language's fonts; every label of the unfolded menu must fit its row
    // whole, in the font the menu draws it with.
    QFETCH(QString, locale);
    const auto app = startApp(locale);
    SideBarAnimated* menu = static_cast<MainWindow*>(app->window())->mainPage()->sideBar();
    menu->setCollapsed(false);
    // The unfold animation has ended once the width reaches the style's expandedWidth.
    QTRY_COMPARE(menu->width(), menu->style().expandedWidth);
    const QFontMetrics metrics(menu->labelFont());
    QStringList tooLong;
    for (int i = 0; i < static_cast<int>(menu->items().size()); ++i) {
        const QString text = menu->items()[static_cast<size_t>(i)].text;
        // For example, a label measuring 120 px in a 100 px rect is listed as "needs 120 of 100
        // px", and labelCut must then be true.
        const int room = menu->labelRect(i).width();
        const int needs = metrics.horizontalAdvance(text);
        if (needs > room)
            tooLong << QStringLiteral("\"%1\" needs %2 of %3 px").arg(text).arg(needs).arg(room);
        // labelCut has to match the measurement in both directions, including labels that fit.
        QCOMPARE(menu->labelCut(i), needs > room);
    }
    // Every label that is too long is joined into one failure message, not just the first.
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QStringLiteral("; "))));
}

void TestMainPage::tokenReadFollowsTheFirstFrame_data() {
    QTest::addColumn<bool>("startHidden");
    QTest::newRow("shown") << false;
    QTest::newRow("start hidden: no frame to wait for") << true;
}

// The credential store holds a saved token and keeps its reads held. onRead records how many
// paints the window had made when the read came.
void TestMainPage::tokenReadFollowsTheFirstFrame() {
    QFETCH(bool, startHidden);
    MemoryCredentials* store = fixture.restoreWithHeldToken(QStringLiteral("kept-session"));
    registerControllers();
    auto window = createMainWindow(viewOf(fixture));
    auto* main = static_cast<MainWindow*>(window.get());
    int paintsAtRead = -1;
    store->onRead = [&] { paintsAtRead = main->paintCount(); };

    vesk::prepareMainWindow(window.get(), startHidden);
    vesk::readTokenAfterFirstFrame(window.get(), startHidden);
    // A window that starts hidden has no frame to wait for, so the read happens at once with 0
    // paints. A shown window reads only after its first paint.
    if (startHidden) {
        QCOMPARE(store->reads, 1);
        QCOMPARE(paintsAtRead, 0);
    } else {
        QCOMPARE(store->reads, 0);
        QTRY_COMPARE(store->reads, 1);
        QVERIFY(paintsAtRead > 0);
    }
    // While reads are held the token is not in the app data. Clearing holdReads lets it arrive.
    QVERIFY(GlobalData::appData().token != std::optional<QString>("kept-session"));
    store->holdReads = false;
    QTRY_COMPARE(GlobalData::appData().token, std::optional<QString>("kept-session"));
    QTest::qWait(1100); // quiet period past the latest start: still one read
    QCOMPARE(store->reads, 1);
}

void TestMainPage::screenshots_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dialog");
    // Seven locales with no dialog, plus VIP and premium dialog rows for a few languages.
    for (const char* locale : {"en", "ar", "ja", "hi", "fa", "ru", "de"})
        QTest::newRow(locale) << QString::fromLatin1(locale) << QString();
    QTest::newRow("vip en") << "en"
                            << "vip";
    QTest::newRow("vip ar") << "ar"
                            << "vip";
    QTest::newRow("premium ja") << "ja"
                                << "premium";
}

// Pictures for a person to look at: VESK_SCREENSHOT_DIR=<folder> saves the window folded and unfolded.
void TestMainPage::screenshots() {
    const QString dir = screenshotDir();
    // Without a screenshot folder every row is skipped.
    if (dir.isEmpty())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    QFETCH(QString, locale);
    QFETCH(QString, dialog);
    // Each animation at its end at once: the pictures show where the window comes to rest.
    UiAnimations::setEnabled(false);
    const auto app = startApp(locale);
    QWidget* window = app->window();
    auto* main = static_cast<MainWindow*>(window)->mainPage();
    // Waits for the first paint so the grab shows a drawn window.
    QTRY_VERIFY(static_cast<MainWindow*>(window)->paintCount() > 0);
    if (dialog.isEmpty()) {
        QCoreApplication::processEvents();
        QVERIFY(window->grab().save(dir + QStringLiteral("/main_%1_folded.png").arg(locale)));
        QTest::mouseClick(main->sideBar()->foldButton(), Qt::LeftButton);
        QTRY_VERIFY(!main->sideBar()->collapsed());
        QCoreApplication::processEvents();
        QVERIFY(window->grab().save(dir + QStringLiteral("/main_%1_unfolded.png").arg(locale)));
    } else {
        if (dialog == QLatin1String("vip"))
            fixture.presenters.showVipDialog();
        else
            fixture.presenters.showPremiumDialog();
        // Finds a visible top-level DialogRoute other than the main window, or null when none is
        // open.
        const auto open = [window] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != window && top->isVisible() && top->inherits("DialogRoute"))
                    return top;
            return static_cast<QWidget*>(nullptr);
        };
        QTRY_VERIFY(open());
        QCoreApplication::processEvents();
        // Saved as dialog_<dialog>_<locale>.png, e.g. dialog_vip_ar.png.
        QVERIFY(open()->grab().save(dir + QStringLiteral("/dialog_%1_%2.png").arg(dialog, locale)));
    }
    UiAnimations::setEnabled(true);
}

QTEST_MAIN(TestMainPage)
#include "test_main_page.moc"
