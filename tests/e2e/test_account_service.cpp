// The account tab, the message page and the invite page over what the real stand-in service answers:
// a fresh e-mail account, its sessions (this installation's and another computer's), the seeded
// messages and the account's own invitation code.
#include "controller_fixture.h"
#include "service_harness.h"
#include "support/await_task.h"
#include "ui/dialog/confirm_dialog.h"
#include "ui/page_fixture.h"
#include "ui/pages/account_navigator.h"
#include "ui/pages/account_page.h"
#include "ui/pages/device_page.h"
#include "ui/pages/msg_page.h"
#include "ui/pages/share_page.h"
#include "ui/widget/animations.h"
#include "ui/widget/elided_label.h"
#include "ui/widget/qr_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>

namespace {
// Every descendant widget of `page` whose object name is `name`, searched recursively; the tests
// count device and message cards this way.
QList<QWidget*> named(QWidget* page, const char* name) {
    return page->findChildren<QWidget*>(QString::fromLatin1(name));
}
} // namespace

class TestAccountService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void accountAndDevices();
    void messagesAndInvitation();
    void screenshots_data();
    void screenshots();

private:
    // A new e-mail account signed in on this installation, its data, sessions and messages loaded.
    void signUp();
    // The same account signed in on another computer; the session list loaded again.
    void signInElsewhere();

    // The service's working folder; it and the service live from initTestCase to cleanupTestCase,
    // shared by every test, while m_page is started again for each test.
    QTemporaryDir dir;
    std::unique_ptr<ServiceProcess> service;
    Paths m_assets{QStringLiteral(VESK_BUILT_ASSETS)}; // the pictures
    PageFixture m_page;
    // Set by signUp and read by signInElsewhere, so the second computer signs into the same
    // account.
    QString m_email;
};

void TestAccountService::initTestCase() {
    UiAnimations::setEnabled(false);
    service = std::make_unique<ServiceProcess>(dir.path());
    // Written before start so the service starts with these settings.
    service->writeSettings({QStringLiteral("version/hasNewVersion=false")});
    QVERIFY(service->start());
}

void TestAccountService::cleanupTestCase() {
    if (service)
        service->stop();
}

// Each test gets a fresh client on the shared service and waits up to 30 s for its guest sign-in
// to finish before the common controllers are made.
void TestAccountService::init() {
    m_page.startOn(service->base());
    QTRY_COMPARE_WITH_TIMEOUT(m_page.user->userData().role, std::optional<QString>("guest"), 30000);
    m_page.controllers.makeCommon();
}

void TestAccountService::cleanup() {
    m_page.stop();
    m_page.controllers.dropControllers();
}

void TestAccountService::signUp() {
    // A unique name each time, so every call signs up a new account instead of reusing one from an
    // earlier test.
    m_email = uniqueName("account") + QStringLiteral("@example.com");
    awaitTask(m_page.user->loginUsername(m_email, QStringLiteral("a-password"), false));
    // On timeout the failure message lists the presenter's calls, so a toast shown instead of
    // signing in is visible in the log.
    QTRY_VERIFY2_WITH_TIMEOUT(m_page.user->isLogin(),
                              qPrintable(m_page.controllers.presenter->calls.join(", ")), 20000);
    // Profile, sessions and messages are loaded after the sign-in completes, since they are
    // fetched for the signed-in account.
    awaitTask(m_page.user->getUserInfo());
    awaitTask(m_page.user->getUserSession());
    awaitTask(m_page.user->getMessage());
}

void TestAccountService::signInElsewhere() {
    ServiceClient other(service->base());
    // A separate service client with a different device name; answer code 0 is the service's
    // success, and the session list is reloaded so the client sees both sessions.
    const Answer answer = other.signIn("email", m_email, QStringLiteral("a-password"), uniqueName("pc-"));
    QCOMPARE(answer.code(), 0);
    awaitTask(m_page.user->getUserSession());
}

void TestAccountService::accountAndDevices() {
    signUp();
    signInElsewhere();
    // QVERIFY inside the helpers only returns from the helper, so the test stops here itself.
    if (QTest::currentTestFailed())
        return;
    const UserData user = m_page.user->userData();
    QVERIFY(user.userNumber.has_value());
    auto* tab = m_page.show(new AccountNavigator(viewOf(m_page.controllers)));
    auto* account = m_page.window->findChild<AccountPage*>();
    QCOMPARE(account->idLabel()->text(), QStringLiteral("ID: %1").arg(*user.userNumber));
    QCOMPARE(account->emailLabel()->text(), QStringLiteral("Email: ") + m_email);
    QCOMPARE(account->membershipLabel()->text(), S::current().premiumAccount()); // a new account's days

    // This installation's session is recognised by the service's device number; the other computer's
    // can be kicked out, and the list the service then answers has this one only.
    auto* devices = qobject_cast<DevicePage*>(tab->pushNamed(AccountNavigator::kDeviceManage));
    // The device page fills in after being pushed; wait up to 10 s for both sessions' cards.
    QTRY_COMPARE_WITH_TIMEOUT(named(devices, "deviceCard").size(), 2, 10000);
    QList<QWidget*> cards = named(devices, "deviceCard");
    const auto own =
        std::find_if(cards.begin(), cards.end(), [](QWidget* c) { return c->property("own").toBool(); });
    QVERIFY(own != cards.end());
    QVERIFY((*own)->findChild<QLabel*>(QStringLiteral("deviceLocalBadge")));
    // With exactly two cards, the other one sits at index 1 when the own card is first, otherwise
    // at 0.
    QWidget* other = cards[own == cards.begin() ? 1 : 0];
    QCOMPARE(other->findChild<QLabel*>(QStringLiteral("deviceName"))->text(), QStringLiteral("TEST-PC"));
    QTest::mouseClick(other->findChild<QAbstractButton*>(QStringLiteral("deviceKickOut")), Qt::LeftButton);
    ConfirmDialog* dialog = nullptr;
    // The assignment inside the retry keeps looking until the confirm dialog exists, then keeps it
    // for the click.
    QTRY_VERIFY((dialog = m_page.openConfirm()));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // After confirming, the reloaded list holds only this installation's card, and this client
    // stays signed in.
    QTRY_COMPARE_WITH_TIMEOUT(named(devices, "deviceCard").size(), 1, 10000);
    QVERIFY(named(devices, "deviceCard")[0]->property("own").toBool());
    QVERIFY(m_page.user->isLogin());
}

void TestAccountService::messagesAndInvitation() {
    signUp();
    if (QTest::currentTestFailed())
        return;
    auto* messages = m_page.show(new MsgPage(viewOf(m_page.controllers)));
    QTRY_COMPARE_WITH_TIMEOUT(named(messages, "msgCard").size(), 3, 10000); // the service's seeded three
    // The empty picture is hidden once messages exist.
    QVERIFY(!messages->emptyPicture()->isVisible());

    auto* share = m_page.show(new SharePage(viewOf(m_page.controllers, &m_page.scale)));
    // userNumber was loaded by signUp; it becomes the invitation code, e.g. user number 1234 gives
    // "<base>/share?code=1234".
    const QString number = QString::number(*m_page.user->userData().userNumber);
    QCOMPARE(SharePage::shareLink(), service->base() + QStringLiteral("/share?code=") + number);
    // The link label and the QR view both carry that same link.
    QCOMPARE(share->findChild<ElidedLabel*>(QStringLiteral("shareLink"))->text(), SharePage::shareLink());
    QCOMPARE(share->qrView()->text(), SharePage::shareLink());
}

void TestAccountService::screenshots_data() {
    // One row per locale, so screenshots runs once in English and once in Arabic.
    PageFixture::screenshotLocales({"en", "ar"});
}

// Pictures for a person to look at (VESK_SCREENSHOT_DIR=<folder>): every page of the tab, the message
// page and the invite page as they show the service's data.
void TestAccountService::screenshots() {
    if (!m_page.prepareScreenshots())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    signUp();
    signInElsewhere();
    if (QTest::currentTestFailed())
        return;
    auto* tab = m_page.show(new AccountNavigator(viewOf(m_page.controllers)));
    m_page.screenshot(QStringLiteral("service_account"));
    auto* devices = tab->pushNamed(AccountNavigator::kDeviceManage);
    QTRY_COMPARE_WITH_TIMEOUT(named(devices, "deviceCard").size(), 2, 10000);
    m_page.screenshot(QStringLiteral("service_devices"));
    // The first card's kick-out opens the dialog only for its picture; it is dismissed, so no
    // session is ended.
    QTest::mouseClick(named(devices, "deviceKickOut")[0], Qt::LeftButton);
    QTRY_VERIFY(m_page.openConfirm());
    m_page.screenshot(QStringLiteral("service_kick_confirm"));
    m_page.openConfirm()->dismiss();
    // Back to the account page before the password page is pushed.
    tab->pop();
    tab->pushNamed(AccountNavigator::kChangePwd);
    m_page.screenshot(QStringLiteral("service_password"));

    auto* messages = m_page.show(new MsgPage(viewOf(m_page.controllers)));
    QTRY_COMPARE_WITH_TIMEOUT(named(messages, "msgCard").size(), 3, 10000);
    m_page.screenshot(QStringLiteral("service_messages"));

    auto* share = m_page.show(new SharePage(viewOf(m_page.controllers, &m_page.scale)));
    m_page.screenshot(QStringLiteral("service_share_top"));
    QScrollBar* bar = share->scrollArea()->verticalScrollBar();
    // Scrolled to the very bottom for the second invite-page picture.
    bar->setValue(bar->maximum());
    m_page.screenshot(QStringLiteral("service_share_bottom"));
}

// A full application object, since the tests show real widgets.
QTEST_MAIN(TestAccountService)
#include "test_account_service.moc"
