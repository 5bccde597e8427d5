#include "controller/rule_sets.h"
#include "model/app_data.h"

#include <QtTest>

namespace {
const char* kServerConfig = R"({
  "log": {"level": "warn"},
  "inbounds": [{"type": "mixed", "listen_port": 20080}],
  "outbounds": [{"type": "socks", "tag": "select"}, {"type": "direct", "tag": "direct"}],
  "route": {"rules": [{"domain_suffix": ["lan"], "outbound": "direct"}], "rule_set": [{"tag": "server"}], "final": "select"},
  "experimental": {"cache_file": {"enabled": true, "path": "cache.db"}, "clash_api": {"external_controller": "127.0.0.1:9090"}}
})";
}

class TestRuleSets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void table();
    void rewrite_data();
    void rewrite();
    void rewriteKeepsFormAndOrder();
    void badConfigurations_data();
    void badConfigurations();
    void copyAssetsStopsAtFailingRow();
};

void TestRuleSets::table()
{
    const auto& t = RuleSets::table();
    QCOMPARE(t.size(), 15);
    QCOMPARE(t.first().tag, QStringLiteral("microsoft"));
    QCOMPARE(t[4].path, QStringLiteral("proxy.srs"));
    QCOMPARE(t.last().tag, QStringLiteral("telegramip"));
    QCOMPARE(QString::fromStdString(t[13].toMap().dump()),
             QStringLiteral(R"({"icon":"AI.png","name":"AI","data":{"tag":"ai","type":"local","format":"binary","path":"ai.srs"}})"));
}

// mode, sites, tags, expected added rules, expected rule_set, expected final
void TestRuleSets::rewrite_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("sites");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("addedRules");
    QTest::addColumn<QString>("ruleSetPaths");
    QTest::addColumn<QString>("final");

    QTest::newRow("off ignores full lists") << 0 << QStringList{"a.com"} << QStringList{"ai"} << "[]" << "server"
                                            << "select";
    QTest::newRow("bypass with two sites") << 1 << QStringList{"b.com", "a.com"} << QStringList{}
                                           << R"([{"domain":["b.com","a.com"],"outbound":"direct"}])" << "server"
                                           << "select";
    QTest::newRow("route with empty lists") << 2 << QStringList{} << QStringList{} << "[]" << "server" << "direct";
    QTest::newRow("bypass tags newest first")
        << 1 << QStringList{} << QStringList{"ai", "gfw"} << R"([{"rule_set":["ai","gfw"],"outbound":"direct"}])"
        << "ai.srs,proxy.srs" << "select";
    QTest::newRow("route with sites and an unknown tag")
        << 2 << QStringList{"x.org"} << QStringList{"nope", "youtube"}
        << R"([{"domain":["x.org"],"outbound":"select"},{"rule_set":["nope","youtube"],"outbound":"select"}])"
        << "youtube.srs" << "direct";
}

void TestRuleSets::rewrite()
{
    QFETCH(int, mode);
    QFETCH(QStringList, sites);
    QFETCH(QStringList, tags);
    QFETCH(QString, addedRules);
    QFETCH(QString, ruleSetPaths);
    QFETCH(QString, final);

    AppData a;
    a.bypasserType = mode;
    (mode == 2 ? a.routeSiteList : a.bypassSiteList) = sites;
    (mode == 2 ? a.routeSubList : a.bypassSubList) = tags;
    if (mode == 0) {
        a.bypassSiteList = a.routeSiteList = sites;
        a.bypassSubList = a.routeSubList = tags;
    }
    const Json out = Json::parse(RuleSets::rewriteConfig(kServerConfig, a, "/srs").toStdString());
    QCOMPARE(out["experimental"]["cache_file"], Json::parse(R"({"enabled":false})"));
    QCOMPARE(out["experimental"]["clash_api"]["external_controller"], Json("127.0.0.1:9090"));
    Json rules = out["route"]["rules"];
    QCOMPARE(rules[0], Json::parse(R"({"domain_suffix":["lan"],"outbound":"direct"})"));
    rules.erase(rules.begin());
    QCOMPARE(QString::fromStdString(rules.dump()), addedRules);
    QStringList paths;
    for (const auto& e : out["route"]["rule_set"]) {
        if (e.contains("path")) {
            const QString p = QString::fromStdString(e["path"].get<std::string>());
            QVERIFY(p.startsWith(QStringLiteral("/srs/")));
            QCOMPARE(QString::fromStdString(e.dump()).indexOf("\"tag\""), 1); // tag, type, format, path
            paths << QFileInfo(p).fileName();
        } else {
            paths << QString::fromStdString(e["tag"].get<std::string>());
        }
    }
    QCOMPARE(paths.join(','), ruleSetPaths);
    QCOMPARE(QString::fromStdString(out["route"]["final"].get<std::string>()), final);
}

void TestRuleSets::rewriteKeepsFormAndOrder()
{
    AppData a;
    const QString out = RuleSets::rewriteConfig(kServerConfig, a, "/srs");
    QVERIFY(out.startsWith(QStringLiteral("{\n  \"log\": {\n    \"level\": \"warn\"\n  },\n  \"inbounds\"")));
    const Json j = Json::parse(out.toStdString());
    QStringList keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys << QString::fromStdString(it.key());
    QCOMPARE(keys, (QStringList{"log", "inbounds", "outbounds", "route", "experimental"}));
    QCOMPARE(QString::fromStdString(j["experimental"].begin().key()), QStringLiteral("cache_file"));
}

void TestRuleSets::badConfigurations_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("not JSON") << "eyJhIjox";
    QTest::newRow("no experimental") << R"({"route":{"rules":[]}})";
    QTest::newRow("no route") << R"({"experimental":{}})";
    QTest::newRow("no rules") << R"({"experimental":{},"route":{}})";
}

void TestRuleSets::badConfigurations()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RuleSets::rewriteConfig(text, AppData(), "/srs"));
}

void TestRuleSets::copyAssetsStopsAtFailingRow()
{
    QTemporaryDir assets, target;
    const auto& t = RuleSets::table();
    for (int i = 0; i < 15; ++i) {
        if (i == 3)
            continue; // the fourth asset is missing
        QFile f(assets.filePath(t[i].path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(t[i].tag.toUtf8());
    }
    const QString dir = target.filePath("nested/support");
    QCOMPARE(RuleSets::copyAssets(assets.path(), dir), 3);
    QVERIFY(QFile::exists(dir + "/google.srs"));
    QVERIFY(!QFile::exists(dir + "/proxy.srs"));
}

QTEST_GUILESS_MAIN(TestRuleSets)
#include "test_rule_sets.moc"
