/*
 * Tests UserController through a ControllerFixture that talks to a ScriptedHttpServer on loopback.
 * The tests cover start-up token handling, sign-in request bodies, the single guest sign-in after
 * a 401, message read state, duration text, free-time rewards, the version check dialog, the
 * recharge address, input checks and sign-out. Each test starts through begin or beginQuiet. These
 * set a fallback answer with code 1, so every backend call the test has not scripted fails, and
 * choose the stored token before the controller is made. Asynchronous steps are awaited through
 * their log lines in a shared LogCapture. UI effects are read from the presenter's recorded calls,
 * such as "toast:...".
 */
#include "bean/user_update.h"
#include "controller/common_controller.h"
#include "controller/device_place.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "controller_fixture.h"

#include "common/detached.h"
#include "common/preference_store.h"
#include "generated/l10n/l10n.h"
#include "http/app_http.h"
#include "platform/device_info.h"
#include "platform/updater.h"
#include "support/await_task.h"
#include "support/log_capture.h"

#include <QtTest>

namespace {
// Category for the detached token reads started by runDetached in the start-up tests.
Q_LOGGING_CATEGORY(lcTest, "vesk.test")

QByteArray ok(const Json& data) {
    return QByteArray::fromStdString(Json{{"code", 0}, {"msg", ""}, {"data", data}}.dump());
}

// Parses the body of a recorded request as JSON; every backend call here sends a JSON body.
Json bodyOf(const RecordedRequest& r) {
    return Json::parse(r.body.toStdString());
}

// Keys come out in the object's own iteration order. signInBodies and versionCheck compare them as
// an ordered list, so the order of the fields sent counts.
QStringList keysOf(const Json& object) {
    QStringList keys;
    for (const auto& item : object.items())
        keys << QString::fromStdString(item.key());
    return keys;
}

// Stands in for the updater in versionCheck. It appends "feed:<url>" and "check" to a list it
// holds by reference and always reports UpToDate.
class RecordingUpdater final : public AppUpdater {
public:
    QCoro::Task<> setFeedUrl(QString url) override {
        calls << QStringLiteral("feed:") + url;
        co_return;
    }
    QCoro::Task<UpdateResult> checkForUpdatesInForeground() override {
        calls << QStringLiteral("check");
        co_return UpdateResult::UpToDate;
    }
    QStringList& calls;
    explicit RecordingUpdater(QStringList& out)
        : calls(out) {}
};
} // namespace

class TestUserController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void freshInstallation_data();
    void freshInstallation();
    void storedTokenRefreshes();
    void storedTokenReadAfterTheControllers();
    void freshGuestSignInLeavesBeforeThePlaceIsKnown();
    void signInBodies_data();
    void signInBodies();
    void loginSuccessStoresAndRefreshes();
    void unauthorizedSignsInOnce_data();
    void unauthorizedSignsInOnce();
    void read_data();
    void read();
    void messages_data();
    void messages();
    void isLogin_data();
    void isLogin();
    void durations_data();
    void durations();
    void freeTime_data();
    void freeTime();
    void versionCheck_data();
    void versionCheck();
    void rechargeAppendsLanguage();
    void inputChecksSendNothing_data();
    void inputChecksSendNothing();
    void failedSignOutStillGoesHome();

private:
    // A controller of a fresh installation (no token) or of one that holds `token`.
    void begin(const std::optional<QString>& token, bool withUuid = true);
    // Starts with a token and waits until the start-up refresh has failed.
    void beginQuiet();
    // Filters by exact path in arrival order, so "/v1/user" does not match "/v1/user/login".
    QList<RecordedRequest> requestsTo(const QByteArray& path) const;

    // server and log are created once in initTestCase and shared by every test; each test clears
    // their records itself. controller points at an object the fixture owns.
    std::unique_ptr<ScriptedHttpServer> server;
    std::unique_ptr<LogCapture> log;
    QTemporaryDir dir;
    ControllerFixture fixture;
    UserController* controller = nullptr;
};

// The machine-id file ends in a newline, yet the tests expect the account "0123-machine-uuid"
// without it. English strings are loaded because the toast and dialog texts are compared in
// English.
void TestUserController::initTestCase() {
    server = std::make_unique<ScriptedHttpServer>();
    log = std::make_unique<LogCapture>();
    QFile id(dir.filePath("machine-id"));
    QVERIFY(id.open(QIODevice::WriteOnly));
    id.write("0123-machine-uuid\n");
    id.close();
    S::load(Locale("en"));
}

// Runs after every row, so each row builds its controllers and device places afresh.
void TestUserController::cleanup() {
    fixture.dropControllers();
    controller = nullptr;
    fixture.places = {};
}

// Without a machine identifier the path points at a file that is never created. The geolocation
// goes to a closed port, so it fails and never reaches the scripted server. The token is set
// before makeUser because the controller's start-up reads it: no token starts a guest sign-in, and
// a token starts the user and message refreshes. Requests and log are cleared just before, so only
// this controller's traffic is counted.
void TestUserController::begin(const std::optional<QString>& token, bool withUuid) {
    fixture.places.machineIdFile = withUuid ? dir.filePath("machine-id") : dir.filePath("absent");
    fixture.start(server->base());
    // The geolocation never reaches the scripted server: its answers are for the backend calls.
    fixture.config->setValue("geo/base",
                             QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    server->setFallback(ScriptedResponse::json(200, R"({"code":1,"msg":"not now"})"));
    server->requests.clear();
    fixture.useHttp(ControllerFixture::kQuickRetries);
    GlobalData::appData().token = token;
    log->clear();
    controller = fixture.makeUser();
}

// "message refresh failed" marks the end of the start-up refresh with a token (user, then
// message). Clearing afterwards makes every later count start from zero.
void TestUserController::beginQuiet() {
    begin(QStringLiteral("t0"));
    QTRY_VERIFY(log->anyContains("message refresh failed"));
    server->requests.clear();
    fixture.presenter->calls.clear();
    log->clear();
}

QList<RecordedRequest> TestUserController::requestsTo(const QByteArray& path) const {
    QList<RecordedRequest> out;
    for (const auto& r : server->requests)
        if (r.path == path)
            out << r;
    return out;
}

void TestUserController::freshInstallation_data() {
    QTest::addColumn<bool>("withUuid");
    QTest::newRow("machine identifier") << true;
    QTest::newRow("no machine identifier") << false;
}

// Exactly one request goes out, a guest sign-in that fails on the fallback and is not retried.
// Without a machine identifier, the account is null and no device header is sent. In both rows the
// device uuid equals the account, and the place fields are absent or null because the geolocation
// failed.
void TestUserController::freshInstallation() {
    QFETCH(bool, withUuid);
    begin(std::nullopt, withUuid);
    QTRY_VERIFY(log->anyContains("guest sign-in failed"));
    const auto logins = requestsTo("/v1/user/login");
    QCOMPARE(logins.size(), 1);
    QCOMPARE(server->requests.size(), 1);
    const Json body = bodyOf(logins.first());
    QCOMPARE(body["loginType"], Json("guest"));
    QCOMPARE(body["account"], withUuid ? Json("0123-machine-uuid") : Json(nullptr));
    QCOMPARE(body["device"]["uuid"], body["account"]);
    for (const char* place : {"ipAddress", "country", "city"})
        QVERIFY(!body["device"].contains(place) || body["device"][place].is_null());
    QCOMPARE(logins.first().hasHeader("device"), withUuid);
    QVERIFY(!logins.first().hasHeader("Authorization"));
}

// Start-up sends GET /v1/user and then GET /v1/message, both with "Bearer t0".
void TestUserController::storedTokenRefreshes() {
    begin(QStringLiteral("t0"));
    QTRY_VERIFY(log->anyContains("message refresh failed"));
    QCOMPARE(server->requests.size(), 2);
    QCOMPARE(server->requests[0].method + ' ' + server->requests[0].path, QByteArray("GET /v1/user"));
    QCOMPARE(server->requests[1].method + ' ' + server->requests[1].path, QByteArray("GET /v1/message"));
    QCOMPARE(server->requests[1].header("Authorization"), QByteArray("Bearer t0"));

    // Back in the foreground: the same refresh again.
    log->clear();
    // A UserUpdate event repeats the same two requests, making four in all, and no sign-in.
    GlobalData::eventBus().fire(UserUpdate{});
    QTRY_VERIFY(log->anyContains("message refresh failed"));
    QCOMPARE(server->requests.size(), 4);
    QCOMPARE(server->requests[2].path, QByteArray("/v1/user"));
    QCOMPARE(requestsTo("/v1/user/login").size(), 0);
}

// Start-up reads the credential store after the window: the controllers start first, and a save
// comes, while the token is still unknown. The stored session is kept and no guest one replaces it.
void TestUserController::storedTokenReadAfterTheControllers() {
    fixture.places.machineIdFile = dir.filePath("machine-id");
    fixture.start(server->base());
    fixture.config->setValue("geo/base",
                             QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    server->setFallback(ScriptedResponse::json(200, R"({"code":1,"msg":"not now"})"));
    fixture.useHttp(ControllerFixture::kQuickRetries);
    // The store holds the token "kept-session" but keeps every read pending until holdReads is
    // cleared, so the controllers start while the token is still unknown.
    MemoryCredentials* store = fixture.restoreWithHeldToken(QStringLiteral("kept-session"));
    server->requests.clear();
    log->clear();

    controller = fixture.makeUser();
    fixture.makeLine(); // asks for the line list at once
    // A save while the token is unknown must not write the store; writes stays 0, so the held
    // session is not overwritten.
    GlobalData::saveAppData();
    QTest::qWait(100); // quiet period: nothing goes out without the token
    QCOMPARE(server->requests.size(), 0);
    QCOMPARE(store->writes, 0);

    // Starts the token read; clearing holdReads lets it finish. Only then do the user refresh and
    // the line list go out, all with "Bearer kept-session" and without a sign-in.
    runDetached(GlobalData::readToken(), lcTest(), "token read");
    store->holdReads = false;
    QTRY_VERIFY(log->anyContains("message refresh failed"));
    QCOMPARE(requestsTo("/v1/user/login").size(), 0);
    // Both go out once the token is known; on separate connections they may arrive in either order.
    QVERIFY(requestsTo("/v1/user").size() > 0);
    QVERIFY(requestsTo("/v2/vpn/line/list").size() > 0);
    for (const RecordedRequest& r : server->requests)
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer kept-session"));
    QCOMPARE(store->token, QStringLiteral("kept-session"));
    QCOMPARE(store->writes, 0);
}

// The credential store is read after the window, and the guest sign-in waits for it; the geolocation
// does not. Its answer, however quick, must not be in a fresh installation's sign-in (body or device
// header): the place goes in once the sign-in has left.
void TestUserController::freshGuestSignInLeavesBeforeThePlaceIsKnown() {
    ScriptedHttpServer geo;
    geo.setFallback(ScriptedResponse::json(
        200, R"({"ip":"127.0.0.2","city":"Loopville","country_code":"NL","latitude":52.5,"longitude":4.5})"));
    fixture.places.machineIdFile = dir.filePath("machine-id");
    fixture.start(server->base());
    fixture.config->setValue("geo/ipapiCo", geo.base());
    server->setFallback(ScriptedResponse::json(200, R"({"code":1,"msg":"not now"})"));
    fixture.useHttp(ControllerFixture::kQuickRetries);
    // An empty held token makes this a fresh installation once the read finishes.
    MemoryCredentials* store = fixture.restoreWithHeldToken(QString());
    server->requests.clear();
    log->clear();

    controller = fixture.makeUser();
    QTRY_VERIFY(!geo.requests.isEmpty());                        // the geolocation starts at once
    // The place is known before the token read begins, and no backend request has been sent yet,
    // because the guest sign-in waits for the token.
    QTRY_VERIFY(controller->findChild<DevicePlace*>()->holds()); // and has answered
    QVERIFY(server->requests.isEmpty());
    runDetached(GlobalData::readToken(), lcTest(), "token read");
    store->holdReads = false;
    QTRY_VERIFY(log->anyContains("guest sign-in failed"));
    const auto logins = requestsTo("/v1/user/login");
    QCOMPARE(logins.size(), 1);
    // The device header is Base64-encoded JSON; it and the body's device are both checked for
    // place fields.
    const Json header = Json::parse(QByteArray::fromBase64(logins.first().header("device")).toStdString());
    for (const Json& device : {bodyOf(logins.first())["device"], header}) {
        for (const char* place : {"ipAddress", "city", "countryCode"})
            QVERIFY2(!device.contains(place) || device[place].is_null(), place);
        QCOMPARE(device["lat"], Json(0.0));
    }
    QTRY_COMPARE(GlobalData::appData().userDevice.ipAddress,
                 std::optional<QString>(QStringLiteral("127.0.0.2")));
    QCOMPARE(GlobalData::appData().userDevice.lat, 52.5);
}

// road, expected loginType, account, the keys in order
void TestUserController::signInBodies_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<Json>("account");
    QTest::addColumn<Json>("password");
    QTest::addColumn<Json>("email");
    const QStringList plain{"loginType", "account", "device", "referrer"};
    const Json uuid("0123-machine-uuid"), none; // none: the key is not sent
    QTest::newRow("guest") << "guest" << uuid << none << none;
    QTest::newRow("logout") << "logout" << uuid << none << none;
    QTest::newRow("delete") << "delete" << uuid << none << none;
    QTest::newRow("email, untrimmed") << "email" << Json(" me@x.test ") << Json("pw1") << none;
    QTest::newRow("regEmail") << "regEmail" << Json("me@x.test") << Json("pw1") << none;
    QTest::newRow("google") << "google" << Json("id-token") << Json("access") << Json("r@x.test");
    QTest::newRow("mac") << "mac" << Json("code") << Json("apple-id") << Json("r@x.test");
    QTest::newRow("qrcode") << "qrcode" << Json("check") << none << none;
}

// Each road runs after a quiet start and must send exactly one request, to /v1/user/login. The
// guest road clears the token before it signs in.
void TestUserController::signInBodies() {
    QFETCH(QString, road);
    QFETCH(Json, account);
    QFETCH(Json, password);
    QFETCH(Json, email);
    beginQuiet();
    const auto text = [](const Json& j) { return QString::fromStdString(j.get<std::string>()); };
    if (road == "guest") {
        GlobalData::appData().token = std::nullopt;
        awaitTask(controller->loginGuest());
    } else if (road == "logout") {
        awaitTask(controller->logout());
    } else if (road == "delete") {
        awaitTask(controller->loginDelete());
    } else if (road == "email" || road == "regEmail") {
        awaitTask(controller->loginUsername(text(account), text(password), road == "email"));
    } else if (road == "google" || road == "mac") {
        awaitTask(
            controller->loginGoogleOrApple(text(account), text(password), text(email), road == "google"));
    } else {
        awaitTask(controller->loginQrCode(text(account)));
    }
    QCOMPARE(server->requests.size(), 1);
    QCOMPARE(server->requests[0].path, QByteArray("/v1/user/login"));
    const Json body = bodyOf(server->requests[0]);
    QStringList keys{"loginType", "account"};
    if (!password.is_null())
        keys << "password";
    if (!email.is_null())
        keys << "email";
    keys << "device"
         << "referrer";
    // The expected order is loginType, account, then password and email when present, then device
    // and referrer.
    QCOMPARE(keysOf(body), keys);
    QCOMPARE(body["loginType"], Json(road.toStdString()));
    QCOMPARE(body["account"], account);
    if (!password.is_null())
        QCOMPARE(body["password"], password);
    if (!email.is_null())
        QCOMPARE(body["email"], email);
    // The whole description as it stood; the place may arrive from the (refused) geolocation meanwhile.
    Json sent = body["device"], now = GlobalData::appData().userDevice.toJson();
    for (const char* place : {"ipAddress", "isp", "countryCode", "country", "region", "city", "lat", "lon"}) {
        sent.erase(place);
        now.erase(place);
    }
    QCOMPARE(sent, now);
    // The referrer is sent as the device's osType.
    QCOMPARE(body["referrer"], body["device"]["osType"]);
}

// The token is set at once. Two requests follow, GET /v1/user and POST /v1/user/get_free_time,
// both with "Bearer fresh". Their arrival order is not fixed, so they are sorted before comparing.
// flush pushes the token into the credential store.
void TestUserController::loginSuccessStoresAndRefreshes() {
    beginQuiet();
    UserData answer;
    answer.token = QStringLiteral("fresh");
    controller->loginSuccess(answer);
    QCOMPARE(GlobalData::appData().token, std::optional<QString>("fresh"));
    QTRY_COMPARE(server->requests.size(), 2);
    QStringList seen;
    for (const auto& r : server->requests) {
        seen << QString::fromLatin1(r.method + ' ' + r.path);
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer fresh"));
    }
    seen.sort();
    QCOMPARE(seen, (QStringList{"GET /v1/user", "POST /v1/user/get_free_time"}));
    GlobalData::flush();
    QTRY_COMPARE(fixture.credentials()->token, QStringLiteral("fresh"));
}

// A 401 to any request, sign-in roads included, leaves no session: one guest sign-in follows. A
// refused guest sign-in is that one, and does not start itself again.
void TestUserController::unauthorizedSignsInOnce_data() {
    // signIns lists the loginType of each sign-in, in order, and token is the session expected at
    // the end. The guest row expects no session: its own 401 is the one guest sign-in, so none
    // follows.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("signIns"); // loginType of every sign-in sent, in order
    QTest::addColumn<std::optional<QString>>("token");
    const std::optional<QString> guest(QStringLiteral("guest-2"));
    QTest::newRow("user refresh") << "user" << QStringList{"guest"} << guest;
    QTest::newRow("e-mail sign-in") << "email" << QStringList{"email", "guest"} << guest;
    QTest::newRow("QR sign-in") << "qrcode" << QStringList{"qrcode", "guest"} << guest;
    QTest::newRow("sign-out") << "logout" << QStringList{"logout", "guest"} << guest;
    QTest::newRow("deletion") << "delete" << QStringList{"delete", "guest"} << guest;
    QTest::newRow("guest sign-in") << "guest" << QStringList{"guest"} << std::optional<QString>();
}

// Queued answers are used in order. The first request gets the 401 and, where a token is expected,
// the guest sign-in that follows gets it. Anything later falls back to code 1.
void TestUserController::unauthorizedSignsInOnce() {
    QFETCH(QString, road);
    QFETCH(QStringList, signIns);
    QFETCH(std::optional<QString>, token);
    beginQuiet();
    server->push(ScriptedResponse::json(401, R"({"code":401,"msg":"expired"})"));
    if (token)
        server->push(ScriptedResponse::json(200, ok(Json{{"token", token->toStdString()}})));
    if (road == "user") {
        awaitTask(controller->getUserInfo());
    } else if (road == "email") {
        awaitTask(controller->loginUsername(QStringLiteral("me@x.test"), QStringLiteral("pw1"), true));
    } else if (road == "qrcode") {
        awaitTask(controller->loginQrCode(QStringLiteral("check")));
    } else if (road == "logout") {
        awaitTask(controller->logout());
    } else if (road == "delete") {
        awaitTask(controller->loginDelete());
    } else {
        GlobalData::appData().token = std::nullopt;
        awaitTask(controller->loginGuest());
    }
    if (token) {
        QTRY_COMPARE(GlobalData::appData().token, token);
        // The free-time request is the sign of loginSuccess having run with the new token.
        QTRY_VERIFY(!requestsTo("/v1/user/get_free_time").isEmpty()); // loginSuccess ran
    }
    // Waits for the guest sign-in to end, then leaves 50 ms for a second one that must not come.
    QTRY_VERIFY(!fixture.http->guestSignInRunning());
    QTest::qWait(50); // quiet period: no second guest sign-in
    QStringList sent;
    for (const RecordedRequest& r : requestsTo("/v1/user/login"))
        sent << QString::fromStdString(bodyOf(r)["loginType"].get<std::string>());
    QCOMPARE(sent, signIns);
    QCOMPARE(GlobalData::appData().token, token);
}

// Id 0 changes nothing. Each other id is stored once, in order of first appearance: {3, 0, 5, 3}
// stores {3, 5}.
void TestUserController::read_data() {
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QList<qint64>>("stored");
    QTest::newRow("id 0 changes nothing") << QList<qint64>{0} << QList<qint64>{};
    QTest::newRow("the same id twice stays once") << QList<qint64>{5, 5} << QList<qint64>{5};
    QTest::newRow("first places kept") << QList<qint64>{3, 0, 5, 3} << QList<qint64>{3, 5};
}

// Each non-zero id asks for the messages again, so sent counts those requests. The ids are also
// saved as "readMsgIds" in the stored "app_data" JSON. When nothing was saved at all, an empty
// object stands for it and the default empty array matches the row's empty list.
void TestUserController::read() {
    QFETCH(QList<qint64>, ids);
    QFETCH(QList<qint64>, stored);
    beginQuiet();
    // Each read of a real id asks for the messages again (a late start-up refresh may add one more).
    const qsizetype before = requestsTo("/v1/message").size();
    int sent = 0;
    for (qint64 id : ids) {
        controller->read(id);
        sent += id != 0;
        QTRY_VERIFY(requestsTo("/v1/message").size() >= before + sent);
    }
    QCOMPARE(GlobalData::appData().readMsgIds, stored);
    const QString saved = GlobalData::store()->value("app_data"); // nothing saved at all for id 0
    const Json record = saved.isEmpty() ? Json::object() : Json::parse(saved.toStdString());
    QCOMPARE(record.value("readMsgIds", Json::array()), Json(stored));
    QCOMPARE(server->requests.size(), sent);
}

// read ids, answer data, expected hasNewMsg, expected list size (list and flag before: 1 item, true)
void TestUserController::messages_data() {
    QTest::addColumn<QList<qint64>>("readIds");
    QTest::addColumn<Json>("data");
    QTest::addColumn<bool>("hasNew");
    QTest::addColumn<int>("size");
    QTest::newRow("no list leaves both") << QList<qint64>{} << Json::object() << true << 1;
    QTest::newRow("all read") << QList<qint64>{1, 2} << Json{{"list", {{{"id", 1}}, {{"id", 2}}}}} << false
                              << 2;
    QTest::newRow("one unread") << QList<qint64>{1} << Json{{"list", {{{"id", 1}}, {{"id", 2}}}}} << true
                                << 2;
    QTest::newRow("an item without id is unread")
        << QList<qint64>{1} << Json{{"list", {Json::object()}}} << true << 1;
    QTest::newRow("empty list") << QList<qint64>{} << Json{{"list", Json::array()}} << false << 0;
}

// Only when the answer has a list, each item's isRead (true when absent) must equal "has an id
// found in readIds". For example, with readIds {1}, item 2 is unread and hasNewMsg stays true.
void TestUserController::messages() {
    QFETCH(QList<qint64>, readIds);
    QFETCH(Json, data);
    QFETCH(bool, hasNew);
    QFETCH(int, size);
    beginQuiet();
    controller->setMessageList({MessageItem{}});
    controller->setHasNewMsg(true);
    GlobalData::appData().readMsgIds = readIds;
    server->push(ScriptedResponse::json(200, ok(data)));
    awaitTask(controller->getMessage());
    QCOMPARE(controller->hasNewMsg(), hasNew);
    QCOMPARE(controller->messageList().size(), size);
    for (const MessageItem& item : controller->messageList())
        if (data.contains("list"))
            QCOMPARE(item.isRead.value_or(true), item.id && readIds.contains(*item.id));
}

// Roles "guest" and "anonymous" and a missing role count as not signed in. Any other role counts
// as signed in, the empty string included.
void TestUserController::isLogin_data() {
    QTest::addColumn<std::optional<QString>>("role");
    QTest::addColumn<bool>("expected");
    QTest::newRow("guest") << std::optional<QString>("guest") << false;
    QTest::newRow("anonymous") << std::optional<QString>("anonymous") << false;
    QTest::newRow("absent") << std::optional<QString>() << false;
    QTest::newRow("empty") << std::optional<QString>("") << true;
    QTest::newRow("other") << std::optional<QString>("user") << true;
}

void TestUserController::isLogin() {
    QFETCH(std::optional<QString>, role);
    QFETCH(bool, expected);
    beginQuiet();
    GlobalData::appData().userData.role = role;
    QCOMPARE(controller->isLogin(), expected);
}

// The line is getFreeTime1 and getFreeTime2 joined by a space. 30 s gives two empty parts, hence "
// ". 23 h 59 min shows "23 Hours" and drops the minutes. One day shows "2 Day" and two days "3
// Days".
void TestUserController::durations_data() {
    QTest::addColumn<qint64>("millis");
    QTest::addColumn<QString>("line");
    constexpr qint64 minute = 60000, hour = 60 * minute, day = 24 * hour;
    QTest::newRow("0 ms") << qint64(0) << "0 Minutes";
    QTest::newRow("30 s") << qint64(30000) << " ";
    QTest::newRow("1 minute") << minute << "1 Minute";
    QTest::newRow("5 minutes") << 5 * minute << "5 Minutes";
    QTest::newRow("1 hour") << hour << "1 Hour";
    QTest::newRow("23 h 59 min") << 23 * hour + 59 * minute << "23 Hours";
    QTest::newRow("one day counts inclusive") << day << "2 Day";
    QTest::newRow("two days") << 2 * day << "3 Days";
}

void TestUserController::durations() {
    QFETCH(qint64, millis);
    QFETCH(QString, line);
    QCOMPARE(UserController::getFreeTime1(millis) + ' ' + UserController::getFreeTime2(millis), line);
}

// Only quantity 1 triggers the reward (time 3600000 ms) and a user refresh.
void TestUserController::freeTime_data() {
    QTest::addColumn<int>("quantity");
    QTest::newRow("0: nothing") << 0;
    QTest::newRow("1: reward and user refresh") << 1;
    QTest::newRow("2: nothing") << 2;
}

void TestUserController::freeTime() {
    QFETCH(int, quantity);
    beginQuiet();
    server->push(ScriptedResponse::json(200, ok(Json{{"quantity", quantity}, {"time", 3600000}})));
    awaitTask(controller->getFreeTime());
    // The free-time request sends an empty JSON object as its body.
    QCOMPARE(server->requests.first().body, QByteArray("{}"));
    if (quantity == 1) {
        QCOMPARE(fixture.presenter->calls, QStringList{"reward:3600000"});
        QTRY_COMPARE(requestsTo("/v1/user").size(), 1);
    } else {
        awaitTask(controller->getMessage()); // a later request: the refresh would have been sent before it
        QVERIFY(fixture.presenter->calls.isEmpty());
        QCOMPARE(requestsTo("/v1/user").size(), 0);
    }
}

// manual flag, answer data, what is shown, whether the update action leaves the dialog open
void TestUserController::versionCheck_data() {
    // shown is the presenter's record: "toast:<text>" or "update:<title>|<notes>|closable or
    // forced". An automatic check that finds nothing shows nothing, while a manual one shows a
    // toast. The update action keeps a closable dialog open when isForce is absent, closes it when
    // isForce is false, and keeps a forced one open.
    QTest::addColumn<bool>("manual");
    QTest::addColumn<Json>("data");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("openAfterAction");
    QTest::newRow("automatic, up to date") << false << Json{{"hasNewVersion", false}} << "" << false;
    QTest::newRow("manual, up to date")
        << true << Json{{"hasNewVersion", false}} << "toast:It is already the latest version" << false;
    QTest::newRow("isForce absent: closable, the action keeps it")
        << false
        << Json{{"hasNewVersion", true}, {"newAppVersion", "2.0"}, {"appUrl", "http://127.0.0.1:9/f.xml"}}
        << "update:New version available v2.0||closable" << true;
    QTest::newRow("isForce false: the action closes it")
        << true
        << Json{{"hasNewVersion", true},
                {"newAppVersion", "2.1"},
                {"isForce", false},
                {"updateContent", "Notes"}}
        << "update:New version available v2.1|Notes|closable" << false;
    QTest::newRow("forced") << false
                            << Json{{"hasNewVersion", true}, {"newAppVersion", "3"}, {"isForce", true}}
                            << "update:New version available v3||forced" << true;
}

// The version check sends six keys in a fixed order. With no update offered, no dialog exists.
// Otherwise the action sets the feed to appUrl, empty when absent, and then runs a check, in that
// order.
void TestUserController::versionCheck() {
    QFETCH(bool, manual);
    QFETCH(Json, data);
    QFETCH(QString, shown);
    QFETCH(bool, openAfterAction);
    beginQuiet();
    QStringList updaterCalls;
    // Replaces the controller's updater with the recorder before the check runs.
    controller->setUpdater(std::make_unique<RecordingUpdater>(updaterCalls));
    server->push(ScriptedResponse::json(200, ok(data)));
    awaitTask(controller->checkUpdate(manual));
    QCOMPARE(server->requests.first().path, QByteArray("/v1/app/version"));
    QCOMPARE(keysOf(bodyOf(server->requests.first())),
             (QStringList{"appVersion", "appBuild", "flavor", "osType", "languageCode", "countryCode"}));
    QCOMPARE(fixture.presenter->calls.join(','), shown);
    if (!shown.startsWith("update:")) {
        QVERIFY(!controller->updateDialog());
        return;
    }
    QVERIFY(controller->updateDialog());
    fixture.presenter->updateAction();
    QCOMPARE(fixture.presenter->updateShowing, openAfterAction);
    const QString feed = QString::fromStdString(data.value("appUrl", std::string()));
    QTRY_COMPARE(updaterCalls, (QStringList{"feed:" + feed, "check"}));
}

// The token endpoint's answer gives the recharge address. The locale is appended as "&mylang="
// plus the locale even though the address has no query, so "/pay" becomes "/pay&mylang=de". The
// presenter shows loading, opens the address and dismisses.
void TestUserController::rechargeAppendsLanguage() {
    beginQuiet();
    GlobalData::appData().currentLocale = QStringLiteral("de");
    server->push(ScriptedResponse::json(200, ok(Json{{"token", "w"},
                                                     {"recharge", "http://127.0.0.1:1/pay"},
                                                     {"help", "http://127.0.0.1:1/h?a=1"}})));
    awaitTask(controller->toRecharge());
    QCOMPARE(server->requests.first().path, QByteArray("/web/user/token"));
    QCOMPARE(fixture.presenter->calls,
             (QStringList{"loading", "open:http://127.0.0.1:1/pay&mylang=de", "dismiss"}));
}

// The e-mail is checked before the password, so with both empty only the e-mail toast appears.
// Sign-in and registration show the same toasts.
void TestUserController::inputChecksSendNothing_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("toast");
    QTest::newRow("no e-mail") << ""
                               << "pw"
                               << "toast:Username can not empty";
    QTest::newRow("nothing at all") << ""
                                    << ""
                                    << "toast:Username can not empty";
    QTest::newRow("no password") << "me@x.test"
                                 << ""
                                 << "toast:Password can not empty";
}

void TestUserController::inputChecksSendNothing() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, toast);
    beginQuiet();
    for (bool signIn : {true, false}) {
        fixture.presenter->calls.clear();
        awaitTask(controller->loginUsername(email, password, signIn));
        QCOMPARE(fixture.presenter->calls, QStringList{toast});
    }
    // Requests arrive in order, so one request in all means the input checks sent nothing.
    awaitTask(controller->getMessage()); // anything sent before would have arrived first
    QCOMPARE(server->requests.size(), 1);
}

// The sign-out fails on the fallback answer, yet the app still goes to page 0 and item index 0,
// from page 5 ("msg"). The token stays "t0".
void TestUserController::failedSignOutStillGoesHome() {
    beginQuiet();
    auto* common = fixture.makeCommon();
    common->toPage(QStringLiteral("msg"));
    QCOMPARE(common->currentPage(), 5);
    awaitTask(controller->logout());
    QCOMPARE(fixture.presenter->calls, (QStringList{"loading", "dismiss"}));
    QCOMPARE(common->itemIndex(), 0.0);
    QCOMPARE(common->currentPage(), 0);
    QCOMPARE(GlobalData::appData().token, std::optional<QString>("t0"));
}

QTEST_GUILESS_MAIN(TestUserController)
#include "test_user_controller.moc"
