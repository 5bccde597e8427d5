/*
 * Checks small pieces behind the line screen against a fresh preference record. It parses traffic
 * report chunks into scaled speeds and units, rejects malformed chunks and looks up country names
 * by code and language. It also drives the website and rule-set controllers that edit the bypass
 * and route lists in GlobalData. initTestCase removes the stored preference file before
 * GlobalData::init, so the list tests start from empty lists; websites and ruleLists then share
 * that one record, each changing different lists.
 */
#include "bean/app_update.h"
#include "bean/traffic.h"
#include "common/global_data.h"
#include "common/preference_store.h"
#include "controller/add_rule_controller.h"
#include "controller/add_website_controller.h"
#include "platform/country_table.h"
#include "platform/credential_store.h"
#include "recording_presenter.h"
#include "support/memory_credentials.h"

#include <QSignalSpy>
#include <QtTest>

class TestLineBits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void traffic_data();
    void traffic();
    void badReports_data();
    void badReports();
    void countryNames_data();
    void countryNames();
    void everyLanguageNamesAreas_data();
    void everyLanguageNamesAreas();
    void websites();
    void ruleLists();

private:
    MemoryCredentials m_credentials;
    // Declared after m_credentials because members are built in declaration order and the record
    // is given that object's address.
    GlobalData m_record{&m_credentials};
};

void TestLineBits::initTestCase() {
    // Test mode sends QStandardPaths to test-only locations, so the preference file removed below
    // is not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(GlobalData::preferenceFilePath()); // every run starts from a fresh record
    // GlobalData::init is a coroutine; waitFor blocks until it finishes, so every test sees a
    // loaded record.
    QCoro::waitFor(GlobalData::init());
}

void TestLineBits::traffic_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<double>("up");
    QTest::addColumn<QString>("upUnit");
    QTest::addColumn<double>("down");
    QTest::addColumn<QString>("downUnit");
    // Each count is scaled by 0.1 / 1000.
    QTest::newRow("kb/s both") << QByteArray(R"({"up": 50000, "down": 2000000})") << 5.0 << "kb/s" << 200.0
                               << "kb/s";
    // 20000000 × 0.0001 gives 2000 kb/s, shown as 2 mb/s; an up count of 0 stays at 0 in kb/s.
    QTest::newRow("mb/s down") << QByteArray(R"({"up": 0, "down": 20000000})") << 0.0 << "kb/s" << 2.0
                               << "mb/s";
    // Exactly 1000 kb/s stays in kb/s; 10000001 gives 1000.0001 kb/s, which passes the limit and
    // reads 1.0000001 mb/s.
    QTest::newRow("exactly 1000") << QByteArray(R"({"up": 10000000, "down": 10000001})") << 1000.0 << "kb/s"
                                  << 1.0000001 << "mb/s";
}

void TestLineBits::traffic() {
    QFETCH(QByteArray, chunk);
    QFETCH(double, up);
    QFETCH(QString, upUnit);
    QFETCH(double, down);
    QFETCH(QString, downUnit);
    const Traffic t = Traffic::fromReport(chunk);
    QCOMPARE(t.upSpeed, up);
    QCOMPARE(t.upUnit, upUnit);
    // qFuzzyCompare cannot compare against zero, so both sides are lifted by 1; this also absorbs
    // the rounding in values such as 1.0000001.
    QVERIFY(qFuzzyCompare(t.downSpeed + 1, down + 1));
    QCOMPARE(t.downUnit, downUnit);
}

void TestLineBits::badReports_data() {
    QTest::addColumn<QByteArray>("chunk");
    // Two newline-separated reports are rejected as a whole rather than split, and a count given
    // as a JSON string is not taken as a number.
    QTest::newRow("two reports in one chunk") << QByteArray("{\"up\":1,\"down\":2}\n{\"up\":3,\"down\":4}\n");
    QTest::newRow("an error page") << QByteArray("<html>404</html>");
    QTest::newRow("a text count") << QByteArray(R"({"up":"1","down":2})");
    QTest::newRow("no down") << QByteArray(R"({"up":1})");
}

// The stream's handler drops such a chunk and goes on.
void TestLineBits::badReports() {
    QFETCH(QByteArray, chunk);
    // Any std::exception subclass satisfies the check; the exact type thrown is not pinned down.
    QVERIFY_THROWS_EXCEPTION(std::exception, Traffic::fromReport(chunk));
}

void TestLineBits::countryNames_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "us"
                             << "en"
                             << "United States";
    // Codes match regardless of case: "DE" finds the same entry as "de".
    QTest::newRow("German") << "DE"
                            << "de"
                            << "Deutschland";
    QTest::newRow("Japanese") << "jp"
                              << "ja"
                              << "日本";
    QTest::newRow("Hindi") << "jp"
                           << "hi"
                           << "जापान";
    QTest::newRow("Russian") << "jp"
                             << "ru"
                             << "Япония";
    QTest::newRow("Korean") << "jp"
                            << "ko"
                            << "일본";
    QTest::newRow("Malay") << "jp"
                           << "ms"
                           << "Jepun";
    QTest::newRow("af reads Dutch") << "de"
                                    << "af"
                                    << "Duitsland";
    // A language the table holds no names for gets the English name.
    QTest::newRow("other language reads English") << "jp"
                                                  << "sv"
                                                  << "Japan";
    // An unknown code gives an empty optional, which value_or turns into the empty string compared
    // here.
    QTest::newRow("unknown code") << "zz"
                                  << "en"
                                  << "";
}

void TestLineBits::countryNames() {
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QCOMPARE(CountryTable::name(code, language).value_or(QString()), name);
}

void TestLineBits::everyLanguageNamesAreas_data() {
    // Fifteen codes, one row each; en is not among them, since its name would fail the "Germany"
    // check below.
    QTest::addColumn<QString>("language");
    for (const char* code :
         {"af", "ar", "de", "el", "es", "fa", "fr", "hi", "id", "it", "ja", "ko", "ms", "pt", "ru"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Each of the client's languages has its own name for Germany: none is left to English.
void TestLineBits::everyLanguageNamesAreas() {
    QFETCH(QString, language);
    const QString name = CountryTable::name(QStringLiteral("de"), language).value_or(QString());
    // An empty name means the table has no entry for this language; the next check catches an
    // English fallback and prints the name on failure.
    QVERIFY(!name.isEmpty());
    QVERIFY2(name != QLatin1String("Germany"), qPrintable(name));
}

void TestLineBits::websites() {
    RecordingPresenter presenter;
    AddWebsiteController c(presenter);
    int events = 0;
    // Counts AppUpdate events; the QTRY_COMPARE calls below wait for them, so delivery may come
    // after the call that caused it.
    auto sub = GlobalData::eventBus().on<AppUpdate>(this, [&](const AppUpdate&) { ++events; });
    QSignalSpy updates(&c, &BaseController::updated);
    // Type 1 selects the bypass site list; routeSiteList stays untouched, as the last check
    // confirms.
    c.initData(1);
    c.addWeb("a.com");
    // An exact repeat is rejected with the duplicate toast.
    c.addWeb("a.com");
    // Only spaces: rejected with the empty toast, so emptiness is judged on the trimmed text.
    c.addWeb("   ");
    // Differs only in case and is stored: the duplicate check is case-sensitive.
    c.addWeb("A.com");
    // Stored with its spaces; trimming is used only for the empty check.
    c.addWeb(" b.com ");
    // The trailing space makes it distinct from "a.com".
    c.addWeb("a.com ");
    QCOMPARE(presenter.calls,
             (QStringList{"toast:The record already exists.", "toast:The website cannot be empty."}));
    // New entries go to the front, so the list reads newest first.
    QCOMPARE(GlobalData::appData().bypassSiteList, (QList<QString>{"a.com ", " b.com ", "A.com", "a.com"}));
    QTRY_COMPARE(events, 4);
    // One more notice than the four stored entries.
    QCOMPARE(updates.size(), 1 + 4);
    // A second "A.com" is put at the front by hand, to see which copy remove takes.
    GlobalData::appData().bypassSiteList.prepend("A.com");
    c.remove("A.com"); // the first (newest) occurrence only
    QCOMPARE(GlobalData::appData().bypassSiteList, (QList<QString>{"a.com ", " b.com ", "A.com", "a.com"}));
    QTRY_COMPARE(events, 5);
    // The record is either still waiting to be written or already in the store.
    QVERIFY(GlobalData::store()->hasPendingWrite() || !GlobalData::store()->value("app_data").isEmpty());
    // The stored JSON keeps " b.com " with its spaces, quoted as a string.
    QVERIFY(GlobalData::store()->value("app_data").contains("\" b.com \""));
    QVERIFY(GlobalData::appData().routeSiteList.isEmpty());
}

void TestLineBits::ruleLists() {
    AddRuleController c;
    // Rows are taken by index; the checks below rely on row 4 being "ai", row 13 "gfw" and row 0
    // "microsoft".
    const auto& rows = RuleSets::table();
    // Type 2 writes the route rule list, type 1 the bypass rule list.
    c.initData(2);
    c.addRule(rows[4]);
    c.addRule(rows[13]);
    // Rule sets are appended, the reverse of the website list's newest-first order.
    QCOMPARE(GlobalData::appData().routeSubList, (QList<QString>{"ai", "gfw"}));
    c.initData(1);
    c.addRule(rows[0]);
    c.addRule(rows[0]); // no duplicate check for rule sets
    QCOMPARE(GlobalData::appData().bypassSubList, (QList<QString>{"microsoft", "microsoft"}));
    // Removing one of two equal entries leaves the other.
    c.remove(rows[0]);
    // websites() returns the list of the type last chosen by initData, here the bypass rule list.
    QCOMPARE(c.websites(), (QList<QString>{"microsoft"}));
    QCOMPARE(GlobalData::appData().routeSubList, (QList<QString>{"ai", "gfw"}));
}

QTEST_GUILESS_MAIN(TestLineBits)
#include "test_line_bits.moc"
