#include "controller/rule_sets.h"
#include "model/app_data.h"
#include "support/log_capture.h"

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
    void coreDomain_data();
    void coreDomain();
    void oddWebsitesLeftOutWithALine();
    void badConfigurations_data();
    void badConfigurations();
    void copyAssetsStopsAtFailingRow();
    void copyAssetsRewritesOnlyChangedFiles();
};

void TestRuleSets::table() {
    const auto& t = RuleSets::table();
    QCOMPARE(t.size(), 15);
    QCOMPARE(t.first().tag, QStringLiteral("microsoft"));
    QCOMPARE(t[4].path, QStringLiteral("proxy.srs"));
    QCOMPARE(t.last().tag, QStringLiteral("telegramip"));
    QCOMPARE(
        QString::fromStdString(t[13].toMap().dump()),
        QStringLiteral(
            R"({"icon":"AI.png","name":"AI","data":{"tag":"ai","type":"local","format":"binary","path":"ai.srs"}})"));
}

// mode, sites, tags, expected added rules, expected rule_set, expected final
void TestRuleSets::rewrite_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("sites");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("addedRules");
    QTest::addColumn<QString>("ruleSetPaths");
    QTest::addColumn<QString>("final");

    QTest::newRow("off ignores full lists") << 0 << QStringList{"a.com"} << QStringList{"ai"} << "[]"
                                            << "server"
                                            << "select";
    QTest::newRow("bypass with two sites") << 1 << QStringList{"b.com", "a.com"} << QStringList{}
                                           << R"([{"domain":["b.com","a.com"],"outbound":"direct"}])"
                                           << "server"
                                           << "select";
    QTest::newRow("route with empty lists") << 2 << QStringList{} << QStringList{} << "[]"
                                            << "server"
                                            << "direct";
    QTest::newRow("bypass tags newest first") << 1 << QStringList{} << QStringList{"ai", "gfw"}
                                              << R"([{"rule_set":["ai","gfw"],"outbound":"direct"}])"
                                              << "ai.srs,proxy.srs"
                                              << "select";
    QTest::newRow("route with sites and an unknown tag")
        << 2 << QStringList{"x.org"} << QStringList{"nope", "youtube"}
        << R"([{"domain":["x.org"],"outbound":"select"},{"rule_set":["nope","youtube"],"outbound":"select"}])"
        << "youtube.srs"
        << "direct";
    QTest::newRow("bypass sites as the core reads them, odd ones left out")
        << 1
        << QStringList{"news.example ", "https://www.Example.com/path", "*.example.com", "no such site",
                       "NEWS.example"}
        << QStringList{}
        << R"([{"domain":["news.example","www.example.com","example.com"],"outbound":"direct"}])"
        << "server"
        << "select";
    QTest::newRow("no site left: no domain rule")
        << 2 << QStringList{"a b", "*"} << QStringList{"ai"} << R"([{"rule_set":["ai"],"outbound":"select"}])"
        << "ai.srs"
        << "direct";
}

void TestRuleSets::rewrite() {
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

void TestRuleSets::rewriteKeepsFormAndOrder() {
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

// entry as typed, what the core is given (empty: left out)
void TestRuleSets::coreDomain_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("domain");
    const QString label63(63, u'a');
    const QString name253 = QStringList(4, label63).join(u'.').left(253);
    QTest::newRow("bare domain") << "example.com"
                                 << "example.com";
    QTest::newRow("upper case") << "News.Example.COM"
                                << "news.example.com";
    QTest::newRow("blanks around") << "  news.example \t"
                                   << "news.example";
    QTest::newRow("scheme and path") << "https://www.example.com/a/b?c=d#e"
                                     << "www.example.com";
    QTest::newRow("user info and port") << "ftp://ann:secret@files.example.net:2121/x"
                                        << "files.example.net";
    QTest::newRow("port without scheme") << "example.com:8443"
                                         << "example.com";
    QTest::newRow("Unicode name") << "bücher.de"
                                  << "xn--bcher-kva.de";
    QTest::newRow("Unicode in capitals") << "BÜCHER.de"
                                         << "xn--bcher-kva.de";
    QTest::newRow("wildcard is the domain itself") << "*.example.com"
                                                   << "example.com";
    QTest::newRow("trailing dot") << "example.com."
                                  << "example.com";
    QTest::newRow("single label") << "intranet"
                                  << "intranet";
    QTest::newRow("253 characters") << name253 << name253;
    QTest::newRow("254 characters") << name253 + u'a' << "";
    QTest::newRow("label of 64") << QString(64, u'a') + ".com"
                                 << "";
    QTest::newRow("blank inside") << "news example.com"
                                  << "";
    QTest::newRow("empty label") << "a..example.com"
                                 << "";
    QTest::newRow("leading hyphen") << "-a.example.com"
                                    << "";
    QTest::newRow("wildcard inside") << "www.*.example.com"
                                     << "";
    QTest::newRow("wildcard alone") << "*."
                                    << "";
    QTest::newRow("blanks only") << "   "
                                 << "";
    QTest::newRow("address in brackets") << "http://[::1]:80/"
                                         << "";
    QTest::newRow("punctuation") << "exa!mple.com"
                                 << "";
}

void TestRuleSets::coreDomain() {
    QFETCH(QString, entry);
    QFETCH(QString, domain);
    QCOMPARE(RuleSets::coreDomain(entry), domain);
}

// The list keeps what was typed; the configuration only what a core reads, with one line per entry
// left out.
void TestRuleSets::oddWebsitesLeftOutWithALine() {
    LogCapture log;
    AppData a;
    a.bypasserType = 1;
    const QString tooLong = QString(254, u'a');
    a.bypassSiteList = {"bücher.de", "not a site", tooLong, "ok.example"};
    const Json out = Json::parse(RuleSets::rewriteConfig(kServerConfig, a, "/srs").toStdString());
    QCOMPARE(out["route"]["rules"].back(),
             Json::parse(R"({"domain":["xn--bcher-kva.de","ok.example"],"outbound":"direct"})"));
    QCOMPARE(a.bypassSiteList.size(), 4);
    const QStringList lines = log.lines("vesk.rules");
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].contains(QStringLiteral("\"not a site\"")));
    QVERIFY(lines[1].contains(tooLong));
}

void TestRuleSets::badConfigurations_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("not JSON") << "eyJhIjox";
    QTest::newRow("no experimental") << R"({"route":{"rules":[]}})";
    QTest::newRow("no route") << R"({"experimental":{}})";
    QTest::newRow("no rules") << R"({"experimental":{},"route":{}})";
}

void TestRuleSets::badConfigurations() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RuleSets::rewriteConfig(text, AppData(), "/srs"));
}

void TestRuleSets::copyAssetsStopsAtFailingRow() {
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

// A start that finds its last copy leaves it untouched, and a stale or broken copy is replaced.
void TestRuleSets::copyAssetsRewritesOnlyChangedFiles() {
    QTemporaryDir assets, target;
    for (const SrsRow& row : RuleSets::table()) {
        QFile f(assets.filePath(row.path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(row.tag.toUtf8());
    }
    const QString dir = target.path();
    QCOMPARE(RuleSets::copyAssets(assets.path(), dir), 15);
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    for (const SrsRow& row : RuleSets::table()) {
        QFile f(QDir(dir).filePath(row.path));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QFile stale(QDir(dir).filePath(QStringLiteral("google.srs")));
    QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.write("goog1e"); // same size, other bytes
    stale.flush();
    QVERIFY(stale.setFileTime(old, QFileDevice::FileModificationTime));
    stale.close();
    QFile::remove(QDir(dir).filePath(QStringLiteral("ai.srs")));

    QCOMPARE(RuleSets::copyAssets(assets.path(), dir), 15);
    for (const SrsRow& row : RuleSets::table()) {
        QFile f(QDir(dir).filePath(row.path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), row.tag.toUtf8());
        const bool rewritten = row.path == QLatin1String("google.srs") || row.path == QLatin1String("ai.srs");
        QCOMPARE(QFileInfo(f).lastModified() > old.addSecs(60), rewritten);
    }
}

QTEST_GUILESS_MAIN(TestRuleSets)
#include "test_rule_sets.moc"
