/*
 * Unit tests drive AppHttp against a ScriptedHttpServer that replays queued responses, falls back
 * to a fixed one when the queue is empty, and records every request it receives. The tests cover
 * sent headers, retry counts and waits, time-outs, 401 handling with a guest sign-in hook, and
 * decoding of the code/msg/data envelope. Before each test, init builds a fresh server, a config
 * whose api/base points at it, a client with quick retry waits, and global AppData holding kToken.
 * After each test, cleanup checks that this token never reached a captured log line. outcomeOf
 * runs a task to its end and folds its value or its AppHttpError text into an Outcome.
 */
#include "common/app_config.h"
#include "common/global_data.h"
#include "http/app_http.h"
#include "support/await_task.h"
#include "support/log_capture.h"
#include "support/scripted_http_server.h"

#include <QStandardPaths>
#include <QtTest>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <optional>

namespace {

// A distinctive value, because cleanup searches every captured log line for it and must not find
// it there by chance.
const QString kToken = QStringLiteral("tok-9f8e7d6c5b4a");
// The time-out stays the client's own; only the pause between attempts shrinks, so retry rows
// finish fast. retryWithRealWaits replaces this with default times.
constexpr AppHttpTimes kQuick{AppHttp::timeoutMs, 0.01}; // retry waits a hundredth of the client's

// One finished call in the form every test compares: ok with the result as Json, or not ok with
// the error's text and a null value.
struct Outcome {
    bool ok = false;
    Json value;
    QString error;
};

// Blocks in awaitTask until the task ends. Untyped Json results pass through and typed models go
// through toJson, so every row compares one form. Only AppHttpError is caught; any other exception
// propagates out of the test.
template <class T> Outcome outcomeOf(QCoro::Task<T> task) {
    try {
        T value = awaitTask(std::move(task));
        if constexpr (std::is_same_v<T, Json>)
            return {true, std::move(value), {}};
        else
            return {true, value.toJson(), {}};
    } catch (const AppHttpError& e) {
        // The text can be empty: a connection closed without an answer or a 200 that does not
        // parse ends with an empty error in the tests below.
        return {false, nullptr, e.text()};
    }
}

// The same response queued `times` times, for example three closed connections before a success.
QList<ScriptedResponse> repeated(int times, ScriptedResponse r) {
    return QList<ScriptedResponse>(times, r);
}

// A stand-in for the account controller's guest sign-in: counts, stays in flight `ms`, may fail.
QCoro::Task<> fakeGuestSignIn(int* count, int ms, bool fail) {
    // Counted before any wait, so a test can see that the sign-in started while it is still in
    // flight.
    ++*count;
    if (ms > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
    // Thrown only after the wait, so a failing sign-in still stays in flight for `ms` first.
    if (fail)
        throw AppHttpError(QStringLiteral("guest refused"));
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows of the slot with the
// same name.
class TestAppHttp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void headers_data();
    void headers();
    void retriedHeadersStayTheSame();
    void retryWithRealWaits();
    void closedWithoutAnswerReachesOncePerAttempt_data();
    void closedWithoutAnswerReachesOncePerAttempt();
    void tricklingAnswerEndsAtTheTimeOut();
    void unauthorizedDuringSignIn();
    void requestWithoutSessionWaitsForSignIn();
    void retryStage_data();
    void retryStage();
    void refusedConnection();
    void unauthorized();
    void concurrentUnauthorizedStartOneSignIn();
    void unauthorizedEnvelopeIsOrdinary();
    void lateUnauthorizedKeepsNewerToken();
    void envelope_data();
    void envelope();

private:
    std::unique_ptr<ScriptedHttpServer> server;
    // Held in an optional so init can emplace a fresh config for each test.
    std::optional<AppConfig> config;
    GlobalData record;
    // Held in an optional so a test can re-emplace the client with other times; refusedConnection
    // re-emplaces it after changing api/base.
    std::optional<AppHttp> http;
    std::unique_ptr<LogCapture> logs;
    // Bumped through a pointer by fakeGuestSignIn, which the test lambdas hand &guestSignIns.
    int guestSignIns = 0;
    // The lines the client logs before each retry of /v1/user. A call answered at the first
    // attempt logs none, so retryStage expects one fewer line than requests.
    QStringList retryLines() const {
        return logs->linesStartingWith(QStringLiteral("[/v1/user] An error occurred"));
    }
};

// Redirects QStandardPaths to test locations, so the config and data written here stay out of the
// user's own.
void TestAppHttp::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// The log capture is made first so nothing logged while building the server, config or client is
// missed; the config is set before the client is emplaced.
void TestAppHttp::init() {
    logs = std::make_unique<LogCapture>();
    server = std::make_unique<ScriptedHttpServer>();
    config.emplace().setValue(QStringLiteral("api/base"), server->base());
    http.emplace(kQuick);
    // Resetting AppData wipes fields such as userDevice that an earlier test or row filled.
    GlobalData::appData() = AppData();
    GlobalData::appData().token = kToken;
    guestSignIns = 0;
}

void TestAppHttp::cleanup() {
    // Runs after every test, so each test's whole log is checked for the bearer token.
    QVERIFY2(!logs->anyContains(kToken), "the bearer token reached a log line");
    logs.reset();
    server.reset();
}

void TestAppHttp::headers_data() {
    // Three rows: an engaged but empty token still sends "Bearer " with nothing after it, a known
    // token sends it in full, and a disengaged optional sends no Authorization header at all.
    QTest::addColumn<std::optional<QString>>("token");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QByteArray>("authorization"); // empty: no such header

    QTest::newRow("fresh installation")
        << std::optional<QString>(QString()) << QString() << QByteArray("Bearer ");
    QTest::newRow("signed in, device known")
        << std::optional(kToken) << QStringLiteral("4f1c-uuid") << QByteArray("Bearer " + kToken.toUtf8());
    QTest::newRow("token dropped") << std::optional<QString>() << QStringLiteral("4f1c-uuid") << QByteArray();
}

// Sets the row's token and device, makes one POST without a body, then checks everything the
// single recorded request carried.
void TestAppHttp::headers() {
    QFETCH(std::optional<QString>, token);
    QFETCH(QString, uuid);
    QFETCH(QByteArray, authorization);

    AppData& data = GlobalData::appData();
    data.token = token;
    // Device fields are filled only when the row has a uuid; the city mixes Latin and CJK letters
    // to test how the JSON is encoded.
    if (!uuid.isEmpty()) {
        data.userDevice.uuid = uuid;
        data.userDevice.model = QStringLiteral("ThinkPad");
        data.userDevice.city = QStringLiteral("Zürich 東京");
        data.userDevice.appVersionCode = 100;
    }
    server->push(ScriptedResponse::json(200, R"({"code":0,"data":{}})"));
    QVERIFY(outcomeOf(http->post<Json>(QStringLiteral("/v1/user"))).ok);

    QCOMPARE(server->requests.size(), 1);
    const RecordedRequest& sent = server->requests.first();
    QCOMPARE(sent.method, QByteArray("POST"));
    // A POST made without a body sends an empty JSON object.
    QCOMPARE(sent.body, QByteArray("{}"));
    // hasHeader separates a missing header from an empty one, which header alone cannot.
    QCOMPARE(sent.hasHeader("Authorization"), !authorization.isEmpty());
    QCOMPARE(sent.header("Authorization"), authorization.isEmpty() ? QByteArray() : authorization);
    QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));

    QCOMPARE(sent.hasHeader("device"), !uuid.isEmpty());
    if (!uuid.isEmpty()) {
        // The device header is base64 of compact JSON. Re-encoding the decoded bytes and getting
        // the same header proves the standard, padded alphabet.
        const QByteArray text = QByteArray::fromBase64(sent.header("device"));
        QCOMPARE(sent.header("device"), text.toBase64()); // standard alphabet, padded
        const Json device = Json::parse(text.toStdString());
        // All 22 fields are sent, even unset ones such as lat/lon of 0.0 and a null osVersion, as
        // the next checks show.
        QCOMPARE(device.size(), size_t(22));
        QCOMPARE(QByteArray::fromStdString(device.dump()), text); // compact
        QVERIFY(text.contains(R"("city":"Zürich 東京")"));        // not escaped
        QVERIFY(text.contains(R"("lat":0.0,"lon":0.0)"));
        QVERIFY(text.contains(R"("osVersion":null)"));
        // Decoding the header with UserDevice::fromJson gives back the device that was stored.
        QCOMPARE(UserDevice::fromJson(device), data.userDevice);
    }

    // Nothing of our own besides these; the rest is what the transport itself adds.
    const QList<QByteArray> ours{"authorization", "device", "content-type"};
    const QList<QByteArray> transport{
        "host", "content-length", "connection", "accept-encoding", "accept-language", "user-agent"};
    // Names are compared lowercased against both lists, and a failure reports the offending
    // header's name.
    for (const auto& [name, value] : sent.headers)
        QVERIFY2(ours.contains(name.toLower()) || transport.contains(name.toLower()), name.constData());
    QCOMPARE(sent.header("User-Agent"), QByteArray("Mozilla/5.0")); // Qt's placeholder, not ours
}

// The headers are taken when the call starts; a retry resends them even if AppData changed.
void TestAppHttp::retriedHeadersStayTheSame() {
    // The 503 forces a retry, and the second response answers it.
    server->push(ScriptedResponse::json(503, R"({"msg":"busy"})"));
    server->push(ScriptedResponse::json(200, R"({"code":0,"data":null})"));
    auto task = http->get<Json>(QStringLiteral("/v1/user"));
    // The task exists but has not run yet, so any change in what is sent would show in the
    // recorded headers.
    GlobalData::appData().token = QStringLiteral("changed"); // before anything was sent
    QVERIFY(outcomeOf(std::move(task)).ok);
    QCOMPARE(server->requests.size(), 2);
    QCOMPARE(server->requests[0].header("Authorization"), QByteArray("Bearer " + kToken.toUtf8()));
    QCOMPARE(server->requests[1].header("Authorization"), QByteArray("Bearer " + kToken.toUtf8()));
    // The retry keeps the method and, for a GET, still sends no body.
    QCOMPARE(server->requests[1].method, QByteArray("GET"));
    QVERIFY(server->requests[1].body.isEmpty());
}

// The one case with the true waits of 1, 2 and 3 seconds, against a server that closes every
// connection after reading the request: each attempt reaches it once, and the waits are never short.
void TestAppHttp::retryWithRealWaits() {
    // Default times, so the waits between attempts are the full 1, 2 and 3 seconds.
    http.emplace(AppHttpTimes{});
    // Three closed connections, then a success: four requests in all.
    server->push(repeated(3, ScriptedResponse::closed()));
    server->push(ScriptedResponse::json(200, R"({"code":0,"data":{"token":"w","recharge":"r","help":"h"}})"));

    const Outcome got = outcomeOf(http->get<WebTokenData>(QStringLiteral("/v1/user")));
    QVERIFY(got.ok);
    QCOMPARE(got.value["recharge"], "r");
    QCOMPARE(server->requests.size(), 4);
    for (int i = 1; i < 4; ++i) {
        // Gap i is the pause before attempt i+1. For example, i=2 needs the second and third
        // requests to arrive at least 2000 ms apart.
        const qint64 gap = server->requests[i].arrivedMs - server->requests[i - 1].arrivedMs;
        QVERIFY2(gap >= i * 1000, qPrintable(QStringLiteral("wait %1: %2 ms").arg(i).arg(gap)));
    }
    // One log line per retry, numbered 1/3 to 3/3, with waits of 1000, 2000 and 3000 ms.
    const QStringList lines = retryLines();
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(
            lines[i].startsWith(QStringLiteral("[/v1/user] An error occurred during request, trying again "
                                               "(attempt: %1/3, wait %2 ms, error: ")
                                    .arg(i + 1)
                                    .arg((i + 1) * 1000)),
            qPrintable(lines[i]));
}

// Every attempt reaches the server exactly once, whatever the method; a sign-in is never repeated
// by the transport.
void TestAppHttp::closedWithoutAnswerReachesOncePerAttempt_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("GET") << QByteArray("GET") << QStringLiteral("/v1/user");
    QTest::newRow("sign-in POST") << QByteArray("POST") << QStringLiteral("/v1/user/login");
    QTest::newRow("kick-out POST") << QByteArray("POST") << QStringLiteral("/v1/user/kick_device");
}

// Every request is closed without an answer, so the call makes its first attempt and three
// retries, then fails with an empty error text.
void TestAppHttp::closedWithoutAnswerReachesOncePerAttempt() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    server->setFallback(ScriptedResponse::closed());
    const Outcome got = method == "GET" ? outcomeOf(http->get<Json>(path))
                                        : outcomeOf(http->post<Json>(path, Json{{"eid", 7}}));
    QVERIFY(!got.ok);
    QCOMPARE(got.error, QString());
    QTest::qWait(100); // quiet period: no request sent again by the transport
    // Four requests: one per attempt and none extra, for a GET and for each POST path alike.
    QCOMPARE(server->requests.size(), 4);
    for (const RecordedRequest& r : server->requests) {
        QCOMPARE(r.method, method);
        // A POST resends the same JSON body on every attempt.
        QCOMPARE(r.body, method == "GET" ? QByteArray() : QByteArray(R"({"eid":7})"));
    }
}

// Bytes that keep coming do not hold an attempt open past its time-out.
void TestAppHttp::tricklingAnswerEndsAtTheTimeOut() {
    // A 600 ms time-out against a fallback that keeps sending bytes without ever completing an
    // answer.
    http.emplace(AppHttpTimes{600, kQuick.waitScale});
    server->setFallback(ScriptedResponse::trickling(100));
    QElapsedTimer clock;
    clock.start();
    const Outcome got = outcomeOf(http->get<Json>(QStringLiteral("/v1/user")));
    const qint64 took = clock.elapsed();
    QVERIFY(!got.ok);
    QCOMPARE(server->requests.size(), 4);
    // Four attempts cut at 600 ms each take at least 2400 ms. The 2000 ms slack covers the scaled
    // waits, a hundredth of 1000+2000+3000 ms, so 60 ms, plus overhead.
    QVERIFY2(took >= 4 * 600 && took < 4 * 600 + 2000, qPrintable(QString::number(took)));
    // The first retry line names the time-out as the reason.
    QVERIFY(retryLines().value(0).endsWith(QStringLiteral("error: no complete answer within 600 ms)")));
}

// A 401 while a sign-in is out says nothing the sign-in will not mend: no second sign-in.
void TestAppHttp::unauthorizedDuringSignIn() {
    // A 1500 ms time-out keeps the silent sign-in out while the 401 arrives.
    http.emplace(AppHttpTimes{1500, kQuick.waitScale});
    // The hook is installed so that any sign-in the 401 started would show in guestSignIns.
    http->setGuestSignIn([this] { return fakeGuestSignIn(&guestSignIns, 0, false); });
    GlobalData::appData().token = QStringLiteral("stale"); // refused, and renewed by the sign-in
    server->push(ScriptedResponse::silent());              // the sign-in, still out when the 401 arrives
    server->push(ScriptedResponse::json(401, R"({"msg":"Please sign in again"})"));
    // A POST to the sign-in path is what makes a sign-in count as out.
    auto signIn = http->post<Json>(QString::fromLatin1(AppHttp::kSignInPath));
    // Waiting until the sign-in has reached the server makes the queued 401 answer the next
    // request, not the sign-in.
    QTRY_COMPARE(server->requests.size(), 1);
    QCOMPARE(outcomeOf(http->post<Json>(QStringLiteral("/v2/vpn/line/list"))).error,
             QStringLiteral("Please sign in again"));
    // Lets a sign-in that the 401 might have scheduled start before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(guestSignIns, 0);
    // The 401 neither started a sign-in nor cleared the token.
    QCOMPARE(GlobalData::appData().token, std::optional<QString>(QStringLiteral("stale")));

    // The sign-in's first attempt runs out of time; this 200 answers its next attempt, and the
    // result is discarded.
    server->push(ScriptedResponse::json(200, R"({"code":0})"));
    (void)outcomeOf(std::move(signIn)); // let the hanging sign-in end at its time-out

    // A 401 to a request sent with no token, after a sign-in has stored one since: nothing either.
    server->setFallback(ScriptedResponse::json(401, R"({"msg":"Please sign in again"})"));
    // The request is created with no token, and a token is stored before it completes.
    GlobalData::appData().token = std::nullopt;
    auto late = http->get<Json>(QStringLiteral("/v1/user"));
    GlobalData::appData().token = QStringLiteral("fresh");
    QVERIFY(!outcomeOf(std::move(late)).ok);
    QCoreApplication::processEvents();
    // A 401 to a request sent without a token, after a token has been stored, starts nothing and
    // keeps the new token.
    QCOMPARE(guestSignIns, 0);
    QCOMPARE(GlobalData::appData().token, std::optional<QString>(QStringLiteral("fresh")));
}

// Without a session a request made while a sign-in is out would only be refused: it waits for that
// sign-in (the first start's line list behind the guest sign-in) and goes with the session it brought.
void TestAppHttp::requestWithoutSessionWaitsForSignIn() {
    // An engaged but empty token, as on a fresh installation.
    GlobalData::appData().token = QString(); // a fresh installation
    http.emplace(AppHttpTimes{300, kQuick.waitScale});
    // One silent response for each of the maxRetries+1 attempts, so the sign-in fails after its
    // last time-out; the 200 after them answers the held list request.
    for (int attempt = 0; attempt <= AppHttp::maxRetries; ++attempt)
        server->push(ScriptedResponse::silent()); // every attempt of the sign-in runs out of time
    server->push(ScriptedResponse::json(200, R"({"code":0,"data":{}})"));
    auto signIn = http->post<Json>(QString::fromLatin1(AppHttp::kSignInPath));
    QTRY_COMPARE(server->requests.size(), 1);
    // Created while the sign-in is out and the session is empty.
    auto list = http->post<Json>(QStringLiteral("/v2/vpn/line/list"));
    QTest::qWait(100); // quiet period: the list is held behind the sign-in
    // The list has not reached the server: it is held behind the sign-in.
    QCOMPARE(server->requests.size(), 1);
    // Stored as though the sign-in had brought it.
    GlobalData::appData().token = QStringLiteral("brought-by-sign-in");
    QVERIFY(!outcomeOf(std::move(signIn)).ok);
    QVERIFY(outcomeOf(std::move(list)).ok);
    // maxRetries+1 sign-in attempts plus the one list request.
    QCOMPARE(server->requests.size(), AppHttp::maxRetries + 2);
    QCOMPARE(server->requests.last().path, QByteArray("/v2/vpn/line/list"));
    // The list carries the token present when it was released, not the empty one present when it
    // was created.
    QCOMPARE(server->requests.last().header("Authorization"), QByteArray("Bearer brought-by-sign-in"));
}

// Each row lists the queued responses, how many requests the call must make, whether it succeeds,
// and the error text expected.
void TestAppHttp::retryStage_data() {
    QTest::addColumn<QList<ScriptedResponse>>("script");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");

    // Each 503 carries its own number, so the error shows which attempt's body was reported.
    const auto busy = [](int n) {
        return ScriptedResponse::json(503, "{\"msg\":\"busy " + QByteArray::number(n) + "\"}");
    };
    const ScriptedResponse fine = ScriptedResponse::json(200, R"({"code":0})");
    // The first attempt and three retries all get 503, and the call fails with the fourth msg; the
    // queued success is never requested.
    QTest::newRow("503 four times: the last msg, no fifth request")
        << QList<ScriptedResponse>{busy(1), busy(2), busy(3), busy(4), fine} << 4 << false << "busy 4";
    QTest::newRow("404 not retried") << QList<ScriptedResponse>{ScriptedResponse::json(404,
                                                                                       R"({"msg":"gone"})"),
                                                                fine}
                                     << 1 << false << "gone";
    QTest::newRow("400 not retried") << QList<ScriptedResponse>{ScriptedResponse::json(400,
                                                                                       R"({"msg":"bad"})"),
                                                                fine}
                                     << 1 << false << "bad";
    // A 403 with an empty body fails at once with an empty error text.
    QTest::newRow("403 without a body")
        << QList<ScriptedResponse>{ScriptedResponse::json(403, ""), fine} << 1 << false << "";
    // 429, 599 and 408 are each retried, so the fourth request gets the success.
    QTest::newRow("each listed status retried")
        << QList<ScriptedResponse>{ScriptedResponse::json(429, "{}"), ScriptedResponse::json(599, "{}"),
                                   ScriptedResponse::json(408, "{}"), fine}
        << 4 << true << "";
    // A 500 whose body is not JSON is still retried.
    QTest::newRow("500 with a text body, then success")
        << QList<ScriptedResponse>{{500, "oops", "text/html"}, fine} << 2 << true << "";
    // A 200 whose JSON breaks off fails at once with an empty error text.
    QTest::newRow("JSON that does not parse is not retried")
        << QList<ScriptedResponse>{ScriptedResponse::json(200, "{\"code\":"), fine} << 1 << false << "";
}

void TestAppHttp::retryStage() {
    QFETCH(QList<ScriptedResponse>, script);
    QFETCH(int, requests);
    QFETCH(bool, ok);
    QFETCH(QString, error);

    server->push(script);
    const Outcome got = outcomeOf(http->get<Json>(QStringLiteral("/v1/user")));
    QCOMPARE(got.ok, ok);
    QCOMPARE(got.error, error);
    QCOMPARE(server->requests.size(), requests);
    // One retry line for each request after the first.
    QCOMPARE(retryLines().size(), requests - 1);
    // None of these statuses touches the token.
    QCOMPARE(GlobalData::appData().token, std::optional(kToken));
}

void TestAppHttp::refusedConnection() {
    // Points the client at a port with no listener, and re-emplaces it after the change.
    config->setValue(QStringLiteral("api/base"),
                     QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    http.emplace(kQuick);

    const Outcome got = outcomeOf(http->get<UserData>(QStringLiteral("/v1/user")));
    QVERIFY(!got.ok);
    QCOMPARE(got.error, QString());
    const QStringList lines = retryLines();
    // Each line names the refused connection and reports the unscaled waits of 1000, 2000 and 3000
    // ms.
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(
            lines[i].startsWith(QStringLiteral("[/v1/user] An error occurred during request, trying again "
                                               "(attempt: %1/3, wait %2 ms, error: Connection refused")
                                    .arg(i + 1)
                                    .arg((i + 1) * 1000)),
            qPrintable(lines[i]));
}

// A real 401 fails the call with its msg, clears the token, is not retried, and starts one guest
// sign-in that runs in the background.
void TestAppHttp::unauthorized() {
    http->setGuestSignIn([this] { return fakeGuestSignIn(&guestSignIns, 0, false); });
    server->push(ScriptedResponse::json(401, R"({"code":401,"msg":"Please sign in again"})"));
    server->push(ScriptedResponse::json(200, R"({"code":0})"));

    const Outcome got = outcomeOf(http->get<Json>(QStringLiteral("/v1/user")));
    QVERIFY(!got.ok);
    QCOMPARE(got.error, QStringLiteral("Please sign in again"));
    QCOMPARE(GlobalData::appData().token, std::nullopt);
    QCOMPARE(server->requests.size(), 1); // 401 is not retried
    QTRY_COMPARE(guestSignIns, 1);
    // Waits for the background sign-in to finish before the next request.
    QTRY_VERIFY(!http->guestSignInRunning());

    // Until a new token is stored, requests go without the header.
    QVERIFY(outcomeOf(http->get<Json>(QStringLiteral("/v1/message"))).ok);
    QVERIFY(!server->requests.last().hasHeader("Authorization"));
    // A successful request starts no further sign-in.
    QCOMPARE(guestSignIns, 1);
}

void TestAppHttp::concurrentUnauthorizedStartOneSignIn() {
    // The sign-in stays in flight for a while, like a real request would; a 401 meanwhile starts nothing.
    http->setGuestSignIn([this] { return fakeGuestSignIn(&guestSignIns, 300, true); });
    // Both requests get 401, and the fake sign-in stays out for 300 ms and then fails.
    server->setFallback(ScriptedResponse::json(401, R"({"msg":"expired"})"));

    // Both calls are created before either is awaited, so the second 401 arrives while the sign-in
    // from the first is still running.
    auto first = http->get<Json>(QStringLiteral("/v1/user"));
    auto second = http->post<Json>(QStringLiteral("/v1/message"));
    QCOMPARE(outcomeOf(std::move(first)).error, QStringLiteral("expired"));
    QCOMPARE(outcomeOf(std::move(second)).error, QStringLiteral("expired"));
    QCOMPARE(server->requests.size(), 2);
    // Still running right after both results, because of its 300 ms wait.
    QVERIFY(http->guestSignInRunning());
    QTRY_VERIFY(!http->guestSignInRunning());
    QCOMPARE(guestSignIns, 1);
    // The failed sign-in is logged with its error text.
    QVERIFY(logs->anyContains(QStringLiteral("guest sign-in after HTTP 401 failed: guest refused")));
}

void TestAppHttp::unauthorizedEnvelopeIsOrdinary() {
    http->setGuestSignIn([this] { return fakeGuestSignIn(&guestSignIns, 0, false); });
    // HTTP 200 with code 401 in the body: an ordinary failure, with no token cleared and no
    // sign-in.
    server->push(ScriptedResponse::json(200, R"({"code":401,"msg":"token invalid"})"));
    const Outcome got = outcomeOf(http->get<Json>(QStringLiteral("/v1/user")));
    QCOMPARE(got.error, QStringLiteral("token invalid"));
    QCOMPARE(GlobalData::appData().token, std::optional(kToken));
    QCoreApplication::processEvents();
    QCOMPARE(guestSignIns, 0);
}

// A 401 to a request sent with a token that a sign-in has replaced since leaves the new token alone.
void TestAppHttp::lateUnauthorizedKeepsNewerToken() {
    http->setGuestSignIn([this] { return fakeGuestSignIn(&guestSignIns, 0, false); });
    server->push(ScriptedResponse::json(401, R"({"msg":"expired"})"));
    auto task = http->get<Json>(QStringLiteral("/v1/user"));
    // Replaced after the request was created but before its 401 was handled.
    GlobalData::appData().token = QStringLiteral("fresh"); // stored while the old request was out
    QCOMPARE(outcomeOf(std::move(task)).error, QStringLiteral("expired"));
    QCOMPARE(GlobalData::appData().token, std::optional<QString>(QStringLiteral("fresh")));
    QCoreApplication::processEvents();
    QCOMPARE(guestSignIns, 0);
}

// Rows give a body, whether it is decoded as WebTokenData or as untyped Json, and the expected
// result. A code that is a string or a fraction, or a msg that is a number, fails as a conversion,
// not as an envelope failure.
void TestAppHttp::envelope_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("typed");     // WebTokenData, else untyped
    QTest::addColumn<QString>("result"); // "ok:<payload as JSON>", "fail:<text>" or "conversion"

    const QByteArray token = R"({"token":"t","recharge":"https://shop/?a=1","help":"https://help/"})";
    QTest::newRow("code 0 with data, model") << QByteArray(R"({"code":0,"msg":"","data":)" + token + "}")
                                             << true << "ok:" + QString::fromUtf8(token);
    QTest::newRow("code 0 with data, untyped")
        << QByteArray(R"({"code":0,"data":{"checkToken":"c","url":"u"}})") << false
        << R"(ok:{"checkToken":"c","url":"u"})";
    // With code 0 and no data, an untyped call yields null, while a typed one fails to convert.
    QTest::newRow("code 0 without data, untyped")
        << QByteArray(R"({"code":0,"msg":"ok"})") << false << "ok:null";
    QTest::newRow("code 0, data null, untyped")
        << QByteArray(R"({"code":0,"data":null})") << false << "ok:null";
    QTest::newRow("code 0 without data, model") << QByteArray(R"({"code":0})") << true << "conversion";
    QTest::newRow("code 0, data a list, model")
        << QByteArray(R"({"code":0,"data":[1]})") << true << "conversion";
    // A missing or null code fails with msg; a missing or null msg gives an empty text.
    QTest::newRow("no code") << QByteArray(R"({"msg":"Maintenance","data":{}})") << false
                             << "fail:Maintenance";
    QTest::newRow("code null") << QByteArray(R"({"code":null,"msg":"m"})") << true << "fail:m";
    QTest::newRow("code 1 without msg") << QByteArray(R"({"code":1,"data":{}})") << true << "fail:";
    QTest::newRow("code 1, msg null") << QByteArray(R"({"code":1,"msg":null})") << false << "fail:";
    QTest::newRow("body a list") << QByteArray(R"([{"code":0}])") << false << "conversion";
    QTest::newRow("body a number") << QByteArray("0") << true << "conversion";
    QTest::newRow("empty body") << QByteArray() << false << "conversion";
    QTest::newRow("code a text") << QByteArray(R"({"code":"0","data":{}})") << false << "conversion";
    QTest::newRow("code a fraction") << QByteArray(R"({"code":0.0,"data":{}})") << false << "conversion";
    QTest::newRow("msg a number") << QByteArray(R"({"code":2,"msg":5})") << false << "conversion";
}

// A conversion failure has text starting "type '"; the other rows strip their "fail:" or "ok:"
// prefix before comparing.
void TestAppHttp::envelope() {
    QFETCH(QByteArray, body);
    QFETCH(bool, typed);
    QFETCH(QString, result);

    server->push(ScriptedResponse::json(200, body));
    const auto path = QStringLiteral("/web/user/token");
    const Outcome got = typed ? outcomeOf(http->post<WebTokenData>(path)) : outcomeOf(http->post<Json>(path));
    if (result == QLatin1String("conversion")) {
        QVERIFY(!got.ok);
        QVERIFY2(got.error.startsWith(QStringLiteral("type '")), qPrintable(got.error));
    } else if (result.startsWith(QLatin1String("fail:"))) {
        QVERIFY(!got.ok);
        QCOMPARE(got.error, result.mid(5));
    } else {
        QVERIFY2(got.ok, qPrintable(got.error));
        // Compared as compact dump text, so key order and spacing must match the row exactly.
        QCOMPARE(QString::fromStdString(got.value.dump()), result.mid(3));
    }
    // No envelope outcome is retried.
    QCOMPARE(server->requests.size(), 1);
}

// Builds a main around a QCoreApplication, whose event loop the QCoro tasks, qWait and QTRY checks
// rely on.
QTEST_GUILESS_MAIN(TestAppHttp)
#include "test_app_http.moc"
