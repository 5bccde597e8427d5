/*
 * Tests how IpUtils::getIpInfo walks a chain of four geolocation services, each one served by a
 * ScriptedHttpServer whose base address is written to that service's setting. Each row scripts
 * every server's answers, the number of requests each server must receive, and the resulting
 * IpModel in the form render gives it. The rows show the first service asked up to twice before
 * the chain moves on and the later ones once each, with the first usable answer ending the chain.
 * Every request is checked for its method, path and absent headers, and the log is checked for the
 * one line that a failing last step writes.
 */
#include "common/app_config.h"
#include "support/await_task.h"
#include "support/log_capture.h"
#include "support/scripted_http_server.h"
#include "utils/ip_util/ip_utils.h"

#include <QtTest>

namespace {

using Script = QList<ScriptedResponse>;

QString text(const std::optional<QString>& v) {
    // Absent texts render as "-" so they stay apart from texts that are present but empty, which
    // render as nothing.
    return v ? *v : QStringLiteral("-");
}

// "ip|region|isp|country|countryCode|city|lat|lon", "-" for an absent text.
QString render(const IpModel& m) {
    // Coordinates are doubles and are always printed, so a missing coordinate shows as 0.
    return QStringList{
        text(m.ip),   text(m.region),         text(m.isp),           text(m.country), text(m.countryCode),
        text(m.city), QString::number(m.lat), QString::number(m.lon)}
        .join(QLatin1Char('|'));
}

ScriptedResponse ok(const char* body) {
    return ScriptedResponse::json(200, body);
}

const char* kIpApiCo =
    R"({"ip":"198.51.100.7","network":"198.51.100.0/24","city":"Munich","region":"Bavaria",)"
    R"("country":"DE","country_name":"Germany","country_code":"DE","in_eu":true,)"
    R"("postal":"80331","latitude":48.14,"longitude":11.58,"asn":"AS64500","org":"Example Net"})";
const char* kGeoJs =
    R"({"ip":"203.0.113.9","latitude":"52.52","longitude":"13.405","accuracy":100,)"
    R"("country":"Germany","country_code":"DE","organization_name":"Example Org","region":"Berlin",)"
    R"("city":"Berlin"})";
const char* kOwn = R"({"code":0,"msg":"","data":{"ip":"192.0.2.1","country":"Japan","countryCode":"JP",)"
                   R"("region":"Tokyo","city":"Chiyoda","isp":"Own ISP","lat":35.69,"lon":139.69}})";

} // namespace

class TestIpUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void chain_data();
    void chain();
};

// The process's first request pays for the network stack's one-time set-up, which under a loaded
// sanitizer build can outlast a step's one-second time-out and skew the first row's counts.
void TestIpUtils::initTestCase() {
    // All four settings point at this one server, which has a single scripted answer; that is
    // enough for the first service to answer at once.
    ScriptedHttpServer warm;
    warm.push(Script{ok(kIpApiCo)});
    AppConfig config;
    for (const char* key : {"geo/ipapiCo", "geo/geoJs", "geo/ipApi", "geo/base"})
        config.setValue(QString::fromLatin1(key), warm.base());
    IpUtils geo;
    awaitTask(geo.getIpInfo());
}

void TestIpUtils::chain_data() {
    QTest::addColumn<Script>("ipApiCo");
    QTest::addColumn<Script>("geoJs");
    QTest::addColumn<Script>("ipApi");
    QTest::addColumn<Script>("own");
    QTest::addColumn<QList<int>>("requests"); // per service, in chain order
    QTest::addColumn<QString>("expected");

    // When every step fails, the result has empty texts rather than absent ones, and zero
    // coordinates.
    const QString empty = "||||||0|0";
    const Script failTwice{ScriptedResponse::json(503, "{}"), ScriptedResponse::json(404, "{}")};
    const Script fail{ScriptedResponse::json(500, "{}")};

    QTest::newRow("the first service answers: one request")
        << Script{ok(kIpApiCo)} << Script{} << Script{} << Script{} << QList<int>{1, 0, 0, 0}
        << "198.51.100.7|Bavaria|Example Net|DE|DE|Munich|48.14|11.58";
    // Each of the two silent answers runs out the step's time-out, so the first service is asked
    // twice before the chain reaches the second.
    QTest::newRow("two time-outs, then the second service")
        << Script{ScriptedResponse::silent(), ScriptedResponse::silent()} << Script{ok(kGeoJs)} << Script{}
        << Script{} << QList<int>{2, 1, 0, 0} << "203.0.113.9||Example Org|Germany|DE||52.52|13.405";
    // A latitude of "north" becomes 0 while the longitude text still converts; absent fields show
    // "-", except region and city, which the second service leaves empty even when its body has
    // them.
    QTest::newRow("a latitude that is not a number")
        << failTwice
        << Script{ok(R"({"ip":"203.0.113.9","latitude":"north","longitude":"13.4","country":"X"})")}
        << Script{} << Script{} << QList<int>{2, 1, 0, 0} << "203.0.113.9||-|X|-||0|13.4";
    QTest::newRow("coordinates absent from the second service")
        << failTwice << Script{ok(R"({"ip":"203.0.113.9"})")} << Script{} << Script{}
        << QList<int>{2, 1, 0, 0} << "203.0.113.9||-|-|-||0|0";
    // A 204 is not an answer, so the retry on the same service gets the answer that is used.
    QTest::newRow("204 counts as failed")
        << Script{ScriptedResponse::json(204, ""), ok(kIpApiCo)} << Script{} << Script{} << Script{}
        << QList<int>{2, 0, 0, 0} << "198.51.100.7|Bavaria|Example Net|DE|DE|Munich|48.14|11.58";
    QTest::newRow("bodies that are not objects")
        << Script{ok("[1]"), ok(R"("198.51.100.7")")} << Script{ok("null")}
        << Script{ok(R"({"status":"success","query":"198.51.100.8","regionName":"R","isp":"I","country":"C",)"
                     R"("countryCode":"CC","city":"Y","lat":1.5,"lon":-2.25})")}
        << Script{} << QList<int>{2, 1, 1, 0} << "198.51.100.8|R|I|C|CC|Y|1.5|-2.25";
    // A body without "ip" is rejected even when it has other fields, and it uses up one of the
    // first service's two attempts.
    QTest::newRow("an answer without an address counts as none")
        << Script{ok(R"({"city":"Nowhere","latitude":9})"), ok("{}")} << Script{ok(kGeoJs)} << Script{}
        << Script{} << QList<int>{2, 1, 0, 0} << "203.0.113.9||Example Org|Germany|DE||52.52|13.405";
    QTest::newRow("the own endpoint after three failures")
        << failTwice << fail << Script{ok(R"({"status":"fail","message":"reserved range"})")}
        << Script{ok(kOwn)} << QList<int>{2, 1, 1, 1}
        << "192.0.2.1|Tokyo|Own ISP|Japan|JP|Chiyoda|35.69|139.69";
    // The own endpoint's answer counts only with code 0; code 1, or no code at all, gives the
    // all-failed result.
    QTest::newRow("the own endpoint answers code 1")
        << failTwice << fail << fail << Script{ok(R"({"code":1,"msg":"unknown","data":{"ip":"192.0.2.1"}})")}
        << QList<int>{2, 1, 1, 1} << empty;
    QTest::newRow("the own endpoint answers without a code")
        << failTwice << fail << fail << Script{ok(R"({"data":{"ip":"192.0.2.1"}})")} << QList<int>{2, 1, 1, 1}
        << empty;
    // Code 0 without data is accepted, but then every field is absent, unlike the all-failed
    // result.
    QTest::newRow("the own endpoint answers code 0 without data")
        << failTwice << fail << fail << Script{ok(R"({"code":0})")} << QList<int>{2, 1, 1, 1}
        << "-|-|-|-|-|-|0|0";
    const Script closed{ScriptedResponse::closed()};
    QTest::newRow("each step closed without an answer, one request each: the own endpoint fails too")
        << Script{ScriptedResponse::closed(), ScriptedResponse::closed()} << closed << closed << closed
        << QList<int>{2, 1, 1, 1} << empty;
    QTest::newRow("the own endpoint fails too")
        << failTwice << fail << fail << Script{ScriptedResponse::json(502, R"({"code":0})")}
        << QList<int>{2, 1, 1, 1} << empty;
}

void TestIpUtils::chain() {
    QFETCH(Script, ipApiCo);
    QFETCH(Script, geoJs);
    QFETCH(Script, ipApi);
    QFETCH(Script, own);
    QFETCH(QList<int>, requests);
    QFETCH(QString, expected);

    // Servers, scripts and settings are paired by index in chain order, matching the request
    // counts and paths checked below.
    ScriptedHttpServer servers[4];
    const Script scripts[4] = {ipApiCo, geoJs, ipApi, own};
    const char* keys[4] = {"geo/ipapiCo", "geo/geoJs", "geo/ipApi", "geo/base"};
    AppConfig config;
    for (int i = 0; i < 4; ++i) {
        servers[i].push(scripts[i]);
        config.setValue(QString::fromLatin1(keys[i]), servers[i].base());
    }
    IpUtils geo;

    LogCapture logs;
    const IpModel got = awaitTask(geo.getIpInfo());
    QCOMPARE(render(got), expected);

    // Each service is asked on its own fixed path under its base address.
    const QByteArray paths[4] = {"/json/", "/v1/ip/geo.json", "/json", "/v1/geoIp"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(servers[i].requests.size(), requests[i]);
        for (const RecordedRequest& r : servers[i].requests) {
            QCOMPARE(r.method, QByteArray("GET"));
            QCOMPARE(r.path, paths[i]);
            QVERIFY(!r.hasHeader("Authorization") && !r.hasHeader("device") && !r.hasHeader("Content-Type"));
        }
    }
    // Only a failing own endpoint writes to the console.
    const bool ownFailed = QByteArray(QTest::currentDataTag()).contains("fails too");
    // Rows are told apart by their data tag: only the rows with "fails too" in the name expect one
    // line in the vesk.geo category.
    QCOMPARE(logs.lines("vesk.geo").size(), ownFailed ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestIpUtils)
#include "test_ip_utils.moc"
