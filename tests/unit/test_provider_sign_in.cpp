// Google and Apple sign-in over a fake web view: the addresses the windows may load, the callback's
// parameters, the code exchange and the sign-in request it ends in.
#include "controller/provider_sign_in.h"
#include "fake_web_view.h"
#include "quiet_account.h"

#include "generated/l10n/l10n.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
const QString kSecret = QStringLiteral("test-secret-never-logged-0123456789");
const QString kClientId = QStringLiteral("client-7.apps.local");

Json bodyOf(const RecordedRequest& r) {
    return Json::parse(r.body.toStdString());
}
} // namespace

class TestProviderSignIn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void callbackParameters_data();
    void callbackParameters();
    void callbackTests_data();
    void callbackTests();
    void randomEmail();
    void tokenRequestBody();

    void unavailableDoesNothing();
    void googleWindowAndAddress();
    void googleCallbackSignsIn();
    void googleExchangeAnswers_data();
    void googleExchangeAnswers();
    void googleOpenFailure();
    void appleState_data();
    void appleState();
    void appleAttemptsKeepTheirOwnState();

private:
    QList<Json> providerLogins() const;
    FakeWebWindow* startGoogle();

    std::unique_ptr<ScriptedHttpServer> api;
    std::unique_ptr<ScriptedHttpServer> tokens;
    std::unique_ptr<LogCapture> log;
    ControllerFixture fixture;
    std::unique_ptr<FakeWebView> webView;
    FakeWebView* web = nullptr;
};

void TestProviderSignIn::initTestCase() {
    api = std::make_unique<ScriptedHttpServer>();
    tokens = std::make_unique<ScriptedHttpServer>();
    log = std::make_unique<LogCapture>();
    S::load(Locale("en"));
}

void TestProviderSignIn::init() {
    startQuietAccount(fixture, *api, *log);
    fixture.config->setValue("google/clientId", kClientId);
    fixture.config->setValue("google/clientSecret", kSecret);
    fixture.config->setValue("google/authorize", api->base() + "/o/oauth2/v2/auth");
    fixture.config->setValue("google/token", tokens->base() + "/token");
    fixture.config->setValue("apple/authorize", api->base() + "/auth/authorize");
    fixture.config->setValue("apple/serviceId", "local.apple");
    tokens->requests.clear();
    webView = std::make_unique<FakeWebView>();
    web = webView.get();
}

void TestProviderSignIn::cleanup() {
    for (const auto& w : web->windows)
        delete w.data();
    webView.reset();
    fixture.dropControllers();
}

QList<Json> TestProviderSignIn::providerLogins() const {
    QList<Json> out;
    for (const auto& r : api->requests)
        if (r.path == "/v1/user/login") {
            const Json body = bodyOf(r);
            if (body["loginType"] == "google" || body["loginType"] == "mac")
                out << body;
        }
    return out;
}

void TestProviderSignIn::callbackParameters_data() {
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("state");
    QTest::newRow("code in the query") << "?code=4%2F0Ab-x&scope=email"
                                       << "4/0Ab-x"
                                       << "";
    QTest::newRow("code in a fragment") << "#code=4%2F0Ab-x&scope=email"
                                        << "4/0Ab-x"
                                        << "";
    QTest::newRow("apple fragment") << "#code=c1&id_token=t.1&state=s%201"
                                    << "c1"
                                    << "s 1";
    QTest::newRow("no parameters") << ""
                                   << ""
                                   << "";
}

void TestProviderSignIn::callbackParameters() {
    QFETCH(QString, tail);
    QFETCH(QString, code);
    QFETCH(QString, state);
    const QUrlQuery params = ProviderSignIn::callbackParameters(ProviderSignIn::callbackAddress() + tail);
    QCOMPARE(params.queryItemValue("code", QUrl::FullyDecoded), code);
    QCOMPARE(params.queryItemValue("state", QUrl::FullyDecoded), state);
}

void TestProviderSignIn::callbackTests_data() {
    const QString cb = ProviderSignIn::callbackAddress();
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("google");
    QTest::addColumn<bool>("apple");
    QTest::newRow("callback with a query") << cb + "?code=x" << true << false;
    QTest::newRow("callback with a fragment") << cb + "#code=x" << true << true;
    QTest::newRow("the callback alone") << cb << true << false;
    QTest::newRow("callback inside another address")
        << "http://127.0.0.1:1/authorize?redirect_uri=" + cb << false << false;
    QTest::newRow("callback and fragment inside another address")
        << "http://127.0.0.1:1/next?to=" + cb + "#code=x" << false << true;
}

void TestProviderSignIn::callbackTests() {
    QFETCH(QString, address);
    QFETCH(bool, google);
    QFETCH(bool, apple);
    QCOMPARE(ProviderSignIn::isGoogleCallback(address), google);
    QCOMPARE(ProviderSignIn::isAppleCallback(address), apple);
}

void TestProviderSignIn::randomEmail() {
    const QRegularExpression form("^[a-z]{10}@VeskVPN$");
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString email = ProviderSignIn::generateRandomEmail();
        QVERIFY2(form.match(email).hasMatch(), qPrintable(email));
        seen << email;
    }
    QVERIFY(seen.size() > 190); // a new text for every sign-in
}

void TestProviderSignIn::tokenRequestBody() {
    QCOMPARE(QString::fromLatin1(ProviderSignIn::tokenRequestBody("4/0A+b c")),
             "client_id=" + QUrl::toPercentEncoding(kClientId) +
                 "&redirect_uri=" + QUrl::toPercentEncoding(ProviderSignIn::callbackAddress()) +
                 "&grant_type=authorization_code&code=4%2F0A%2Bb%20c&client_secret=" +
                 QUrl::toPercentEncoding(kSecret));
}

void TestProviderSignIn::unavailableDoesNothing() {
    web->available = false;
    ProviderSignIn::signInWithGoogle(*web, fixture.presenters, fixture.user());
    ProviderSignIn::signInWithApple(*web, fixture.user());
    QTest::qWait(50); // quiet period: no window, no toast
    QVERIFY(web->calls.isEmpty());
    QVERIFY(fixture.presenter->calls.isEmpty());
}

FakeWebWindow* TestProviderSignIn::startGoogle() {
    ProviderSignIn::signInWithGoogle(*web, fixture.presenters, fixture.user());
    if (web->windows.isEmpty())
        return nullptr;
    return web->windows.last();
}

void TestProviderSignIn::googleWindowAndAddress() {
    FakeWebWindow* window = startGoogle();
    QVERIFY(window);
    QCOMPARE(web->calls, (QStringList{"clear:" + ProviderSignIn::webViewPath(), "open"}));
    QVERIFY(ProviderSignIn::webViewPath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/'));
    const WebViewOptions& o = web->options.first();
    QCOMPARE(o.size, QSize(1280, 720));
    QCOMPARE(o.title, QString());
    QCOMPARE(o.titleBarHeight, 40);
    QVERIFY(!o.maximized);
    QCOMPARE(o.userDataFolder, ProviderSignIn::webViewPath());

    QCOMPARE(window->loads.size(), 1);
    const QUrl url = window->loads.first();
    QCOMPARE(url.toString(QUrl::RemoveQuery), api->base() + "/o/oauth2/v2/auth");
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items, (QList<QPair<QString, QString>>{{"response_type", "code"},
                                                    {"client_id", kClientId},
                                                    {"redirect_uri", ProviderSignIn::callbackAddress()},
                                                    {"scope", "email"}}));
    // Any other address is loaded and logged.
    QVERIFY(window->offer(url.toString(QUrl::FullyEncoded)));
    QVERIFY(window->offer("http://127.0.0.1:1/?next=" + ProviderSignIn::callbackAddress()));
    QVERIFY(log->anyContains("web view loads http://127.0.0.1:1/?next="));
    QVERIFY(!window->wasClosed);
    window->message("a page message");
    QVERIFY(log->anyContains("a page message"));
}

void TestProviderSignIn::googleCallbackSignsIn() {
    FakeWebWindow* window = startGoogle();
    QVERIFY(window);
    tokens->push(
        ScriptedResponse::json(200, R"({"access_token":"acc-9","id_token":"id-9","token_type":"Bearer"})"));
    QVERIFY(!window->offer(ProviderSignIn::callbackAddress() + "#code=4%2Fsecret-code&scope=email"));
    QVERIFY(window->wasClosed);
    QTRY_COMPARE(tokens->requests.size(), 1);
    const RecordedRequest& exchange = tokens->requests.first();
    QCOMPARE(exchange.method, QByteArray("POST"));
    QCOMPARE(exchange.path, QByteArray("/token"));
    QCOMPARE(exchange.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(exchange.body, ProviderSignIn::tokenRequestBody("4/secret-code"));
    QVERIFY(!exchange.hasHeader("Authorization"));
    QVERIFY(!exchange.hasHeader("device"));

    QTRY_COMPARE(providerLogins().size(), 1);
    const Json login = providerLogins().first();
    QCOMPARE(login["loginType"], Json("google"));
    QCOMPARE(login["account"], Json("id-9"));
    QCOMPARE(login["password"], Json("acc-9"));
    QVERIFY(
        QRegularExpression("^[a-z]{10}@VeskVPN$").match(QString::fromStdString(login["email"])).hasMatch());
    QTRY_COMPARE(fixture.presenter->calls, (QStringList{"loading", "toast:not now", "dismiss"}));

    // The callback carries the code, the exchange the secret and the tokens: none reaches a log line.
    for (const QString& secret : {QStringLiteral("secret-code"), kSecret, QStringLiteral("acc-9"),
                                  QStringLiteral("id-9"), QStringLiteral("/loginCallback")})
        QVERIFY2(!log->anyContains(secret), qPrintable(secret));
}

void TestProviderSignIn::googleExchangeAnswers_data() {
    QTest::addColumn<ScriptedResponse>("answer");
    QTest::addColumn<bool>("signsIn");
    QTest::newRow("refused, JSON without tokens")
        << ScriptedResponse::json(400, R"({"error":"invalid_grant"})") << true;
    QTest::newRow("not JSON") << ScriptedResponse{200, "<html></html>", "text/html"} << false;
    QTest::newRow("JSON but not an object") << ScriptedResponse::json(200, "[1]") << false;
}

void TestProviderSignIn::googleExchangeAnswers() {
    QFETCH(ScriptedResponse, answer);
    QFETCH(bool, signsIn);
    FakeWebWindow* window = startGoogle();
    QVERIFY(window);
    tokens->push(answer);
    QVERIFY(!window->offer(ProviderSignIn::callbackAddress() + "?code=c"));
    QTRY_COMPARE(tokens->requests.size(), 1);
    if (signsIn) {
        // The backend is asked with two empty texts and answers with its refusal.
        QTRY_COMPARE(providerLogins().size(), 1);
        QCOMPARE(providerLogins().first()["account"], Json(""));
        QCOMPARE(providerLogins().first()["password"], Json(""));
    } else {
        QTRY_VERIFY(log->anyContains("Google code exchange failed"));
        QTest::qWait(50); // quiet period: no backend sign-in after the failure
        QVERIFY(providerLogins().isEmpty());
        QVERIFY(fixture.presenter->calls.isEmpty());
    }
}

void TestProviderSignIn::googleOpenFailure() {
    web->failOpen = true;
    ProviderSignIn::signInWithGoogle(*web, fixture.presenters, fixture.user());
    QCOMPARE(fixture.presenter->calls, QStringList{"dismiss"});
    QVERIFY(log->anyContains("sign err2: no window today"));
}

void TestProviderSignIn::appleState_data() {
    QTest::addColumn<QString>("returned"); // "=" for the attempt's own state
    QTest::addColumn<bool>("signsIn");
    QTest::newRow("its own state") << "=" << true;
    QTest::newRow("another state") << "0123abcd" << false;
    QTest::newRow("no state") << "" << false;
}

void TestProviderSignIn::appleState() {
    QFETCH(QString, returned);
    QFETCH(bool, signsIn);
    ProviderSignIn::signInWithApple(*web, fixture.user());
    QCOMPARE(web->calls, QStringList{"open"}); // nothing is cleared for Apple
    FakeWebWindow* window = web->windows.first();
    const QUrlQuery query(window->loads.first());
    QCOMPARE(window->loads.first().toString(QUrl::RemoveQuery), api->base() + "/auth/authorize");
    QCOMPARE(query.queryItemValue("response_type", QUrl::FullyDecoded), "code id_token");
    QCOMPARE(query.queryItemValue("client_id"), "local.apple");
    QCOMPARE(query.queryItemValue("redirect_uri", QUrl::FullyDecoded), ProviderSignIn::callbackAddress());
    QCOMPARE(query.queryItemValue("response_mode"), "fragment");
    const QString state = query.queryItemValue("state");
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(state).hasMatch());

    // Only the callback followed by "#" counts in the Apple window.
    QVERIFY(window->offer(ProviderSignIn::callbackAddress() + "?code=q"));
    QVERIFY(!window->wasClosed);
    QString fragment = "#code=apple-code&id_token=apple-id";
    if (!returned.isEmpty())
        fragment += "&state=" + (returned == "=" ? state : returned);
    QVERIFY(!window->offer(ProviderSignIn::callbackAddress() + fragment));
    QVERIFY(window->wasClosed);
    if (signsIn) {
        QTRY_COMPARE(providerLogins().size(), 1);
        const Json login = providerLogins().first();
        QCOMPARE(login["loginType"], Json("mac"));
        QCOMPARE(login["account"], Json("apple-code"));
        QCOMPARE(login["password"], Json("apple-id"));
    } else {
        QTest::qWait(100); // quiet period: no backend sign-in with a foreign state
        QVERIFY(providerLogins().isEmpty());
        QVERIFY(fixture.presenter->calls.isEmpty());
    }
}

void TestProviderSignIn::appleAttemptsKeepTheirOwnState() {
    ProviderSignIn::signInWithApple(*web, fixture.user());
    ProviderSignIn::signInWithApple(*web, fixture.user());
    QCOMPARE(web->windows.size(), 2);
    const QString first = QUrlQuery(web->windows[0]->loads.first()).queryItemValue("state");
    const QString second = QUrlQuery(web->windows[1]->loads.first()).queryItemValue("state");
    QVERIFY(first != second);
    // The first attempt's answer arriving in the second window is not that window's.
    QVERIFY(!web->windows[1]->offer(ProviderSignIn::callbackAddress() + "#code=c&id_token=i&state=" + first));
    QTest::qWait(100); // quiet period: the second window signs in nobody
    QVERIFY(providerLogins().isEmpty());
    QVERIFY(!web->windows[0]->offer(ProviderSignIn::callbackAddress() + "#code=c&id_token=i&state=" + first));
    QTRY_COMPARE(providerLogins().size(), 1);
}

QTEST_GUILESS_MAIN(TestProviderSignIn)
#include "test_provider_sign_in.moc"
