/*
 * Checks that rule sets survive the trip from JSON source to binary bytes and back, and that
 * malformed input is refused. RuleSet::compileSource parses and normalizes a source, encode
 * produces the bytes, and decode or loadFile reads them back. Bad bytes and bad sources must throw
 * RuleSetError with a message containing an expected phrase. The shipped sets in
 * VESK_RULE_SETS_DIR must hold each listed destination. They must also reject an unrelated name
 * and loopback.
 */
#include "rule_set.h"

#include <QtTest>

#include <fstream>

using namespace vesk::core;

namespace {

// Converts a QStringList into a std::vector<std::string>, so that expected lists can be written
// inline and compared with what RuleSet returns.
std::vector<std::string> texts(const QStringList& list) {
    std::vector<std::string> out;
    for (const auto& s : list)
        out.push_back(s.toStdString());
    return out;
}

// The spellings here are chosen to exercise normalization. A mixed-case name has a trailing dot,
// and its lowercase twin appears beside it. One suffix starts with a dot. The keyword is a bare
// string rather than a list. One range has host bits set, and one entry is a plain address.
const char* fullSource = R"({"version": 1, "rules": [
    {"domain": ["Exact.Example.", "exact.example"], "domain_suffix": [".cdn.example", "video.example"]},
    {"domain_keyword": "Tube", "ip_cidr": ["10.1.2.3/8", "2001:db8::/32", "192.0.2.7"]}
]})";

} // namespace

// The binary rule-set format: what goes in comes back, and what is not a rule set is refused.
class TestCoreRuleSet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compileAndReadBack();
    void sameContentSameBytes();
    void refusesWhatIsNotARuleSet_data();
    void refusesWhatIsNotARuleSet();
    void refusesEveryTruncation();
    void refusesBadSources_data();
    void refusesBadSources();
    void shippedRuleSets_data();
    void shippedRuleSets();
};

// The std::ofstream is a temporary, so it is flushed and closed at the end of its statement,
// before loadFile reads the file back.
void TestCoreRuleSet::compileAndReadBack() {
    const RuleSet compiled = RuleSet::compileSource(fullSource);
    QTemporaryDir dir;
    const std::string path = dir.filePath("set.srs").toStdString();
    std::ofstream(path, std::ios::binary) << compiled.encode();

    const RuleSet loaded = RuleSet::loadFile(path);
    // "Exact.Example." and "exact.example" become the same entry once they are lowercased and the
    // trailing dot is dropped, so only one is kept.
    QCOMPARE(loaded.domains(), texts({"exact.example"}));
    // ".cdn.example" loses its leading dot.
    QCOMPARE(loaded.suffixes(), texts({"cdn.example", "video.example"}));
    QCOMPARE(loaded.keywords(), texts({"tube"}));
    std::vector<std::string> ranges;
    for (const auto& r : loaded.ranges())
        ranges.push_back(r.text());
    QCOMPARE(ranges, texts({"10.0.0.0/8", "192.0.2.7/32", "2001:db8::/32"}));
    // Re-encoding the loaded set must give the same bytes, so decoding drops nothing that encoding
    // wrote.
    QCOMPARE(loaded.encode(), compiled.encode());
}

void TestCoreRuleSet::sameContentSameBytes() {
    // The build compiles the shipped sets; their bytes must not depend on entry order or spelling.
    const RuleSet shuffled = RuleSet::compileSource(R"({"version": 1, "rules": [
        {"ip_cidr": ["2001:db8::1/32", "192.0.2.7/32"]},
        {"domain_suffix": ["VIDEO.example", "cdn.example"], "domain_keyword": ["tube"], "ip_cidr": "10.0.0.0/8"},
        {"domain": "exact.example"}]})");
    // The rules come in a different order, with "VIDEO.example" in upper case and "2001:db8::1/32"
    // carrying host bits. The keyword is a list here and ip_cidr is a single string. Once
    // normalized, the content equals fullSource, so the bytes must match.
    QCOMPARE(shuffled.encode(), RuleSet::compileSource(fullSource).encode());
}

// Every damaged row starts from a valid encoding and changes one thing. The expected error only
// has to appear as a substring of the thrown message.
void TestCoreRuleSet::refusesWhatIsNotARuleSet_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QByteArray good = QByteArray::fromStdString(RuleSet::compileSource(fullSource).encode());
    QTest::newRow("empty file") << QByteArray() << "not a rule set";
    QTest::newRow("JSON source given instead") << QByteArray(fullSource) << "not a rule set";
    QTest::newRow("other file type") << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << "not a rule set";
    QByteArray version = good;
    // The test expects the value at this offset to be reported as the format version, as in
    // "version 2".
    version[4] = 2;
    QTest::newRow("newer version") << version << "unsupported rule-set format version 2";
    QTest::newRow("only the magic") << good.left(4) << "truncated";
    QTest::newRow("header without body") << good.left(24) << "truncated";
    QByteArray flipped = good;
    // A single flipped bit at this offset is expected to be reported as damage. A change in the
    // final byte is expected to be reported as a checksum mismatch instead.
    flipped[30] = char(flipped[30] ^ 0x01);
    QTest::newRow("one bit changed") << flipped << "damaged";
    QByteArray checksum = good;
    checksum[checksum.size() - 1] = char(checksum.back() ^ 0x01);
    QTest::newRow("checksum changed") << checksum << "checksum mismatch";
    // Four zero bytes after a valid encoding must still be refused.
    QTest::newRow("bytes appended") << good + QByteArray("\0\0\0\0", 4) << "damaged";
    QByteArray reserved = good;
    reserved[6] = 1;
    QTest::newRow("reserved byte set") << reserved << "reserved";
    QByteArray counted = good;
    counted[8] = char(0xff); // many more domains than the body holds
    counted[9] = char(0xff);
    QTest::newRow("count beyond the body") << counted << "truncated";
}

// Returning normally fails the row. Only a RuleSetError is caught, and its message must contain
// the row's expected text, which is printed if it does not.
void TestCoreRuleSet::refusesWhatIsNotARuleSet() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    try {
        RuleSet::decode(bytes.toStdString());
        QFAIL("accepted");
    } catch (const RuleSetError& e) {
        QVERIFY2(QString(e.what()).contains(error), e.what());
    }
}

// Every strict prefix, from the empty string up to one byte short of the full encoding, must be
// refused. The string_view slices the encoding without copying it.
void TestCoreRuleSet::refusesEveryTruncation() {
    const std::string good = RuleSet::compileSource(fullSource).encode();
    for (std::size_t n = 0; n < good.size(); ++n) {
        bool refused = false;
        try {
            RuleSet::decode(std::string_view(good).substr(0, n));
        } catch (const RuleSetError&) {
            refused = true;
        }
        QVERIFY2(refused, qPrintable(QString("accepted the first %1 of %2 bytes").arg(n).arg(good.size())));
    }
}

void TestCoreRuleSet::refusesBadSources_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("error");
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1,") << "not JSON";
    QTest::newRow("a list") << QByteArray("[]") << "JSON object";
    QTest::newRow("no version") << QByteArray(R"({"rules": []})") << "\"version\": 1";
    QTest::newRow("version 2") << QByteArray(R"({"version": 2, "rules": []})")
                               << "unsupported source version 2";
    QTest::newRow("no rules") << QByteArray(R"({"version": 1})") << "\"rules\"";
    QTest::newRow("rule not an object")
        << QByteArray(R"({"version": 1, "rules": ["a.example"]})") << "rule 1";
    QTest::newRow("bad range") << QByteArray(R"({"version": 1, "rules": [{"ip_cidr": ["10.0.0.0/40"]}]})")
                               << "\"10.0.0.0/40\" is not an address range";
    // The empty first rule is accepted, so the error names the second rule. Rules are counted from
    // 1.
    QTest::newRow("bad domain") << QByteArray(
                                       R"({"version": 1, "rules": [{}, {"domain": ["exa mple.com"]}]})")
                                << "rule 2: \"domain\" entry \"exa mple.com\"";
    QTest::newRow("number in a list")
        << QByteArray(R"({"version": 1, "rules": [{"domain_suffix": [42]}]})") << "texts only";
}

void TestCoreRuleSet::refusesBadSources() {
    QFETCH(QByteArray, source);
    QFETCH(QString, error);
    try {
        RuleSet::compileSource(source.toStdString());
        QFAIL("accepted");
    } catch (const RuleSetError& e) {
        QVERIFY2(QString(e.what()).contains(error), e.what());
    }
}

// Each row pairs a shipped file with one destination it must match. The same file may appear
// twice, to check both an IPv4 and an IPv6 address.
void TestCoreRuleSet::shippedRuleSets_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("member"); // a destination the set must hold
    QTest::newRow("microsoft") << "microsoft-cn.srs"
                               << "update.microsoft.com";
    QTest::newRow("apple") << "apple-cn.srs"
                           << "www.icloud.com";
    QTest::newRow("google") << "google.srs"
                            << "fonts.gstatic.com";
    QTest::newRow("games") << "games-cn.srs"
                           << "cdn.steamcontent.com";
    QTest::newRow("gfw") << "proxy.srs"
                         << "en.wikipedia.org";
    QTest::newRow("netflix") << "netflix.srs"
                             << "www.netflix.com";
    QTest::newRow("disney") << "disney.srs"
                            << "www.disneyplus.com";
    QTest::newRow("max") << "max.srs"
                         << "play.max.com";
    QTest::newRow("primeVideo") << "primevideo.srs"
                                << "www.primevideo.com";
    QTest::newRow("appletv") << "appletv.srs"
                             << "tv.apple.com";
    QTest::newRow("youtube") << "youtube.srs"
                             << "i.ytimg.com";
    QTest::newRow("TikTok") << "tiktok.srs"
                            << "www.tiktok.com";
    QTest::newRow("bilibili") << "bilibili.srs"
                              << "www.bilibili.com";
    QTest::newRow("ai") << "ai.srs"
                        << "chatgpt.com";
    QTest::newRow("telegramip") << "telegramip.srs"
                                << "149.154.167.51";
    QTest::newRow("telegramip IPv6") << "telegramip.srs"
                                     << "2001:b28:f23d:f001::a";
}

// Every set is also checked against an unrelated name and loopback on port 443. This catches a set
// that matches everything.
void TestCoreRuleSet::shippedRuleSets() {
    QFETCH(QString, file);
    QFETCH(QString, member);
    const RuleSet set =
        RuleSet::loadFile(QString(QStringLiteral(VESK_RULE_SETS_DIR "/") + file).toStdString());
    QVERIFY(set.matches(*Destination::make(member.toStdString(), 443)));
    QVERIFY(!set.matches(*Destination::make("unrelated.example", 443)));
    QVERIFY(!set.matches(*Destination::make("127.0.0.1", 443)));
}

QTEST_GUILESS_MAIN(TestCoreRuleSet)
#include "test_core_rule_set.moc"
