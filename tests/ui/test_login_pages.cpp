// The sign-in tab's pages offscreen, over a scripted backend: the navigator's routes, the landing
// page's buttons, the e-mail page's modes and checks, the forgotten-password page's button and reset,
// and the QR page's three states.
#include "controller/common_controller.h"
#include "controller/qrcode_controller.h"
#include "generated/l10n/l10n.h"
#include "support/fixture_view.h"
#include "support/screenshot_dir.h"
#include "ui/main_window.h"
#include "ui/pages/forgot_page.h"
#include "ui/pages/login_navigator.h"
#include "ui/pages/main_page.h"
#include "ui/pages/qrcode_page.h"
#include "ui/pages/sign_page.h"
#include "ui/scale.h"
#include "ui/widget/animations.h"
#include "unit/quiet_account.h"
#include "vesk_app.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {
// Past the page's start-up timer: the route's argument read, the send button's label set.
void waitStarted(QWidget* page) {
    // A sign-in page counts as started once hasStarted() says so, and a forgotten-password page
    // once its code label is no longer blank. Any other page, such as the landing or QR page,
    // returns at once. A failed QTRY_VERIFY returns only from this helper, but the failure is
    // still recorded against the running test.
    if (auto* sign = qobject_cast<SignPage*>(page))
        QTRY_VERIFY(sign->hasStarted());
    else if (auto* forgot = qobject_cast<ForgotPage*>(page))
        QTRY_VERIFY(!forgot->codeLabel().isEmpty());
}

// Turns the request's raw body bytes into a QString, then into a std::string, and parses that as
// JSON. The fields of what the client sent can then be compared as values instead of as exact
// text.
Json bodyOf(const RecordedRequest& r) {
    return Json::parse(r.body.toStdString());
}

// The backend's plain success answer, with code 0 and null data. It is queued as the reply to
// send-code and password-reset requests.
const QByteArray kOk = R"({"code":0,"msg":"","data":null})";
} // namespace

// Each test slot runs against a fresh LoginNavigator that init builds and cleanup tears down. The
// private helpers all act on the navigator's current page, which they find by object name.
class TestLoginPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Runs before every test function and again before every data row. Each row therefore starts
    // at "/" with English texts, an empty request list and no presenter calls left over from the
    // account start-up.
    void init();
    void cleanup();

    void routes_data();
    void routes();
    void invalidRoute();
    void landingOpens_data();
    void landingOpens();
    void signMode_data();
    void signMode();
    void modeLinkKeepsInputs();
    void signChecks_data();
    void signChecks();
    void signInClearsAndGoesHome();

    void sendCodeButton();
    void sendCodeRequests_data();
    void sendCodeRequests();
    void countdown();
    void resetSends_data();
    void resetSends();

    void qrStates();
    void qrControllerLivesWithThePage();
    void qrReopenedWhileSlidingOut();
    void qrHintIsOneSentence_data();
    void qrHintIsOneSentence();
    void screenshots_data();
    void screenshots();

private:
    QWidget* push(const QString& route, const QVariantMap& args = {});
    template <typename T = QWidget> T* child(const char* name) const;
    void type(const char* name, const QString& text) const;
    void tap(const char* name) const;
    QList<RecordedRequest> requestsTo(const QByteArray& path) const;

    // One server lives for the whole run. Answers queued with push are handed out in order, one
    // per request, and every request it receives is recorded in requests.
    std::unique_ptr<ScriptedHttpServer> server;
    std::unique_ptr<LogCapture> log;
    ControllerFixture fixture;
    Scale scale{MainWindow::kWidth}; // the navigator's, of the client's width
    std::unique_ptr<LoginNavigator> nav;
    // At 10 ms a tick, the full run from "60" to "0" and then back to "Send Code" takes 61 ticks,
    // about 610 ms. That is well inside the 5000 ms that countdown waits for it.
    static constexpr int kQuickTickMs = 10;
    int tickMs = kQuickTickMs; // of the countdown on a forgotten-password page push() opens
};

void TestLoginPages::initTestCase() {
    server = std::make_unique<ScriptedHttpServer>();
    log = std::make_unique<LogCapture>();
    // With animations off, push and pop finish at once, so a popped page goes away without any
    // slide. qrReopenedWhileSlidingOut turns them on briefly to keep an old page alive.
    UiAnimations::setEnabled(false);
}

void TestLoginPages::init() {
    startQuietAccount(fixture, *server, *log);
    fixture.makeCommon();
    // The English texts are loaded so that S::current() and literals such as "Send Code" in the
    // data rows agree with what the pages show.
    S::load(Locale("en"));
    GlobalData::appData().currentLocale = QStringLiteral("en");
    // The account start-up already talked to the server and presenter. Clearing both here means
    // the counts a test checks only see what the test itself triggered.
    server->requests.clear();
    fixture.presenter->calls.clear();
    // A new navigator always opens on "/" with a depth of 1, which routes and invalidRoute both
    // rely on.
    nav = std::make_unique<LoginNavigator>(viewOf(fixture, &scale));
    nav->resize(400, 660);
    nav->show();
}

void TestLoginPages::cleanup() {
    // sendCodeRequests and countdown both change tickMs. Putting it back here stops a slow
    // countdown from leaking into the next row.
    tickMs = kQuickTickMs;
    // The navigator goes first, while the fixture's controllers it was built over still exist.
    nav.reset();
    fixture.dropControllers();
}

QWidget* TestLoginPages::push(const QString& route, const QVariantMap& args) {
    QWidget* page = nav->pushNamed(route, args);
    // The tick length has to be set before waitStarted. That way it is already in place when a
    // test taps the send button.
    if (auto* forgot = qobject_cast<ForgotPage*>(page))
        forgot->setTickMs(tickMs);
    waitStarted(page);
    // This only logs a warning and does not fail the test. It flags a registration route that
    // opened in sign-in mode.
    if (auto* sign = qobject_cast<SignPage*>(page); sign && args.value("type") == "reg" && sign->isSignIn())
        qWarning("the e-mail page stayed in sign-in mode");
    return page;
}

template <typename T> T* TestLoginPages::child(const char* name) const {
    // Searches all descendants of the current page by objectName. It returns null when no child
    // has that name or when the child is not a T.
    return nav->currentPage()->findChild<T*>(QString::fromLatin1(name));
}

void TestLoginPages::type(const char* name, const QString& text) const {
    auto* edit = child<QLineEdit>(name);
    QVERIFY2(edit, name);
    // Clearing first means the new text replaces the field's contents instead of being added to
    // them.
    edit->clear();
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text); // QTest types ASCII only
}

void TestLoginPages::tap(const char* name) const {
    auto* button = child<QAbstractButton>(name);
    // Fails when the button is missing or hidden, so a test cannot pass by tapping a control the
    // user could not see.
    QVERIFY2(button && button->isVisible(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QList<RecordedRequest> TestLoginPages::requestsTo(const QByteArray& path) const {
    QList<RecordedRequest> out;
    // Matches the path exactly and keeps the order in which requests arrived.
    for (const auto& r : server->requests)
        if (r.path == path)
            out << r;
    return out;
}

void TestLoginPages::routes_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("page");
    QTest::newRow("landing") << "/"
                             << "loginPage";
    QTest::newRow("e-mail") << "/login/sign"
                            << "signPage";
    QTest::newRow("forgot") << "/forgot"
                            << "forgotPage";
    QTest::newRow("qr") << "/login/qrcode"
                        << "qrcodePage";
}

void TestLoginPages::routes() {
    QFETCH(QString, route);
    QFETCH(QString, page);
    QCOMPARE(nav->currentRoute(), QStringLiteral("/"));
    // The landing row pushes nothing and only checks the route the navigator opened on.
    if (route != "/")
        push(route);
    QCOMPARE(nav->currentRoute(), route);
    QCOMPARE(nav->currentPage()->objectName(), page);
}

void TestLoginPages::invalidRoute() {
    try {
        nav->pushNamed(QStringLiteral("/login/nowhere"));
        QFAIL("no exception");
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Invalid route: /login/nowhere"));
    }
    // A rejected route leaves the stack untouched: only the landing page remains.
    QCOMPARE(nav->depth(), 1);
}

void TestLoginPages::landingOpens_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("type");
    QTest::newRow("sign in") << "signInButton"
                             << "/login/sign"
                             << "login";
    QTest::newRow("sign up") << "signUpButton"
                             << "/login/sign"
                             << "reg";
    QTest::newRow("qr code") << "qrCodeLink"
                             << "/login/qrcode"
                             << "";
}

void TestLoginPages::landingOpens() {
    QFETCH(QString, button);
    QFETCH(QString, route);
    QFETCH(QString, type);
    // The temporary QByteArray lives until the end of this statement, so the pointer stays valid
    // for the whole call to tap.
    tap(button.toLatin1().constData());
    QCOMPARE(nav->currentRoute(), route);
    QCOMPARE(Navigator::arguments(nav->currentPage()).value("type").toString(), type);
}

void TestLoginPages::signMode_data() {
    QTest::addColumn<QVariantMap>("args");
    QTest::addColumn<bool>("registration");
    QTest::newRow("reg") << QVariantMap{{"type", "reg"}} << true;
    QTest::newRow("login") << QVariantMap{{"type", "login"}} << false;
    // Only the exact value "reg" selects registration. A missing argument or any other value
    // leaves the page in sign-in mode.
    QTest::newRow("no argument") << QVariantMap{} << false;
    QTest::newRow("another type") << QVariantMap{{"type", "other"}} << false;
}

void TestLoginPages::signMode() {
    QFETCH(QVariantMap, args);
    QFETCH(bool, registration);
    // This calls pushNamed directly instead of push(), so the page can be seen before its start-up
    // timer has read the argument.
    auto* page = qobject_cast<SignPage*>(nav->pushNamed("/login/sign", args));
    QVERIFY(page->isSignIn()); // until the route's argument is read
    QTRY_VERIFY(page->hasStarted());
    QCOMPARE(page->isSignIn(), !registration);
    QCOMPARE(child<QLineEdit>("confirmInput")->isVisible(), registration);
    QCOMPARE(child<QWidget>("forgotLink")->isVisible(), !registration);
    QCOMPARE(child<QAbstractButton>("submitButton")->text(),
             registration ? S::current().signUp() : S::current().signIn());
    QCOMPARE(child<QAbstractButton>("modeLink")->text(),
             registration ? S::current().backToLogin() : S::current().dontHaveAnAccountYetRegisterNow());
    QCOMPARE(child<QLineEdit>("passwordInput")->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QLineEdit>("confirmInput")->echoMode(), QLineEdit::Password);
    if (!registration) {
        // The forgot link is only visible in sign-in mode, so only those rows follow it.
        tap("forgotLink");
        QCOMPARE(nav->currentRoute(), "/forgot");
    }
}

void TestLoginPages::modeLinkKeepsInputs() {
    push("/login/sign", {{"type", "login"}});
    type("emailInput", "a@b.c");
    type("passwordInput", "secret-1");
    // Switching mode keeps what was typed. Tapping the link a second time switches back and hides
    // the confirm field again.
    tap("modeLink");
    QVERIFY(child<QLineEdit>("confirmInput")->isVisible());
    QCOMPARE(child<QLineEdit>("emailInput")->text(), "a@b.c");
    QCOMPARE(child<QLineEdit>("passwordInput")->text(), "secret-1");
    tap("modeLink");
    QVERIFY(!child<QLineEdit>("confirmInput")->isVisible());
}

void TestLoginPages::signChecks_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QStringList>("calls");
    const S s = S::current();
    const QString mismatch = "toast:" + s.passwordAndConfirmationPasswordDoNotMatch();
    const QString tooShort = "toast:" + s.passwordMustBeAtLeast8Characters();
    // The presenter sequence seen when the checks pass and a login request is actually sent.
    const QStringList sent{"loading", "toast:not now", "dismiss"};
    // The confirm text is checked before the length, so "short" against "other" reports the
    // mismatch and not the length.
    QTest::newRow("mismatch before length") << "reg"
                                            << "a@b.c"
                                            << "short"
                                            << "other" << QStringList{mismatch};
    QTest::newRow("mismatch only in registration") << "login"
                                                   << "a@b.c"
                                                   << "12345678"
                                                   << "x" << sent;
    // The same mismatch is ignored in sign-in mode, where there is no confirm field.
    QTest::newRow("7 characters") << "login"
                                  << "a@b.c"
                                  << "1234567"
                                  << "" << QStringList{tooShort};
    QTest::newRow("8 characters") << "login"
                                  << "a@b.c"
                                  << "12345678"
                                  << "" << sent;
    QTest::newRow("registration, 8 and matching") << "reg"
                                                  << "a@b.c"
                                                  << "12345678"
                                                  << "12345678" << sent;
    // The length counts UTF-16 units, so the emoji counts as 2. That gives 6 + 2 = 8, which
    // passes, while 5 + 2 = 7 is too short.
    QTest::newRow("non-BMP counts two: 6 + 2") << "login"
                                               << "a@b.c" << QString::fromUtf8("abcdef😀") << "" << sent;
    QTest::newRow("non-BMP counts two: 5 + 2")
        << "login"
        << "a@b.c" << QString::fromUtf8("abcde😀") << "" << QStringList{tooShort};
    QTest::newRow("empty e-mail, good password") << "login"
                                                 << ""
                                                 << "12345678"
                                                 << "" << QStringList{"toast:Username can not empty"};
    // The length is checked before the empty e-mail. A short password therefore reports the length
    // even when the e-mail is blank.
    QTest::newRow("empty e-mail, short password") << "login"
                                                  << ""
                                                  << "123"
                                                  << "" << QStringList{tooShort};
}

void TestLoginPages::signChecks() {
    QFETCH(QString, type);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QStringList, calls);
    push("/login/sign", {{"type", type}});
    // QFETCH declared a local QString named type that hides the member helper, so the helper has
    // to be reached through this.
    this->type("emailInput", email);
    this->type("passwordInput", password);
    if (type == "reg")
        this->type("confirmInput", confirm);
    tap("submitButton");
    QTRY_COMPARE(fixture.presenter->calls, calls);
    const auto logins = requestsTo("/v1/user/login");
    // A login request goes out exactly when the checks passed, which shows up as "loading" being
    // the first presenter call.
    QCOMPARE(logins.size(), calls.first() == "loading" ? 1 : 0);
    if (!logins.isEmpty()) {
        const Json body = bodyOf(logins.first());
        // Registration sends the loginType "regEmail", while sign-in sends "email".
        QCOMPARE(body["loginType"], Json(type == "reg" ? "regEmail" : "email"));
        QCOMPARE(body["account"], Json(email.toStdString()));
        QCOMPARE(body["password"], Json(password.toStdString()));
    }
}

void TestLoginPages::signInClearsAndGoesHome() {
    auto* common = fixture.common();
    log->clear();
    // Waiting for the refresh failure in the log makes sure the account refresh has finished
    // before the sign-in starts. Its request then cannot take the queued token answer.
    common->toPage("login"); // refreshes the account first
    QTRY_VERIFY(log->anyContains("message refresh failed"));
    push("/login/sign", {{"type", "login"}});
    type("emailInput", " someone@example.com "); // sent as typed
    type("passwordInput", "password1");
    // This queued answer is the one the login request receives, and the token in it becomes the
    // app's token.
    server->push(ScriptedResponse::json(200, R"({"code":0,"msg":"","data":{"token":"t-new"}})"));
    tap("submitButton");
    QTRY_COMPARE(GlobalData::appData().token, std::optional<QString>("t-new"));
    // The e-mail is not trimmed, so the spaces reach the backend.
    QCOMPARE(bodyOf(requestsTo("/v1/user/login").first())["account"], Json(" someone@example.com "));
    // After a successful sign-in both inputs are emptied and the common controller switches to the
    // home page.
    QTRY_VERIFY(child<QLineEdit>("emailInput")->text().isEmpty());
    QVERIFY(child<QLineEdit>("passwordInput")->text().isEmpty());
    QCOMPARE(common->currentPage(), CommonController::pages().indexOf("home"));
}

void TestLoginPages::sendCodeButton() {
    // This calls pushNamed directly, so the tap below comes before the page has started.
    auto* page = qobject_cast<ForgotPage*>(nav->pushNamed("/forgot"));
    QCOMPARE(page->codeLabel(), QString()); // not ready in its first millisecond
    type("emailInput", "a@b.c");
    tap("sendCodeButton");
    QTRY_COMPARE(page->codeLabel(), S::current().sendCode());
    QCoreApplication::processEvents();
    // A tap made before the page was ready sends no code request, even once the label has
    // appeared.
    QVERIFY(requestsTo("/v1/send_email_code").isEmpty());
}

void TestLoginPages::sendCodeRequests_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("label");
    QTest::newRow("empty e-mail") << "" << QByteArray()
                                  << QStringList{"toast:Please enter your email address"} << "Send Code";
    // A single space counts as an entered address. The request goes out, there is no toast, and
    // the countdown shows "60".
    QTest::newRow("a single space is text") << " " << kOk << QStringList{} << "60";
    QTest::newRow("refused") << "a@b.c" << QByteArray(R"({"code":1,"msg":"Too many codes"})")
                             << QStringList{"toast:Too many codes"} << "Send Code";
}

void TestLoginPages::sendCodeRequests() {
    QFETCH(QString, email);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, calls);
    QFETCH(QString, label);
    // Setting the real tick length before push means the countdown stays at "60" long enough to be
    // checked.
    tickMs = ForgotPage::kTickMs; // a countdown that stays at "60" here
    auto* page = qobject_cast<ForgotPage*>(push("/forgot"));
    type("emailInput", email);
    if (!answer.isEmpty())
        server->push(ScriptedResponse::json(200, answer));
    tap("sendCodeButton");
    QTRY_COMPARE(fixture.presenter->calls, calls);
    // The empty-e-mail row queues no answer, and its check stops the request before it is sent.
    QTRY_COMPARE(requestsTo("/v1/send_email_code").size(), answer.isEmpty() ? 0 : 1);
    QTRY_COMPARE(page->codeLabel(), label);
    QCOMPARE(child<QAbstractButton>("sendCodeButton")->text(), label);
    const auto sent = requestsTo("/v1/send_email_code");
    if (!sent.isEmpty())
        QCOMPARE(bodyOf(sent.first()),
                 Json::parse(QStringLiteral(R"({"email":"%1"})").arg(email).toStdString()));
    if (label == "60") {
        // While the countdown runs, the button does nothing, so only one code request is recorded.
        tap("sendCodeButton"); // counting: a tap does nothing
        QTest::qWait(50);      // quiet period: no second code is asked for
        QCOMPARE(requestsTo("/v1/send_email_code").size(), 1);
    }
}

void TestLoginPages::countdown() {
    auto* page = qobject_cast<ForgotPage*>(push("/forgot"));
    type("emailInput", "a@b.c");
    server->push(ScriptedResponse::json(200, kOk));
    // The spy is connected before the tap so that it catches the very first "60".
    QSignalSpy labels(page, &ForgotPage::codeLabelChanged);
    tap("sendCodeButton");
    QTRY_VERIFY(!labels.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(page->codeLabel(), S::current().sendCode(), 5000);
    // "60" at once, every number down to "0", then "Send Code" one tick after "0".
    QCOMPARE(labels.size(), 62);
    for (int i = 0; i <= 60; ++i)
        QCOMPARE(labels.at(i).at(0).toString(), QString::number(60 - i));
    // Once the countdown has run out, the counter is back at its starting value, ready for another
    // send.
    QCOMPARE(page->countdown(), ForgotPage::kCountdownStart);

    // Leaving during a countdown and opening the page again starts ready.
    tickMs = ForgotPage::kTickMs;
    push("/forgot");
    type("emailInput", "a@b.c");
    server->push(ScriptedResponse::json(200, kOk));
    tap("sendCodeButton");
    // The QPointer becomes null once the page object is deleted, which is how the pop is
    // confirmed.
    const QPointer<QWidget> counting = nav->currentPage();
    QTRY_COMPARE(qobject_cast<ForgotPage*>(counting.data())->codeLabel(), "60");
    nav->pop();
    QTRY_VERIFY(!counting);
    auto* again = qobject_cast<ForgotPage*>(push("/forgot"));
    // A new page starts ready, so nothing of the old page's countdown carries over to it.
    QCOMPARE(again->codeLabel(), S::current().sendCode());
}

void TestLoginPages::resetSends_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("pops");
    QTest::newRow("success") << kOk << QStringList{"loading", "toast:Password recovery successful", "dismiss"}
                             << true;
    QTest::newRow("refused") << QByteArray(R"({"code":1,"msg":"Wrong code"})")
                             << QStringList{"loading", "toast:Wrong code", "dismiss"} << false;
}

void TestLoginPages::resetSends() {
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, calls);
    QFETCH(bool, pops);
    // The sign-in page is pushed first so that a pop has a known place to land.
    push("/login/sign");
    push("/forgot");
    server->push(ScriptedResponse::json(200, answer));
    tap("submitButton"); // nothing is checked first: empty texts go as they are
    QTRY_COMPARE(fixture.presenter->calls, calls);
    const auto sent = requestsTo("/v1/user/forget_password");
    QCOMPARE(sent.size(), 1);
    // The body is compared byte for byte, so the key order and the empty values are part of the
    // check.
    QCOMPARE(sent.first().body, QByteArray(R"({"email":"","password":"","code":""})"));
    QCOMPARE(nav->currentRoute(), pops ? "/login/sign" : "/forgot");
    // Either no token is set or it is still the fixture's "t0". A reset never signs anyone in.
    QVERIFY(!GlobalData::appData().token || *GlobalData::appData().token == "t0"); // nobody signed in
}

void TestLoginPages::qrStates() {
    // Four failing answers are queued ahead of any fetch. The refresh's good answer is queued
    // behind them, so it only reaches the refresh once all four failures have been taken.
    server->push(ScriptedResponse::json(500, R"({"code":1,"msg":"down"})"));
    server->push(ScriptedResponse::json(500, R"({"code":1,"msg":"down"})"));
    server->push(ScriptedResponse::json(500, R"({"code":1,"msg":"down"})"));
    server->push(ScriptedResponse::json(500, R"({"code":1,"msg":"down"})"));
    auto* page = qobject_cast<QrcodePage*>(nav->pushNamed("/login/qrcode"));
    // Fetching: the veil and the spinner.
    QVERIFY(page->veilShown());
    QVERIFY(page->spinnerShown());
    QVERIFY(!page->refreshShown());
    QTRY_COMPARE(page->controller()->url(), QrCodeController::kError);
    QVERIFY(page->veilShown());
    QVERIFY(!page->spinnerShown());
    QVERIFY(page->refreshShown());
    // The error state is shown on the page itself, and no toast or loading call is made.
    QVERIFY(fixture.presenter->calls.isEmpty());

    server->push(ScriptedResponse::json(
        200,
        R"({"code":0,"msg":"","data":{"checkToken":"ct-2","url":"http://127.0.0.1:1/qr/confirm?checkToken=ct-2"}})"));
    tap("refreshButton");
    QTRY_VERIFY(!page->veilShown());
    QVERIFY(!page->refreshShown());
    QVERIFY(page->controller()->isPolling());
}

void TestLoginPages::qrControllerLivesWithThePage() {
    server->push(ScriptedResponse::json(
        200,
        R"({"code":0,"msg":"","data":{"checkToken":"ct-3","url":"http://127.0.0.1:1/qr/confirm?checkToken=ct-3"}})"));
    auto* page = qobject_cast<QrcodePage*>(nav->pushNamed("/login/qrcode"));
    // A QPointer is used so the test can see whether the controller is deleted along with the
    // page.
    const QPointer<QrCodeController> qr = page->controller();
    QVERIFY(qr);
    QTRY_VERIFY(qr->isPolling());
    nav->pop();
    // The controller goes away with the popped page, and nothing polls after that.
    QTRY_VERIFY(!qr);
    QCOMPARE(nav->currentRoute(), "/");
}

// Back and in again while the last page still slides out: the new page polls its own code, and the
// old page's end leaves the new page's controller in place.
void TestLoginPages::qrReopenedWhileSlidingOut() {
    // Builds a QR answer whose checkToken and confirm URL both carry the given token.
    const auto code = [](const char* token) {
        return ScriptedResponse::json(
            200, QByteArray(R"({"code":0,"msg":"","data":{"checkToken":")") + token +
                     R"(","url":"http://127.0.0.1:1/qr/confirm?checkToken=)" + token + R"("}})");
    };
    server->push(code("ct-old"));
    server->push(code("ct-new"));
    QPointer<QrcodePage> old = qobject_cast<QrcodePage*>(nav->pushNamed("/login/qrcode"));
    QTRY_VERIFY(old->controller()->isPolling());
    // Animations are on only for this pop and push, so the old page is still sliding out while the
    // new one opens.
    UiAnimations::setEnabled(true);
    nav->pop();
    auto* page = qobject_cast<QrcodePage*>(nav->pushNamed("/login/qrcode"));
    UiAnimations::setEnabled(false);
    // The old page still exists right after the push and is deleted once its slide ends.
    QVERIFY(old); // still sliding out
    QTRY_VERIFY(!old);
    QVERIFY(page->controller());
    QTRY_VERIFY(page->controller()->isPolling());
    QCOMPARE(page->controller()->checkToken(), QStringLiteral("ct-new"));
    QTRY_VERIFY_WITH_TIMEOUT(!requestsTo("/v1/checkLoginQrCode").isEmpty(), 5000);
    // Every poll recorded carries ct-new, so the old page never polled the new code with its own
    // token.
    for (const RecordedRequest& poll : requestsTo("/v1/checkLoginQrCode"))
        QCOMPARE(bodyOf(poll), Json({{"checkToken", "ct-new"}}));
}

void TestLoginPages::qrHintIsOneSentence_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("hint");
    QTest::newRow("de") << "de"
                        << "Öffnen Sie die VeskVPN-App und scannen Sie den QR‑Code, um sich anzumelden";
    QTest::newRow("fr") << "fr"
                        << "Ouvrez votre Application VeskVPN et scannez le code QR pour vous connecter";
    QTest::newRow("ru") << "ru"
                        << "Откройте Приложение VeskVPN и отсканируйте QR‑код для входа";
    QTest::newRow("es") << "es"
                        << "Abre la Aplicación VeskVPN y escanea el código QR para iniciar sesión";
    QTest::newRow("ar") << "ar"
                        << "افتح تطبيق VeskVPN وامسح رمز QR لتسجيل الدخول";
    QTest::newRow("ja") << "ja"
                        << "スマートフォンで VeskVPNアプリ を開き、QRコードを読み取ってログイン";
}

// The line under the code is joined from three texts; in every language it reads as one sentence.
void TestLoginPages::qrHintIsOneSentence() {
    QFETCH(QString, locale);
    QFETCH(QString, hint);
    S::load(Locale(locale));
    // A failing answer puts the page in its error state, and the hint line is shown there as well.
    server->push(ScriptedResponse::json(500, R"({"code":1,"msg":"down"})"));
    nav->pushNamed("/login/qrcode");
    QTextDocument shown;
    // The label holds HTML. Reading it through a QTextDocument strips the markup, so only the
    // words are compared.
    shown.setHtml(child<QLabel>("qrHint")->text());
    QCOMPARE(shown.toPlainText(), hint);
}

void TestLoginPages::screenshots_data() {
    QTest::addColumn<QString>("locale");
    // The locales include Arabic, which is right-to-left, and Japanese.
    for (const char* locale : {"en", "ar", "ja", "de", "ru"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Pictures for a person to look at: VESK_SCREENSHOT_DIR=<folder> saves the tab's pages in the whole window.
void TestLoginPages::screenshots() {
    const QString dir = screenshotDir();
    if (dir.isEmpty())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    QFETCH(QString, locale);
    // The test's own navigator is dropped here, because the app builds its own for the login tab.
    nav.reset();
    GlobalData::appData().currentLocale = locale;
    S::load(Locale(locale));
    // The fallback answers every request that has no queued answer with a QR code. That keeps the
    // QR page polling for as long as the pictures are taken.
    server->setFallback(ScriptedResponse::json(
        200,
        R"({"code":0,"msg":"","data":{"checkToken":"ct-s","url":"http://127.0.0.1:1/qr/confirm?checkToken=ct-s"}})"));
    VeskApp* app = new VeskApp(appControllers(fixture));
    QWidget* window = app->window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    fixture.common()->toPage("login");
    // Assumes the app's window is a MainWindow, and takes its "login" page as a Navigator.
    auto* login = qobject_cast<Navigator*>(static_cast<MainWindow*>(window)->mainPage()->page("login"));
    QVERIFY(login);
    // Once the page has started and what the picture is of has come.
    const auto shot = [&](const QString& name, const std::function<bool()>& shown = {}) {
        waitStarted(login->currentPage());
        if (shown)
            QTRY_VERIFY(shown());
        QCoreApplication::processEvents();
        QVERIFY(window->grab().save(dir + QStringLiteral("/login_%1_%2.png").arg(name, locale)));
    };
    shot("landing");
    login->pushNamed("/login/sign", {{"type", "login"}});
    shot("sign_in");
    login->currentPage()->findChild<QLineEdit*>("emailInput")->setText("someone@example.com");
    login->currentPage()->findChild<QLineEdit*>("passwordInput")->setText("password1");
    // Clicking the mode link switches to sign-up and keeps the typed inputs, as
    // modeLinkKeepsInputs checks.
    login->currentPage()->findChild<QAbstractButton*>("modeLink")->click();
    shot("sign_up");
    login->pop();
    login->pushNamed("/forgot");
    shot("forgot");
    login->currentPage()->findChild<QLineEdit*>("emailInput")->setText("someone@example.com");
    // The countdown at "60" while it is pictured.
    qobject_cast<ForgotPage*>(login->currentPage())->setTickMs(ForgotPage::kTickMs);
    login->currentPage()->findChild<QAbstractButton*>("sendCodeButton")->click();
    shot("forgot_counting",
         [login] { return qobject_cast<ForgotPage*>(login->currentPage())->codeLabel() == "60"; });
    login->pop();
    auto* qr = qobject_cast<QrcodePage*>(login->pushNamed("/login/qrcode"));
    QTRY_VERIFY(qr->controller()->isPolling());
    shot("qrcode");
    // An empty URL makes the page show its fetching state, and kError makes it show its error
    // state. Both are set by hand here, without a request.
    qr->controller()->setUrl(QString());
    shot("qrcode_fetching");
    qr->controller()->setUrl(QrCodeController::kError);
    shot("qrcode_error");
    delete app;
    // The layout direction is put back to left-to-right so the next locale's row does not start in
    // the direction the last one left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QTEST_MAIN(TestLoginPages)
#include "test_login_pages.moc"
