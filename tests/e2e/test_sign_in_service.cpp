// The QR page and the forgotten-password page against the real stand-in service: the two-second
// polls, the phone's confirmation, the polls ending with the page, a code by e-mail and the reset.
#include "controller/common_controller.h"
#include "controller/qrcode_controller.h"
#include "controller/user_controller.h"
#include "controller_fixture.h"
#include "generated/l10n/l10n.h"
#include "http/app_http.h"
#include "service_harness.h"
#include "support/await_task.h"
#include "support/fixture_view.h"
#include "ui/main_window.h"
#include "ui/pages/forgot_page.h"
#include "ui/pages/login_navigator.h"
#include "ui/pages/qrcode_page.h"
#include "ui/scale.h"
#include "ui/widget/animations.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

// Shares one service process across all cases, while init and cleanup build fresh controllers and
// a fresh login navigator for each case.
class TestSignInService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void qrConfirmationSignsIn();
    void qrPollsEndWithThePage();
    void forgottenPassword();

private:
    int polls();
    void type(const char* name, const QString& text) const;
    void tap(const char* name) const;

    QTemporaryDir dir;
    std::unique_ptr<ServiceProcess> service;
    ControllerFixture fixture;
    Scale scale{MainWindow::kWidth}; // the navigator's, of the client's width
    std::unique_ptr<LoginNavigator> nav;
    // Set by init from the fixture; they point at destroyed controllers between cleanup's
    // dropControllers and the next init.
    UserController* user = nullptr;
    CommonController* common = nullptr;
};

void TestSignInService::initTestCase() {
    // Switched off once for the whole run, before any navigator is built.
    UiAnimations::setEnabled(false);
    service = std::make_unique<ServiceProcess>(dir.path());
    service->writeSettings({QStringLiteral("version/hasNewVersion=false")});
    QVERIFY(service->start());
}

void TestSignInService::cleanupTestCase() {
    if (service)
        service->stop();
}

// Each case waits for the guest session and selects the login page before the navigator is made,
// so every case starts from the same signed-out state.
void TestSignInService::init() {
    fixture.start(service->base());
    fixture.config->setValue("geo/base",
                             QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    S::load(Locale("en"));
    user = fixture.makeUser();
    common = fixture.makeCommon();
    QTRY_COMPARE_WITH_TIMEOUT(user->userData().role, std::optional<QString>("guest"), 30000);
    common->toPage(QStringLiteral("login"));
    nav = std::make_unique<LoginNavigator>(viewOf(fixture, &scale));
    nav->resize(400, 660);
    nav->show();
}

// The navigator and its pages go before the controllers they were built on.
void TestSignInService::cleanup() {
    nav.reset();
    fixture.dropControllers();
}

// What the presenter was asked, without the reward dialog a new account's free time may bring at any moment.
static QStringList withoutReward(QStringList calls) {
    // For example, {"loading", "reward:...", "dismiss"} becomes {"loading", "dismiss"}, which lets
    // the prefix comparisons ignore the dialog.
    calls.removeIf([](const QString& c) { return c.startsWith(QStringLiteral("reward:")); });
    return calls;
}

// Counts successful poll lines in the service's whole output, which accumulates across cases, so
// callers compare against a count taken earlier.
int TestSignInService::polls() {
    return int(service->output().count("POST /v1/checkLoginQrCode 200"));
}

// Searches only the navigator's current page; a missing field fails the case but returns only from
// this helper.
void TestSignInService::type(const char* name, const QString& text) const {
    auto* edit = nav->currentPage()->findChild<QLineEdit*>(QString::fromLatin1(name));
    QVERIFY2(edit, name);
    QTest::keyClicks(edit, text);
}

void TestSignInService::tap(const char* name) const {
    auto* button = nav->currentPage()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestSignInService::qrConfirmationSignsIn() {
    const int before = polls();
    auto* page = qobject_cast<QrcodePage*>(nav->pushNamed(LoginNavigator::kQrCode));
    // A QPointer so it turns null once the controller is destroyed with the page, which the check
    // after the confirmation relies on.
    QPointer<QrCodeController> qr = page->controller();
    QElapsedTimer since; // from the code's arrival, just before polling starts
    // Starts the clock on the first update that carries a URL; later updates leave it running.
    connect(qr, &BaseController::updated, this, [&] {
        if (!since.isValid() && !qr->url().isEmpty())
            since.start();
    });
    QTRY_VERIFY_WITH_TIMEOUT(qr->isPolling(), 10000);
    QVERIFY(qr->url().contains(qr->checkToken()));
    QVERIFY(!page->veilShown());

    // Not confirmed yet ("userId" 0): polling goes on.
    QTRY_COMPARE_WITH_TIMEOUT(polls(), before + 1, 5000);
    // Polls are two seconds apart, so the first must come at least about two seconds after the
    // code arrived; 1900 ms leaves 100 ms of slack.
    QVERIFY2(since.elapsed() >= 1900, qPrintable(QString::number(since.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(polls(), before + 2, 5000);
    QVERIFY(qr->isPolling());

    // The phone confirms as a new user; the next poll signs in and closes the page.
    const Answer confirmed =
        ServiceClient(service->base())
            .post(QStringLiteral("/qr/confirm"), {{"checkToken", qr->checkToken().toStdString()}});
    QCOMPARE(confirmed.code(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(nav->currentRoute(), LoginNavigator::kLanding, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(user->isLogin(), 10000);
    QCOMPARE(common->currentPage(), CommonController::pages().indexOf(QStringLiteral("home")));
    QTRY_VERIFY(!qr); // gone with the page
    // Only the first two presenter calls are compared, since more may follow after the sign-in.
    QCOMPARE(withoutReward(fixture.presenter->calls).mid(0, 2), (QStringList{"loading", "dismiss"}));
}

void TestSignInService::qrPollsEndWithThePage() {
    auto* page = qobject_cast<QrcodePage*>(nav->pushNamed(LoginNavigator::kQrCode));
    const QPointer<QrCodeController> qr = page->controller();
    QTRY_VERIFY_WITH_TIMEOUT(qr->isPolling(), 10000);
    const int first = polls();
    QTRY_COMPARE_WITH_TIMEOUT(polls(), first + 1, 5000);
    nav->pop(); // the back arrow's step
    QTRY_VERIFY(!qr);
    const int after = polls();
    // 4500 ms is longer than two 2-second intervals, so a poll still running would have shown up
    // in the count.
    QTest::qWait(4500); // quiet period past two polls' time: no poll after the page went
    QCOMPARE(polls(), after);
    QVERIFY(!user->isLogin());
}

void TestSignInService::forgottenPassword() {
    // A unique address makes the account new even though the service and its accounts outlive each
    // case.
    const QString email = uniqueName("forgot") + QStringLiteral("@example.com");
    // Signs in with the old password first so the account exists before it is reset.
    awaitTask(user->loginUsername(email, QStringLiteral("old-password"), false));
    QTRY_VERIFY2_WITH_TIMEOUT(user->isLogin(), qPrintable(fixture.presenter->calls.join(", ")), 20000);
    fixture.presenter->calls.clear();

    // The sign page is pushed beneath the forgot page, so finishing the reset lands back on it, as
    // checked after the submit.
    nav->pushNamed(LoginNavigator::kSign, {{"type", "login"}});
    auto* page = qobject_cast<ForgotPage*>(nav->pushNamed(LoginNavigator::kForgot));
    // The label first shows the send-code text; after sending it becomes a countdown that starts
    // at "60".
    QTRY_COMPARE(page->codeLabel(), S::current().sendCode());
    type("emailInput", email);
    tap("sendCodeButton");
    QTRY_COMPARE_WITH_TIMEOUT(page->codeLabel(), QStringLiteral("60"), 10000);
    const QString line = service->waitForLine(QStringLiteral("email code for ") + email);
    const QString code = line.section(QStringLiteral(": "), -1).trimmed();
    QCOMPARE(code.size(), 6);

    type("codeInput", code);
    type("passwordInput", QStringLiteral("new-password"));
    // Taken before the submit to show that the reset leaves the session token unchanged.
    const std::optional<QString> token = GlobalData::appData().token;
    tap("submitButton");
    QTRY_COMPARE_WITH_TIMEOUT(withoutReward(fixture.presenter->calls),
                              (QStringList{"loading", "toast:Password recovery successful", "dismiss"}),
                              10000);
    QCOMPARE(nav->currentRoute(), LoginNavigator::kSign);
    QCOMPARE(GlobalData::appData().token, token); // the page signs nobody in

    // The new password is the account's now.
    fixture.presenter->calls.clear();
    // Signing in with the new password and seeing loading then dismiss shows that the reset took
    // effect.
    awaitTask(user->loginUsername(email, QStringLiteral("new-password"), true));
    QCOMPARE(withoutReward(fixture.presenter->calls).mid(0, 2), (QStringList{"loading", "dismiss"}));
}

QTEST_MAIN(TestSignInService)
#include "test_sign_in_service.moc"
