#include "platform/ping_tool.h"
#include "platform/tcp_connect.h"
#include "support/free_port.h"
#include "utils/tcp_ping_utils.h"

#include <QDir>
#include <QScopeGuard>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include <qcoro/qcorotask.h>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

class FakePing final : public PingTool {
public:
    explicit FakePing(std::optional<double> r)
        : reply(r) {}
    QCoro::Task<std::optional<double>> firstReply(QString) override { co_return reply; }
    std::optional<double> reply;
};

class TestLatency : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseLine_data();
    void parseLine();
    void firstResult_data();
    void firstResult();
    void icmpRules_data();
    void icmpRules();
    void tcpPing();
    void tcpFigureLeavesOutTheLoopsDelay();
    void tcpTestsAtOnceEachGetTheirOwnAnswer();
    void moreTestsThanTheOpenFilesLimit();
    void connectTimeLimitsShareOneTimer();
    void realPingOfLoopback();
};

void TestLatency::parseLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("millis");
    QTest::addColumn<int>("sequence"); // -1: none printed
    QTest::newRow("iputils reply") << "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.058 ms" << 1 << 0.058
                                   << 1;
    QTest::newRow("iputils slow reply")
        << "64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=123 ms" << 1 << 123.0 << 2;
    QTest::newRow("windows reply") << "Reply from 10.1.1.1: bytes=32 time=14ms TTL=55" << 1 << 14.0 << -1;
    QTest::newRow("windows sub-millisecond")
        << "Reply from 10.1.1.1: bytes=32 time<1ms TTL=128" << 1 << 0.0 << -1;
    QTest::newRow("windows time-out") << "Request timed out." << 2 << -1.0 << -1;
    QTest::newRow("unreachable") << "From 10.0.0.2 icmp_seq=1 Destination Host Unreachable" << 2 << -1.0 << 1;
    QTest::newRow("outstanding (-O)") << "no answer yet for icmp_seq=1" << 2 << -1.0 << 1;
    QTest::newRow("header") << "PING 127.0.0.1 (127.0.0.1) 56(84) bytes of data." << 0 << -1.0 << -1;
    QTest::newRow("summary") << "3 packets transmitted, 0 received, 100% packet loss, time 2040ms" << 0
                             << -1.0 << -1;
}

void TestLatency::parseLine() {
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(double, millis);
    QFETCH(int, sequence);
    const auto parsed = PingTool::parseLine(line);
    QCOMPARE(int(parsed.kind), kind);
    QCOMPARE(parsed.millis.value_or(-1.0), millis);
    QCOMPARE(parsed.sequence.value_or(-1), sequence);
}

// Whole outputs as the tools print them; only the first request's result counts.
void TestLatency::firstResult_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<double>("millis"); // -1: the first request had no time
    const QString head = QStringLiteral("PING 10.0.0.1 (10.0.0.1) 56(84) bytes of data.\n");
    const QString tail =
        QStringLiteral("\n--- 10.0.0.1 ping statistics ---\n"
                       "3 packets transmitted, 2 received, 33.3333% packet loss, time 2003ms\n");
    QTest::newRow("first reply") << head +
                                        "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=23.9 ms\n"
                                        "64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=11.0 ms\n" +
                                        tail
                                 << 23.9;
    QTest::newRow("first lost, later replies")
        << head +
               "64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=12.3 ms\n"
               "64 bytes from 10.0.0.1: icmp_seq=3 ttl=64 time=11.0 ms\n" +
               tail
        << -1.0;
    QTest::newRow("first lost, second reply only")
        << head + "64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=12.3 ms\n" + tail << -1.0;
    QTest::newRow("replies out of order") << head + "64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=5.0 ms\n"
                                                    "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=1500 ms\n"
                                          << 1500.0;
    QTest::newRow("first reply beyond the wait")
        << head + "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=2300 ms\n"
        << -1.0;
    QTest::newRow("first unreachable, then a reply")
        << head + "From 10.0.0.2 icmp_seq=1 Destination Host Unreachable\n"
                  "64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=9.1 ms\n"
        << -1.0;
    QTest::newRow("first outstanding (-O), then a reply")
        << head + "no answer yet for icmp_seq=1\n64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=1200 ms\n"
        << -1.0;
    QTest::newRow("all lost") << head + "\n--- 10.0.0.1 ping statistics ---\n"
                                        "3 packets transmitted, 0 received, 100% packet loss, time 2040ms\n"
                              << -1.0;
    QTest::newRow("unknown host") << "ping: nowhere.invalid: Name or service not known\n" << -1.0;
    QTest::newRow("windows time-out first")
        << "\r\nPinging 10.1.1.1 with 32 bytes of data:\r\nRequest timed out.\r\n"
           "Reply from 10.1.1.1: bytes=32 time=14ms TTL=55\r\n"
        << -1.0;
    QTest::newRow("windows reply first")
        << "\r\nPinging 10.1.1.1 with 32 bytes of data:\r\nReply from 10.1.1.1: bytes=32 time=14ms TTL=55\r\n"
           "Request timed out.\r\n"
        << 14.0;
}

void TestLatency::firstResult() {
    QFETCH(QString, output);
    QFETCH(double, millis);
    QCOMPARE(PingTool::firstResultOf(output).value_or(-1.0), millis);
}

void TestLatency::icmpRules_data() {
    QTest::addColumn<double>("reply"); // negative: the first result carried no time
    QTest::addColumn<qint64>("expected");
    QTest::newRow("first reply") << 23.9 << qint64(23);
    QTest::newRow("time-out") << -1.0 << qint64(10000);
    QTest::newRow("zero") << 0.4 << qint64(10000);
}

void TestLatency::icmpRules() {
    QFETCH(double, reply);
    QFETCH(qint64, expected);
    FakePing ping(reply < 0 ? std::nullopt : std::optional<double>(reply));
    TcpPingUtils::usePingTool(&ping);
    QCOMPARE(QCoro::waitFor(TcpPingUtils::icmpPing("10.0.0.1")), expected);
    TcpPingUtils::usePingTool(nullptr);
}

void TestLatency::tcpPing() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const qint64 ms = QCoro::waitFor(TcpPingUtils::ping("127.0.0.1", server.serverPort()));
    QVERIFY2(ms >= 0 && ms < 10000, qPrintable(QString::number(ms)));
    // A name: resolved first, its time part of the figure.
    QVERIFY(QCoro::waitFor(TcpPingUtils::ping("localhost", server.serverPort())) < TcpPingUtils::kFailed);

    // A peer that closes at once still counts as reached.
    QTcpServer closer;
    QVERIFY(closer.listen(QHostAddress::LocalHost));
    connect(&closer, &QTcpServer::newConnection, &closer, [&closer] {
        while (auto* c = closer.nextPendingConnection()) {
            c->close();
            c->deleteLater();
        }
    });
    QVERIFY(QCoro::waitFor(TcpPingUtils::ping("127.0.0.1", closer.serverPort())) < TcpPingUtils::kFailed);

    const quint16 closed = server.serverPort();
    server.close(); // now refused: both attempts fail quickly
    QCOMPARE(QCoro::waitFor(TcpPingUtils::ping("127.0.0.1", closed)), TcpPingUtils::kFailed);
}

// The answer comes while the loop is held up elsewhere (thousands of other tests, say): the figure is
// the handshake's, not the time the loop took to look at this socket.
void TestLatency::tcpFigureLeavesOutTheLoopsDelay() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    constexpr qint64 heldMs = 400;
    auto test = TcpPingUtils::ping("127.0.0.1", server.serverPort()); // connecting now
    QThread::msleep(heldMs); // the loop held up on purpose, not a wait for anything
    const qint64 ms = QCoro::waitFor(std::move(test));
    QVERIFY2(ms < heldMs, qPrintable(QString::number(ms)));
}

// Hundreds of tests at once, open and refused ports interleaved, more answers than one read of the
// sockets' readiness takes: each test ends with its own peer's answer.
namespace {

// Starts a TCP test of each loopback port at once; answers their figures once all have ended (none if
// they did not within 20 s).
std::vector<qint64> tcpTestsAtOnce(const std::vector<quint16>& ports) {
    std::vector<qint64> figures(ports.size(), -1);
    size_t ended = 0;
    for (size_t i = 0; i < ports.size(); ++i) {
        [](qint64& figure, size_t& ended, quint16 port) -> QCoro::Task<> {
            figure = co_await TcpPingUtils::ping(QStringLiteral("127.0.0.1"), port);
            ++ended;
        }(figures[i], ended, ports[i]);
    }
    if (!QTest::qWaitFor([&] { return ended == ports.size(); }, 20000))
        return {};
    return figures;
}

} // namespace

void TestLatency::tcpTestsAtOnceEachGetTheirOwnAnswer() {
    QTcpServer open;
    open.setListenBacklogSize(SOMAXCONN); // never accepted: the system completes the handshakes
    QVERIFY(open.listen(QHostAddress::LocalHost));
    // Below the automatic range: none of the connections to `open` gets it as its own end, which
    // would connect to itself.
    const quint16 refused = unusedPort();

    constexpr int kTests = 600;
    std::vector<quint16> ports;
    for (int i = 0; i < kTests; ++i)
        ports.push_back(i % 2 ? refused : open.serverPort());
    const std::vector<qint64> figures = tcpTestsAtOnce(ports);
    QCOMPARE(int(figures.size()), kTests);
    for (int i = 0; i < kTests; ++i) {
        if (i % 2)
            QCOMPARE(figures[i], TcpPingUtils::kFailed);
        else
            QVERIFY2(figures[i] >= 0 && figures[i] < TcpPingUtils::kFailed, qPrintable(QString::number(i)));
    }
}

namespace {

// A loopback listener whose accept queue is full: the system drops every further SYN, so a connect to
// it stays unanswered until the system's own limit, minutes away.
class UnansweringPeer {
public:
    UnansweringPeer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        m_ok = m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
               ::listen(m_listener, 0) == 0 &&
               ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        m_port = ntohs(address.sin_port);
        m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        m_ok = m_ok && m_filler >= 0 && ::connect(m_filler, reinterpret_cast<sockaddr*>(&address), size) == 0;
    }
    ~UnansweringPeer() {
        ::close(m_filler);
        ::close(m_listener);
    }
    bool ok() const { return m_ok; }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
    bool m_ok = false;
};

} // namespace

// More tests at once than the soft open-files limit allows: it is raised to the hard one, and every
// test is answered instead of failing for want of a descriptor.
void TestLatency::moreTestsThanTheOpenFilesLimit() {
    QTcpServer open;
    open.setListenBacklogSize(SOMAXCONN);
    QVERIFY(open.listen(QHostAddress::LocalHost));
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
    const rlim_t inUse = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
    constexpr int kTests = 500;
    if (saved.rlim_max < inUse + 2 * kTests)
        QSKIP("the hard open-files limit leaves no room for the test");
    rlimit low = saved;
    low.rlim_cur = inUse + 64;
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &low) == 0);
    const auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &saved); });

    const std::vector<qint64> figures = tcpTestsAtOnce(std::vector<quint16>(kTests, open.serverPort()));
    QCOMPARE(int(figures.size()), kTests);
    QCOMPARE(std::count(figures.begin(), figures.end(), TcpPingUtils::kFailed), 0);
    rlimit now{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &now) == 0);
    QCOMPARE(now.rlim_cur, saved.rlim_max);
}

// Attempts given different limits: each fails at its own, the timer they share brought forward for an
// earlier one and set again for the next; an attempt destroyed first is never told.
void TestLatency::connectTimeLimitsShareOneTimer() {
    UnansweringPeer peer;
    QVERIFY(peer.ok());
    QElapsedTimer clock;
    clock.start();
    struct Told {
        qint64 atMs = -1;
        bool connected = false;
    };
    Told slowTold, quickTold, droppedTold;
    const auto tell = [&clock](Told& told) {
        return [&clock, &told](std::optional<std::chrono::nanoseconds> figure) {
            told.atMs = clock.elapsed();
            told.connected = figure.has_value();
        };
    };
    constexpr qint64 kSlowMs = 1500;
    constexpr qint64 kQuickMs = 100;
    TcpConnectAttempt slow(QHostAddress::LocalHost, peer.port(), tell(slowTold),
                           std::chrono::milliseconds(kSlowMs));
    TcpConnectAttempt quick(QHostAddress::LocalHost, peer.port(), tell(quickTold),
                            std::chrono::milliseconds(kQuickMs));
    auto dropped = std::make_unique<TcpConnectAttempt>(
        QHostAddress::LocalHost, peer.port(), tell(droppedTold), std::chrono::milliseconds(kQuickMs));
    dropped.reset();

    QTRY_VERIFY_WITH_TIMEOUT(quickTold.atMs >= 0, 5000);
    QVERIFY(!quickTold.connected);
    QVERIFY2(quickTold.atMs >= kQuickMs, qPrintable(QString::number(quickTold.atMs)));
    QCOMPARE(slowTold.atMs, qint64(-1));
    QTRY_VERIFY_WITH_TIMEOUT(slowTold.atMs >= 0, 10000);
    QVERIFY(!slowTold.connected);
    QVERIFY2(slowTold.atMs >= kSlowMs, qPrintable(QString::number(slowTold.atMs)));
    QCOMPARE(droppedTold.atMs, qint64(-1));
}

void TestLatency::realPingOfLoopback() {
    if (QStandardPaths::findExecutable("ping").isEmpty())
        QSKIP("no ping tool");
    const auto reply = QCoro::waitFor(PingTool().firstReply("127.0.0.1"));
    if (!reply)
        QSKIP("ICMP is not permitted here");
    QVERIFY(*reply >= 0 && *reply < 2000);
}

QTEST_GUILESS_MAIN(TestLatency)
#include "test_latency.moc"
