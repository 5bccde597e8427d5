#include "platform/ping_tool.h"
#include "utils/tcp_ping_utils.h"

#include <QtTest>
#include <QTcpServer>

class FakePing final : public PingTool {
public:
    explicit FakePing(std::optional<double> r) : reply(r) {}
    QCoro::Task<std::optional<double>> firstReply(QString) override { co_return reply; }
    std::optional<double> reply;
};

class TestLatency : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseLine_data();
    void parseLine();
    void icmpRules_data();
    void icmpRules();
    void tcpPing();
    void realPingOfLoopback();
};

void TestLatency::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("millis");
    QTest::newRow("iputils reply") << "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.058 ms" << 1 << 0.058;
    QTest::newRow("iputils slow reply") << "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=123 ms" << 1 << 123.0;
    QTest::newRow("windows reply") << "Reply from 10.1.1.1: bytes=32 time=14ms TTL=55" << 1 << 14.0;
    QTest::newRow("windows sub-millisecond") << "Reply from 10.1.1.1: bytes=32 time<1ms TTL=128" << 1 << 0.0;
    QTest::newRow("windows time-out") << "Request timed out." << 2 << -1.0;
    QTest::newRow("unreachable") << "From 10.0.0.2 icmp_seq=1 Destination Host Unreachable" << 2 << -1.0;
    QTest::newRow("header") << "PING 127.0.0.1 (127.0.0.1) 56(84) bytes of data." << 0 << -1.0;
    QTest::newRow("summary") << "3 packets transmitted, 0 received, 100% packet loss, time 2040ms" << 0 << -1.0;
}

void TestLatency::parseLine()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(double, millis);
    const auto parsed = PingTool::parseLine(line);
    QCOMPARE(int(parsed.kind), kind);
    QCOMPARE(parsed.millis.value_or(-1.0), millis);
}

void TestLatency::icmpRules_data()
{
    QTest::addColumn<double>("reply"); // negative: the first result carried no time
    QTest::addColumn<qint64>("expected");
    QTest::newRow("first reply") << 23.9 << qint64(23);
    QTest::newRow("time-out") << -1.0 << qint64(10000);
    QTest::newRow("zero") << 0.4 << qint64(10000);
}

void TestLatency::icmpRules()
{
    QFETCH(double, reply);
    QFETCH(qint64, expected);
    PingTool::setInstance(std::make_unique<FakePing>(reply < 0 ? std::nullopt : std::optional<double>(reply)));
    QCOMPARE(QCoro::waitFor(TcpPingUtils::icmpPing("10.0.0.1")), expected);
    PingTool::setInstance(nullptr);
}

void TestLatency::tcpPing()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const qint64 ms = QCoro::waitFor(TcpPingUtils::ping("127.0.0.1", server.serverPort()));
    QVERIFY2(ms >= 0 && ms < 10000, qPrintable(QString::number(ms)));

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

void TestLatency::realPingOfLoopback()
{
    if (QStandardPaths::findExecutable("ping").isEmpty())
        QSKIP("no ping tool");
    const auto reply = QCoro::waitFor(PingTool::instance().firstReply("127.0.0.1"));
    if (!reply)
        QSKIP("ICMP is not permitted here");
    QVERIFY(*reply >= 0 && *reply < 2000);
}

QTEST_GUILESS_MAIN(TestLatency)
#include "test_latency.moc"
