// The service under abuse and load: oversized requests, slow password hashing and floods of it, shared
// devices.
#include "service_harness.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int hangGuardMs = 30000; // against a hang; never a measure of speed

QByteArray request(const QByteArray& method, const QByteArray& path, const QByteArray& body,
                   const QByteArray& extraHead = {}) {
    QByteArray head =
        method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer \r\n" + extraHead;
    if (!extraHead.contains("Transfer-Encoding"))
        head +=
            "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

QByteArray registration(const QString& email) {
    const ordered_json body = {{"loginType", "regEmail"},
                               {"account", email.toStdString()},
                               {"password", "a password long enough"},
                               {"device", ServiceClient::device(uniqueName("dev-"))}};
    return request("POST", "/v1/user/login", QByteArray::fromStdString(body.dump()));
}

// The status of the first answer on the socket, once its head has come; 0 when none came.
int statusOf(QTcpSocket& socket, QByteArray* received = nullptr) {
    QByteArray data;
    while (!data.contains("\r\n\r\n") &&
           (socket.bytesAvailable() > 0 || socket.waitForReadyRead(hangGuardMs)))
        data += socket.readAll();
    if (received)
        *received = data;
    return data.startsWith("HTTP/1.1 ") ? data.mid(9, 3).toInt() : 0;
}

} // namespace

class TestServiceLimits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oversizedRequestsAreRefused_data();
    void oversizedRequestsAreRefused();
    void hashingDelaysNoOtherRequest();
    void hungUpSignUpsAreDropped();
    void fullQueueAnswersBusy();
    void accountsShareAnInstallation();

private:
    std::unique_ptr<QTcpSocket> connection();

    QTemporaryDir m_dir;
    std::unique_ptr<ServiceProcess> m_service;
    std::unique_ptr<ServiceClient> m_client;
};

void TestServiceLimits::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_service = std::make_unique<ServiceProcess>(m_dir.path());
    m_service->writeSettings();
    QVERIFY2(m_service->start(), m_service->output().constData());
    m_client = std::make_unique<ServiceClient>(m_service->base());
}

std::unique_ptr<QTcpSocket> TestServiceLimits::connection() {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, QUrl(m_service->base()).port());
    if (!socket->waitForConnected(hangGuardMs))
        return nullptr;
    return socket;
}

void TestServiceLimits::oversizedRequestsAreRefused_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("closed"); // the service ends the connection after its answer
    const QByteArray big(2 << 20, 'x');
    const QByteArray guest = R"({"loginType": "guest", "account": ")" + big + "\"}";
    QTest::newRow("2 MiB guest sign-in") << request("POST", "/v1/user/login", guest) << 413 << true;
    QTest::newRow("2 MiB announced, little sent")
        << request("POST", "/v1/user/login", {}).replace("Content-Length: 0", "Content-Length: 2097152")
        << 413 << true;
    QTest::newRow("chunked body") << request("POST", "/v1/user/login", "5\r\n{}{}{\r\n0\r\n\r\n",
                                             "Transfer-Encoding: chunked\r\n")
                                  << 411 << true;
    QTest::newRow("head over 64 KiB")
        << request("GET", "/v1/geoIp", {}, "X-Filler: " + QByteArray(70 * 1024, 'f') + "\r\n") << 431 << true;
    QTest::newRow("a field over 1024 characters")
        << request("POST", "/v1/user/login",
                   R"({"loginType": "guest", "account": ")" + QByteArray(1025, 'u') + "\"}")
        << 400 << false;
    QTest::newRow("a device field over 256 characters")
        << request("POST", "/v1/user/login",
                   R"({"loginType": "guest", "device": {"model": ")" + QByteArray(257, 'm') + "\"}}")
        << 400 << false;
    QTest::newRow("a body just under the limit")
        << request("POST", "/v1/user/login",
                   R"({"loginType": "guest", "referrer": null, "padding": ")" + QByteArray(1000 * 1000, ' ') +
                       "\"}")
        << 200 << false;
}

void TestServiceLimits::oversizedRequestsAreRefused() {
    QFETCH(QByteArray, sent);
    QFETCH(int, status);
    QFETCH(bool, closed);
    auto socket = connection();
    QVERIFY(socket);
    socket->write(sent);
    QByteArray received;
    QCOMPARE(statusOf(*socket, &received), status);
    if (closed) {
        QVERIFY2(received.contains("Connection: close"), received.constData());
        while (socket->state() == QAbstractSocket::ConnectedState && socket->waitForReadyRead(hangGuardMs))
            socket->readAll();
        QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    }
    // The service goes on serving.
    QCOMPARE(m_client->get(QStringLiteral("/v1/geoIp")).code(), 0);
}

// Sign-ups hash their passwords on worker threads; meanwhile every other request is answered at once.
void TestServiceLimits::hashingDelaysNoOtherRequest() {
    constexpr int signUps = 50;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < signUps; ++i) {
        sockets.push_back(connection());
        QVERIFY(sockets.back());
        sockets.back()->write(registration(uniqueName("load-") + QStringLiteral("@example.com")));
        QVERIFY(sockets.back()->waitForBytesWritten(hangGuardMs));
    }
    // One more that hangs up while its password is hashed: its answer has nowhere to go.
    {
        auto gone = connection();
        QVERIFY(gone);
        gone->write(registration(uniqueName("gone-") + QStringLiteral("@example.com")));
        QVERIFY(gone->waitForBytesWritten(hangGuardMs));
    }
    QTest::qWait(100); // the sign-ups are hashing now
    auto geo = connection();
    QVERIFY(geo);
    QElapsedTimer clock;
    clock.start();
    geo->write(request("GET", "/v1/geoIp", {}));
    QCOMPARE(statusOf(*geo), 200);
    const qint64 waited = clock.elapsed();
    // Hashing on the event thread would answer every sign-up before this request.
    int answeredBefore = 0;
    for (auto& socket : sockets)
        answeredBefore += socket->bytesAvailable() > 0 || socket->waitForReadyRead(0);

    int registered = 0;
    for (auto& socket : sockets) {
        QByteArray received;
        QCOMPARE(statusOf(*socket, &received), 200);
        while (!received.endsWith('}') && socket->waitForReadyRead(hangGuardMs))
            received += socket->readAll();
        const auto answer = ordered_json::parse(received.mid(received.indexOf("\r\n\r\n") + 4).toStdString());
        registered += answer["code"] == 0 && answer["data"]["role"] == "user";
    }
    QCOMPARE(registered, signUps);
    // Answered while sign-ups were still hashing; or, where many cores finish them all at once,
    // within 200 ms. Where other programs crowd every core the order still shows, the time may not.
    QVERIFY2(answeredBefore < signUps || waited < 200,
             qPrintable(QStringLiteral("geoIp took %1 ms, after all %2 sign-ups").arg(waited).arg(signUps)));
    QVERIFY2(!m_service->output().contains("runtime error"), m_service->output().constData());
}

// A sign-up whose client hangs up before a hashing thread is free is dropped: its password is never
// hashed, and a sign-up behind it does not wait for it.
void TestServiceLimits::hungUpSignUpsAreDropped() {
    OwnService s;
    QVERIFY(s.start({"hashing/threads=1", "codes/perHourFromClient=1000"}));
    constexpr int hungUp = 40;
    QStringList addresses;
    for (int i = 0; i < hungUp; ++i) {
        addresses << uniqueName("gone-") + QStringLiteral("@example.com");
        auto socket = connectTo(s.base());
        QVERIFY(socket);
        socket->write(registration(addresses.last()));
        QVERIFY(socket->waitForBytesWritten(hangGuardMs));
        socket->disconnectFromHost();
    }
    // Behind them in the queue: with every one of them hashed first, they would all be accounts now.
    QCOMPARE(s.client
                 ->signIn("regEmail", uniqueName("live-") + QStringLiteral("@example.com"),
                          QStringLiteral("a password long enough"), uniqueName("dev-"))
                 .code(),
             0);
    const QString desktop = ServiceClient::token(s.client->guest(uniqueName("guest-")));
    for (const QString& address : std::as_const(addresses))
        QCOMPARE(
            s.client->post(QStringLiteral("/v1/send_email_code"), {{"email", address.toStdString()}}, desktop)
                .code(),
            0);
    const QByteArray output = s.process->output();
    const int made = int(output.count("email code for gone-"));
    // Only one can have begun before its client was seen gone: the one the idle thread took at once.
    QVERIFY2(made <= 1,
             qPrintable(QStringLiteral("%1 of %2 hung-up sign-ups were hashed").arg(made).arg(hungUp)));
    QVERIFY(output.count("POST /v1/user/login dropped: the client has gone") >= hungUp - 1);
}

// Beyond the bound of the hashing queue a request is answered at once that the service is busy.
void TestServiceLimits::fullQueueAnswersBusy() {
    OwnService s;
    QVERIFY(s.start({"hashing/threads=1", "hashing/queue=2"}));
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 12; ++i) {
        sockets.push_back(connectTo(s.base()));
        QVERIFY(sockets.back());
        sockets.back()->write(registration(uniqueName("busy-") + QStringLiteral("@example.com")));
        QVERIFY(sockets.back()->waitForBytesWritten(hangGuardMs));
    }
    int made = 0, busy = 0;
    for (auto& socket : sockets) {
        const Answer a = readAnswer(*socket);
        if (a.code() == 0) {
            ++made;
            continue;
        }
        QCOMPARE(a.status, 503);
        QCOMPARE(a.code(), 503);
        QCOMPARE(a.msg(), QStringLiteral("The service is busy, please try again in a moment"));
        QCOMPARE(a.retryAfter, QByteArray("1"));
        ++busy;
    }
    QVERIFY2(made >= 3, qPrintable(QString::number(made))); // the one hashing and the two waiting
    QVERIFY(busy >= 1);
    QCOMPARE(made + busy, 12);
}

// A device belongs to its account: two accounts signed in on one installation keep their sessions.
void TestServiceLimits::accountsShareAnInstallation() {
    const QString uuid = uniqueName("shared-");
    const QString password = QStringLiteral("a password long enough");
    const QString first = uniqueName("first-") + QStringLiteral("@example.com");
    const QString second = uniqueName("second-") + QStringLiteral("@example.com");
    const Answer a = m_client->signIn("regEmail", first, password, uuid);
    const Answer b = m_client->signIn("regEmail", second, password, uuid);
    QCOMPARE(a.code(), 0);
    QCOMPARE(b.code(), 0);
    QVERIFY(a.data["eid"] != b.data["eid"]);
    const QString tokenA = ServiceClient::token(a), tokenB = ServiceClient::token(b);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), tokenA).status, 200);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), tokenB).status, 200);

    // Within one account the device still holds one session: signing in again ends the earlier one.
    const Answer again = m_client->signIn("email", first, password, uuid);
    QCOMPARE(again.data["eid"], a.data["eid"]);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), tokenA).status, 401);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), ServiceClient::token(again)).status, 200);
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), tokenB).status, 200);

    // Kicking a device out reaches only the account's own.
    const Answer kick =
        m_client->post(QStringLiteral("/v1/user/kick_device"), {{"eid", a.data["eid"]}}, tokenB);
    QCOMPARE(kick.msg(), QStringLiteral("Device not found"));
    QCOMPARE(m_client->get(QStringLiteral("/v1/user"), ServiceClient::token(again)).status, 200);
}

QTEST_GUILESS_MAIN(TestServiceLimits)
#include "test_service_limits.moc"
