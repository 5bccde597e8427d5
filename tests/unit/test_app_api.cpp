/*
 * Checks the backend request layer against a scripted local HTTP server: the method, path and
 * exact body of each call, how replies turn into results or errors, and two pure helpers. The
 * helpers build the version body and turn a typed share code into a number. Before each test, init
 * makes a new server whose fallback answers code 0 with empty data, points api/base at it, and
 * builds new http and api objects over it. The calls are stored as values in a data table, so one
 * test function can send each one and compare the single request the server recorded.
 */
#include "common/app_config.h"
#include "common/global_data.h"
#include "http/app_api.h"
#include "support/await_task.h"
#include "support/scripted_http_server.h"

#include <QStandardPaths>
#include <QtTest>

#include <functional>

using Call = std::function<QCoro::Task<>(AppApi&)>;
// Registers the function type so a QTest column can hold it and QFETCH can read it back.
Q_DECLARE_METATYPE(Call)

namespace {

// The body is what is checked here; whatever the result, the call is done.
template <class T> QCoro::Task<> settled(QCoro::Task<T> task) {
    // Only AppHttpError is caught here, so a call the backend rejects still counts as settled,
    // while any other exception leaves the coroutine and fails the test.
    try {
        co_await std::move(task);
    } catch (const AppHttpError&) {
    }
}

// Wraps a call that returns any Task<T> into the one type the table holds, and drops its result.
template <class F> Call call(F f) {
    return [f](AppApi& api) { return settled(f(api)); };
}

Json parse(const char* text) {
    return Json::parse(text);
}

} // namespace

class TestAppApi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void requests_data();
    void requests();
    void results();
    void versionBody_data();
    void versionBody();
    void shareCodeNumber_data();
    void shareCodeNumber();

private:
    // Held by pointer so init can make a new server, with its own port, for each test, and cleanup
    // can close it.
    std::unique_ptr<ScriptedHttpServer> server;
    std::optional<AppConfig> config;
    GlobalData record;
    std::optional<AppHttp> http;
    std::optional<AppApi> api;
};

void TestAppApi::initTestCase() {
    // Test mode keeps QStandardPaths locations apart from the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestAppApi::init() {
    server = std::make_unique<ScriptedHttpServer>();
    server->setFallback(ScriptedResponse::json(200, R"({"code":0,"data":{}})"));
    config.emplace().setValue(QStringLiteral("api/base"), server->base());
    // The api is reset before http is made again, because the api is built over the http object.
    api.reset();
    http.emplace();
    api.emplace(*http);
    // Clears the shared app data, so no test sees what an earlier one left there.
    GlobalData::appData() = AppData();
}

void TestAppApi::cleanup() {
    server.reset();
}

void TestAppApi::requests_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body"); // as sent; empty for GET

    // The sent body must equal this text byte for byte, so the client must send the keys in the
    // order the given Json holds them.
    const char* guest =
        R"({"loginType":"guest","account":"u-1","device":{"model":"m"},"referrer":"windows"})";
    QTest::newRow("login keeps the caller's key order")
        << call([=](AppApi& api) { return api.login(parse(guest)); }) << QByteArray("POST")
        << QByteArray("/v1/user/login") << QByteArray(guest);
    QTest::newRow("getUserInfo") << call([](AppApi& api) { return api.getUserInfo(); }) << QByteArray("GET")
                                 << QByteArray("/v1/user") << QByteArray();
    QTest::newRow("getUserSession") << call([](AppApi& api) { return api.getUserSession(); })
                                    << QByteArray("GET") << QByteArray("/v1/user/user_session")
                                    << QByteArray();
    QTest::newRow("getMessage") << call([](AppApi& api) { return api.getMessage(); }) << QByteArray("GET")
                                << QByteArray("/v1/message") << QByteArray();
    QTest::newRow("getFreeTime") << call([](AppApi& api) { return api.getFreeTime(Json::object()); })
                                 << QByteArray("POST") << QByteArray("/v1/user/get_free_time")
                                 << QByteArray("{}");
    QTest::newRow("getWebToken sends {}")
        << call([](AppApi& api) { return api.getWebToken(); }) << QByteArray("POST")
        << QByteArray("/web/user/token") << QByteArray("{}");
    // With no device given, the eid key is still sent, as null.
    QTest::newRow("kickOut without a device")
        << call([](AppApi& api) { return api.kickOut(AppApi::kickOutBody({})); }) << QByteArray("POST")
        << QByteArray("/v1/user/kick_device") << QByteArray(R"({"eid":null})");
    QTest::newRow("kickOut") << call([](AppApi& api) { return api.kickOut(AppApi::kickOutBody(42)); })
                             << QByteArray("POST") << QByteArray("/v1/user/kick_device")
                             << QByteArray(R"({"eid":42})");
    QTest::newRow("sendCode") << call([](AppApi& api) {
        return api.sendCode(parse(R"({"email":"a@b.test"})"));
    }) << QByteArray("POST") << QByteArray("/v1/send_email_code")
                              << QByteArray(R"({"email":"a@b.test"})");
    const char* forgot = R"({"email":"a@b.test","password":"pässword","code":"123456"})";
    QTest::newRow("forgot") << call([=](AppApi& api) { return api.forgot(parse(forgot)); })
                            << QByteArray("POST") << QByteArray("/v1/user/forget_password")
                            << QByteArray(forgot);
    // A share code that is not a number is still sent, as userNumber 0, and does not fail before
    // the request.
    QTest::newRow("enterCode with abc")
        << call([](AppApi& api) { return api.enterCode(AppApi::enterCodeBody("abc")); }) << QByteArray("POST")
        << QByteArray("/v2/user/enter_share_code") << QByteArray(R"({"userNumber":0})");
    QTest::newRow("enterCode") << call([](AppApi& api) {
        return api.enterCode(AppApi::enterCodeBody("81234"));
    }) << QByteArray("POST") << QByteArray("/v2/user/enter_share_code")
                               << QByteArray(R"({"userNumber":81234})");
    QTest::newRow("getLoginQrCode sends {}")
        << call([](AppApi& api) { return api.getLoginQrCode(); }) << QByteArray("POST")
        << QByteArray("/v1/getLoginQrCode") << QByteArray("{}");
    QTest::newRow("checkLoginQrCode")
        << call([](AppApi& api) { return api.checkLoginQrCode(parse(R"({"checkToken":"ct"})")); })
        << QByteArray("POST") << QByteArray("/v1/checkLoginQrCode") << QByteArray(R"({"checkToken":"ct"})");
    // With no currentLocale set, the body falls back to en and us, after the four device fields.
    QTest::newRow("updateVersion without a locale")
        << call([](AppApi& api) {
               AppData data;
               data.userDevice.appVersionName = QStringLiteral("1.0.0");
               data.userDevice.appVersionCode = 100;
               data.userDevice.flavor = QStringLiteral("official");
               data.userDevice.osType = QStringLiteral("windows");
               return api.updateVersion(AppApi::versionBody(data));
           })
        << QByteArray("POST") << QByteArray("/v1/app/version")
        << QByteArray(R"({"appVersion":"1.0.0","appBuild":100,"flavor":"official","osType":"windows",)"
                      R"("languageCode":"en","countryCode":"us"})");
    QTest::newRow("getLineList") << call([](AppApi& api) { return api.getLineList(Json::object()); })
                                 << QByteArray("POST") << QByteArray("/v2/vpn/line/list") << QByteArray("{}");
    const char* line = R"({"id":7,"level":1,"appType":"pc","type":2})";
    QTest::newRow("getLineConfig") << call([=](AppApi& api) { return api.getLineConfig(parse(line)); })
                                   << QByteArray("POST") << QByteArray("/vpn/line/config/v3")
                                   << QByteArray(line);
}

// Each row's call runs against the fallback reply, and exactly one request must be recorded. An
// empty expected body for the GET rows means nothing was sent.
void TestAppApi::requests() {
    QFETCH(Call, call);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);

    awaitTask(call(*api));
    QCOMPARE(server->requests.size(), 1);
    const RecordedRequest& sent = server->requests.first();
    QCOMPARE(sent.method, method);
    QCOMPARE(sent.path, path);
    QCOMPARE(sent.body, body);
}

// The result kinds: a model is converted, an untyped payload comes back as decoded.
void TestAppApi::results() {
    // push queues a reply that is used before the fallback, and each call below takes the next
    // one. A typed result exposes configData as a field.
    server->push(ScriptedResponse::json(200, R"({"code":0,"data":{"configData":"Y2lwaGVy"}})"));
    QCOMPARE(awaitTask(api->getLineConfig(Json::object())).configData, QStringLiteral("Y2lwaGVy"));

    server->push(ScriptedResponse::json(200, R"({"code":0,"data":{"isExpired":false}})"));
    // An untyped result is the data object as it was decoded.
    const Json check = awaitTask(api->checkLoginQrCode(parse(R"({"checkToken":"ct"})")));
    QCOMPARE(check.dump(), std::string(R"({"isExpired":false})"));

    server->push(ScriptedResponse::json(200, R"({"code":0,"msg":"sent"})"));
    // A reply with no data key gives a null Json, not an error.
    QVERIFY(awaitTask(api->sendCode(parse(R"({"email":"a@b.test"})"))).is_null());

    // A non-zero code becomes an AppHttpError whose text is the msg.
    server->push(ScriptedResponse::json(200, R"({"code":3,"msg":"Invalid invitation code"})"));
    try {
        awaitTask(api->enterCode(AppApi::enterCodeBody("1")));
        QFAIL("a non-zero code must fail");
    } catch (const AppHttpError& e) {
        QCOMPARE(e.text(), QStringLiteral("Invalid invitation code"));
    }
}

// Maps a locale to the languageCode and countryCode expected. The language is the part before the
// first underscore or dash, and the country is the last part, so a script in between is skipped.
// With no country part, us is used, and an empty locale gives en and us. Withdrawn language and
// region codes are replaced by current ones.
void TestAppApi::versionBody_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");

    QTest::newRow("none") << ""
                          << "en"
                          << "us";
    QTest::newRow("language only") << "de"
                                   << "de"
                                   << "us";
    QTest::newRow("language and country") << "pt_BR"
                                          << "pt"
                                          << "BR";
    QTest::newRow("with a dash") << "en-GB"
                                 << "en"
                                 << "GB";
    QTest::newRow("with a script") << "zh_Hant_TW"
                                   << "zh"
                                   << "TW";
    // Both parts are replaced here: iw becomes he, and BU becomes MM.
    QTest::newRow("withdrawn codes iw_BU") << "iw_BU"
                                           << "he"
                                           << "MM";
    QTest::newRow("withdrawn code in") << "in"
                                       << "id"
                                       << "us";
    QTest::newRow("withdrawn codes mo_DD") << "mo_DD"
                                           << "ro"
                                           << "DE";
    QTest::newRow("withdrawn region ZR") << "fr_ZR"
                                         << "fr"
                                         << "CD";
}

void TestAppApi::versionBody() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, country);

    AppData data;
    data.currentLocale = locale;
    const Json body = AppApi::versionBody(data);
    // The four device fields are null because this AppData sets none. Both sides go through dump,
    // so the way the expected text is written does not matter.
    QCOMPARE(body.dump(),
             Json::parse(R"({"appVersion":null,"appBuild":null,"flavor":null,"osType":null,)"
                         R"("languageCode":")" +
                         language.toStdString() + R"(","countryCode":")" + country.toStdString() + R"("})")
                 .dump());
}

// Maps typed text to the number sent. Only text that is all digits after trimming the blanks, and
// that fits in a qint64, gives its value; any other text gives 0.
void TestAppApi::shareCodeNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("number");

    QTest::newRow("letters") << "abc" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("digits") << "81234" << qint64(81234);
    QTest::newRow("blanks around") << " 42 " << qint64(42);
    QTest::newRow("fraction") << "12.5" << qint64(0);
    QTest::newRow("digits then letters") << "12ab" << qint64(0);
    // Twenty digits exceed the qint64 maximum of about 9.22e18, so the parse fails and gives 0.
    QTest::newRow("too large") << "99999999999999999999" << qint64(0);
}

void TestAppApi::shareCodeNumber() {
    QFETCH(QString, typed);
    QFETCH(qint64, number);
    QCOMPARE(AppApi::shareCodeNumber(typed), number);
}

// Runs with a QCoreApplication only; there are no widgets here, but the event loop serves the
// server and the network calls.
QTEST_GUILESS_MAIN(TestAppApi)
#include "test_app_api.moc"
