// The service's HTTP interface, driven against the real process.
#include "service_harness.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using Fields = QList<QPair<QString, QString>>;

namespace {

// A success, or the refusal a row expects: a non-zero code with that text.
void checkOutcome(const Answer& a, const QString& refusal) {
    // A refusal still comes back as HTTP 200; only the envelope's code and msg tell it apart from
    // a success.
    QCOMPARE(a.status, 200);
    if (refusal.isEmpty()) {
        QCOMPARE(a.code(), 0);
    } else {
        QVERIFY(a.code() != 0);
        QCOMPARE(a.msg(), refusal);
    }
}

} // namespace

// All slots share one service process and one database and run in declaration order. Each slot
// therefore makes its own accounts with uniqueName, so rows left by earlier slots do not change
// its results.
class TestServiceApi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void guestSignIn();
    // QtTest calls each _data slot first to build its rows, then runs the matching test once per
    // row.
    void unauthorized_data();
    void unauthorized();
    void registration_data();
    void registration();
    void emailSignIn_data();
    void emailSignIn();
    void signOut_data();
    void signOut();
    void qrSignIn_data();
    void qrSignIn();
    void freeTimeOncePerDay();
    void kickDevice();
    void lineList();
    void lineConfig_data();
    void lineConfig();
    void malformedBody_data();
    void malformedBody();
    void googleToken_data();
    void googleToken();
    void appleSignIn();
    void shareCode_data();
    void shareCode();
    void forgotPassword();
    void webPages();
    void messagesVersionGeo();
    // Declared last so that it runs after every other slot and reads all the output they produced.
    void logKeepsSecrets();

private:
    // A registered account: its e-mail, password and a session on its own device.
    struct Member {
        QString email, password, token;
        // Both values are taken from the registration answer's data.
        qint64 id = 0, userNumber = 0;
    };
    // Registers a fresh e-mail account on a new device and remembers both its password and its
    // token.
    Member member();
    QString guestToken();
    // A provider's sign-in as the client sends it: the grant as the account, the provider's other token
    // as the password, and the generated address the service ignores.
    Answer providerLogin(const char* type, const QString& account, const QString& password);
    // Empty strings are skipped, because every output contains the empty string and would fail
    // logKeepsSecrets.
    QString remember(const QString& secret) {
        if (!secret.isEmpty())
            m_secrets << secret;
        return secret;
    }

    // Declared before m_service so that it is destroyed after it: the service process is stopped
    // before its directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<ServiceProcess> m_service;
    // Declared after m_service, so it is destroyed before the process it talks to.
    std::unique_ptr<ServiceClient> m_client;
    QStringList m_secrets; // tokens and passwords that must not reach the service's output
};

TestServiceApi::Member TestServiceApi::member() {
    Member m;
    m.email = uniqueName("member-") + QStringLiteral("@example.com");
    m.password = remember(uniqueName("pw-"));
    Answer a = m_client->signIn("regEmail", m.email, m.password, uniqueName("dev-"));
    m.token = remember(ServiceClient::token(a));
    // This assumes the registration succeeded. On a refusal data is null, and get throws.
    m.id = a.data["id"].get<qint64>();
    m.userNumber = a.data["userNumber"].get<qint64>();
    return m;
}

QString TestServiceApi::guestToken() {
    return remember(ServiceClient::token(m_client->guest(uniqueName("guest-"))));
}

// Each call uses a new device uuid, so repeated provider sign-ins never end each other's sessions
// on a shared device.
Answer TestServiceApi::providerLogin(const char* type, const QString& account, const QString& password) {
    return m_client->login({{"loginType", type},
                            {"account", account.toStdString()},
                            {"password", password.toStdString()},
                            {"email", "abcdefghij@VeskVPN"},
                            {"device", ServiceClient::device(uniqueName("dev-"))},
                            {"referrer", "Windows"}});
}

void TestServiceApi::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_service = std::make_unique<ServiceProcess>(m_dir.path());
    // The updates folder and its feed file are made after the settings are written but before
    // start. webPages later expects exactly these 7 bytes back.
    m_service->writeSettings({QStringLiteral("updates/dir=updates")});
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("updates")));
    QFile feed(m_dir.filePath(QStringLiteral("updates/feed.xml")));
    QVERIFY(feed.open(QIODevice::WriteOnly) && feed.write("<feed/>") == 7);
    feed.close();
    // On a failed start, the service's output becomes the failure message.
    QVERIFY2(m_service->start(), m_service->output().constData());
    m_client = std::make_unique<ServiceClient>(m_service->base());
}

void TestServiceApi::guestSignIn() {
    const QString uuid = uniqueName("guest-");
    // The first start of a client sends "Bearer " with nothing behind it.
    Answer first = m_client->guest(uuid);
    QCOMPARE(first.status, 200);
    // keysOf keeps the key order, so this checks the envelope's order as well as its keys.
    QCOMPARE(keysOf(first.body), (QStringList{"code", "msg", "data"}));
    QCOMPARE(first.code(), 0);
    QCOMPARE(keysOf(first.data),
             (QStringList{"token", "id", "eid", "userNumber", "username", "email", "phone", "displayName",
                          "avatar", "havePassword", "role", "level", "vipType", "expireTime", "status",
                          "agentNum", "freeTime", "earn"}));
    QCOMPARE(text(first.data["role"]), QStringLiteral("guest"));
    QCOMPARE(first.data["level"], 0);
    QVERIFY(first.data["earn"].is_number_float());
    const QString token = remember(ServiceClient::token(first));
    // A session token is 64 lowercase hex digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(token).hasMatch());

    Answer user = m_client->get(QStringLiteral("/v1/user"), token);
    QCOMPARE(user.code(), 0);
    QCOMPARE(user.data["id"], first.data["id"]);
    // /v1/user returns the same token it was called with, and the same device.
    QCOMPARE(text(user.data["token"]), token);
    QCOMPARE(user.data["eid"], first.data["eid"]);

    // The same installation finds its guest again, with a new session on the same device.
    Answer again = m_client->guest(uuid);
    QCOMPARE(again.data["id"], first.data["id"]);
    QCOMPARE(again.data["eid"], first.data["eid"]);
    // A second guest sign-in on the same uuid gets a new token and ends the first one, because a
    // device holds one session.
    QVERIFY(ServiceClient::token(again) != token);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), token).status, 401); // a device holds one session

    // Without an installation id a fresh guest is made each time.
    Answer anonymous = m_client->login({{"loginType", "guest"},
                                        {"account", nullptr},
                                        {"device", ServiceClient::device(std::nullopt)},
                                        {"referrer", "Windows"}});
    // With a null account and a null device uuid, nothing ties this sign-in to the earlier guest.
    QCOMPARE(anonymous.code(), 0);
    QVERIFY(anonymous.data["id"] != first.data["id"]);
}

// Each endpoint is tried with three credentials: no header at all, "Bearer " with nothing after
// it, and an unknown token. 14 endpoints × 3 give 42 rows.
void TestServiceApi::unauthorized_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("authorization"); // "none": no header

    const QList<QPair<QString, QString>> endpoints = {
        {"GET", "/v1/user"},
        {"GET", "/v1/user/user_session"},
        {"GET", "/v1/message"},
        {"POST", "/v1/user/get_free_time"},
        {"POST", "/web/user/token"},
        {"POST", "/v1/user/kick_device"},
        {"POST", "/v1/send_email_code"},
        {"POST", "/v1/user/forget_password"},
        {"POST", "/v2/user/enter_share_code"},
        {"POST", "/v1/getLoginQrCode"},
        {"POST", "/v1/checkLoginQrCode"},
        {"POST", "/v1/app/version"},
        {"POST", "/v2/vpn/line/list"},
        {"POST", "/vpn/line/config/v3"},
    };
    for (const auto& [method, path] : endpoints) {
        for (const char* auth : {"none", "", "0123456789abcdef"}) {
            // Row names look like "GET /v1/user [none]"; the empty credential shows as "[]".
            QTest::addRow("%s %s [%s]", qPrintable(method), qPrintable(path), auth)
                << method << path << QString::fromLatin1(auth);
        }
    }
}

void TestServiceApi::unauthorized() {
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(QString, authorization);
    // The word "none" means no header, while "" means a header with an empty token.
    const std::optional<QString> token =
        authorization == QLatin1String("none") ? std::nullopt : std::optional<QString>(authorization);
    // A POST sends an empty object, so only the credential can be what is refused.
    Answer a = method == QLatin1String("GET") ? m_client->get(path, token)
                                              : m_client->post(path, ordered_json::object(), token);
    QCOMPARE(a.status, 401);
    QCOMPARE(keysOf(a.body), (QStringList{"code", "msg", "data"}));
    QVERIFY(a.code() != 0);
    QVERIFY(!a.msg().isEmpty());
}

// The "taken" address is registered while the rows are built, so it already exists when those rows
// run.
void TestServiceApi::registration_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusal"); // empty: the account is made

    const QString taken = uniqueName("taken-") + QStringLiteral("@example.com");
    QVERIFY(m_client->signIn("regEmail", taken, QStringLiteral("long enough"), uniqueName("dev-")).code() ==
            0);
    QTest::newRow("new address") << uniqueName("new-") + QStringLiteral("@example.com") << "12345678"
                                 << "";
    QTest::newRow("address taken") << taken << "another password"
                                   << "This email is already registered";
    // The upper-case form of the taken address is refused too, so addresses match without regard
    // to case.
    QTest::newRow("taken, other case") << taken.toUpper() << "another password"
                                       << "This email is already registered";
    // Seven characters is one below the minimum of 8 that the "new address" row meets exactly.
    QTest::newRow("password of 7") << uniqueName("short-") + QStringLiteral("@example.com") << "1234567"
                                   << "Password must be at least 8 characters";
    QTest::newRow("not an address") << "nobody"
                                    << "12345678"
                                    << "Please enter a valid email address";
}

void TestServiceApi::registration() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, refusal);
    // Taken before the request, this bounds the expiry from below, and the clock read afterwards
    // bounds it from above.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    Answer a = m_client->signIn("regEmail", email, password, uniqueName("dev-"));
    checkOutcome(a, refusal);
    // Stops after a failed comparison or after a refusal row; only accepted rows check the
    // account.
    if (QTest::currentTestFailed() || !refusal.isEmpty())
        return;
    remember(ServiceClient::token(a));
    QCOMPARE(text(a.data["role"]), QStringLiteral("user"));
    QCOMPARE(text(a.data["email"]), email);
    QCOMPARE(a.data["havePassword"], true);
    // A new e-mail account is a member for three days, so it can connect at once.
    QCOMPARE(a.data["level"], 1);
    const qint64 expiry = a.data["expireTime"].get<qint64>();
    // Three days is 3 × 86400000 = 259200000 ms. The expiry must fall between before and after the
    // request plus that amount.
    QVERIFY(expiry >= before + 3 * 86400000LL &&
            expiry <= QDateTime::currentMSecsSinceEpoch() + 3 * 86400000LL);
}

void TestServiceApi::emailSignIn_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    const Member m = member();
    QTest::newRow("right password") << m.email << m.password << true;
    // Surrounding blanks and capitals are accepted; the returned address is checked below in
    // trimmed lowercase form.
    QTest::newRow("address with blanks and capitals") << " " + m.email.toUpper() + " " << m.password << true;
    QTest::newRow("wrong password") << m.email << m.password + "x" << false;
    QTest::newRow("empty password") << m.email << "" << false;
    QTest::newRow("unknown address") << uniqueName("nobody-") + "@example.com" << m.password << false;
}

void TestServiceApi::emailSignIn() {
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    Answer a = m_client->signIn("email", email, password, uniqueName("dev-"));
    QCOMPARE(a.status, 200);
    if (!accepted) {
        QVERIFY(a.code() != 0);
        QCOMPARE(a.msg(), QStringLiteral("Incorrect email or password"));
        // A refused sign-in carries null data.
        QVERIFY(a.data.is_null());
        return;
    }
    QCOMPARE(a.code(), 0);
    QCOMPARE(text(a.data["email"]), email.trimmed().toLower());
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), remember(ServiceClient::token(a))).code(), 0);
}

void TestServiceApi::signOut_data() {
    QTest::addColumn<QString>("loginType");
    QTest::newRow("sign-out") << "logout";
    QTest::newRow("account deletion") << "delete";
}

// A guest is made on one uuid, a member is registered on another device, and the member then signs
// in on the guest's uuid. The body names that uuid, so the service can return the installation to
// its guest.
void TestServiceApi::signOut() {
    QFETCH(QString, loginType);
    const QString uuid = uniqueName("dev-");
    const qint64 guestId = m_client->guest(uuid).data["id"].get<qint64>();
    const Member m = member();
    const QString token =
        remember(ServiceClient::token(m_client->signIn("email", m.email, m.password, uuid)));
    const ordered_json body = {{"loginType", loginType.toStdString()},
                               {"account", uuid.toStdString()},
                               {"device", ServiceClient::device(uuid)},
                               {"referrer", "Windows"}};
    // Deletion without a token is refused with a sign-in prompt before anything changes.
    if (loginType == QLatin1String("delete"))
        QCOMPARE(m_client->login(body, QString()).msg(), QStringLiteral("Please sign in first"));

    // Either way the installation goes on as its guest.
    Answer a = m_client->login(body, token);
    QCOMPARE(a.code(), 0);
    QCOMPARE(text(a.data["role"]), QStringLiteral("guest"));
    QCOMPARE(a.data["id"], guestId);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), remember(ServiceClient::token(a))).status, 200);
    // The token that asked to sign out or delete no longer works.
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), token).status, 401);
    // The member's registration session on its other device survives a sign-out but ends with the
    // account's deletion.
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), m.token).status,
             loginType == QLatin1String("delete") ? 401 : 200);

    Answer again = m_client->signIn("email", m.email, m.password, uniqueName("dev-"));
    // After deletion the old password no longer signs in; after a sign-out it does.
    QCOMPARE(again.code() == 0, loginType == QLatin1String("logout"));
    remember(ServiceClient::token(again)); // empty when refused
}

void TestServiceApi::qrSignIn_data() {
    QTest::addColumn<bool>("asAccount"); // confirmed for an e-mail account (JSON), else a fresh user (form)
    QTest::newRow("e-mail account, JSON confirmation") << true;
    QTest::newRow("fresh user, page form") << false;
}

// A desktop guest asks for a code, another party confirms it, and the desktop then signs in with
// the check token as its account.
void TestServiceApi::qrSignIn() {
    QFETCH(bool, asAccount);
    const QString desktop = guestToken();
    Answer code = m_client->post(QStringLiteral("/v1/getLoginQrCode"), ordered_json::object(), desktop);
    QCOMPARE(code.code(), 0);
    QCOMPARE(keysOf(code.data), (QStringList{"checkToken", "url"}));
    const QString checkToken = remember(text(code.data["checkToken"]));
    // The confirmation URL is on the service's own base and carries the check token as its query.
    QCOMPARE(text(code.data["url"]), m_service->base() + "/qr/confirm?checkToken=" + checkToken);

    const auto check = [&] {
        return m_client->post(QStringLiteral("/v1/checkLoginQrCode"),
                              {{"checkToken", checkToken.toStdString()}}, desktop);
    };
    // Before confirmation the code is neither expired nor tied to a user, which shows as userId 0.
    QCOMPARE(check().data, (ordered_json{{"isExpired", false}, {"userId", 0}}));

    Answer confirmPage = m_client->get(QStringLiteral("/qr/confirm?checkToken=") + checkToken);
    QCOMPARE(confirmPage.status, 200);
    QVERIFY(confirmPage.raw.contains("<form"));

    qint64 expectedUser = 0;
    if (asAccount) {
        const Member m = member();
        Answer wrong =
            m_client->post(QStringLiteral("/qr/confirm"), {{"checkToken", checkToken.toStdString()},
                                                           {"email", m.email.toStdString()},
                                                           {"password", "not the password"}});
        // A wrong password is refused with the same message an e-mail sign-in gives.
        QCOMPARE(wrong.msg(), QStringLiteral("Incorrect email or password"));
        Answer confirmed =
            m_client->post(QStringLiteral("/qr/confirm"), {{"checkToken", checkToken.toStdString()},
                                                           {"email", m.email.toStdString()},
                                                           {"password", m.password.toStdString()}});
        QCOMPARE(confirmed.code(), 0);
        expectedUser = m.id;
    } else {
        // The page form with action "fresh" confirms for a new user, whose id can only be seen
        // through the check.
        Answer confirmed = m_client->postForm(QStringLiteral("/qr/confirm"),
                                              Fields{{"checkToken", checkToken}, {"action", "fresh"}});
        QCOMPARE(confirmed.status, 200);
        expectedUser = check().data["userId"].get<qint64>();
        QVERIFY(expectedUser != 0);
    }
    // After confirmation the check reports that user while the code is still unexpired.
    QCOMPARE(check().data, (ordered_json{{"isExpired", false}, {"userId", expectedUser}}));

    // Each attempt uses a new device, so the second attempt differs from the first only in using
    // the code again.
    const auto qrLogin = [&] {
        return m_client->login({{"loginType", "qrcode"},
                                {"account", checkToken.toStdString()},
                                {"device", ServiceClient::device(uniqueName("dev-"))},
                                {"referrer", "Windows"}},
                               desktop);
    };
    Answer signedIn = qrLogin();
    QCOMPARE(signedIn.code(), 0);
    QCOMPARE(signedIn.data["id"], expectedUser);
    QCOMPARE(text(signedIn.data["role"]), QStringLiteral("user"));
    remember(ServiceClient::token(signedIn));
    // A code signs in once.
    QVERIFY(qrLogin().code() != 0);
    // Once used, the code reports itself as expired.
    QCOMPARE(check().data["isExpired"], true);
}

void TestServiceApi::freeTimeOncePerDay() {
    const QString token = guestToken();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const auto freeTime = [&](const QString& t) {
        return m_client->post(QStringLiteral("/v1/user/get_free_time"), ordered_json::object(), t);
    };
    Answer first = freeTime(token);
    QCOMPARE(first.code(), 0);
    // Comparing the dump checks the exact keys, their order and the integer types; 86400000 ms is
    // one day.
    QCOMPARE(first.data.dump(), std::string(R"({"quantity":1,"time":86400000})"));
    Answer user = m_client->get(QStringLiteral("/v1/user"), token);
    // A guest at level 0 becomes level 1, with an expiry at least one day after the moment before
    // the claim.
    QCOMPARE(user.data["level"], 1);
    QVERIFY(user.data["expireTime"].get<qint64>() >= before + 86400000LL);

    // A second claim on the same day grants nothing and leaves the expiry unchanged.
    QCOMPARE(freeTime(token).data.dump(), std::string(R"({"quantity":0,"time":0})"));
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), token).data["expireTime"], user.data["expireTime"]);
    // The grant is per user: someone else still gets today's.
    QCOMPARE(freeTime(guestToken()).data["quantity"], 1);
}

void TestServiceApi::kickDevice() {
    const Member m = member();
    Answer onA = m_client->signIn("email", m.email, m.password, uniqueName("dev-a-"));
    Answer onB = m_client->signIn("email", m.email, m.password, uniqueName("dev-b-"));
    const QString tokenA = remember(ServiceClient::token(onA)), tokenB = remember(ServiceClient::token(onB));
    const qint64 eidB = onB.data["eid"].get<qint64>();

    Answer sessions = m_client->get(QStringLiteral("/v1/user/user_session"), tokenA);
    QCOMPARE(sessions.code(), 0);
    // The session list reports a limit of 5 clients.
    QCOMPARE(sessions.data["maxClient"], 5);
    QCOMPARE(sessions.data["list"].size(), 3u); // registration's device, A and B
    ordered_json& item = sessions.data["list"][0];
    QCOMPARE(keysOf(item), (QStringList{"userId", "token", "createTime", "ttl", "invalid", "role", "level",
                                        "expireTime", "device"}));
    QCOMPARE(keysOf(item["device"]),
             (QStringList{"eid", "appVersionName", "appVersionCode", "osType", "osVersion", "osName",
                          "deviceName", "model", "brand", "language", "uuid", "simCode", "deviceCountry"}));
    // The list shows tokens that never equal the live tokens of A or B.
    for (auto& session : sessions.data["list"])
        QVERIFY(text(session["token"]) != tokenA && text(session["token"]) != tokenB);

    // Someone else cannot end this user's device.
    Answer stranger = m_client->post(QStringLiteral("/v1/user/kick_device"), {{"eid", eidB}}, guestToken());
    // Another user's eid is answered as if that device did not exist, and B's session stays live.
    QCOMPARE(stranger.msg(), QStringLiteral("Device not found"));
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), tokenB).status, 200);

    QCOMPARE(m_client->post(QStringLiteral("/v1/user/kick_device"), {{"eid", eidB}}, tokenA).code(), 0);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), tokenB).status, 401);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), tokenA).status, 200);
    // Only B's session is gone; the registration device and A remain.
    QCOMPARE(m_client->get(QStringLiteral("/v1/user/user_session"), tokenA).data["list"].size(), 2u);
    // A null eid gets the same "not found" answer.
    QCOMPARE(m_client->post(QStringLiteral("/v1/user/kick_device"), {{"eid", nullptr}}, tokenA).msg(),
             QStringLiteral("Device not found"));
}

void TestServiceApi::lineList() {
    Answer a = m_client->post(QStringLiteral("/v2/vpn/line/list"), ordered_json::object(), guestToken());
    QCOMPARE(a.code(), 0);
    ordered_json& list = a.data["list"];
    QVERIFY(list.size() >= 10);
    QSet<QString> areas;
    QSet<qint64> levels, types;
    for (auto& line : list) {
        // The exact keys and order of every line.
        QCOMPARE(keysOf(line), (QStringList{"id", "name", "connAddress", "connPort", "area", "desc", "level",
                                            "pingValue", "type"}));
        QCOMPARE(text(line["connAddress"]), QStringLiteral("127.0.0.1"));
        // Every line points at loopback and at the exitPort from the settings.
        QCOMPARE(line["connPort"], HarnessSecrets::exitPort);
        areas << text(line["area"]);
        levels << line["level"].get<qint64>();
        types << line["type"].get<qint64>();
    }
    QVERIFY(areas.contains(QStringLiteral("auto")) && areas.size() >= 5);
    // The levels are exactly 0 to 3, and the types include 0, 1 and 3.
    QCOMPARE(levels, (QSet<qint64>{0, 1, 2, 3}));
    QVERIFY(types.contains(0) && types.contains(1) && types.contains(3));
}

void TestServiceApi::lineConfig_data() {
    QTest::addColumn<bool>("asMember"); // a registered member (level 1), else a new guest (level 0)
    QTest::addColumn<qint64>("lineId");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("guest, free line") << false << qint64(1) << "";
    QTest::newRow("guest, member line") << false << qint64(4) << "Please upgrade your membership";
    QTest::newRow("member, member line") << true << qint64(4) << "";
    QTest::newRow("member, level-2 line") << true << qint64(5) << "";
    QTest::newRow("member, level-3 line") << true << qint64(7) << "Please upgrade your membership";
    QTest::newRow("unknown line") << true << qint64(999) << "Line not found";
}

void TestServiceApi::lineConfig() {
    QFETCH(bool, asMember);
    QFETCH(qint64, lineId);
    QFETCH(QString, refusal);
    // Each row makes a fresh account, so levels raised in earlier slots, by free time or
    // /recharge, do not reach this row.
    const QString token = asMember ? member().token : guestToken();
    Answer a = m_client->post(QStringLiteral("/vpn/line/config/v3"),
                              {{"id", lineId}, {"level", 0}, {"appType", "pc"}, {"type", 0}}, token);
    checkOutcome(a, refusal);
    if (QTest::currentTestFailed() || !refusal.isEmpty())
        return;
    QCOMPARE(keysOf(a.data), QStringList{"configData"});
    // configData is base64 of AES-128-CBC output made with the test's key and iv.
    const QByteArray plain = aesDecrypt(QByteArray::fromStdString(a.data["configData"].get<std::string>()),
                                        HarnessSecrets::aesKey, HarnessSecrets::aesIv);
    QVERIFY(!plain.isEmpty());
    // Both places the client fills in: the bare port number and a text.
    QCOMPARE(plain.count("VESK_LOCAL_LISTEN_PORT"), 2);
    QVERIFY(plain.contains("\"listen_port\": VESK_LOCAL_LISTEN_PORT"));
    // One placeholder stands where a bare number belongs, so the text is not valid JSON until it
    // is substituted.
    QVERIFY(ordered_json::parse(plain.toStdString(), nullptr, false).is_discarded());

    // Replacing both placeholders with 20080 yields valid JSON. The inbound tag "mixed-in-20080"
    // shows the second, text placeholder.
    ordered_json config = ordered_json::parse(
        QByteArray(plain).replace("VESK_LOCAL_LISTEN_PORT", "20080").toStdString(), nullptr, false);
    QVERIFY(config.is_object());
    QCOMPARE(config["inbounds"][0]["listen_port"], 20080);
    QCOMPARE(text(config["inbounds"][0]["tag"]), QStringLiteral("mixed-in-20080"));
    QCOMPARE(text(config["outbounds"][0]["tag"]), QStringLiteral("select"));
    QCOMPARE(config["outbounds"][0]["server_port"], HarnessSecrets::exitPort);
    QCOMPARE(text(config["route"]["final"]), QStringLiteral("select"));
    QCOMPARE(config["experimental"]["cache_file"]["enabled"], true);
    QCOMPARE(text(config["experimental"]["clash_api"]["external_controller"]),
             QStringLiteral("127.0.0.1:9090"));
}

// Each row is broken in a different way: bad syntax, the wrong top-level type, a member of the
// wrong type, a missing member, a fraction where an integer is needed, 2^64 − 1 which does not fit
// a signed 64-bit integer, a null and bytes that are not UTF-8.
void TestServiceApi::malformedBody_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("login: not JSON") << "/v1/user/login" << QByteArray("{\"loginType\": ");
    QTest::newRow("login: an array") << "/v1/user/login" << QByteArray("[1, 2]");
    QTest::newRow("login: a text") << "/v1/user/login" << QByteArray("\"guest\"");
    QTest::newRow("login: type a number") << "/v1/user/login" << QByteArray(R"({"loginType": 5})");
    QTest::newRow("login: no type") << "/v1/user/login" << QByteArray(R"({"account": "x"})");
    QTest::newRow("login: device a text")
        << "/v1/user/login" << QByteArray(R"({"loginType": "guest", "device": "pc"})");
    QTest::newRow("login: device field a number")
        << "/v1/user/login" << QByteArray(R"({"loginType": "guest", "device": {"model": 3}})");
    QTest::newRow("kick: eid a text") << "/v1/user/kick_device" << QByteArray(R"({"eid": "abc"})");
    QTest::newRow("config: id a text") << "/vpn/line/config/v3" << QByteArray(R"({"id": "1"})");
    QTest::newRow("config: id a fraction") << "/vpn/line/config/v3" << QByteArray(R"({"id": 1.5})");
    QTest::newRow("share: huge number")
        << "/v2/user/enter_share_code" << QByteArray(R"({"userNumber": 18446744073709551615})");
    QTest::newRow("code: email null") << "/v1/send_email_code" << QByteArray(R"({"email": null})");
    QTest::newRow("check: token an object") << "/v1/checkLoginQrCode" << QByteArray(R"({"checkToken": {}})");
    QTest::newRow("version: build a text") << "/v1/app/version" << QByteArray(R"({"appBuild": "100"})");
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    QTest::newRow("invalid UTF-8") << "/v1/user/login" << QByteArray("{\"loginType\": \"\xff\xfe\"}");
}

void TestServiceApi::malformedBody() {
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    // A valid guest token makes the body the only thing wrong with the request.
    Answer a = m_client->postRaw(path, body, "application/json", guestToken());
    QCOMPARE(a.status, 400);
    QCOMPARE(keysOf(a.body), (QStringList{"code", "msg", "data"}));
    QVERIFY(a.code() != 0);
    QVERIFY(!a.msg().isEmpty());
    // /v1/geoIp needs no token; a 200 shows the process survived the bad body.
    QCOMPARE(m_client->get(QStringLiteral("/v1/geoIp")).status, 200); // still serving
}

void TestServiceApi::googleToken_data() {
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<QString>("clientSecret");
    QTest::addColumn<QString>("redirectUri");
    QTest::addColumn<QString>("grantType");
    QTest::addColumn<bool>("codeUsedBefore");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error"); // empty: tokens are issued

    // Only the first 35-character secret and this client id are accepted; the rows vary one value
    // each.
    const QString id = HarnessSecrets::googleClientId, secret = HarnessSecrets::googleClientSecret;
    const QString callback = m_service->base() + QStringLiteral("/loginCallback");
    const QString code = "authorization_code";
    QTest::newRow("right credentials") << id << secret << callback << code << false << 200 << "";
    // Replaces only the secret's last character, so its length stays the same.
    QTest::newRow("wrong client secret")
        << id << secret.left(34) + "?" << callback << code << false << 401 << "invalid_client";
    QTest::newRow("no client secret") << id << "" << callback << code << false << 401 << "invalid_client";
    QTest::newRow("wrong client id") << id + "x" << secret << callback << code << false << 401
                                     << "invalid_client";
    QTest::newRow("other redirect") << id << secret << callback + "x" << code << false << 400
                                    << "invalid_grant";
    // The code is exchanged once successfully before this row's exchange, so the row sends a spent
    // code.
    QTest::newRow("code used before") << id << secret << callback << code << true << 400 << "invalid_grant";
    QTest::newRow("other grant type")
        << id << secret << callback << "password" << false << 400 << "unsupported_grant_type";
}

void TestServiceApi::googleToken() {
    QFETCH(QString, clientId);
    QFETCH(QString, clientSecret);
    QFETCH(QString, redirectUri);
    QFETCH(QString, grantType);
    QFETCH(bool, codeUsedBefore);
    QFETCH(int, status);
    QFETCH(QString, error);
    const QString callback = m_service->base() + QStringLiteral("/loginCallback");
    const QString email = uniqueName("g-") + QStringLiteral("@example.com");

    // The authorization page, as the client's web view opens it.
    const QString query = QStringLiteral("?response_type=code&client_id=%1&redirect_uri=%2&scope=email")
                              .arg(QString::fromLatin1(HarnessSecrets::googleClientId),
                                   QString::fromLatin1(QUrl::toPercentEncoding(callback)));
    // Both authorize paths answer with the page.
    QCOMPARE(m_client->get(QStringLiteral("/oauth/google/authorize") + query).status, 200);
    QCOMPARE(m_client->get(QStringLiteral("/o/oauth2/v2/auth") + query).status, 200);
    Answer approved = m_client->postForm(QStringLiteral("/oauth/google/authorize"),
                                         Fields{{"client_id", HarnessSecrets::googleClientId},
                                                {"redirect_uri", callback},
                                                {"response_type", "code"},
                                                {"state", "s&t=1"},
                                                {"email", email},
                                                {"action", "allow"}});
    QCOMPARE(approved.status, 302);
    const QUrl location(QString::fromUtf8(approved.location));
    QVERIFY2(location.toString().startsWith(callback + "?code="), approved.location.constData());
    const QUrlQuery params(location);
    QCOMPARE(params.queryItemValue("state", QUrl::FullyDecoded), QStringLiteral("s&t=1"));
    const QString code = remember(params.queryItemValue("code", QUrl::FullyDecoded));

    const Fields exchange{{"client_id", clientId},
                          {"redirect_uri", redirectUri},
                          {"grant_type", grantType},
                          {"code", code},
                          {"client_secret", clientSecret}};
    if (codeUsedBefore) {
        Fields right = exchange;
        // Index 4 is client_secret. This first exchange uses the right secret on the other token
        // path, /oauth2/v4/token, which spends the code.
        right[4].second = HarnessSecrets::googleClientSecret;
        QCOMPARE(m_client->postForm(QStringLiteral("/oauth2/v4/token"), right).status, 200);
    }
    Answer tokens = m_client->postForm(QStringLiteral("/oauth/google/token"), exchange);
    QCOMPARE(tokens.status, status);
    if (!error.isEmpty()) {
        QCOMPARE(text(tokens.body["error"]), error);
        return;
    }
    QCOMPARE(keysOf(tokens.body), (QStringList{"access_token", "id_token", "expires_in", "token_type"}));
    const QString idToken = remember(text(tokens.body["id_token"]));
    const QString accessToken = remember(text(tokens.body["access_token"]));

    const auto googleLogin = [&](const QString& account) {
        return providerLogin("google", account, accessToken);
    };
    // The authorization code is refused as an account, and only the ID token signs in.
    QVERIFY(googleLogin(code).code() != 0); // an authorization code is no identity token
    Answer signedIn = googleLogin(idToken);
    QCOMPARE(signedIn.code(), 0);
    QCOMPARE(text(signedIn.data["email"]), email);
    QCOMPARE(text(signedIn.data["role"]), QStringLiteral("user"));
    remember(ServiceClient::token(signedIn));
    // The same ID token signs in only once.
    QVERIFY(googleLogin(idToken).code() != 0);
}

void TestServiceApi::appleSignIn() {
    const QString callback = m_service->base() + QStringLiteral("/loginCallback");
    const QString email = uniqueName("a-") + QStringLiteral("@example.com");
    // With response_mode=fragment, the code, ID token and state come back after '#'.
    Answer authorized = m_client->get(
        QStringLiteral(
            "/oauth/apple/authorize?response_type=code%20id_token&client_id=local.service&redirect_uri=") +
        QString::fromLatin1(QUrl::toPercentEncoding(callback)) +
        QStringLiteral("&state=f00d&response_mode=fragment&login_hint=") +
        QString::fromLatin1(QUrl::toPercentEncoding(email)));
    QCOMPARE(authorized.status, 302);
    const QString location = QString::fromUtf8(authorized.location);
    QVERIFY2(location.startsWith(callback + "#code="), qPrintable(location));
    // The fragment is parsed as a query string.
    const QUrlQuery fragment(location.section(QLatin1Char('#'), 1));
    QCOMPARE(fragment.queryItemValue("state"), QStringLiteral("f00d"));
    const QString code = remember(fragment.queryItemValue("code"));
    const QString idToken = remember(fragment.queryItemValue("id_token"));
    QVERIFY(!code.isEmpty() && !idToken.isEmpty());

    const auto appleLogin = [&](const QString& account) { return providerLogin("mac", account, idToken); };
    // A made-up code is refused with a fixed message.
    QCOMPARE(appleLogin(QStringLiteral("0123456789abcdef")).msg(),
             QStringLiteral("Apple sign-in failed, please try again"));
    Answer signedIn = appleLogin(code);
    QCOMPARE(signedIn.code(), 0);
    QCOMPARE(text(signedIn.data["email"]), email);
    remember(ServiceClient::token(signedIn));
    // The code signs in only once.
    QVERIFY(appleLogin(code).code() != 0);
}

void TestServiceApi::shareCode_data() {
    QTest::addColumn<QString>("whose"); // "referrer", "own", "unknown"
    QTest::addColumn<bool>("enteredBefore");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("a friend's code") << "referrer" << false << "";
    QTest::newRow("a second code") << "referrer" << true << "You have already entered an invitation code";
    QTest::newRow("own code") << "own" << false << "Invalid invitation code";
    QTest::newRow("unknown code") << "unknown" << false << "Invalid invitation code";
}

void TestServiceApi::shareCode() {
    QFETCH(QString, whose);
    QFETCH(bool, enteredBefore);
    QFETCH(QString, refusal);
    // A fresh referrer and friend for each row keep the referral count at 0 before this row.
    const Member referrer = member();
    const Member friendOf = member();
    const auto enter = [&](qint64 number) {
        return m_client->post(QStringLiteral("/v2/user/enter_share_code"), {{"userNumber", number}},
                              friendOf.token);
    };
    if (enteredBefore)
        QCOMPARE(enter(member().userNumber).code(), 0);
    const qint64 number = whose == QLatin1String("own")       ? friendOf.userNumber
                          : whose == QLatin1String("unknown") ? 0
                                                              : referrer.userNumber;
    Answer a = enter(number);
    // agentNum counts the codes accepted for the referrer: 1 after a success and 0 after any
    // refusal.
    const qint64 referrals =
        m_client->get(QStringLiteral("/v1/user"), referrer.token).data["agentNum"].get<qint64>();
    if (!refusal.isEmpty()) {
        QCOMPARE(a.msg(), refusal);
        QVERIFY(a.code() != 0);
        QCOMPARE(referrals, 0);
        return;
    }
    QCOMPARE(a.code(), 0);
    QCOMPARE(referrals, 1);
}

void TestServiceApi::forgotPassword() {
    const Member m = member();
    const QString desktop = guestToken();
    QCOMPARE(
        m_client->post(QStringLiteral("/v1/send_email_code"), {{"email", m.email.toStdString()}}, desktop)
            .code(),
        0);
    // The service prints the code to its output, and the test takes it from the last line with
    // this prefix.
    const QString line =
        m_service->waitForLine(QStringLiteral("email code for ") + m.email + QStringLiteral(": "));
    // Keeps the text after ": ", so a line ending in ": 123456" gives "123456".
    const QString code = line.section(QStringLiteral(": "), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{6}$")).match(code).hasMatch(), qPrintable(line));

    const QString newPassword = remember(uniqueName("new-pw-"));
    const auto reset = [&](const QString& withCode, const QString& password) {
        return m_client->post(QStringLiteral("/v1/user/forget_password"),
                              {{"email", m.email.toStdString()},
                               {"password", password.toStdString()},
                               {"code", withCode.toStdString()}},
                              desktop);
    };
    // Picks a six-digit code that cannot equal the real one.
    const QString wrongCode =
        code == QLatin1String("000000") ? QStringLiteral("000001") : QStringLiteral("000000");
    QCOMPARE(reset(wrongCode, newPassword).msg(), QStringLiteral("Invalid verification code"));
    // A short password is refused without spending the code, since the next reset with the same
    // code succeeds.
    QCOMPARE(reset(code, QStringLiteral("short")).msg(),
             QStringLiteral("Password must be at least 8 characters"));
    QCOMPARE(reset(code, newPassword).code(), 0);
    QVERIFY(reset(code, newPassword).code() != 0); // a code resets once

    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), m.token).status,
             401); // old sessions end with the old password
    // The old password is refused after the reset.
    QCOMPARE(m_client->signIn("email", m.email, m.password, uniqueName("dev-")).msg(),
             QStringLiteral("Incorrect email or password"));
    // A sign-in with the new password gives a full 64-character token.
    QCOMPARE(
        remember(ServiceClient::token(m_client->signIn("email", m.email, newPassword, uniqueName("dev-"))))
            .size(),
        64);
}

void TestServiceApi::webPages() {
    const QString token = guestToken();
    Answer web = m_client->post(QStringLiteral("/web/user/token"), ordered_json::object(), token);
    QCOMPARE(web.code(), 0);
    QCOMPARE(keysOf(web.data), (QStringList{"token", "recharge", "help"}));
    const QString webToken = remember(text(web.data["token"]));
    // The web token is a separate value from the session token.
    QVERIFY(webToken != token);
    QCOMPARE(text(web.data["recharge"]), m_service->base() + "/recharge?token=" + webToken);
    QCOMPARE(text(web.data["help"]), m_service->base() + "/help?token=" + webToken);

    QCOMPARE(
        m_client->get(QStringLiteral("/recharge?token=") + webToken + QStringLiteral("&mylang=de")).status,
        200);
    // The session token does not open the pages: the answer is 403.
    QCOMPARE(m_client->get(QStringLiteral("/recharge?token=") + token + QStringLiteral("&mylang=de")).status,
             403);
    QCOMPARE(m_client->get(QStringLiteral("/help?token=") + webToken).status, 200);
    QCOMPARE(m_client->get(QStringLiteral("/loginCallback")).status, 200);

    const Answer feed = m_client->get(QStringLiteral("/updates/feed.xml"));
    QCOMPARE(feed.status, 200);
    QCOMPARE(feed.raw, QByteArray("<feed/>"));
    // Only files directly in the updates folder are served. Encoded dot segments, the folder
    // itself, subfolders and missing files all get 404.
    for (const char* outside : {"/updates/missing.xml", "/updates/%2e%2e%2fservice.ini",
                                "/updates/..%2Fservice.ini", "/updates/", "/updates/sub/feed.xml"})
        QCOMPARE(m_client->get(QString::fromLatin1(outside)).status, 404);

    // The purchase page's stand-in raises the membership.
    QCOMPARE(
        m_client->postForm(QStringLiteral("/recharge"), Fields{{"token", webToken}, {"level", "2"}}).status,
        200);
    // Posting level 2 to /recharge with the web token raises the guest's level to 2.
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), token).data["level"], 2);
}

void TestServiceApi::messagesVersionGeo() {
    const QString token = guestToken();
    Answer messages = m_client->get(QStringLiteral("/v1/message"), token);
    QCOMPARE(messages.code(), 0);
    // The three seeded messages come back. Exactly one has type 1, and its stored path is returned
    // as a URL on the service's own base.
    QCOMPARE(messages.data["list"].size(), 3u);
    int withLink = 0;
    for (auto& item : messages.data["list"]) {
        QCOMPARE(keysOf(item),
                 (QStringList{"id", "title", "content", "url", "type", "createTime", "isRead"}));
        if (item["type"] == 1) {
            ++withLink;
            QVERIFY(text(item["url"]).startsWith(m_service->base() + "/"));
        }
    }
    QCOMPARE(withLink, 1);

    Answer version = m_client->post(QStringLiteral("/v1/app/version"),
                                    {{"appVersion", "1.0.0"},
                                     {"appBuild", 100},
                                     {"flavor", "Windows"},
                                     {"osType", "Windows"},
                                     {"languageCode", "en"},
                                     {"countryCode", "us"}},
                                    token);
    QCOMPARE(version.code(), 0);
    QCOMPARE(keysOf(version.data),
             (QStringList{"newAppVersion", "newAppBuild", "updateTitle", "updateContent", "isForce",
                          "hasNewVersion", "showDialog", "appId", "appUrl"}));
    QCOMPARE(text(version.data["newAppVersion"]), QStringLiteral("1.2.0"));
    QCOMPARE(version.data["newAppBuild"], 120);
    QCOMPARE(version.data["hasNewVersion"], true);
    QCOMPARE(version.data["isForce"], false);
    // Each version value comes from the settings that writeSettings wrote.
    QCOMPARE(text(version.data["appUrl"]), QStringLiteral("http://127.0.0.1:9/feed.xml"));

    Answer geo = m_client->get(QStringLiteral("/v1/geoIp"));
    QCOMPARE(geo.code(), 0);
    // text gives an empty string whether msg is empty or missing, so this accepts either.
    QCOMPARE(text(geo.body["msg"]), QString());
    QCOMPARE(keysOf(geo.data),
             (QStringList{"ip", "country", "countryCode", "region", "city", "isp", "lat", "lon"}));
    QCOMPARE(text(geo.data["ip"]), QStringLiteral("127.0.0.1"));
    QVERIFY(geo.data["lat"].is_number_float() && geo.data["lon"].is_number_float());
}

void TestServiceApi::logKeepsSecrets() {
    const QByteArray output = m_service->output();
    // Each request is logged as method, path and status. The guest sign-ins, the 401s from
    // unauthorized and the free-time claims all appear.
    QVERIFY(output.contains("POST /v1/user/login 200\n"));
    QVERIFY(output.contains("GET /v1/user 401\n"));
    QVERIFY(output.contains("POST /v1/user/get_free_time 200\n"));
    QStringList secrets = m_secrets;
    secrets << HarnessSecrets::aesKey << HarnessSecrets::aesIv << HarnessSecrets::googleClientSecret;
    // Requiring more than 20 collected secrets keeps the scan below from passing with almost
    // nothing to check.
    QVERIFY(secrets.size() > 20);
    for (const QString& secret : std::as_const(secrets))
        QVERIFY2(!output.contains(secret.toUtf8()), qPrintable(secret));
    // No line may contain '?', so request lines are logged without the query strings where tokens
    // and codes travel.
    for (const QByteArray& line : output.split('\n'))
        QVERIFY2(!line.contains('?'), line.constData()); // queries carry tokens and codes
}

// Runs the test without a GUI, on a core application event loop that the QSignalSpy waits in the
// harness depend on.
QTEST_GUILESS_MAIN(TestServiceApi)
#include "test_service_api.moc"
