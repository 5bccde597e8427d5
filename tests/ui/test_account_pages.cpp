/*
 * Tests of the account tab: the account page, the device page and the change-password page, all
 * reached through an AccountNavigator shown in the PageFixture's window. Before each test, init
 * gives it fresh controllers and a scripted server that refuses any request it has no scripted
 * answer for. A test usually sets user data or sessions on the UserController, builds the tab with
 * makeTab, clicks widgets found by object name, and then checks labels, routes, the server's
 * recorded requests and the presenter's call log ("loading", "dismiss", "toast:…",
 * "replaceMainPage"). Any answer a click needs is pushed onto the server before that click.
 */
#include "common/app_config.h"
#include "common/const.h"
#include "controller/common_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "http/app_http.h"
#include "page_fixture.h"
#include "support/await_task.h"
#include "ui/dialog/confirm_dialog.h"
#include "ui/dialog/dialog_route.h"
#include "ui/main_window.h"
#include "ui/pages/account_navigator.h"
#include "ui/pages/account_page.h"
#include "ui/pages/change_pwd_page.h"
#include "ui/pages/device_page.h"
#include "ui/widget/animations.h"
#include "ui/widget/icon_button.h"
#include "ui/widget/list_row.h"
#include "ui/widget/picture.h"
#include "ui/widget/title_bar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Builds one session with a fixed local creation time of 2026-03-04 12:00, which the device cards
// show as "2026-03-04". With withDevice false no device is attached at all, so eid, name and os
// are ignored; this is how the tests model a session with no device.
UserSessionItem session(std::optional<qint64> eid, const QString& name, const std::optional<QString>& os,
                        bool withDevice = true) {
    UserSessionItem item;
    item.createTime = QDateTime(QDate(2026, 3, 4), QTime(12, 0)).toMSecsSinceEpoch();
    if (withDevice) {
        SessionDevice device;
        device.eid = eid;
        device.deviceName = name;
        device.osType = os;
        item.device = device;
    }
    return item;
}

// Every descendant named "deviceCard" on the page. The tests index the result as though it follows
// the session list's order.
QList<QWidget*> cards(QWidget* page) {
    return page->findChildren<QWidget*>(QStringLiteral("deviceCard"));
}

} // namespace

class TestAccountPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void accountTexts_data();
    void accountTexts();
    void labelsInTheirLanguage_data();
    void labelsInTheirLanguage();
    void routes();
    void ownSession_data();
    void ownSession();
    void icons_data();
    void icons();
    void cards();
    void emptyListRefreshes();
    void deviceListBarOnlyWhenNeeded_data();
    void deviceListBarOnlyWhenNeeded();
    void confirmationsSendNothingWhenCancelled_data();
    void confirmationsSendNothingWhenCancelled();
    void signOutAndDeletion();
    void kickOutRefreshes();
    void kickOutFailureToasts();
    void changePassword_data();
    void changePassword();
    void screenshots_data();
    void screenshots();

private:
    // Each call hands PageFixture::show a new window, so any window from an earlier call in the
    // same test is destroyed. The navigator is built over the fixture's controllers.
    AccountNavigator* makeTab();
    QWidget* window() const { return m_page.window.get(); }

    Paths m_assets{QStringLiteral(VESK_BUILT_ASSETS)}; // the pictures
    // One fixture is reused by every test. init and cleanup start and stop it, so the server,
    // controllers and window are new for each test, while the private home folder lasts for the
    // whole process.
    PageFixture m_page;
};

void TestAccountPages::initTestCase() {
    // Turned off once for the run, before any test builds a page.
    UiAnimations::setEnabled(false);
}

void TestAccountPages::init() {
    // start waits for the account controller's start-up guest sign-in and then clears the request
    // log and the presenter's calls. Because of this, requests[0] in a test is that test's own
    // first request, and kickOutRefreshes relies on it.
    m_page.start();
}

void TestAccountPages::cleanup() {
    // Destroying the window and flushing deferred deletes removes pages and dialogs before the
    // next test. Resetting to English keeps a locale set by labelsInTheirLanguage or screenshots
    // from reaching later tests.
    m_page.stop();
}

AccountNavigator* TestAccountPages::makeTab() {
    return m_page.show(new AccountNavigator(viewOf(m_page.controllers)));
}

// Level 0 with no number or e-mail gives "ID: 0" and an empty e-mail value. Its expiry reads
// "Expired" even though expireTime lies in 2030. Levels 1 and 2 both give the premium text and
// colour.
void TestAccountPages::accountTexts_data() {
    QTest::addColumn<qint64>("level");
    QTest::addColumn<bool>("withNumberAndEmail");
    QTest::addColumn<QString>("membership");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("expired");
    QTest::newRow("free, nothing known")
        << qint64(0) << false << "Free Account" << QColor::fromRgba(AccountPage::kFreeColor) << "ID: 0"
        << "Email: " << true;
    QTest::newRow("premium") << qint64(1) << true << "Premium Account"
                             << QColor::fromRgba(AccountPage::kPremiumColor) << "ID: 1234567"
                             << "Email: ann@example.org" << false;
    QTest::newRow("level 2") << qint64(2) << true << "Premium Account"
                             << QColor::fromRgba(AccountPage::kPremiumColor) << "ID: 1234567"
                             << "Email: ann@example.org" << false;
}

// The expiry is only checked for its label prefix and, when not expired, for the year 2030, so the
// date format itself may vary.
void TestAccountPages::accountTexts() {
    QFETCH(qint64, level);
    QFETCH(bool, withNumberAndEmail);
    QFETCH(QString, membership);
    QFETCH(QColor, color);
    QFETCH(QString, id);
    QFETCH(QString, email);
    QFETCH(bool, expired);
    UserData user;
    user.level = level;
    user.expireTime = QDateTime(QDate(2030, 1, 2), QTime(3, 4)).toMSecsSinceEpoch();
    if (withNumberAndEmail) {
        user.userNumber = 1234567;
        user.email = QStringLiteral("ann@example.org");
    }
    m_page.user->setUserData(user);
    UserSession sessions;
    sessions.list = {session(1, QStringLiteral("a"), QStringLiteral("Linux")),
                     session(2, QStringLiteral("b"), QStringLiteral("iOS"))};
    m_page.user->setUserSession(sessions);
    makeTab();
    auto* page = window()->findChild<AccountPage*>();
    QVERIFY(page);
    QCOMPARE(page->membershipLabel()->text(), membership);
    QCOMPARE(page->membershipLabel()->palette().color(QPalette::WindowText), color);
    QCOMPARE(page->idLabel()->text(), id);
    QCOMPARE(page->emailLabel()->text(), email);
    // The address must stay plain text so that markup in an e-mail is shown as written.
    QCOMPARE(page->emailLabel()->textFormat(), Qt::PlainText);
    const QString expire = page->expireLabel()->text();
    QVERIFY2(expire.startsWith(QStringLiteral("Expire Time: ")), qPrintable(expire));
    QCOMPARE(expire == QStringLiteral("Expire Time: Expired"), expired);
    if (!expired)
        QVERIFY2(expire.contains(QStringLiteral("2030")), qPrintable(expire));
    QCOMPARE(page->totalDeviceLabel()->text(), QStringLiteral("Total Device: 2"));
    // Both free and premium users see the upgrade button.
    QVERIFY(page->upgradeButton()->isVisible());
    QCOMPARE(page->upgradeButton()->text(), QStringLiteral("Upgrade VIP"));
    // The upgrade opens the purchase page through the controller: overlay first.
    QTest::mouseClick(page->upgradeButton(), Qt::LeftButton);
    // The upgrade's first visible step is the presenter's loading overlay, so the test waits for
    // that call and nothing after it.
    QTRY_VERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("loading")));

    // A refresh of the controller redraws at once.
    user.level = level == 0 ? 1 : 0;
    // The level flips 0 to 1, or anything else to 0. The label is compared at once, without QTRY,
    // because setUserData redraws the page synchronously.
    m_page.user->setUserData(user);
    QCOMPARE(page->membershipLabel()->text(),
             level == 0 ? QStringLiteral("Premium Account") : QStringLiteral("Free Account"));
}

// The user has only an e-mail, so the expiry reads as expired and no sessions give a count of 0.
// French puts a no-break space before the colon, and Japanese uses a full-width colon with no
// space.
void TestAccountPages::labelsInTheirLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines"); // e-mail, expiry, device count
    QTest::newRow("en") << "en" << QStringList{"Email: a@b.c", "Expire Time: Expired", "Total Device: 0"};
    QTest::newRow("de") << "de"
                        << QStringList{"E-Mail: a@b.c", "Ablaufdatum: Abgelaufen", "Geräte insgesamt: 0"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"E-mail\u00A0: a@b.c", "Date d’expiration\u00A0: Expiré",
                                       "Nombre d’appareils\u00A0: 0"};
    QTest::newRow("ja") << "ja"
                        << QStringList{"メールアドレス：a@b.c", "有効期限：期限切れ", "デバイス数：0"};
}

// A label and its value are joined the way the language writes its own labels.
void TestAccountPages::labelsInTheirLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    // The locale is set before makeTab so the page is built in it. cleanup restores English
    // afterwards.
    PageFixture::setLocale(locale);
    UserData user;
    user.email = QStringLiteral("a@b.c");
    m_page.user->setUserData(user);
    makeTab();
    auto* page = window()->findChild<AccountPage*>();
    QVERIFY(page);
    QCOMPARE((QStringList{page->emailLabel()->text(), page->expireLabel()->text(),
                          page->totalDeviceLabel()->text()}),
             lines);
}

// Route names: "/" is the root, and an unknown name throws std::invalid_argument. The first check
// only tests the type of the exception; the try block repeats the push to check its message,
// "Invalid route: /nowhere".
void TestAccountPages::routes() {
    AccountNavigator* tab = makeTab();
    QCOMPARE(tab->currentRoute(), QStringLiteral("/"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, tab->pushNamed(QStringLiteral("/nowhere")));
    try {
        tab->pushNamed(QStringLiteral("/nowhere"));
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Invalid route: /nowhere"));
    }
    auto* page = window()->findChild<AccountPage*>();
    QTest::mouseClick(page->findChild<ListRow*>(QStringLiteral("accountDeviceManage")), Qt::LeftButton);
    QTRY_COMPARE(tab->currentRoute(), QStringLiteral("/deviceManage"));
    auto* devices = qobject_cast<DevicePage*>(tab->currentPage());
    QVERIFY(devices);
    QCOMPARE(devices->titleBar()->title(), QStringLiteral("Device Manage"));
    // Another tab in front and back again: the device page is still there.
    tab->hide();
    tab->show();
    QCOMPARE(tab->currentRoute(), QStringLiteral("/deviceManage"));
    QTest::mouseClick(devices->titleBar()->backButton(), Qt::LeftButton);
    QTRY_COMPARE(tab->currentRoute(), QStringLiteral("/"));

    QTest::mouseClick(page->findChild<ListRow*>(QStringLiteral("accountChangePassword")), Qt::LeftButton);
    QTRY_COMPARE(tab->currentRoute(), QStringLiteral("/changePwd"));
    auto* pwd = qobject_cast<ChangePwdPage*>(tab->currentPage());
    QVERIFY(pwd);
    QTest::keyClicks(pwd->oldPwd(), QStringLiteral("secret"));
    // Popping and then pushing the same name builds a new ChangePwdPage. That is why the pointer
    // is fetched again and the text typed earlier is gone.
    tab->pop();
    tab->pushNamed(AccountNavigator::kChangePwd);
    // Every push is a new page with empty inputs.
    pwd = qobject_cast<ChangePwdPage*>(tab->currentPage());
    QVERIFY(pwd->oldPwd()->text().isEmpty());
    QCOMPARE(pwd->oldPwd()->echoMode(), QLineEdit::Password);
    QCOMPARE(pwd->oldPwd()->placeholderText(), QStringLiteral("Old Password"));
    QCOMPARE(pwd->newPwd()->placeholderText(), QStringLiteral("New password"));
    QCOMPARE(pwd->confirmPwd()->placeholderText(), QStringLiteral("New password"));
    // Top to bottom: old, new, new again.
    QVERIFY(pwd->oldPwd()->y() < pwd->newPwd()->y());
    QVERIFY(pwd->newPwd()->y() < pwd->confirmPwd()->y());
}

// The rows trace the ownership rule. Equal ids mean own, and two different ids do not. A session
// with no device counts as having no id. Two missing ids count as own, one missing and one present
// do not, and 0 is a real id, different from none.
void TestAccountPages::ownSession_data() {
    QTest::addColumn<bool>("withDevice");
    QTest::addColumn<std::optional<qint64>>("sessionEid");
    QTest::addColumn<std::optional<qint64>>("userEid");
    QTest::addColumn<bool>("own");
    QTest::newRow("same id") << true << std::optional<qint64>(7) << std::optional<qint64>(7) << true;
    QTest::newRow("other id") << true << std::optional<qint64>(8) << std::optional<qint64>(7) << false;
    QTest::newRow("no device, user without id")
        << false << std::optional<qint64>() << std::optional<qint64>() << true;
    QTest::newRow("no device id, user without id")
        << true << std::optional<qint64>() << std::optional<qint64>() << true;
    QTest::newRow("no device, user with id")
        << false << std::optional<qint64>() << std::optional<qint64>(7) << false;
    QTest::newRow("device id, user without id")
        << true << std::optional<qint64>(7) << std::optional<qint64>() << false;
    QTest::newRow("zero is an id") << true << std::optional<qint64>(0) << std::optional<qint64>() << false;
}

void TestAccountPages::ownSession() {
    QFETCH(bool, withDevice);
    QFETCH(std::optional<qint64>, sessionEid);
    QFETCH(std::optional<qint64>, userEid);
    QFETCH(bool, own);
    // The name and os have no part in ownership, so they are left empty.
    QCOMPARE(DevicePage::isOwnSession(session(sessionEid, QString(), std::nullopt, withDevice), userEid),
             own);
}

// Only exact spellings map to a picture: "iOS", "Android", "Macos", "Windows" and "Linux". "ios",
// "WINDOWS", "macOS" and a missing os all give an empty path.
void TestAccountPages::icons_data() {
    QTest::addColumn<std::optional<QString>>("os");
    QTest::addColumn<QString>("icon");
    QTest::newRow("iOS") << std::optional<QString>(QStringLiteral("iOS")) << "assets/images/apple-filled.png";
    QTest::newRow("Android") << std::optional<QString>(QStringLiteral("Android"))
                             << "assets/images/android.png";
    QTest::newRow("Macos") << std::optional<QString>(QStringLiteral("Macos")) << "assets/images/os_mac.png";
    QTest::newRow("Windows") << std::optional<QString>(QStringLiteral("Windows"))
                             << "assets/images/os_windows.png";
    QTest::newRow("Linux") << std::optional<QString>(QStringLiteral("Linux")) << "assets/images/os_linux.png";
    QTest::newRow("ios") << std::optional<QString>(QStringLiteral("ios")) << "";
    QTest::newRow("WINDOWS") << std::optional<QString>(QStringLiteral("WINDOWS")) << "";
    QTest::newRow("macOS") << std::optional<QString>(QStringLiteral("macOS")) << "";
    QTest::newRow("none") << std::optional<QString>() << "";
}

void TestAccountPages::icons() {
    QFETCH(std::optional<QString>, os);
    QFETCH(QString, icon);
    QCOMPARE(DevicePage::iconFor(os), icon);
    // Every mapped path must name a picture that really exists among the assets.
    if (!icon.isEmpty())
        QVERIFY2(Picture::exists(icon), qPrintable(icon));
}

void TestAccountPages::cards() {
    // Clearing the user's eid makes the device-less second session count as own, by the rule the
    // ownSession rows trace.
    GlobalData::appData().userData.eid = std::nullopt;
    UserSession sessions;
    sessions.list = {session(5, QStringLiteral("Ann's phone"), QStringLiteral("ios")),
                     session(std::nullopt, QString(), std::nullopt, false),
                     session(6, QStringLiteral("<b>desk</b>"), QStringLiteral("Windows"))};
    m_page.user->setUserSession(sessions);
    AccountNavigator* tab = makeTab();
    tab->pushNamed(AccountNavigator::kDeviceManage);
    auto* page = qobject_cast<DevicePage*>(tab->currentPage());
    const QList<QWidget*> shown = ::cards(page);
    // A card is built for every session, including the one with no device.
    QCOMPARE(shown.size(), 3);
    auto kick = [](QWidget* card) {
        return card->findChild<QAbstractButton*>(QStringLiteral("deviceKickOut"));
    };
    auto badge = [](QWidget* card) { return card->findChild<QLabel*>(QStringLiteral("deviceLocalBadge")); };
    auto icon = [](QWidget* card) { return card->findChild<PictureBox*>(QStringLiteral("deviceIcon")); };
    // A system name in other letter case: an empty space of the icon's width.
    QVERIFY(icon(shown[0])->picture().isEmpty());
    // A system name with no icon still takes up kIconSize of width, so the card keeps its layout.
    QCOMPARE(icon(shown[0])->width(), DevicePage::kIconSize);
    QVERIFY(kick(shown[0]));
    QVERIFY(!badge(shown[0]));
    // No device and a user without a device id: this installation.
    QVERIFY(!kick(shown[1]));
    QVERIFY(badge(shown[1]));
    QCOMPARE(badge(shown[1])->text(), QStringLiteral("Local Device"));
    // A device-less session shows an empty name instead of a placeholder.
    QCOMPARE(shown[1]->findChild<QLabel*>(QStringLiteral("deviceName"))->text(), QString());
    // Names from other devices are plain text.
    QLabel* name = shown[2]->findChild<QLabel*>(QStringLiteral("deviceName"));
    // The tags come through as literal characters because the label uses Qt::PlainText.
    QCOMPARE(name->text(), QStringLiteral("<b>desk</b>"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(shown[2]->findChild<QLabel*>(QStringLiteral("deviceOs"))->text(), QStringLiteral("Windows"));
    QCOMPARE(shown[2]->findChild<QLabel*>(QStringLiteral("deviceDate"))->text(),
             QStringLiteral("2026-03-04"));
    QCOMPARE(icon(shown[2])->picture(), QStringLiteral("assets/images/os_windows.png"));
    QCOMPARE(kick(shown[2])->text(), QStringLiteral("Kick Out"));
    // Three cards fit: no scroll bar.
    QScrollBar* bar = page->list()->verticalScrollBar();
    // QTRY is used because the scroll bar's visibility settles only after layout.
    QTRY_VERIFY(!bar->isVisible());
}

void TestAccountPages::deviceListBarOnlyWhenNeeded_data() {
    QTest::addColumn<int>("sessions");
    QTest::addColumn<bool>("bar");
    // Two cards fit in the client-sized window, while twelve overflow it.
    QTest::newRow("two fit") << 2 << false;
    QTest::newRow("twelve scroll") << 12 << true;
}

void TestAccountPages::deviceListBarOnlyWhenNeeded() {
    // The page is built hidden inside the tab and sized there before it shows.
    QFETCH(int, sessions);
    QFETCH(bool, bar);
    UserSession list;
    for (int i = 0; i < sessions; ++i)
        list.list << session(i + 2, QStringLiteral("pc %1").arg(i), QStringLiteral("Windows"));
    m_page.user->setUserSession(list);
    AccountNavigator* tab = makeTab();
    // pushNamed returns the page it pushed, so there is no need for currentPage.
    auto* page = qobject_cast<DevicePage*>(tab->pushNamed(AccountNavigator::kDeviceManage));
    // The check waits until the list is shown, because the bar's state only means something after
    // the page has its size.
    QTRY_VERIFY(page->list()->isVisible());
    QCOMPARE(page->list()->verticalScrollBar()->isVisible(), bar);
}

// No sessions are set, so the account page counts 0 and the device page shows its empty state with
// the list hidden.
void TestAccountPages::emptyListRefreshes() {
    AccountNavigator* tab = makeTab();
    auto* account = window()->findChild<AccountPage*>();
    QCOMPARE(account->totalDeviceLabel()->text(), QStringLiteral("Total Device: 0"));
    tab->pushNamed(AccountNavigator::kDeviceManage);
    auto* page = qobject_cast<DevicePage*>(tab->currentPage());
    QVERIFY(page->emptyState()->isVisible());
    QVERIFY(!page->list()->isVisible());
    auto* refresh = page->findChild<QAbstractButton*>(QStringLiteral("deviceRefresh"));
    QCOMPARE(refresh->text(), QStringLiteral("Refresh"));
    // push queues the answer for the next request, so it has to be in place before the click.
    // Otherwise the fallback's refusal would answer the refresh.
    m_page.server->push(
        ScriptedResponse::json(200, PageFixture::ok("{\"list\":[{\"createTime\":1,\"device\":{\"eid\":9,"
                                                    "\"deviceName\":\"tab\",\"osType\":\"Android\"}}]}")));
    QTest::mouseClick(refresh, Qt::LeftButton);
    // The refresh builds its cards from the server's answer: one session with eid 9 gives one
    // card.
    QTRY_COMPARE(::cards(page).size(), 1);
    QCOMPARE(m_page.server->requests.last().path, QByteArray("/v1/user/user_session"));
    QVERIFY(page->list()->isVisible());
    // The account page, hidden under the device page, catches up when it shows again.
    tab->pop();
    // The count is checked with QTRY, since the account page updates only once it becomes visible
    // after the pop.
    QTRY_COMPARE(account->totalDeviceLabel()->text(), QStringLiteral("Total Device: 1"));
}

void TestAccountPages::confirmationsSendNothingWhenCancelled_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    // Each of the three confirmations is dismissed two ways: with its cancel button and by a click
    // outside it. The exit dialog has a title but an empty message.
    for (const char* how : {"cancel", "outside"}) {
        QTest::addRow("exit %s", how) << "accountExit" << how << "Are you sure you want to Exit out?"
                                      << "";
        QTest::addRow("delete %s", how) << "accountDelete" << how << "Tips"
                                        << "Are you sure you want to delete your account?";
        QTest::addRow("kick %s", how) << "deviceKickOut" << how << "Tips"
                                      << "Are you sure you want to Kick out this device?";
    }
}

void TestAccountPages::confirmationsSendNothingWhenCancelled() {
    QFETCH(QString, control);
    QFETCH(QString, how);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // User eid 1 against session eid 2 makes the only card another device's, so it carries a
    // kick-out button.
    GlobalData::appData().userData.eid = 1;
    UserSession sessions;
    sessions.list = {session(2, QStringLiteral("other"), QStringLiteral("Linux"))};
    m_page.user->setUserSession(sessions);
    AccountNavigator* tab = makeTab();
    // The kick-out button lives on the device page, so that control needs the route pushed first;
    // the other two are on the root page.
    if (control == QLatin1String("deviceKickOut"))
        tab->pushNamed(AccountNavigator::kDeviceManage);
    QWidget* target = tab->currentPage()->findChild<QWidget*>(control);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    ConfirmDialog* dialog = nullptr;
    // The assignment sits inside QTRY_VERIFY so the dialog found is kept. The doubled parentheses
    // mark it as intended.
    QTRY_VERIFY((dialog = m_page.openConfirm()));
    QCOMPARE(dialog->titleLabel()->text(), title);
    QCOMPARE(dialog->messageLabel()->text(), message);
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("CANCEL"));
    QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
    // The request count is taken after the dialog opens, so only what follows the dismissal is
    // measured.
    const qsizetype before = m_page.server->requests.size();
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    else
        QTest::mouseClick(dialog->route(), Qt::LeftButton, {}, QPoint(3, 3));
    QTRY_VERIFY(!m_page.openConfirm());
    // The wait gives any late request time to reach the server before the count is compared.
    QTest::qWait(50); // quiet period: nothing is sent
    QCOMPARE(m_page.server->requests.size(), before);
    QVERIFY(!m_page.controllers.presenter->calls.contains(QStringLiteral("loading")));
}

// Sign-out and deletion both post to /v1/user/login, and they differ by a quoted kind in the body.
void TestAccountPages::signOutAndDeletion() {
    GlobalData::appData().userDevice.uuid = QStringLiteral("uuid-1");
    auto* common = m_page.controllers.common();
    // The common controller is put on the account page first, so the later check shows that
    // sign-out moves it to home.
    common->toPage(QStringLiteral("account"));
    AccountNavigator* tab = makeTab();
    auto* page = qobject_cast<AccountPage*>(tab->currentPage());
    // Sign-out: the "logout" sign-in, the overlay, the home tab even though it failed.
    QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("accountExit")), Qt::LeftButton);
    ConfirmDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = m_page.openConfirm()));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // The sign-out gets the fallback's refusal and still ends with "dismiss" and the home page.
    QTRY_VERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("dismiss")));
    // This looks through every request so far for a login request whose body contains the kind as
    // a quoted JSON string.
    auto sent = [this](const QByteArray& kind) {
        for (const RecordedRequest& r : m_page.server->requests)
            if (r.path == "/v1/user/login" && r.body.contains(QByteArray(QByteArray("\"") + kind + "\"")))
                return true;
        return false;
    };
    QVERIFY(sent("logout"));
    QCOMPARE(CommonController::pages().value(common->currentPage()), QStringLiteral("home"));

    // Deletion: the "delete" sign-in; a success replaces the main page.
    QVERIFY(m_page.server->waitUntilQuiet()); // the refreshes the sign-out started have had their answers
    // Clearing the presenter's calls ensures the "replaceMainPage" and "dismiss" checks below can
    // only be answered by the deletion.
    m_page.controllers.presenter->calls.clear();
    // The scripted success for the delete sign-in. It is queued only after the server is quiet, so
    // a late refresh from the sign-out cannot take it.
    m_page.server->push(ScriptedResponse::json(200, PageFixture::ok("{\"token\":\"t2\",\"level\":0}")));
    QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("accountDelete")), Qt::LeftButton);
    QTRY_VERIFY((dialog = m_page.openConfirm()));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QTRY_VERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("replaceMainPage")));
    QVERIFY(sent("delete"));
    QTRY_VERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("dismiss")));
}

// User eid 1 makes the first card this device's own, so the click goes to the second card's
// kick-out.
void TestAccountPages::kickOutRefreshes() {
    GlobalData::appData().userData.eid = 1;
    UserSession sessions;
    sessions.list = {session(1, QStringLiteral("me"), QStringLiteral("Linux")),
                     session(2, QStringLiteral("other"), QStringLiteral("Android"))};
    m_page.user->setUserSession(sessions);
    AccountNavigator* tab = makeTab();
    tab->pushNamed(AccountNavigator::kDeviceManage);
    auto* page = qobject_cast<DevicePage*>(tab->currentPage());
    QCOMPARE(::cards(page).size(), 2);
    // The answers are used in order. The empty success answers kick_device, and the second answers
    // the refresh that follows with only the own device left.
    m_page.server->push(ScriptedResponse::json(200, PageFixture::ok()));
    m_page.server->push(
        ScriptedResponse::json(200, PageFixture::ok("{\"list\":[{\"createTime\":1,\"device\":{\"eid\":1,"
                                                    "\"deviceName\":\"me\",\"osType\":\"Linux\"}}]}")));
    QTest::mouseClick(::cards(page)[1]->findChild<QAbstractButton*>(QStringLiteral("deviceKickOut")),
                      Qt::LeftButton);
    ConfirmDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = m_page.openConfirm()));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QTRY_COMPARE(::cards(page).size(), 1);
    // requests[0] is the kick because init cleared the start-up requests. The body carries the eid
    // of the kicked session, 2.
    QCOMPARE(m_page.server->requests[0].path, QByteArray("/v1/user/kick_device"));
    QCOMPARE(m_page.server->requests[0].body, QByteArray("{\"eid\":2}"));
    QCOMPARE(m_page.server->requests[1].path, QByteArray("/v1/user/user_session"));
    // The remaining card is the own device's, marked by its "own" property.
    QVERIFY(::cards(page)[0]->property("own").toBool());
}

void TestAccountPages::kickOutFailureToasts() {
    GlobalData::appData().userData.eid = 1;
    UserSession sessions;
    sessions.list = {session(2, QStringLiteral("other"), QStringLiteral("Android"))};
    m_page.user->setUserSession(sessions);
    AccountNavigator* tab = makeTab();
    tab->pushNamed(AccountNavigator::kDeviceManage);
    auto* page = qobject_cast<DevicePage*>(tab->currentPage());
    // A non-zero code: its msg is passed on as a toast.
    m_page.server->push(ScriptedResponse::json(200, "{\"code\":7,\"msg\":\"Device already gone\"}"));
    QTest::mouseClick(::cards(page)[0]->findChild<QAbstractButton*>(QStringLiteral("deviceKickOut")),
                      Qt::LeftButton);
    ConfirmDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = m_page.openConfirm()));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QTRY_VERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("toast:Device already gone")));
    // After a failed kick there is no session refresh, so the card stays.
    QCOMPARE(m_page.server->requests.size(), 1); // no refresh after a failure
    QCOMPARE(::cards(page).size(), 1);
}

void TestAccountPages::changePassword_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("toast");
    // Passwords shorter than 8 characters fail the length check even when both entries match.
    // Eight characters that differ in the last one fail the match check.
    QTest::newRow("empty") << ""
                           << ""
                           << "Password must be at least 8 characters";
    QTest::newRow("short") << "abc"
                           << "abc"
                           << "Password must be at least 8 characters";
    QTest::newRow("differ") << "abcdefgh"
                            << "abcdefgX"
                            << "Password and confirmation password do not match";
    QTest::newRow("fine") << "abcdefgh"
                          << "abcdefgh"
                          << "";
}

void TestAccountPages::changePassword() {
    QFETCH(QString, typed);
    QFETCH(QString, repeated);
    QFETCH(QString, toast);
    // The e-mail set here is the one the forgot-password page is expected to fill in.
    GlobalData::appData().userData.email = QStringLiteral("ann@example.org");
    AccountNavigator* tab = makeTab();
    tab->pushNamed(AccountNavigator::kChangePwd);
    auto* page = qobject_cast<ChangePwdPage*>(tab->currentPage());
    // The old-password field is left empty, and no row depends on it.
    QTest::keyClicks(page->newPwd(), typed);
    QTest::keyClicks(page->confirmPwd(), repeated);
    QTest::mouseClick(page->confirmButton(), Qt::LeftButton);
    if (!toast.isEmpty()) {
        QTRY_VERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("toast:") + toast));
        QCOMPARE(tab->currentRoute(), AccountNavigator::kChangePwd);
    } else {
        // No backend call changes a password: the reset road by e-mail, with the address filled in.
        QTRY_COMPARE(tab->currentRoute(), AccountNavigator::kForgotPwd);
        auto* email = tab->currentPage()->findChild<QLineEdit*>(QStringLiteral("emailInput"));
        QVERIFY(email);
        QCOMPARE(email->text(), QStringLiteral("ann@example.org"));
    }
    // No row sends a request: failures only show a toast, and success only changes route.
    QVERIFY(m_page.server->requests.isEmpty());
}

void TestAccountPages::screenshots_data() {
    // Arabic is included, and setLocale lays it out right to left.
    PageFixture::screenshotLocales({"en", "ar", "ja", "de", "ru"});
}

void TestAccountPages::screenshots() {
    // prepareScreenshots skips the test unless VESK_SCREENSHOT_DIR is set; otherwise it switches
    // to the row's language.
    if (!m_page.prepareScreenshots())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    UserData user;
    user.level = 1;
    user.userNumber = 88001234;
    user.email = QStringLiteral("ann@example.org");
    user.expireTime = QDateTime(QDate(2030, 1, 2), QTime(3, 4)).toMSecsSinceEpoch();
    user.eid = 1;
    // The user is stored both globally and on the controller, so eid 1 marks "Workstation" as this
    // device's session.
    GlobalData::appData().userData = user;
    m_page.user->setUserData(user);
    UserSession sessions;
    sessions.list = {session(1, QStringLiteral("Workstation"), QStringLiteral("Linux")),
                     session(2, QStringLiteral("Ann's phone"), QStringLiteral("iOS")),
                     session(3, QStringLiteral("Tablet"), QStringLiteral("Android"))};
    m_page.user->setUserSession(sessions);
    AccountNavigator* tab = makeTab();
    m_page.screenshot(QStringLiteral("account"));
    tab->pushNamed(AccountNavigator::kDeviceManage);
    m_page.screenshot(QStringLiteral("devices"));
    tab->pop();
    tab->pushNamed(AccountNavigator::kChangePwd);
    m_page.screenshot(QStringLiteral("password"));
    tab->pop();
    // The sessions are emptied before the device page is pushed again, so the new page is built
    // with its empty state.
    m_page.user->setUserSession(UserSession());
    tab->pushNamed(AccountNavigator::kDeviceManage);
    m_page.screenshot(QStringLiteral("devices_empty"));
    auto* page = window()->findChild<AccountPage*>();
    tab->pop();
    // The deletion confirmation is opened only to capture it. The dismiss afterwards sends
    // nothing, and cleanup removes the window.
    QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("accountDelete")), Qt::LeftButton);
    QTRY_VERIFY(m_page.openConfirm());
    m_page.screenshot(QStringLiteral("confirm"));
    m_page.openConfirm()->dismiss();
}

// QTEST_MAIN creates the application and runs the private slots. The .moc include is needed
// because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestAccountPages)
#include "test_account_pages.moc"
