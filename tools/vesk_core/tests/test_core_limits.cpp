#include "core_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

QByteArray directConfig(const QByteArray& inboundExtra = {}) {
    return R"({"inbounds": [{"type": "mixed", "tag": "mixed-in", "listen": "127.0.0.1", "listen_port": 0)" +
           inboundExtra + R"(}], "outbounds": [{"type": "direct", "tag": "direct"}]})";
}

int openDescriptors(qint64 pid) {
    return int(QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                   .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                   .size());
}

// One GET through an open SOCKS5 tunnel to the origin; true when the whole answer came.
bool roundTrip(QTcpSocket& tunnel) {
    return writeAll(tunnel, "GET /bytes/16 HTTP/1.1\r\nHost: o\r\n\r\n") &&
           readHttpReply(tunnel).body.size() == 16;
}

} // namespace

// The core's limits against slow, idle and many clients.
class TestCoreLimits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void unfinishedHandshakesAreClosed();
    void idleTunnelsFollowTheConfiguration();
    void manyTunnelsUnderADesktopLimit();
    void descriptorShortageIsLoggedOnce();

private:
    std::unique_ptr<LoopbackOrigin> m_origin;
};

void TestCoreLimits::initTestCase() {
    m_origin = std::make_unique<LoopbackOrigin>();
}

void TestCoreLimits::unfinishedHandshakesAreClosed() {
    CoreProcess core;
    QVERIFY2(core.start(directConfig()), core.standardError().constData());
    const quint16 port = core.ports().at(0);
    const QByteArray origin = "127.0.0.1:" + QByteArray::number(m_origin->port());
    const QByteArray trickled = "GET http://" + origin + "/ HTTP/1.1\r\nHost: " + origin +
                                "\r\nUser-Agent: a client that sends one byte at a time\r\n\r\n";
    struct Case {
        const char* name;
        QByteArray sent; // at once; the trickled head goes a byte per 200 ms
        bool trickle = false;
    };
    const Case cases[] = {
        {"nothing sent", {}},
        {"half a SOCKS5 greeting", QByteArray::fromHex("0502")},
        {"SOCKS5 greeting, half a request",
         QByteArray::fromHex("050100") + QByteArray::fromHex("0501000301")},
        {"half an HTTP head", "GET http://" + origin + "/ HTTP/1.1\r\nHost: "},
        {"half a CONNECT head", "CONNECT " + origin + " HTTP/1.1\r\n"},
        {"a head trickled", {}, true},
    };
    constexpr int count = int(std::size(cases));
    QTcpSocket sockets[count];
    qint64 closedAt[count];
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        closedAt[i] = -1;
        QVERIFY(connectTo(sockets[i], port));
        QObject::connect(&sockets[i], &QTcpSocket::disconnected, &sockets[i],
                         [&closedAt, &clock, i] { closedAt[i] = clock.elapsed(); });
        if (!cases[i].sent.isEmpty())
            QVERIFY(writeAll(sockets[i], cases[i].sent));
    }
    // A finished tunnel without traffic is not held to the handshake's time.
    QTcpSocket tunnel;
    QVERIFY(connectTo(tunnel, port));
    QCOMPARE(socks5Connect(tunnel, "127.0.0.1", m_origin->port()), 0);

    qsizetype trickledBytes = 0;
    while (clock.elapsed() < 14000) {
        QTest::qWait(200); // the trickle's pace: the closes are measured against time itself
        for (int i = 0; i < count; ++i) {
            if (cases[i].trickle && closedAt[i] < 0 && trickledBytes < trickled.size())
                sockets[i].write(trickled.mid(trickledBytes++, 1));
            if (closedAt[i] < 0)
                sockets[i].readAll(); // also notices a close
        }
    }
    for (int i = 0; i < count; ++i) {
        QVERIFY2(closedAt[i] >= 9500 && closedAt[i] <= 12500,
                 qPrintable(QStringLiteral("%1: closed at %2 ms").arg(cases[i].name).arg(closedAt[i])));
    }
    QVERIFY(trickledBytes < trickled.size()); // it was still sending when it was closed
    QVERIFY(roundTrip(tunnel));
}

void TestCoreLimits::idleTunnelsFollowTheConfiguration() {
    CoreProcess core;
    QVERIFY2(core.start(directConfig(R"(, "idle_timeout": 2)")), core.standardError().constData());
    QTcpSocket idle, busy;
    for (QTcpSocket* s : {&idle, &busy}) {
        QVERIFY(connectTo(*s, core.ports().at(0)));
        QCOMPARE(socks5Connect(*s, "127.0.0.1", m_origin->port()), 0);
        QVERIFY(roundTrip(*s));
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        QTest::qWait(700);        // the busy tunnel's pace, below its idle time-out: time itself is tested
        QVERIFY(roundTrip(busy)); // traffic keeps it open
        idle.readAll();
    }
    QCOMPARE(idle.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(roundTrip(busy));
}

void TestCoreLimits::manyTunnelsUnderADesktopLimit() {
    constexpr int tunnels = 400;
    rlimit own{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &own) == 0);
    if (own.rlim_max < 3 * tunnels)
        QSKIP("the hard descriptor limit is too low for this test's own sockets");
    const rlimit raised{own.rlim_max, own.rlim_max};
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &raised) == 0); // the test holds both ends of every tunnel

    CoreProcess core;
    core.process().setChildProcessModifier([] {
        rlimit desktop{};
        ::getrlimit(RLIMIT_NOFILE, &desktop);
        desktop.rlim_cur = 1024;
        ::setrlimit(RLIMIT_NOFILE, &desktop);
    });
    QVERIFY2(core.start(directConfig()), core.standardError().constData());
    std::vector<std::unique_ptr<QTcpSocket>> open;
    for (int i = 0; i < tunnels; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        QVERIFY(connectTo(*s, core.ports().at(0)));
        QCOMPARE(socks5Connect(*s, "127.0.0.1", m_origin->port()), 0);
        open.push_back(std::move(s));
    }
    for (auto& s : open)
        QVERIFY(roundTrip(*s));
    QCOMPARE(core.standardError(), QByteArray());
    ::setrlimit(RLIMIT_NOFILE, &own);
}

void TestCoreLimits::descriptorShortageIsLoggedOnce() {
    CoreProcess core;
    QVERIFY2(core.start(directConfig()), core.standardError().constData());
    const qint64 pid = core.process().processId();
    // Room for a few connections beyond what the running core holds.
    const rlimit tight{rlim_t(openDescriptors(pid) + 6), rlim_t(openDescriptors(pid) + 6)};
    QVERIFY(::prlimit(pid_t(pid), RLIMIT_NOFILE, &tight, nullptr) == 0);

    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < 20; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        QVERIFY(connectTo(*s, core.ports().at(0))); // the system's backlog takes it
        clients.push_back(std::move(s));
    }
    QTRY_VERIFY_WITH_TIMEOUT(core.standardError().contains("vesk_core: accepting a connection failed"),
                             10000);
    QTest::qWait(500); // quiet period: the failure is told once, not once a connection
    const QByteArray err = core.standardError();
    QCOMPARE(err.count("vesk_core: accepting a connection failed"), 1);
    QVERIFY2(!err.contains("busy"), err.constData()); // the client would take it for a held port

    clients.clear(); // the waiting connections are taken once descriptors are free again
    QTcpSocket later;
    QVERIFY(connectTo(later, core.ports().at(0)));
    QCOMPARE(socks5Connect(later, "127.0.0.1", m_origin->port()), 0);
    QVERIFY(roundTrip(later));
}

QTEST_GUILESS_MAIN(TestCoreLimits)
#include "test_core_limits.moc"
