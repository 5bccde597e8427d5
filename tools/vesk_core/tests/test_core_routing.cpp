#include "core_config.h"
#include "destination.h"
#include "ip_cidr.h"
#include "rule_set.h"

#include <QtTest>

#include <fstream>

using namespace vesk::core;

// Which outbound the first matching rule names, with the configuration written as the client writes it.
class TestCoreRouting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void routes_data();
    void routes();
    void destinations_data();
    void destinations();
    void ranges_data();
    void ranges();

private:
    QTemporaryDir m_dir;
};

void TestCoreRouting::initTestCase() {
    QVERIFY(m_dir.isValid());
    const auto write = [this](const char* name, const char* source) {
        std::ofstream(m_dir.filePath(name).toStdString(), std::ios::binary)
            << RuleSet::compileSource(source).encode();
    };
    write("streaming.srs", R"({"version": 1, "rules": [{"domain_suffix": ["stream.example"]},
                                                      {"ip_cidr": ["198.51.100.0/24"]}]})");
    write("chat.srs",
          R"({"version": 1, "rules": [{"domain_keyword": ["chat"], "ip_cidr": ["2001:db8:c::/48"]}]})");
}

void TestCoreRouting::routes_data() {
    QTest::addColumn<QByteArray>("route");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("expected");

    const QByteArray domain =
        R"({"rules": [{"domain": ["exact.example"], "outbound": "select"}], "final": "direct"})";
    QTest::newRow("domain: exact name") << domain << "exact.example"
                                        << "select";
    QTest::newRow("domain: case and trailing dot do not matter") << domain << "EXACT.Example."
                                                                 << "select";
    QTest::newRow("domain: a subdomain is another name") << domain << "www.exact.example"
                                                         << "direct";

    const QByteArray suffix = R"({"rules": [{"domain_suffix": [".suffix.example", "bare.example"],
                                             "outbound": "select"}], "final": "direct"})";
    QTest::newRow("suffix: the name itself") << suffix << "suffix.example"
                                             << "select";
    QTest::newRow("suffix: a deep subdomain") << suffix << "a.b.suffix.example"
                                              << "select";
    QTest::newRow("suffix: without a leading dot too") << suffix << "cdn.bare.example"
                                                       << "select";
    QTest::newRow("suffix: only whole labels") << suffix << "notsuffix.example"
                                               << "direct";

    const QByteArray keyword =
        R"({"rules": [{"domain_keyword": ["tube"], "outbound": "select"}], "final": "direct"})";
    QTest::newRow("keyword: anywhere in the name") << keyword << "img.mytube-cdn.example"
                                                   << "select";
    QTest::newRow("keyword: absent") << keyword << "tub.example"
                                     << "direct";

    const QByteArray range =
        R"({"rules": [{"ip_cidr": ["10.0.0.0/8", "2001:db8::/32"], "outbound": "select"}],
                                 "final": "direct"})";
    QTest::newRow("range: IPv4 inside") << range << "10.200.3.4"
                                        << "select";
    QTest::newRow("range: IPv4 outside") << range << "11.0.0.1"
                                         << "direct";
    QTest::newRow("range: IPv6 inside") << range << "2001:db8:1::5"
                                        << "select";
    QTest::newRow("range: IPv6 in brackets") << range << "[2001:db8::1]"
                                             << "select";
    QTest::newRow("range: IPv4-mapped IPv6") << range << "::ffff:10.1.1.1"
                                             << "select";
    QTest::newRow("range: a name is not resolved") << range << "ten.example"
                                                   << "direct";
    QTest::newRow("domain rule never matches an address")
        << QByteArray(R"({"rules": [{"domain_suffix": ["1"], "outbound": "select"}], "final": "direct"})")
        << "10.0.0.1"
        << "direct";

    const QByteArray sets = R"({"rules": [{"rule_set": ["streaming", "chat"], "outbound": "select"}],
                                "rule_set": [{"tag": "streaming", "type": "local", "format": "binary", "path": "streaming.srs"},
                                             {"tag": "chat", "type": "local", "format": "binary", "path": "chat.srs"}],
                                "final": "direct"})";
    QTest::newRow("rule set: suffix in the first set") << sets << "video.stream.example"
                                                       << "select";
    QTest::newRow("rule set: range in the first set") << sets << "198.51.100.7"
                                                      << "select";
    QTest::newRow("rule set: keyword in the second set") << sets << "webchat.example"
                                                         << "select";
    QTest::newRow("rule set: IPv6 range in the second set") << sets << "2001:db8:c:1::1"
                                                            << "select";
    QTest::newRow("rule set: no set matches") << sets << "other.example"
                                              << "direct";
    QTest::newRow("rule set: a tag without an entry matches nothing")
        << QByteArray(R"({"rules": [{"rule_set": ["missing"], "outbound": "select"}], "final": "direct"})")
        << "anything.example"
        << "direct";

    const QByteArray ordered = R"({"rules": [{"domain_suffix": ["example"], "outbound": "block"},
                                             {"domain": ["first.example"], "outbound": "select"}],
                                   "final": "direct"})";
    QTest::newRow("order: the first matching rule wins") << ordered << "first.example"
                                                         << "block";
    const QByteArray orderedBack = R"({"rules": [{"domain": ["first.example"], "outbound": "select"},
                                                 {"domain_suffix": ["example"], "outbound": "block"}],
                                       "final": "direct"})";
    QTest::newRow("order: reversed, the other wins") << orderedBack << "first.example"
                                                     << "select";
    QTest::newRow("order: the later rule still applies") << orderedBack << "second.example"
                                                         << "block";

    const QByteArray mixed = R"({"rules": [{"domain": ["a.example"], "ip_cidr": ["192.0.2.0/24"],
                                            "outbound": "select"}], "final": "block"})";
    QTest::newRow("conditions of one rule: any one suffices (name)") << mixed << "a.example"
                                                                     << "select";
    QTest::newRow("conditions of one rule: any one suffices (address)") << mixed << "192.0.2.9"
                                                                        << "select";

    QTest::newRow("final: named") << QByteArray(R"({"rules": [], "final": "block"})") << "x.example"
                                  << "block";
    QTest::newRow("final: absent means the first outbound") << QByteArray(R"({"rules": []})") << "x.example"
                                                            << "select";
    QTest::newRow("no route at all: the first outbound") << QByteArray() << "x.example"
                                                         << "select";
}

void TestCoreRouting::routes() {
    QFETCH(QByteArray, route);
    QFETCH(QString, host);
    QFETCH(QString, expected);
    QByteArray config =
        R"({"inbounds": [{"type": "mixed", "tag": "in", "listen": "127.0.0.1", "listen_port": 0}],
        "outbounds": [{"type": "socks", "tag": "select", "server": "127.0.0.1", "server_port": 1081},
                      {"type": "direct", "tag": "direct"}, {"type": "block", "tag": "block"}])";
    if (!route.isEmpty())
        config += R"(, "route": )" + route;
    config += "}";
    const CoreConfig parsed = parseConfigText(config.toStdString(), m_dir.path().toStdString());
    const auto destination = Destination::make(host.toStdString(), 443);
    QVERIFY(destination);
    QCOMPARE(QString::fromStdString(parsed.outbounds[parsed.route(*destination)].tag), expected);
}

void TestCoreRouting::destinations_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("host"); // empty: refused
    QTest::addColumn<bool>("isAddress");
    QTest::addColumn<QString>("text");

    QTest::newRow("domain lower-cased, dot dropped") << "WWW.Example.COM."
                                                     << "www.example.com" << false << "www.example.com:443";
    QTest::newRow("IPv4") << "192.0.2.1"
                          << "192.0.2.1" << true << "192.0.2.1:443";
    QTest::newRow("IPv6 bare") << "2001:db8::1"
                               << "2001:db8::1" << true << "[2001:db8::1]:443";
    QTest::newRow("IPv6 bracketed") << "[::1]"
                                    << "::1" << true << "[::1]:443";
    QTest::newRow("IPv4-mapped becomes IPv4") << "::ffff:192.0.2.1"
                                              << "192.0.2.1" << true << "192.0.2.1:443";
    QTest::newRow("empty") << ""
                           << "" << false << "";
    QTest::newRow("blank inside") << "exa mple.com"
                                  << "" << false << "";
    QTest::newRow("empty label") << "a..b"
                                 << "" << false << "";
    QTest::newRow("leading dot") << ".a.b"
                                 << "" << false << "";
    QTest::newRow("slash") << "a.b/c"
                           << "" << false << "";
    QTest::newRow("too long") << QString(254, 'a') << "" << false << "";
}

void TestCoreRouting::destinations() {
    QFETCH(QString, input);
    QFETCH(QString, host);
    QFETCH(bool, isAddress);
    QFETCH(QString, text);
    const auto d = Destination::make(input.toStdString(), 443);
    QCOMPARE(d.has_value(), !host.isEmpty());
    if (!d)
        return;
    QCOMPARE(QString::fromStdString(d->host), host);
    QCOMPARE(!d->isDomain(), isAddress);
    QCOMPARE(QString::fromStdString(d->text()), text);
}

void TestCoreRouting::ranges_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("canonical"); // empty: refused
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("contains");

    QTest::newRow("host bits are cleared") << "10.1.2.3/8"
                                           << "10.0.0.0/8"
                                           << "10.255.0.1" << true;
    QTest::newRow("odd prefix, inside") << "91.108.4.0/22"
                                        << "91.108.4.0/22"
                                        << "91.108.7.255" << true;
    QTest::newRow("odd prefix, just outside") << "91.108.4.0/22"
                                              << "91.108.4.0/22"
                                              << "91.108.8.0" << false;
    QTest::newRow("bare address is /32") << "192.0.2.1"
                                         << "192.0.2.1/32"
                                         << "192.0.2.2" << false;
    QTest::newRow("/0 holds every IPv4") << "0.0.0.0/0"
                                         << "0.0.0.0/0"
                                         << "203.0.113.9" << true;
    QTest::newRow("/0 of IPv4 holds no IPv6") << "0.0.0.0/0"
                                              << "0.0.0.0/0"
                                              << "2001:db8::1" << false;
    QTest::newRow("IPv6 /48") << "2001:b28:f23d::/48"
                              << "2001:b28:f23d::/48"
                              << "2001:b28:f23d:ffff::1" << true;
    QTest::newRow("IPv6 /33 split in a byte") << "2001:db8:8000::/33"
                                              << "2001:db8:8000::/33"
                                              << "2001:db8:7fff::1" << false;
    QTest::newRow("mapped range is the IPv4 range") << "::ffff:10.0.0.0/104"
                                                    << "10.0.0.0/8"
                                                    << "10.9.9.9" << true;
    QTest::newRow("mapped range wider than the mapped block") << "::ffff:10.0.0.0/95"
                                                              << ""
                                                              << "" << false;
    QTest::newRow("prefix too long") << "10.0.0.0/33"
                                     << ""
                                     << "" << false;
    QTest::newRow("IPv6 prefix too long") << "::/129"
                                          << ""
                                          << "" << false;
    QTest::newRow("short address") << "10.0.0/8"
                                   << ""
                                   << "" << false;
    QTest::newRow("prefix not a number") << "10.0.0.0/x"
                                         << ""
                                         << "" << false;
    QTest::newRow("empty prefix") << "10.0.0.0/"
                                  << ""
                                  << "" << false;
}

void TestCoreRouting::ranges() {
    QFETCH(QString, range);
    QFETCH(QString, canonical);
    QFETCH(QString, address);
    QFETCH(bool, contains);
    const auto r = IpCidr::parse(range.toStdString());
    QCOMPARE(r.has_value(), !canonical.isEmpty());
    if (!r)
        return;
    QCOMPARE(QString::fromStdString(r->text()), canonical);
    QCOMPARE(r->contains(asio::ip::make_address(address.toStdString())), contains);
}

QTEST_GUILESS_MAIN(TestCoreRouting)
#include "test_core_routing.moc"
