#include "core_test_support.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <csignal>

namespace {

QByteArray entryConfig(const QByteArray& finalTag, quint16 exitPort, const QByteArray& statistics = {}) {
    QByteArray config = R"({
      "inbounds": [{"type": "mixed", "tag": "mixed-in", "listen": "127.0.0.1", "listen_port": 0}],
      "outbounds": [{"type": "socks", "tag": "select", "server": "127.0.0.1", "server_port": )" +
                        QByteArray::number(exitPort) + R"(},
                    {"type": "direct", "tag": "direct"}, {"type": "block", "tag": "block"}],
      "route": {"rules": [{"domain_suffix": ["blocked.test"], "outbound": "block"},
                          {"ip_cidr": ["127.0.0.2/32"], "outbound": "block"}],
                "final": ")" +
                        finalTag + "\"}";
    if (!statistics.isEmpty())
        config += R"(, "experimental": {"clash_api": {"external_controller": ")" + statistics + "\"}}";
    return config + "}";
}

enum class Via { socks5, httpConnect, plainHttp };

// One GET of `path` at host:port through the proxy, by the given protocol.
HttpReply fetch(quint16 proxyPort, Via via, const QByteArray& host, quint16 port, const QByteArray& path) {
    QTcpSocket s;
    if (!connectTo(s, proxyPort))
        return {};
    const QByteArray authority =
        (host.contains(':') ? "[" + host + "]" : host) + ":" + QByteArray::number(port);
    QByteArray target = path;
    if (via == Via::socks5) {
        if (socks5Connect(s, host, port) != 0)
            return {};
    } else if (via == Via::httpConnect) {
        writeAll(s, "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n\r\n");
        const HttpReply established = readHttpReply(s, true);
        if (established.status != 200)
            return established;
    } else {
        target = "http://" + authority + path;
    }
    writeAll(s, "GET " + target + " HTTP/1.1\r\nHost: " + authority + "\r\n\r\n");
    return readHttpReply(s);
}

} // namespace

// The real core between real sockets: a loopback origin, an entry core whose "select" outbound
// leads through a second core acting as the exit.
class TestCoreProxy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void forwardsEachProtocol_data();
    void forwardsEachProtocol();
    void plainRequestsKeepConnections();
    void qtClientThroughHttpProxy();
    void failedConnections_data();
    void failedConnections();
    void socksInboundSpeaksOnlySocks();
    void trafficStream();
    void trafficStreamForHttp10_data();
    void trafficStreamForHttp10();

private:
    std::unique_ptr<LoopbackOrigin> m_origin;
    CoreProcess m_exit;
    CoreProcess m_direct; // final "direct"
    CoreProcess m_select; // final "select", through m_exit
};

void TestCoreProxy::initTestCase() {
    m_origin = std::make_unique<LoopbackOrigin>();
    QVERIFY2(
        m_exit.start(
            R"({"inbounds": [{"type": "socks", "tag": "exit-in", "listen": "127.0.0.1", "listen_port": 0}],
                              "outbounds": [{"type": "direct", "tag": "direct"}]})",
            {"--debug"}),
        m_exit.standardError().constData());
    const quint16 exitPort = m_exit.ports().at(0);
    QVERIFY2(m_direct.start(entryConfig("direct", exitPort), {"--debug"}),
             m_direct.standardError().constData());
    QVERIFY2(m_select.start(entryConfig("select", exitPort), {"--debug"}),
             m_select.standardError().constData());
}

void TestCoreProxy::forwardsEachProtocol_data() {
    QTest::addColumn<int>("via");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("throughExit");

    const std::pair<const char*, Via> protocols[] = {
        {"socks5", Via::socks5}, {"CONNECT", Via::httpConnect}, {"plain", Via::plainHttp}};
    for (const auto& [name, via] : protocols) {
        for (const bool exit : {false, true}) {
            const char* route = exit ? "select" : "direct";
            QTest::addRow("%s %s domain", name, route) << int(via) << QByteArray("localhost") << exit;
            QTest::addRow("%s %s IPv4", name, route) << int(via) << QByteArray("127.0.0.1") << exit;
            QTest::addRow("%s %s IPv6", name, route) << int(via) << QByteArray("::1") << exit;
        }
    }
}

void TestCoreProxy::forwardsEachProtocol() {
    QFETCH(int, via);
    QFETCH(QByteArray, host);
    QFETCH(bool, throughExit);
    if (host == "::1" && !m_origin->hasIPv6())
        QSKIP("no IPv6 loopback here");
    CoreProcess& entry = throughExit ? m_select : m_direct;
    const qsizetype exitLog = m_exit.standardOutput().size();
    const qsizetype entryLog = entry.standardOutput().size();
    const QByteArray path = "/hello/" + QByteArray::number(via);

    const HttpReply reply = fetch(entry.ports().at(0), Via(via), host, m_origin->port(), path);
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.complete);
    const QByteArray authority =
        (host.contains(':') ? "[" + host + "]" : host) + ":" + QByteArray::number(m_origin->port());
    QCOMPARE(reply.body, "origin GET " + path + " host=" + authority + " body=");
    // Each protocol names the connection it made, the route taken and how it went.
    QByteArray protocol = "http GET ";
    if (Via(via) == Via::socks5)
        protocol = "socks ";
    else if (Via(via) == Via::httpConnect)
        protocol = "http connect ";
    const QByteArray route = throughExit ? "select" : "direct";
    QVERIFY(entry.waitForOutput(protocol + authority + " via " + route + ": connected", entryLog));
    if (throughExit) {
        // The exit core names each connection it made; a name travels to it unresolved.
        QVERIFY(m_exit.waitForOutput("socks " + authority + " via direct: connected", exitLog));
    }
}

void TestCoreProxy::plainRequestsKeepConnections() {
    QTcpSocket s;
    QVERIFY(connectTo(s, m_direct.ports().at(0)));
    const QByteArray origin = "localhost:" + QByteArray::number(m_origin->port());
    const int before = m_origin->connections();

    writeAll(s, "GET http://" + origin + "/one HTTP/1.1\r\nHost: " + origin +
                    "\r\nProxy-Connection: keep-alive\r\n\r\n");
    HttpReply r = readHttpReply(s);
    QCOMPARE(r.status, 200);
    QCOMPARE(r.body, "origin GET /one host=" + origin + " body=");
    QVERIFY(!r.head.contains("Proxy-Connection"));

    writeAll(s, "POST http://" + origin + "/two?x=1 HTTP/1.1\r\nHost: " + origin +
                    "\r\nContent-Length: 5\r\n\r\nhello");
    r = readHttpReply(s);
    QCOMPARE(r.body, "origin POST /two?x=1 host=" + origin + " body=hello");

    writeAll(s, "POST http://" + origin + "/three HTTP/1.1\r\nHost: " + origin +
                    "\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
    r = readHttpReply(s);
    QCOMPARE(r.body, "origin POST /three host=" + origin + " body=abcde");

    writeAll(s, "GET http://" + origin + "/chunked HTTP/1.1\r\nHost: " + origin + "\r\n\r\n");
    r = readHttpReply(s);
    QVERIFY(r.complete);
    QCOMPARE(r.body, QByteArray("alpha-beta-gamma"));
    QCOMPARE(m_origin->connections(), before + 1); // one upstream connection served all four

    // Another host on the same client connection gets an upstream of its own.
    const QByteArray other = "127.0.0.1:" + QByteArray::number(m_origin->port());
    writeAll(s, "HEAD http://" + other + "/four HTTP/1.1\r\nHost: " + other + "\r\n\r\n");
    r = readHttpReply(s, true);
    QCOMPARE(r.status, 200);
    QVERIFY(r.head.contains("Content-Length: "));
    QCOMPARE(m_origin->connections(), before + 2);

    // The client's close is honoured and announced.
    writeAll(s, "GET http://" + other + "/five HTTP/1.1\r\nHost: " + other + "\r\nConnection: close\r\n\r\n");
    r = readHttpReply(s);
    QCOMPARE(r.status, 200);
    QVERIFY(r.head.contains("Connection: close"));
    QVERIFY(waitForClose(s));
}

void TestCoreProxy::qtClientThroughHttpProxy() {
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", m_select.ports().at(0)));
    const QString base = "http://localhost:" + QString::number(m_origin->port());
    const auto wait = [](QNetworkReply* reply) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        return reply->isFinished() || finished.wait(hangGuardMs);
    };
    std::unique_ptr<QNetworkReply> get(manager.get(QNetworkRequest(QUrl(base + "/qt"))));
    QVERIFY(wait(get.get()));
    QCOMPARE(get->error(), QNetworkReply::NoError);
    QCOMPARE(get->readAll(),
             "origin GET /qt host=localhost:" + QByteArray::number(m_origin->port()) + " body=");

    QNetworkRequest postRequest(QUrl(base + "/form"));
    postRequest.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    const QByteArray payload(100000, 'p');
    std::unique_ptr<QNetworkReply> post(manager.post(postRequest, payload));
    QVERIFY(wait(post.get()));
    QCOMPARE(post->error(), QNetworkReply::NoError);
    QVERIFY(post->readAll().endsWith(QByteArray(" body=" + payload)));
}

void TestCoreProxy::failedConnections_data() {
    QTest::addColumn<int>("via");
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("expected"); // SOCKS reply code or HTTP status

    QTest::newRow("socks5 blocked name")
        << int(Via::socks5) << QByteArray("www.blocked.test") << false << 0x02;
    QTest::newRow("socks5 blocked address") << int(Via::socks5) << QByteArray("127.0.0.2") << false << 0x02;
    QTest::newRow("CONNECT blocked name")
        << int(Via::httpConnect) << QByteArray("blocked.test") << false << 403;
    QTest::newRow("plain blocked name")
        << int(Via::plainHttp) << QByteArray("a.blocked.test") << false << 403;
    QTest::newRow("socks5 refused") << int(Via::socks5) << QByteArray("127.0.0.1") << true << 0x05;
    QTest::newRow("CONNECT refused") << int(Via::httpConnect) << QByteArray("127.0.0.1") << true << 502;
    QTest::newRow("plain refused") << int(Via::plainHttp) << QByteArray("localhost") << true << 502;
}

void TestCoreProxy::failedConnections() {
    QFETCH(int, via);
    QFETCH(QByteArray, host);
    QFETCH(bool, closedPort);
    QFETCH(int, expected);
    quint16 port = m_origin->port();
    if (closedPort) {
        QTcpServer probe; // a port that nothing listens on once the probe is gone
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    const int before = m_origin->connections();
    QTcpSocket s;
    QVERIFY(connectTo(s, m_direct.ports().at(0)));
    const QByteArray authority = host + ":" + QByteArray::number(port);
    if (Via(via) == Via::socks5) {
        QCOMPARE(socks5Connect(s, host, port), expected);
    } else {
        const QByteArray request =
            Via(via) == Via::httpConnect
                ? QByteArray("CONNECT " + authority + " HTTP/1.1\r\n\r\n")
                : QByteArray("GET http://" + authority + "/ HTTP/1.1\r\nHost: " + authority + "\r\n\r\n");
        writeAll(s, request);
        QCOMPARE(readHttpReply(s).status, expected);
    }
    QVERIFY(waitForClose(s));
    QCOMPARE(m_origin->connections(), before);
}

void TestCoreProxy::socksInboundSpeaksOnlySocks() {
    QTcpSocket s;
    QVERIFY(connectTo(s, m_exit.ports().at(0)));
    const QByteArray origin = "127.0.0.1:" + QByteArray::number(m_origin->port());
    writeAll(s, "GET http://" + origin + "/ HTTP/1.1\r\nHost: " + origin + "\r\n\r\n");
    QVERIFY(waitForClose(s));
    QCOMPARE(s.readAll(), QByteArray());
}

void TestCoreProxy::trafficStream() {
    CoreProcess core;
    QVERIFY2(core.start(entryConfig("direct", 9, "127.0.0.1:0")), core.standardError().constData());
    const quint16 proxyPort = core.ports().at(0);
    const quint16 statisticsPort = core.ports().at(1);

    QTcpSocket missing;
    QVERIFY(connectTo(missing, statisticsPort));
    writeAll(missing, "GET /connections HTTP/1.1\r\nHost: x\r\n\r\n");
    QCOMPARE(readHttpReply(missing).status, 404);

    // Two readers at once, as the client and anything else may be.
    QTcpSocket streams[2];
    for (auto& stream : streams) {
        QVERIFY(connectTo(stream, statisticsPort));
        writeAll(stream, "GET /traffic HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json; "
                         "charset=UTF-8\r\n\r\n");
        QByteArray head;
        while (!head.endsWith("\r\n\r\n")) {
            const QByteArray byte = readExactly(stream, 1);
            QVERIFY(!byte.isEmpty());
            head += byte;
        }
        QVERIFY2(head.startsWith("HTTP/1.1 200 "), head.constData());
        QVERIFY(head.contains("Transfer-Encoding: chunked"));
    }

    const qsizetype download = 3 * 1000 * 1000;
    const QByteArray upload(200 * 1000, 'u');
    {
        QTcpSocket s;
        QVERIFY(connectTo(s, proxyPort));
        QCOMPARE(socks5Connect(s, "127.0.0.1", m_origin->port()), 0);
        writeAll(s, "GET /bytes/" + QByteArray::number(download) + " HTTP/1.1\r\nHost: o\r\n\r\n");
        QCOMPARE(readHttpReply(s).body.size(), download);
        writeAll(s, "POST /up HTTP/1.1\r\nHost: o\r\nContent-Length: " + QByteArray::number(upload.size()) +
                        "\r\n\r\n" + upload);
        QVERIFY(readHttpReply(s).body.endsWith(upload));
    }

    // Each chunk is one report; the reports add up to at least what went through.
    for (auto& stream : streams) {
        qint64 up = 0, down = 0;
        int reports = 0;
        while (up < upload.size() || down < download) {
            QByteArray sizeLine;
            while (!sizeLine.endsWith("\r\n")) {
                const QByteArray byte = readExactly(stream, 1);
                QVERIFY2(!byte.isEmpty(), "stream ended");
                sizeLine += byte;
            }
            const QByteArray chunk = readExactly(stream, sizeLine.trimmed().toInt(nullptr, 16) + 2);
            QVERIFY(chunk.endsWith("\n\r\n"));
            QJsonParseError error;
            const QJsonObject report = QJsonDocument::fromJson(chunk.chopped(2), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(report.keys(), (QStringList{"down", "up"}));
            up += report.value("up").toInteger();
            down += report.value("down").toInteger();
            ++reports;
        }
        // The payloads and the message heads, no more; the origin echoes the upload.
        QVERIFY(up < upload.size() + 4096);
        QVERIFY(down < download + upload.size() + 4096);
        QVERIFY(reports >= 1);
    }
    core.stop();
    QCOMPARE(core.waitForExit(), 0);
}

void TestCoreProxy::trafficStreamForHttp10_data() {
    QTest::addColumn<QByteArray>("requestLine");
    QTest::newRow("HTTP/1.0") << QByteArray("GET /traffic HTTP/1.0");
    QTest::newRow("no version") << QByteArray("GET /traffic");
}

// HTTP/1.0 has no chunks: the reports follow the head as they are, up to the end of the connection.
void TestCoreProxy::trafficStreamForHttp10() {
    QFETCH(QByteArray, requestLine);
    CoreProcess core;
    QVERIFY2(core.start(entryConfig("direct", 9, "127.0.0.1:0")), core.standardError().constData());
    QTcpSocket stream;
    QVERIFY(connectTo(stream, core.ports().at(1)));
    writeAll(stream, requestLine + "\r\n\r\n");
    QByteArray received;
    while (received.count('\n') < 5 + 2) // four lines of head, its empty line, two reports
        received += readExactly(stream, 1);
    const qsizetype bodyStart = received.indexOf("\r\n\r\n") + 4;
    const QByteArray head = received.left(bodyStart);
    QVERIFY2(head.startsWith("HTTP/1.0 200 OK\r\n"), head.constData());
    QVERIFY2(!head.contains("chunked") && head.contains("Connection: close"), head.constData());
    QCOMPARE(received.mid(bodyStart), QByteArray("{\"up\":0,\"down\":0}\n{\"up\":0,\"down\":0}\n"));
}

QTEST_GUILESS_MAIN(TestCoreProxy)
#include "test_core_proxy.moc"
