/*
 * Drives the settings tab and its sub-pages by real clicks and keys, then checks the widgets, the
 * controllers and the record GlobalData saves. init restarts the fixture, loads English, makes the
 * user, line and common controllers and clears the launch and presenter call logs. makeNavigator
 * puts a SettingNavigator into a shown QStackedWidget beside a second tab, and push opens a route,
 * creating the navigator on first use. cleanup drops the stack, which takes the navigator with it,
 * and resets the application-wide layout direction so a right-to-left test leaves nothing behind.
 */
#include "bean/app_update.h"
#include "common/event_bus.h"
#include "common/preference_store.h"
#include "controller/add_rule_controller.h"
#include "controller/add_website_controller.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "platform/launch_at_login.h"
#include "support/fixture_view.h"
#include "support/screenshot_dir.h"
#include "ui/main_window.h"
#include "ui/pages/add_rule_page.h"
#include "ui/pages/add_website_page.h"
#include "ui/pages/bypasser_page.h"
#include "ui/pages/language_page.h"
#include "ui/pages/main_page.h"
#include "ui/pages/protocol_page.h"
#include "ui/pages/setting_navigator.h"
#include "ui/pages/setting_page.h"
#include "ui/widget/animations.h"
#include "ui/widget/check_mark.h"
#include "ui/widget/icon_button.h"
#include "ui/widget/list_row.h"
#include "ui/widget/my_btn.h"
#include "ui/widget/sidebar_with_animation.h"
#include "ui/widget/switch_button.h"
#include "ui/widget/title_bar.h"
#include "unit/controller_fixture.h"
#include "vesk_app.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Flushes first so pending writes reach the store, then parses the app_data text. An empty store
// gives an empty object, so value(key, default) returns the default.
Json savedRecord() {
    GlobalData::flush();
    const QString text = GlobalData::store()->value(QStringLiteral("app_data"));
    return text.isEmpty() ? Json::object() : Json::parse(text.toStdString());
}

// Defaults to ListRow because most lookups are rows. A miss logs the name before returning null,
// so a failure that follows can be traced to the object name that was not found.
template <typename T = ListRow> T* child(QWidget* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (!found)
        qWarning() << "no" << name;
    return found;
}

// Presses 4 pixels from the left edge at half height, a point that lies inside the widget whatever
// its width.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
}

// Leaves the port field the way a user does: another control takes the focus.
void leaveField(QWidget* page) {
    // Taking focus away is what ends the edit; the tests expect the page to commit the port when
    // the field loses focus.
    child(page, QStringLiteral("languageRow"))->setFocus(Qt::MouseFocusReason);
}
} // namespace

// The settings tab over controllers registered as the application registers them; every address of
// the client points at a closed loopback port.
class TestSettingPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void portField_data();
    void portField();
    void unchangedPortSavesSilently();
    void typingSurvivesNotifications();
    void checkRowsToggleAndSave_data();
    void checkRowsToggleAndSave();
    void routesAndVersion();
    void subPageSurvivesTabSwitch();
    void protocolChoice();
    void protocolTitleKeepsItsLanguage();
    void languageTapChangesEverything();
    void bypasserModes();
    void bypasserCounts();
    void rulesTickToTheFront();
    void websitesAddAndDelete();
    void screenshots_data();
    void screenshots();

private:
    // Replaces any earlier holder, so a test that calls it gets a fresh tab at the root page.
    SettingNavigator* makeNavigator();
    // Makes the navigator on first use, so tests that begin on a sub-page need no separate
    // makeNavigator call.
    QWidget* push(const QString& route, const QVariantMap& args = {});

    // init calls start and makes the controllers again before every test function.
    ControllerFixture fixture;
    // Set from the fixture in init; the tests do not delete it.
    LineController* lines = nullptr;
    CommonController* common = nullptr;
    // Owns the whole widget tree. Resetting it in cleanup deletes the navigator as well, which is
    // why nav is cleared next to it.
    std::unique_ptr<QStackedWidget> holder;
    // Null until makeNavigator runs in the current test, directly or through push.
    SettingNavigator* nav = nullptr;
};

void TestSettingPages::initTestCase() {
    // Animations off for the whole run, so state can be read right after each click, push or pop.
    UiAnimations::setEnabled(false);
}

void TestSettingPages::init() {
    // Every test runs against a port nothing listens on, so no request the controllers make can
    // reach a server.
    fixture.start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    // Both the saved locale and the loaded strings are set to English, because the checks compare
    // English texts and some tests switch the locale.
    GlobalData::appData().currentLocale = QStringLiteral("en");
    S::load(Locale(QStringLiteral("en")));
    fixture.makeUser();
    lines = fixture.makeLine();
    common = fixture.makeCommon();
    // Calls made while the controllers were built are dropped, so each test compares only the
    // launch and toast calls it caused.
    fixture.launch.calls.clear();
    fixture.presenter->calls.clear();
}

void TestSettingPages::cleanup() {
    holder.reset();
    nav = nullptr;
    // Layout direction is global to the application; the language and screenshot tests change it.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

SettingNavigator* TestSettingPages::makeNavigator() {
    holder = std::make_unique<QStackedWidget>();
    // Sized like the main window, so pages lay out at their real size, as the screenshots need.
    holder->resize(MainWindow::kWidth, MainWindow::kHeight);
    nav = new SettingNavigator(viewOf(fixture));
    holder->addWidget(nav);
    // A second page, so tests can switch the stack away from the navigator and back.
    holder->addWidget(new QLabel(QStringLiteral("another tab")));
    holder->show();
    // Clicks and grabs need an exposed window. Here a failure only warns, and the checks that
    // follow report it.
    if (!QTest::qWaitForWindowExposed(holder.get()))
        qWarning() << "window not exposed";
    return nav;
}

QWidget* TestSettingPages::push(const QString& route, const QVariantMap& args) {
    if (!nav)
        makeNavigator();
    QWidget* page = nav->pushNamed(route, args);
    auto* sub = qobject_cast<SubPage*>(page);
    // Waits until the pushed page reports it has started. A page that is not a SubPage never does,
    // so the wait times out with a warning, yet the page is still returned.
    if (!QTest::qWaitFor([sub] { return sub && sub->hasStarted(); })) // the pages' start callbacks
        qWarning() << route << "did not start";
    return page;
}

// The rows expect the field to accept one or more ASCII digits: leading zeros are kept and values
// above 65535 pass too. Empty text, blanks, a sign, a letter or digits from another script are
// refused.
void TestSettingPages::portField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("1080") << "1080" << true;
    QTest::newRow("leading zeros") << "0080" << true;
    QTest::newRow("no range check") << "99999" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading blank") << " 1080" << false;
    QTest::newRow("blank inside") << "10 80" << false;
    QTest::newRow("sign") << "-1" << false;
    QTest::newRow("letter") << "80a" << false;
    QTest::newRow("other digits") << QString::fromUtf8("١٠٨٠") << false;
}

// Typing changes nothing; leaving the field commits. Taken text becomes the port, is saved and
// stays in the field. Refused text leaves the controller at 20080, puts 20080 back in the field,
// saves nothing new and shows exactly one toast.
void TestSettingPages::portField() {
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QWidget* page = makeNavigator()->currentPage();
    auto* field = child<QLineEdit>(page, QStringLiteral("proxyPortField"));
    QCOMPARE(field->text(), QStringLiteral("20080"));
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    field->insert(typed);                                  // QTest types Latin-1 only
    QCOMPARE(lines->proxyPort(), QStringLiteral("20080")); // typing stores nothing
    const auto savedPort = [] {
        return QString::fromStdString(savedRecord().value("proxyPort", std::string()));
    };
    // Read before leaving the field, because refused text must leave the saved value exactly as it
    // was.
    const QString before = savedPort();
    leaveField(page);

    const QString stored = taken ? typed : QStringLiteral("20080");
    QCOMPARE(lines->proxyPort(), stored);
    QCOMPARE(savedPort(), taken ? typed : before); // nothing saved for a refused text
    QCOMPARE(field->text(), stored);
    QCOMPARE(fixture.presenter->calls,
             taken ? QStringList() : QStringList{QStringLiteral("toast:Invalid Port Number,please check")});
}

// Leaving the field with the text unchanged still stores once: one updated signal and 20080 saved.
// It shows no toast, though.
void TestSettingPages::unchangedPortSavesSilently() {
    QWidget* page = makeNavigator()->currentPage();
    auto* field = child<QLineEdit>(page, QStringLiteral("proxyPortField"));
    QSignalSpy stores(lines, &BaseController::updated);
    field->setFocus(Qt::MouseFocusReason);
    leaveField(page);
    QCOMPARE(stores.size(), 1);
    QCOMPARE(savedRecord().value("proxyPort", std::string()), "20080");
    QVERIFY(fixture.presenter->calls.isEmpty());

    // Enter finishes the entry too.
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_Return);
    // Return drops focus, which counts as leaving the field, so the port is stored a second time.
    QVERIFY(!field->hasFocus());
    QCOMPARE(stores.size(), 2);
}

// Controller updates that arrive during an edit must not touch the field. After End, "12" and
// Left, the text is 2008012 with the cursor at 6, between the two typed digits. Focus stays and
// the port stays 20080 until the field is left.
void TestSettingPages::typingSurvivesNotifications() {
    QWidget* page = makeNavigator()->currentPage();
    auto* field = child<QLineEdit>(page, QStringLiteral("proxyPortField"));
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_Left);
    for (int i = 0; i < 5; ++i) { // as with every traffic figure while connected
        lines->update();
        common->update();
    }
    QCOMPARE(field->text(), QStringLiteral("2008012"));
    QCOMPARE(field->cursorPosition(), 6);
    QVERIFY(field->hasFocus());
    QCOMPARE(lines->proxyPort(), QStringLiteral("20080"));
}

// Each check row paired with the record key that saves its value.
void TestSettingPages::checkRowsToggleAndSave_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("field");
    QTest::newRow("auto connect") << "autoConnectRow"
                                  << "autoConnect";
    QTest::newRow("run at start-up") << "startUpRow"
                                     << "startUp";
    QTest::newRow("start hidden") << "backgroundRow"
                                  << "background";
}

// Two clicks turn each mark on and then off, saving true and then false. Only the start-up row
// also calls the launch-at-login service, recording enable and then disable.
void TestSettingPages::checkRowsToggleAndSave() {
    QFETCH(QString, row);
    QFETCH(QString, field);
    QWidget* page = makeNavigator()->currentPage();
    ListRow* r = child(page, row);
    auto* mark = qobject_cast<CheckMark*>(r->trailing());
    QVERIFY(mark && !mark->isChecked());
    const auto saved = [&field] { return savedRecord().value(field.toStdString(), false); };

    click(r);
    QVERIFY(mark->isChecked());
    QCOMPARE(saved(), true);
    click(r);
    QVERIFY(!mark->isChecked());
    QCOMPARE(saved(), false);
    QCOMPARE(fixture.launch.calls,
             field == QLatin1String("startUp") ? QStringList({"enable", "disable"}) : QStringList());
}

void TestSettingPages::routesAndVersion() {
    GlobalData::appData().userDevice.appVersionName = QStringLiteral("2.1.0");
    GlobalData::appData().userDevice.appVersionCode = 37;
    QWidget* page = makeNavigator()->currentPage();
    QCOMPARE(child<QLabel>(page, QStringLiteral("versionLine"))->text(), QStringLiteral("V 2.1.0.37"));
    QCOMPARE(child<QScrollArea>(page, QStringLiteral("pageScroll"))->verticalScrollBarPolicy(),
             Qt::ScrollBarAlwaysOn);
    // The root row shows the default protocol's title.
    QCOMPARE(child(page, QStringLiteral("protocolRow"))->value(), QStringLiteral("Auto"));

    const QList<std::pair<QString, QString>> taps{
        {"languageRow", "/language"}, {"protocolRow", "/protocol"}, {"bypasserRow", "/bypasser"}};
    // Each row opens its route, and the title bar's back button returns to the root "/".
    for (const auto& [row, route] : taps) {
        click(child(page, row));
        QCOMPARE(nav->currentRoute(), route);
        QTest::mouseClick(nav->currentPage()->findChild<TitleBar*>()->backButton(), Qt::LeftButton);
        QCOMPARE(nav->currentRoute(), QStringLiteral("/"));
    }
    QString error;
    // pushNamed throws std::invalid_argument for an unknown route, and the message carries the
    // route.
    try {
        nav->pushNamed(QStringLiteral("/nowhere"));
    } catch (const std::invalid_argument& e) {
        error = QString::fromUtf8(e.what());
    }
    QCOMPARE(error, QStringLiteral("Invalid route: /nowhere"));

    // An empty name matches any CycleButton, so this relies on the update button being the one
    // found on the root page.
    QCOMPARE(child<CycleButton>(page, QString())->text(), QStringLiteral("Check Update"));
}

// Hiding the tab and showing it again keeps all three routes on the stack and leaves the top page
// visible.
void TestSettingPages::subPageSurvivesTabSwitch() {
    push(QStringLiteral("/bypasser"));
    push(QStringLiteral("/addWebsite"), {{QStringLiteral("type"), 1}});
    holder->setCurrentIndex(1);
    holder->setCurrentIndex(0);
    QCOMPARE(nav->routeStack(), QStringList({"/", "/bypasser", "/addWebsite"}));
    QVERIFY(nav->currentPage()->isVisible());
}

// Three choices, with Auto selected by default. Tapping a row stores that choice's whole JSON
// object, in the controller and in the saved record, and moves the radio mark. On pop, the root's
// protocol row shows the chosen title.
void TestSettingPages::protocolChoice() {
    QWidget* page = push(QStringLiteral("/protocol"));
    auto* protocol = qobject_cast<ProtocolPage*>(page);
    QCOMPARE(protocol->rows().size(), 3);
    // The default protocol ({"type": 0, "title": "Auto"}) selects Auto.
    QVERIFY(child<CheckMark>(page, QStringLiteral("protocol_0Radio"))->isChecked());
    QVERIFY(!child<CheckMark>(page, QStringLiteral("protocol_1Radio"))->isChecked());
    QCOMPARE(child(page, QStringLiteral("protocol_1"))->titleNote(), QStringLiteral("( Recommended )"));

    click(child(page, QStringLiteral("protocol_1")));
    const Json udp = Json::parse(R"j({"type":1,"title":"UDP",
        "desc":"Simple and fast,maybe unstable under certain network conditions","subTitle":"( Recommended )"})j");
    QCOMPARE(lines->protocol(), udp);
    QCOMPARE(savedRecord()["protocol"], udp);
    QVERIFY(child<CheckMark>(page, QStringLiteral("protocol_1Radio"))->isChecked());
    QVERIFY(!child<CheckMark>(page, QStringLiteral("protocol_0Radio"))->isChecked());

    // The radio itself, and a choice tapped again stays chosen.
    QTest::mouseClick(child<CheckMark>(page, QStringLiteral("protocol_2Radio")), Qt::LeftButton);
    QCOMPARE(lines->protocol()["type"], 2);
    QTest::mouseClick(child<CheckMark>(page, QStringLiteral("protocol_2Radio")), Qt::LeftButton);
    QVERIFY(child<CheckMark>(page, QStringLiteral("protocol_2Radio"))->isChecked());
    // Choice 2 carries an empty subTitle, unlike the recommended UDP choice.
    QCOMPARE(lines->protocol()["subTitle"], "");

    nav->pop();
    QCOMPARE(child(nav->currentPage(), QStringLiteral("protocolRow"))->value(), QStringLiteral("TCP"));
}

// The protocol's title is stored in the language it was chosen in. Chosen under ja, the value
// stays the Japanese Auto after switching to en, while the row's own title follows the new locale.
void TestSettingPages::protocolTitleKeepsItsLanguage() {
    common->setLocale(QStringLiteral("ja"));
    const QString japaneseAuto = S::current().auto_();
    QVERIFY(japaneseAuto != QLatin1String("Auto"));
    QWidget* page = push(QStringLiteral("/protocol"));
    click(child(page, QStringLiteral("protocol_0")));
    nav->pop();
    common->setLocale(QStringLiteral("en"));
    ListRow* row = child(nav->currentPage(), QStringLiteral("protocolRow"));
    QCOMPARE(row->title(), QStringLiteral("Protocol"));
    QCOMPARE(row->value(), japaneseAuto);

    // Opened in one language, the choices keep it even when the language changes while open.
    page = push(QStringLiteral("/protocol"));
    common->setLocale(QStringLiteral("ja"));
    QCOMPARE(child(page, QStringLiteral("protocol_0"))->title(), QStringLiteral("Auto"));
}

// Builds the whole app, so the change can be checked beyond the page: in the tray menu, the side
// bar and the main page's direction. Tapping ar switches and saves the locale, moves the check
// mark, mirrors the page so the back button shows the forward arrow, and keeps the chooser open.
void TestSettingPages::languageTapChangesEverything() {
    VeskApp* app = new VeskApp(appControllers(fixture));
    // Taken from the fixture again after the app is built, so setLocale and locale below act on
    // the controller this window uses.
    common = fixture.common();
    QWidget* window = app->window();
    auto* main = static_cast<MainWindow*>(window)->mainPage();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    common->toPage(QStringLiteral("setting"));
    auto* settings = qobject_cast<SettingNavigator*>(main->page(QStringLiteral("setting")));
    QVERIFY(settings);
    click(child(settings->currentPage(), QStringLiteral("languageRow")));
    QTRY_COMPARE(settings->currentPage()->objectName(), QStringLiteral("languagePage"));
    QWidget* languages = settings->currentPage();
    // 16 language rows, with English marked, as init set.
    QCOMPARE(qobject_cast<LanguagePage*>(languages)->rows().size(), 16);
    QVERIFY(
        qobject_cast<CheckMark*>(child(languages, QStringLiteral("language_en"))->trailing())->isChecked());

    click(child(languages, QStringLiteral("language_ar")));
    // Captured after the tap, so it holds the Arabic strings to compare against.
    const S arabic = S::current();
    QCOMPARE(common->locale(), QStringLiteral("ar"));
    QCOMPARE(savedRecord().value("currentLocale", std::string()), "ar");
    QVERIFY(
        qobject_cast<CheckMark*>(child(languages, QStringLiteral("language_ar"))->trailing())->isChecked());
    QVERIFY(
        !qobject_cast<CheckMark*>(child(languages, QStringLiteral("language_en"))->trailing())->isChecked());
    QCOMPARE(languages->findChild<TitleBar*>()->title(), arabic.language());
    QVERIFY(languages->isRightToLeft());
    QCOMPARE(languages->findChild<TitleBar*>()->backButton()->shownIcon(), IconName::ArrowForwardIos);
    QCOMPARE(app->trayMenu()->actions().at(0)->text(), arabic.show());
    QCOMPARE(app->trayMenu()->actions().at(2)->text(), arabic.exit());
    QCOMPARE(main->sideBar()->items().at(4).text, arabic.settings());
    QVERIFY(main->isRightToLeft());
    QCOMPARE(settings->routeStack(), QStringList({"/", "/language"})); // the chooser stays open

    settings->pop();
    QCOMPARE(child(settings->currentPage(), QStringLiteral("languageRow"))->title(), arabic.language());
    // English again before the app is deleted, since the loaded strings are global.
    common->setLocale(QStringLiteral("en"));
    delete app;
}

// bypasserType 0 means both switches are off. 1 is Direct Connection and shows the bypass rows; 2
// is Route via VPN and shows the route rows. The two switches exclude each other, and turning the
// active one off gives 0 again.
void TestSettingPages::bypasserModes() {
    QWidget* page = push(QStringLiteral("/bypasser"));
    auto* bypasser = qobject_cast<BypasserPage*>(page);
    const auto shown = [page](const char* name) { return child(page, QLatin1String(name))->isVisible(); };
    // Mode 0: both switches off, no counts.
    QVERIFY(!bypasser->bypassSwitch()->isChecked() && !bypasser->routeSwitch()->isChecked());
    for (const char* row : {"bypassSitesRow", "bypassRulesRow", "routeSitesRow", "routeRulesRow"})
        QVERIFY(!shown(row));

    QTest::mouseClick(bypasser->bypassSwitch(), Qt::LeftButton);
    QCOMPARE(lines->bypasserType(), 1);
    QCOMPARE(savedRecord().value("bypasserType", 0), 1);
    QVERIFY(shown("bypassSitesRow") && shown("bypassRulesRow") && !shown("routeSitesRow"));

    // "Route via VPN" on while "Direct Connection" is on: one mode, so the other goes off.
    QTest::mouseClick(bypasser->routeSwitch(), Qt::LeftButton);
    QCOMPARE(lines->bypasserType(), 2);
    QVERIFY(!bypasser->bypassSwitch()->isChecked() && bypasser->routeSwitch()->isChecked());
    QVERIFY(!shown("bypassSitesRow") && shown("routeSitesRow") && shown("routeRulesRow"));

    QTest::mouseClick(bypasser->routeSwitch(), Qt::LeftButton);
    QCOMPARE(lines->bypasserType(), 0);
    QVERIFY(!shown("routeSitesRow"));
}

// Row titles count the app data lists. While open, the page holds one AppUpdate listener, and the
// counts refresh on the way back from a list page that changed them.
void TestSettingPages::bypasserCounts() {
    AppData& data = GlobalData::appData();
    data.bypassSiteList = {QStringLiteral("a.com"), QStringLiteral("b.com"), QStringLiteral("c.com")};
    data.routeSiteList = {QStringLiteral("only.com")};
    lines->setBypasserType(1);
    // Baseline taken before the push, so the check after it counts exactly the page's own
    // subscription.
    const std::size_t listening = GlobalData::eventBus().listenerCount<AppUpdate>();
    QWidget* page = push(QStringLiteral("/bypasser"));
    const QPointer<QWidget> bypasser = page;
    QCOMPARE(GlobalData::eventBus().listenerCount<AppUpdate>(), listening + 1);
    QCOMPARE(child(page, QStringLiteral("bypassSitesRow"))->title(), QStringLiteral("3 Websites Selected"));
    QCOMPARE(child(page, QStringLiteral("bypassRulesRow"))->title(), QStringLiteral("0 Rules Selected"));
    lines->setBypasserType(2);
    QCOMPARE(child(page, QStringLiteral("routeSitesRow"))->title(), QStringLiteral("1 Websites Selected"));

    // Changes on a list page show on the way back.
    click(child(page, QStringLiteral("routeSitesRow")));
    QWidget* sites = nav->currentPage();
    QTRY_VERIFY(qobject_cast<SubPage*>(sites)->hasStarted());
    // The row passes type 2, so the sites page edits routeSiteList, and new entries go in front of
    // the existing ones.
    QCOMPARE(Navigator::arguments(sites).value(QStringLiteral("type")).toInt(), 2);
    QTest::keyClicks(child<QLineEdit>(sites, QStringLiteral("websiteField")), QStringLiteral("new.org"));
    QTest::mouseClick(child<CycleButton>(sites, QString()), Qt::LeftButton);
    QCOMPARE(data.routeSiteList, QList<QString>({"new.org", "only.com"}));
    nav->pop();
    QTRY_COMPARE(child(nav->currentPage(), QStringLiteral("routeSitesRow"))->title(),
                 QStringLiteral("2 Websites Selected"));

    click(child(nav->currentPage(), QStringLiteral("routeRulesRow")));
    QTRY_VERIFY(qobject_cast<SubPage*>(nav->currentPage())->hasStarted());
    // The rules page for type 2 ticks google into the route list, which takes the count from 0 to
    // 1.
    QTest::mouseClick(child<CheckMark>(nav->currentPage(), QStringLiteral("rule_googleCheck")),
                      Qt::LeftButton);
    nav->pop();
    QTRY_COMPARE(child(nav->currentPage(), QStringLiteral("routeRulesRow"))->title(),
                 QStringLiteral("1 Rules Selected"));

    // The page ends its subscription when it closes: later changes reach no page.
    nav->pop();
    QTRY_VERIFY(!bypasser);
    QCOMPARE(GlobalData::eventBus().listenerCount<AppUpdate>(), listening);
    GlobalData::eventBus().fire(AppUpdate{});
    QCoreApplication::processEvents(); // delivered to the pages left (a call into the gone one fails ASan)
}

// Rows follow the order of srsList, and the marks reflect bypassSubList. Unticking removes the
// name; ticking puts it back in front, so google and netflix return in their first order, and that
// order is saved.
void TestSettingPages::rulesTickToTheFront() {
    AppData& data = GlobalData::appData();
    data.bypassSubList = {QStringLiteral("google"), QStringLiteral("netflix")};
    QWidget* page = push(QStringLiteral("/addRule"), {{QStringLiteral("type"), 1}});
    auto* rules = qobject_cast<AddRulePage*>(page);
    QCOMPARE(rules->rows().size(), lines->srsList().size());
    QCOMPARE(rules->rows().first()->title(), lines->srsList().first().name);
    auto* google = child<CheckMark>(page, QStringLiteral("rule_googleCheck"));
    QVERIFY(google->isChecked());
    QVERIFY(!child<CheckMark>(page, QStringLiteral("rule_microsoftCheck"))->isChecked());

    // A tap on the row elsewhere does nothing.
    click(child(page, QStringLiteral("rule_google")));
    QCOMPARE(data.bypassSubList, QList<QString>({"google", "netflix"}));

    QTest::mouseClick(google, Qt::LeftButton);
    QVERIFY(!google->isChecked());
    QCOMPARE(data.bypassSubList, QList<QString>({"netflix"}));
    QTest::mouseClick(google, Qt::LeftButton);
    QVERIFY(google->isChecked());
    QCOMPARE(data.bypassSubList, QList<QString>({"google", "netflix"}));
    QCOMPARE(savedRecord()["bypassSubList"], Json::parse(R"(["google","netflix"])"));

    // The controller goes with its page; the other mode's visit has its own, over that mode's list.
    const QPointer<AddRuleController> controller = rules->controller();
    nav->pop();
    QTRY_VERIFY(!controller);
    page = push(QStringLiteral("/addRule"), {{QStringLiteral("type"), 2}});
    // Type 2 gets its own controller, so google, which is ticked only in the bypass list, shows
    // unticked here.
    QCOMPARE(qobject_cast<AddRulePage*>(page)->controller()->type(), qint64(2));
    QVERIFY(!child<CheckMark>(page, QStringLiteral("rule_googleCheck"))->isChecked());
}

// Entries are stored as typed, spaces included, and compared case by case; each new entry goes in
// front. a.com, " b.com ", a repeated a.com (toast), blanks only (toast), then A.com give A.com, "
// b.com ", a.com. The field empties after every try.
void TestSettingPages::websitesAddAndDelete() {
    QWidget* page = push(QStringLiteral("/addWebsite"), {{QStringLiteral("type"), 1}});
    auto* field = child<QLineEdit>(page, QStringLiteral("websiteField"));
    auto* confirm = child<CycleButton>(page, QString());
    const auto add = [&](const QString& text) {
        QTest::keyClicks(field, text);
        QTest::mouseClick(confirm, Qt::LeftButton);
        QCOMPARE(field->text(), QString()); // emptied, accepted or not
    };
    add(QStringLiteral("a.com"));
    add(QStringLiteral(" b.com "));
    add(QStringLiteral("a.com"));
    add(QStringLiteral("   "));
    add(QStringLiteral("A.com"));
    QCOMPARE(fixture.presenter->calls,
             QStringList({"toast:The record already exists.", "toast:The website cannot be empty."}));
    QCOMPARE(GlobalData::appData().bypassSiteList, QList<QString>({"A.com", " b.com ", "a.com"}));
    QCOMPARE(savedRecord()["bypassSiteList"], Json::parse(R"(["A.com"," b.com ","a.com"])"));

    // Rows are counted only after pending events run, and the deletion below is checked the same
    // way.
    QCoreApplication::processEvents();
    auto* sites = qobject_cast<AddWebsitePage*>(page);
    QCOMPARE(sites->rows().size(), 3);
    QCOMPARE(sites->rows().at(1)->title(), QStringLiteral(" b.com "));
    // Titles are plain text, so a typed entry is never read as rich-text markup.
    QCOMPARE(sites->rows().at(1)->titleLabel()->textFormat(), Qt::PlainText);
    QTest::mouseClick(sites->rows().at(1)->findChild<IconButton*>(QStringLiteral("deleteWebsite")),
                      Qt::LeftButton);
    QCOMPARE(GlobalData::appData().bypassSiteList, QList<QString>({"A.com", "a.com"}));
    QCoreApplication::processEvents();
    QCOMPARE(sites->rows().size(), 2);
}

// One shot set per locale, ar among them for a right-to-left layout.
void TestSettingPages::screenshots_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << "en";
    QTest::newRow("ar") << "ar";
    QTest::newRow("ja") << "ja";
    QTest::newRow("de") << "de";
    QTest::newRow("ru") << "ru";
}

// Pictures for a person to look at: VESK_SCREENSHOT_DIR=<folder> saves every page of the tab.
void TestSettingPages::screenshots() {
    // The folder comes from the environment; without it the test skips, so normal runs save no
    // pictures.
    const QString dir = screenshotDir();
    if (dir.isEmpty())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    QFETCH(QString, locale);
    common->setLocale(locale);
    // The direction is set before the navigator is built, so its pages first lay out in it;
    // cleanup puts it back.
    QGuiApplication::setLayoutDirection(SubPage::directionFor(locale));
    GlobalData::appData().userDevice.appVersionName = QStringLiteral("2.1.0");
    GlobalData::appData().userDevice.appVersionCode = 37;
    GlobalData::appData().bypassSiteList = {QStringLiteral("example.com"), QStringLiteral("intranet.local")};
    GlobalData::appData().bypassSubList = {QStringLiteral("google")};
    lines->setBypasserType(1);
    makeNavigator();
    // Waits for a sub-page's start and for pending events before grabbing. The root page is not a
    // SubPage and is shot at once. Files are named setting_<name>_<locale>.png.
    const auto shoot = [&](const QString& name) {
        auto* sub = qobject_cast<SubPage*>(nav->currentPage());
        QTRY_VERIFY(!sub || sub->hasStarted());
        QCoreApplication::processEvents();
        QVERIFY(
            nav->currentPage()->grab().save(QStringLiteral("%1/setting_%2_%3.png").arg(dir, name, locale)));
    };
    shoot(QStringLiteral("page"));
    auto* scroll = child<QScrollArea>(nav->currentPage(), QStringLiteral("pageScroll"));
    // Scrolled to the end for a second shot of the lower part of the page.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    shoot(QStringLiteral("page_end"));
    for (const QString& route :
         {QStringLiteral("/language"), QStringLiteral("/protocol"), QStringLiteral("/bypasser")}) {
        push(route);
        // mid(1) drops the slash, so "/language" gives the name language.
        shoot(route.mid(1));
        nav->pop();
    }
    push(QStringLiteral("/addRule"), {{QStringLiteral("type"), 1}});
    shoot(QStringLiteral("addRule"));
    nav->pop();
    push(QStringLiteral("/addWebsite"), {{QStringLiteral("type"), 1}});
    shoot(QStringLiteral("addWebsite"));
    // English put back after the last shot.
    common->setLocale(QStringLiteral("en"));
}

QTEST_MAIN(TestSettingPages)
#include "test_setting_pages.moc"
