// The service against guessing and take-over: e-mail codes, passwords (also through the QR page), the
// identity providers' stand-ins. Each test runs a service of its own with the limits it looks at.
#include "service_harness.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int hangGuardMs = 30000; // against a hang; never a measure of speed
// One password for every account these tests register.
const QString password = QStringLiteral("a password long enough");

// A fresh address per call, so tests sharing m_plain never meet each other's accounts or limits.
QString newAddress(const char* prefix) {
    return uniqueName(prefix) + QStringLiteral("@example.com");
}

// The code of the `nth` e-mail code line for `email` in the service's output.
QString sentCode(ServiceProcess& service, const QString& email, int nth) {
    // Polls the whole output until the prefix occurs at least `nth` times, then takes the 6
    // characters after its last occurrence. It returns an empty string if the code line does not
    // appear within hangGuardMs.
    const QByteArray prefix = ("email code for " + email + ": ").toUtf8();
    QByteArray out;
    if (!QTest::qWaitFor([&] { return (out = service.output()).count(prefix) >= nth; }, hangGuardMs))
        return QString();
    return QString::fromLatin1(out.mid(out.lastIndexOf(prefix) + prefix.size(), 6));
}

// Asks for an e-mail code, authorised by the given token.
Answer sendCode(ServiceClient& client, const QString& token, const QString& email) {
    return client.post(QStringLiteral("/v1/send_email_code"), {{"email", email.toStdString()}}, token);
}

// Password reset with a code; a success changes the account's password to a fixed one.
Answer resetWith(ServiceClient& client, const QString& token, const QString& email, const QString& code) {
    return client.post(
        QStringLiteral("/v1/user/forget_password"),
        {{"email", email.toStdString()}, {"password", "the new password"}, {"code", code.toStdString()}},
        token);
}

// A six-digit code different from `code` for any n from 1 to 999999, wrapping at a million. For
// example, "999999" with n = 1 gives 1000000 % 1000000 = 0, printed as "000000".
QString otherThan(const QString& code, int n) {
    return QStringLiteral("%1").arg((code.toInt() + n) % 1000000, 6, 10, QLatin1Char('0'));
}

// The first answer that is not a refusal for now: `attempt` repeated until a lock has run out.
Answer onceServed(const std::function<Answer()>& attempt) {
    // Retries every 50 ms while the answer is 429, for up to hangGuardMs. If the deadline passes,
    // the last 429 is returned and the caller's check fails.
    const QDeadlineTimer deadline(hangGuardMs);
    Answer a = attempt();
    while (a.status == 429 && !deadline.hasExpired()) {
        QTest::qWait(50); // the pace of the retries while the lock runs out
        a = attempt();
    }
    return a;
}

bool refusedForNow(const Answer& a, const char* text) {
    // Both the HTTP status and the body's code must be 429, the message must begin with `text`,
    // and Retry-After must be at least one second.
    return a.status == 429 && a.code() == 429 && a.msg().startsWith(QLatin1String(text)) &&
           a.retryAfter.toInt() >= 1;
}

} // namespace

class TestServiceGuards : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void codeGuessesCountAcrossCodes();
    void codeExpires();
    void codeSendsAreLimited_data();
    void codeSendsAreLimited();
    void failedSignInsAreRefused_data();
    void failedSignInsAreRefused();
    void parallelGuessesStopAtTheLimit();
    void clientAddressCountsFailuresOnly();
    void providerSignInKeepsToItsProvider_data();
    void providerSignInKeepsToItsProvider();
    void providerPagesSendOnlyToTheCallback_data();
    void providerPagesSendOnlyToTheCallback();

private:
    // Started once in initTestCase and shared by the provider tests, which need no limits of their
    // own.
    OwnService m_plain; // default limits, for the tests that need no limits of their own
};

void TestServiceGuards::initTestCase() {
    QVERIFY(m_plain.start({}));
}

// Sending a new code does not start the count of wrong ones again; once locked, the address can neither
// check nor send until the lockout is over, and its code is spent.
void TestServiceGuards::codeGuessesCountAcrossCodes() {
    OwnService s;
    // interval=0 lets the second code be sent at once; three wrong codes lock the address for one
    // second.
    QVERIFY(s.start({"codes/guesses=3", "codes/interval=0", "codes/lockout=1"}));
    const QString email = newAddress("codes-");
    QCOMPARE(s.client->signIn("regEmail", email, password, uniqueName("dev-")).code(), 0);
    const QString desktop = ServiceClient::token(s.client->guest(uniqueName("guest-")));

    QCOMPARE(sendCode(*s.client, desktop, email).code(), 0);
    const QString first = sentCode(*s.process, email, 1);
    // Six characters also shows sentCode did not time out.
    QCOMPARE(first.size(), 6);
    for (int n = 1; n <= 2; ++n)
        QCOMPARE(resetWith(*s.client, desktop, email, otherThan(first, n)).msg(),
                 QStringLiteral("Invalid verification code"));
    QCOMPARE(sendCode(*s.client, desktop, email).code(), 0);
    // The second code line; the wrong guess below is the third in all, counted across both codes.
    const QString second = sentCode(*s.process, email, 2);
    QCOMPARE(resetWith(*s.client, desktop, email, otherThan(second, 1)).msg(),
             QStringLiteral("Invalid verification code"));

    // The third wrong code locked the address: the right one is refused now, and so is a new code.
    const Answer locked = resetWith(*s.client, desktop, email, second);
    QVERIFY2(refusedForNow(locked, "Too many wrong codes, please try again in "), locked.raw.constData());
    QVERIFY(refusedForNow(sendCode(*s.client, desktop, email), "Too many wrong codes"));

    // Once the lockout has run out, sending works again.
    QCOMPARE(onceServed([&] { return sendCode(*s.client, desktop, email); }).code(), 0);
    const QString third = sentCode(*s.process, email, 3);
    // The second code, never used and within its lifetime, is no longer accepted after the
    // lockout.
    QCOMPARE(resetWith(*s.client, desktop, email, second).msg(), QStringLiteral("Invalid verification code"));
    QCOMPARE(resetWith(*s.client, desktop, email, third).code(), 0);
    // A code is good for one reset only.
    QCOMPARE(resetWith(*s.client, desktop, email, third).msg(), QStringLiteral("Invalid verification code"));
}

void TestServiceGuards::codeExpires() {
    OwnService s;
    // Codes live half a second.
    QVERIFY(s.start({"codes/lifetime=0.5"}));
    const QString email = newAddress("expiry-");
    QCOMPARE(s.client->signIn("regEmail", email, password, uniqueName("dev-")).code(), 0);
    const QString desktop = ServiceClient::token(s.client->guest(uniqueName("guest-")));
    QCOMPARE(sendCode(*s.client, desktop, email).code(), 0);
    const QString code = sentCode(*s.process, email, 1);
    QTest::qWait(600); // past the code's half-second life: time itself is what is tested
    QCOMPARE(resetWith(*s.client, desktop, email, code).msg(), QStringLiteral("Invalid verification code"));
}

void TestServiceGuards::codeSendsAreLimited_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QList<int>>("to");      // the addresses sent to, by number
    QTest::addColumn<QList<int>>("refused"); // which sends are refused (429)

    // `to` numbers addresses from 1. Address 1 is the registered one and the rest are unknown, so
    // the limits are checked on both kinds.
    QTest::newRow("one address twice within the interval")
        << QStringList{"codes/interval=60"} << QList<int>{1, 1} << QList<int>{0, 1};
    QTest::newRow("two addresses within the interval")
        << QStringList{"codes/interval=60"} << QList<int>{1, 2} << QList<int>{0, 0};
    QTest::newRow("one address over its hourly count")
        << QStringList{"codes/interval=0", "codes/perHour=2"} << QList<int>{1, 1, 1} << QList<int>{0, 0, 1};
    // Four different addresses from one client: the per-client limit of 3 refuses the fourth,
    // although no single address repeats.
    QTest::newRow("one client over its hourly count")
        << QStringList{"codes/perHourFromClient=3"} << QList<int>{1, 2, 3, 4} << QList<int>{0, 0, 0, 1};
}

// Unknown addresses count the same, so the limits do not tell which addresses have accounts.
void TestServiceGuards::codeSendsAreLimited() {
    QFETCH(QStringList, settings);
    QFETCH(QList<int>, to);
    QFETCH(QList<int>, refused);
    OwnService s;
    QVERIFY(s.start(settings));
    const QString desktop = ServiceClient::token(s.client->guest(uniqueName("guest-")));
    const QString known = newAddress("known-");
    QCOMPARE(s.client->signIn("regEmail", known, password, uniqueName("dev-")).code(), 0);
    QStringList addresses{known};
    for (int i = 0; i < 4; ++i)
        addresses << newAddress("unknown-");
    for (qsizetype i = 0; i < to.size(); ++i) {
        // to[i] counts from 1, hence the minus one.
        const Answer a = sendCode(*s.client, desktop, addresses[to[i] - 1]);
        QVERIFY2(refused[i] ? refusedForNow(a, "Too many codes requested, please try again in ")
                            : a.code() == 0,
                 qPrintable(QStringLiteral("send %1: %2").arg(i + 1).arg(QString::fromUtf8(a.raw))));
    }
}

void TestServiceGuards::failedSignInsAreRefused_data() {
    QTest::addColumn<bool>("throughQr"); // the phone's QR confirmation checks passwords too
    QTest::newRow("e-mail sign-in") << false;
    QTest::newRow("QR confirmation") << true;
}

// After the free failures an address is refused for a while that grows with each failure, whatever the
// password; a success ends the count.
void TestServiceGuards::failedSignInsAreRefused() {
    QFETCH(bool, throughQr);
    OwnService s;
    // Three failures are free, and the first wait is one second.
    QVERIFY(s.start({"signIn/failures=3", "signIn/delay=1"}));
    const QString email = newAddress("guess-");
    QCOMPARE(s.client->signIn("regEmail", email, password, uniqueName("dev-")).code(), 0);
    const QString desktop = ServiceClient::token(s.client->guest(uniqueName("guest-")));
    // On the QR path, each attempt asks for a fresh login QR code with the guest token, then
    // confirms its checkToken with the address and password, as the phone would.
    const auto attempt = [&](const QString& withPassword) {
        if (!throughQr)
            return s.client->signIn("email", email, withPassword, uniqueName("dev-"));
        const Answer code =
            s.client->post(QStringLiteral("/v1/getLoginQrCode"), ordered_json::object(), desktop);
        return s.client->post(QStringLiteral("/qr/confirm"), {{"checkToken", code.data["checkToken"]},
                                                              {"email", email.toStdString()},
                                                              {"password", withPassword.toStdString()}});
    };
    const QString wrong = QStringLiteral("not the password");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(attempt(wrong).msg(), QStringLiteral("Incorrect email or password"));
    // The fourth attempt is refused even with the right password: the lock is on the address, not
    // on the guess.
    Answer refused = attempt(password);
    QVERIFY2(refusedForNow(refused, "Too many failed sign-ins, please try again in "),
             refused.raw.constData());
    // The first wait equals signIn/delay.
    QCOMPARE(refused.retryAfter, QByteArray("1"));

    // A success ends the count: the free failures are there again.
    QCOMPARE(onceServed([&] { return attempt(password); }).code(), 0);
    // Two failures after the success, then a success, show the count restarted: without the reset
    // these would make five and be refused.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(attempt(wrong).msg(), QStringLiteral("Incorrect email or password"));
    QCOMPARE(attempt(password).code(), 0);

    // Each failure after the free ones doubles the wait.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(attempt(wrong).msg(), QStringLiteral("Incorrect email or password"));
    // The three free failures set a one-second lock; once it is waited out, this fourth failure
    // doubles the wait to 2 seconds, checked below.
    QCOMPARE(onceServed([&] { return attempt(wrong); }).msg(), QStringLiteral("Incorrect email or password"));
    refused = attempt(password);
    QVERIFY(refusedForNow(refused, "Too many failed sign-ins"));
    QCOMPARE(refused.retryAfter, QByteArray("2"));
}

// Guesses sent all at once are counted while their hashes are still under way.
void TestServiceGuards::parallelGuessesStopAtTheLimit() {
    OwnService s;
    // A 60-second wait keeps the lock in place for the whole test, so no guess gets through after
    // it.
    QVERIFY(s.start({"signIn/failures=3", "signIn/delay=60"}));
    const QString email = newAddress("parallel-");
    QCOMPARE(s.client->signIn("regEmail", email, password, uniqueName("dev-")).code(), 0);
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // All twelve requests are written before any answer is read, so they arrive together.
    for (int i = 0; i < 12; ++i) {
        sockets.push_back(connectTo(s.base()));
        QVERIFY(sockets.back());
        sockets.back()->write(httpPost(QStringLiteral("/v1/user/login"),
                                       {{"loginType", "email"},
                                        {"account", email.toStdString()},
                                        {"password", "guess " + std::to_string(i)},
                                        {"device", ServiceClient::device(uniqueName("dev-"))}}));
    }
    int checked = 0, refused = 0;
    for (auto& socket : sockets) {
        const Answer a = readAnswer(*socket);
        checked += a.msg() == QLatin1String("Incorrect email or password");
        refused += refusedForNow(a, "Too many failed sign-ins");
    }
    // Exactly three guesses reach the password check: the count must rise before the slow hash
    // finishes, or more would slip through.
    QCOMPARE(checked, 3);
    QCOMPARE(refused, 9);
}

// From one client address only failures count: many right passwords at once are never held, and a
// success on one account does not clear the failures of the address.
void TestServiceGuards::clientAddressCountsFailuresOnly() {
    OwnService s;
    // Only a limit per client address is set, so any lock seen here comes from the address.
    QVERIFY(s.start({"signIn/failuresFromClient=3", "signIn/delay=1"}));
    QStringList members;
    for (int i = 0; i < 8; ++i) {
        members << newAddress("member-");
        QCOMPARE(s.client->signIn("regEmail", members.last(), password, uniqueName("dev-")).code(), 0);
    }
    const auto signIn = [&](int member, const QString& withPassword) {
        return s.client->signIn("email", members[member], withPassword, uniqueName("dev-"));
    };
    // The first failure from this address.
    QCOMPARE(signIn(0, QStringLiteral("wrong one")).msg(), QStringLiteral("Incorrect email or password"));
    // Eight right passwords at once from one address, none of them held: successes do not add to
    // the address's count.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (const QString& member : std::as_const(members)) {
        sockets.push_back(connectTo(s.base()));
        QVERIFY(sockets.back());
        sockets.back()->write(httpPost(QStringLiteral("/v1/user/login"),
                                       {{"loginType", "email"},
                                        {"account", member.toStdString()},
                                        {"password", password.toStdString()},
                                        {"device", ServiceClient::device(uniqueName("dev-"))}}));
    }
    for (auto& socket : sockets)
        QCOMPARE(readAnswer(*socket).code(), 0);

    // Two more failures, on other accounts, make three from this address.
    QCOMPARE(signIn(1, QStringLiteral("wrong two")).msg(), QStringLiteral("Incorrect email or password"));
    QCOMPARE(signIn(2, QStringLiteral("wrong three")).msg(), QStringLiteral("Incorrect email or password"));
    // Three failures on three accounts lock a fourth account from this address, whatever its
    // password.
    QVERIFY(refusedForNow(signIn(3, password), "Too many failed sign-ins"));
    // After the wait a right password succeeds, yet the address keeps its count of failures.
    QCOMPARE(onceServed([&] { return signIn(3, password); }).code(), 0);
    QCOMPARE(signIn(4, QStringLiteral("wrong four")).msg(), QStringLiteral("Incorrect email or password"));
    // This fourth failure from the address doubles the wait, so Retry-After is 2.
    const Answer again = signIn(5, password);
    QVERIFY(refusedForNow(again, "Too many failed sign-ins"));
    QCOMPARE(again.retryAfter, QByteArray("2"));
}

void TestServiceGuards::providerSignInKeepsToItsProvider_data() {
    QTest::addColumn<QString>("provider");
    QTest::newRow("Apple, the address as login hint") << "apple";
    QTest::newRow("Google, the address typed") << "google";
}

// A provider vouching for an address signs in to that provider's account, not to the e-mail account
// with the same address.
void TestServiceGuards::providerSignInKeepsToItsProvider() {
    QFETCH(QString, provider);
    // Shares the default-limit service started in initTestCase.
    OwnService& s = m_plain;
    const QString callback = s.base() + QStringLiteral("/loginCallback");
    const QString bob = newAddress("bob-");
    const Answer bobs = s.client->signIn("regEmail", bob, password, uniqueName("dev-"));
    QCOMPARE(bobs.code(), 0);

    // Gets an identity for Bob's address through the service's provider pages and signs in with
    // it. Each call goes through the pages again.
    const auto viaProvider = [&] {
        QString account, secondToken;
        if (provider == QLatin1String("apple")) {
            // With response_mode=fragment the code and id_token come back after the '#' of the
            // redirect's Location; login_hint carries Bob's address.
            const Answer page = s.client->get(
                QStringLiteral("/auth/authorize?response_type=code%20id_token&client_id=local.apple&state=s1"
                               "&response_mode=fragment&redirect_uri=") +
                QString::fromLatin1(QUrl::toPercentEncoding(callback)) + QStringLiteral("&login_hint=") +
                QString::fromLatin1(QUrl::toPercentEncoding(bob)));
            const QUrlQuery fragment(QString::fromUtf8(page.location).section(QLatin1Char('#'), 1));
            account = fragment.queryItemValue(QStringLiteral("code"));
            secondToken = fragment.queryItemValue(QStringLiteral("id_token"));
        } else {
            // The approval form redirects with a code in the query. That code is then exchanged at
            // the token endpoint for an id_token and an access_token.
            const Answer approved = s.client->postForm(QStringLiteral("/o/oauth2/v2/auth"),
                                                       {{"client_id", HarnessSecrets::googleClientId},
                                                        {"redirect_uri", callback},
                                                        {"response_type", "code"},
                                                        {"email", bob},
                                                        {"action", "allow"}});
            const QUrlQuery query(QUrl(QString::fromUtf8(approved.location)));
            const Answer tokens = s.client->postForm(QStringLiteral("/oauth2/v4/token"),
                                                     {{"client_id", HarnessSecrets::googleClientId},
                                                      {"redirect_uri", callback},
                                                      {"grant_type", "authorization_code"},
                                                      {"code", query.queryItemValue(QStringLiteral("code"))},
                                                      {"client_secret", HarnessSecrets::googleClientSecret}});
            account = text(tokens.body["id_token"]);
            secondToken = text(tokens.body["access_token"]);
        }
        // The email field holds a fixed value unlike Bob's address. The checks below expect the
        // account's address to come from the provider, not from this field.
        return s.client->login({{"loginType", provider == QLatin1String("apple") ? "mac" : "google"},
                                {"account", account.toStdString()},
                                {"password", secondToken.toStdString()},
                                {"email", "abcdefghij@VeskVPN"},
                                {"device", ServiceClient::device(uniqueName("dev-"))},
                                {"referrer", "Windows"}});
    };
    const Answer first = viaProvider();
    QCOMPARE(first.code(), 0);
    // A different account from the one Bob registered with the same address.
    QVERIFY2(first.data["id"] != bobs.data["id"], first.raw.constData());
    // The provider account was made without a password.
    QCOMPARE(first.data["havePassword"], false);
    QCOMPARE(text(first.data["email"]), bob); // as the provider gave it
    // The same provider identity finds its own account again; Bob's stays Bob's.
    QCOMPARE(viaProvider().data["id"], first.data["id"]);
    QCOMPARE(s.client->signIn("email", bob, password, uniqueName("dev-")).data["id"], bobs.data["id"]);
}

void TestServiceGuards::providerPagesSendOnlyToTheCallback_data() {
    QTest::addColumn<QString>("page");     // "google page", "google form", "apple"
    QTest::addColumn<QString>("redirect"); // "" : the service's own callback
    QTest::addColumn<bool>("served");

    // Each of the three pages is tried with four redirects; only the exact callback is served.
    for (const char* page : {"google page", "google form", "apple"}) {
        QTest::addRow("%s, the callback", page) << page << "" << true;
        QTest::addRow("%s, another host", page) << page << "http://127.0.0.2:9/loginCallback" << false;
        // A path that climbs out of the callback with "..", appended to the base.
        QTest::addRow("%s, a path below the callback", page) << page << "/loginCallback/../steal" << false;
        QTest::addRow("%s, the callback with a query", page) << page << "/loginCallback?to=x" << false;
    }
}

void TestServiceGuards::providerPagesSendOnlyToTheCallback() {
    QFETCH(QString, page);
    QFETCH(QString, redirect);
    QFETCH(bool, served);
    OwnService& s = m_plain;
    // An empty redirect stands for the callback, a leading '/' is a path on the service, and
    // anything else is used as it is.
    const QString uri = redirect.isEmpty()         ? s.base() + QStringLiteral("/loginCallback")
                        : redirect.startsWith('/') ? s.base() + redirect
                                                   : redirect;
    // The two GET pages take the URI percent-encoded in their query.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(uri));
    Answer a;
    if (page == QLatin1String("google page"))
        a = s.client->get(QStringLiteral("/o/oauth2/v2/auth?response_type=code&scope=email&client_id=") +
                          QString::fromLatin1(HarnessSecrets::googleClientId) +
                          QStringLiteral("&redirect_uri=") + encoded);
    else if (page == QLatin1String("google form"))
        a = s.client->postForm(QStringLiteral("/oauth/google/authorize"),
                               {{"client_id", HarnessSecrets::googleClientId},
                                {"redirect_uri", uri},
                                {"response_type", "code"},
                                {"email", "someone@example.com"},
                                {"action", "allow"}});
    else
        a = s.client->get(QStringLiteral("/oauth/apple/authorize?response_type=code%20id_token&client_id=x"
                                         "&response_mode=fragment&redirect_uri=") +
                          encoded);
    if (served) {
        // Either a page or a redirect counts as served.
        QVERIFY2(a.status == 200 || a.status == 302, a.raw.constData());
        return;
    }
    // A refusal must be a 400 with no Location to follow and an invalid_request error in the body.
    QCOMPARE(a.status, 400);
    QVERIFY(a.location.isEmpty());
    QVERIFY(a.raw.contains("invalid_request"));
}

QTEST_GUILESS_MAIN(TestServiceGuards)
#include "test_service_guards.moc"
