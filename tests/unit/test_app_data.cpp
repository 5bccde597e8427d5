/*
 * Tests how GlobalData loads, saves and migrates the AppData record. The record is JSON text
 * stored as a string under "app_data" in the preference file; the token is kept in a
 * CredentialStore, never in that file. init gives every test a new GlobalData through record(),
 * deletes the preference folder, and installs an in-memory credential store built with true; the
 * no-store test builds one with false instead. storedRecord and writeRecord read and write the
 * inner record text directly, so tests can set up a stored state and inspect what was saved. Later
 * tests cover a token read that answers after the record, and corrupt or oversized files, which
 * are moved aside.
 */
#include "common/global_data.h"
#include "common/preference_store.h"
#include "platform/credential_store.h"
#include "support/memory_credentials.h"

#include <QtTest>
#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Runs a task to completion on a local loop (tests only).
template <class T> T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}
void await(QCoro::Task<> task) {
    QCoro::waitFor(std::move(task));
}

// The record store under test, a fresh one for each test (and for each "later run").
std::optional<GlobalData>& record() {
    // Lives for the whole process; emplace destroys the previous GlobalData before building the
    // next, and cleanupTestCase releases the last one.
    static std::optional<GlobalData> made;
    return made;
}

// The store handed to the record store; every earlier one stays alive, as a read may still be out.
CredentialStore* useStore(std::unique_ptr<CredentialStore> store) {
    // Never cleared, so a pointer handed to an earlier GlobalData stays valid while a read on it
    // is still running.
    static std::vector<std::unique_ptr<CredentialStore>> kept;
    kept.push_back(std::move(store));
    record()->useCredentialStore(kept.back().get());
    return kept.back().get();
}

QString storedRecord() {
    QFile f(GlobalData::preferenceFilePath());
    // A missing file reads as an empty record text.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const Json doc = Json::parse(f.readAll().toStdString());
    // Returns the inner record text, or an empty string when "app_data" is absent.
    return QString::fromStdString(doc.value("app_data", std::string()));
}

void writeRecord(const QByteArray& appDataText) {
    // Needed because init deletes the whole preference folder.
    QDir().mkpath(QFileInfo(GlobalData::preferenceFilePath()).absolutePath());
    QFile f(GlobalData::preferenceFilePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Wraps the given text, unparsed, as the string value of "app_data", the same layout
    // storedRecord reads back.
    f.write(QByteArray::fromStdString(Json{{"app_data", appDataText.toStdString()}}.dump()));
}

} // namespace

class TestAppData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void freshInstallationDefaults();
    void missingKeysAndLenientValues();
    void savesAreStableAndOrdered();
    void tokenMovesToCredentialStore();
    void tokenWithoutCredentialStore();
    void tokenReadAfterTheRecord_data();
    void tokenReadAfterTheRecord();
    void corruptRecordSetAside_data();
    void corruptRecordSetAside();
    void oversizedFileSetAside_data();
    void oversizedFileSetAside();
    void realSecretService();
    void cleanupTestCase() { record().reset(); }
};

void TestAppData::init() {
    QStandardPaths::setTestModeEnabled(true);
    record().emplace();
    QDir(QFileInfo(GlobalData::preferenceFilePath()).absolutePath()).removeRecursively();
    useStore(std::make_unique<MemoryCredentials>(true));
}

void TestAppData::freshInstallationDefaults() {
    await(GlobalData::init());
    const AppData& a = GlobalData::appData();
    // With no file, every field equals a default-constructed AppData; the checks below pin the
    // individual defaults.
    QCOMPARE(a, AppData());
    QCOMPARE(a.proxyPort, QStringLiteral("20080"));
    QCOMPARE(a.selectLine.id, -1);
    QCOMPARE(a.selectLine.name, QStringLiteral("Auto Select"));
    QCOMPARE(a.selectLine.area, QStringLiteral("auto"));
    QCOMPARE(a.selectLine.pingValue, 10000);
    QCOMPARE(a.protocol, Json::parse(R"({"type":0,"title":"Auto"})"));
    QCOMPARE(a.bypasserType, 0);
    QVERIFY(a.bypassSiteList.isEmpty() && a.routeSubList.isEmpty() && a.lineList.isEmpty());
    // After init the token is an empty string that is present, not an absent optional, so it
    // counts as known.
    QCOMPARE(a.token, std::optional<QString>(QString()));
}

void TestAppData::missingKeysAndLenientValues() {
    // Strings are given for the bool and the number, to check they are accepted; "desc" and
    // "extra" are protocol fields the test expects to be kept.
    writeRecord(R"({"proxyPort":"1080","autoConnect":"1","bypasserType":"2",)"
                R"("protocol":{"type":1,"title":"UDP","desc":"d","extra":[1,2]}})");
    await(GlobalData::init());
    const AppData& a = GlobalData::appData();
    QCOMPARE(a.proxyPort, QStringLiteral("1080"));
    QCOMPARE(a.autoConnect, true);
    QCOMPARE(a.bypasserType, 2);
    // A missing selectLine falls back to the placeholder line.
    QCOMPARE(a.selectLine, AppData::placeholderLine());
    QCOMPARE(a.currentLocale, QString());
    GlobalData::saveAppData();
    GlobalData::flush();
    const Json back = Json::parse(storedRecord().toStdString());
    // The whole protocol object, unknown fields included, survives a load and a save.
    QCOMPARE(back["protocol"], Json::parse(R"({"type":1,"title":"UDP","desc":"d","extra":[1,2]})"));
}

void TestAppData::savesAreStableAndOrdered() {
    await(GlobalData::init());
    GlobalData::appData().lineList = {VpnLine{1, "a", "127.0.0.1", 1, "us", "", 0, 10000, 0}};
    GlobalData::saveAppData();
    // saveAppData only schedules the write, so this waits until it has run.
    QTRY_VERIFY(!GlobalData::store()->hasPendingWrite()); // written in a later loop turn
    const QString first = storedRecord();
    // Moves the file's modification time back by a minute, so any rewrite would show up as a
    // changed time.
    const QDateTime written = QFileInfo(GlobalData::preferenceFilePath()).lastModified().addSecs(-60);
    {
        QFile file(GlobalData::preferenceFilePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    GlobalData::saveAppData(); // the same record: nothing to write
    QVERIFY(!GlobalData::store()->hasPendingWrite());
    GlobalData::flush();
    QCOMPARE(storedRecord(), first);
    // The unchanged time shows that the identical save wrote nothing at all.
    QCOMPARE(QFileInfo(GlobalData::preferenceFilePath()).lastModified(), written);
    GlobalData::appData().proxyPort = QStringLiteral("20081"); // a change is written
    GlobalData::saveAppData();
    QVERIFY(GlobalData::store()->hasPendingWrite());
    GlobalData::flush();
    QVERIFY(storedRecord() != first);

    const Json doc = Json::parse(first.toStdString());
    QStringList keys;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        keys << QString::fromStdString(it.key());
    // The saved keys always come in this fixed order, so identical data gives identical text.
    QCOMPARE(keys, (QStringList{"token",         "userData",     "userDevice",    "userSession",
                                "currentLocale", "proxyPort",    "autoConnect",   "startUp",
                                "background",    "selectLine",   "lineList",      "readMsgIds",
                                "protocol",      "bypasserType", "bypassAppList", "bypassSiteList",
                                "bypassSubList", "routeAppList", "routeSiteList", "routeSubList"}));
    // The file holds an empty token, whatever the real token is.
    QCOMPARE(doc["token"], Json(""));
}

void TestAppData::tokenMovesToCredentialStore() {
    auto store = std::make_unique<MemoryCredentials>(true);
    auto* mem = store.get();
    useStore(std::move(store));
    // The legacy token appears at the top level and inside userData; neither copy may remain in
    // the file after migration.
    writeRecord(R"({"token":"secret-token","userData":{"token":"secret-token","id":1}})");
    await(GlobalData::init());
    QCOMPARE(GlobalData::appData().token, std::optional<QString>("secret-token"));
    // The move to the store is asynchronous, hence the retrying compare.
    QTRY_COMPARE(mem->token, QStringLiteral("secret-token"));
    GlobalData::flush();
    QVERIFY(!storedRecord().contains(QStringLiteral("secret-token")));
    QFile raw(GlobalData::preferenceFilePath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // Checks the raw bytes as well as the parsed record, covering any copy outside "app_data".
    QVERIFY(!raw.readAll().contains("secret-token"));

    // A later run reads it back from the store alone.
    record().emplace();
    // A copy of the first store stands for the same credential store in the next run, while the
    // file no longer has the token.
    auto* again = static_cast<MemoryCredentials*>(useStore(std::make_unique<MemoryCredentials>(*mem)));
    await(GlobalData::init());
    QCOMPARE(GlobalData::appData().token, std::optional<QString>("secret-token"));

    // An empty token removes the entry.
    GlobalData::appData().token = QString();
    GlobalData::saveAppData();
    QTRY_COMPARE(again->token, QString());
}

void TestAppData::tokenWithoutCredentialStore() {
    // A store built with false reports itself unavailable, so the token stays in memory only.
    useStore(std::make_unique<MemoryCredentials>(false));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no protected credential store")); // once per run
    await(GlobalData::init());
    GlobalData::appData().token = QStringLiteral("in-memory-only");
    GlobalData::saveAppData();
    GlobalData::flush();
    QTest::qWait(10); // quiet period: no later write carries the token
    QVERIFY(!storedRecord().contains(QStringLiteral("in-memory-only")));
    QCOMPARE(GlobalData::appData().token, std::optional<QString>("in-memory-only"));
}

// stored: the credential store's entry at start; signedIn: a token set while the read is out (empty:
// none); then appData's and the store's token once the read has answered, and the writes it took.
void TestAppData::tokenReadAfterTheRecord_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("signedIn");
    QTest::addColumn<bool>("saveWhileReading");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("writes");
    QTest::newRow("stored session, a save while reading") << "s-1"
                                                          << "" << true << "s-1" << 0;
    QTest::newRow("stored session, no save") << "s-1"
                                             << "" << false << "s-1" << 0;
    QTest::newRow("fresh installation, a save while reading") << ""
                                                              << "" << true << "" << 0;
    // Only this row expects a write: the token set during the read replaces the stored "s-1". In
    // the other rows the store already holds the expected value.
    QTest::newRow("a sign-in while reading is newer") << "s-1"
                                                      << "n-2" << true << "n-2" << 1;
}

void TestAppData::tokenReadAfterTheRecord() {
    QFETCH(QString, stored);
    QFETCH(QString, signedIn);
    QFETCH(bool, saveWhileReading);
    QFETCH(QString, expected);
    QFETCH(int, writes);
    auto store = std::make_unique<MemoryCredentials>(true);
    MemoryCredentials* mem = store.get();
    mem->token = stored;
    // Keeps the credential read pending until the test releases it.
    mem->holdReads = true;
    useStore(std::move(store));
    writeRecord(R"({"proxyPort":"30080"})");

    // Loads the file synchronously; the token read is started separately below.
    GlobalData::restoreRecord();
    QCOMPARE(GlobalData::appData().proxyPort, QStringLiteral("30080")); // the record at once
    bool ready = false;
    // The coroutine keeps a reference to ready, which outlives it because the test waits for it
    // further down.
    QCoro::Task<> waiter = [](bool& done) -> QCoro::Task<> {
        co_await GlobalData::tokenReady();
        done = true;
    }(ready);
    QCoro::Task<> reading = GlobalData::readToken();
    // A second call while the first is pending joins it: reads stays at 1.
    QCoro::Task<> joining = GlobalData::readToken();
    QTest::qWait(30); // quiet period: the held read lets nobody through
    QVERIFY(!ready);
    QCOMPARE(mem->reads, 1);

    if (!signedIn.isEmpty())
        GlobalData::appData().token = signedIn;
    if (saveWhileReading) {
        GlobalData::appData().proxyPort = QStringLiteral("30081");
        GlobalData::saveAppData();
        GlobalData::flush();
        QVERIFY(storedRecord().contains(QStringLiteral("30081")));
    }
    QTest::qWait(20);         // quiet period: nothing is written while the read is out
    QCOMPARE(mem->writes, 0); // an unknown token is neither written nor removed
    QCOMPARE(mem->token, stored);

    // Releasing the read lets both readToken tasks and the waiter finish.
    mem->holdReads = false;
    QTRY_VERIFY(ready);
    QCOMPARE(GlobalData::appData().token, std::optional<QString>(expected));
    QTRY_COMPARE(mem->token, expected);
    QCOMPARE(mem->writes, writes);
    QCOMPARE(mem->reads, 1);
}

void TestAppData::corruptRecordSetAside_data() {
    QTest::addColumn<QByteArray>("record");
    // Covers invalid JSON, a top-level array, a list element of the wrong type, and a string where
    // a list belongs. Each one resets the record to defaults.
    QTest::newRow("not JSON") << QByteArray("{broken");
    QTest::newRow("a list") << QByteArray("[1,2]");
    QTest::newRow("list element that does not convert") << QByteArray(R"({"readMsgIds":["x"]})");
    QTest::newRow("list that is a text") << QByteArray(R"({"bypassSiteList":"a.com"})");
}

void TestAppData::corruptRecordSetAside() {
    QFETCH(QByteArray, record);
    writeRecord(record);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be read; moved to"));
    await(GlobalData::init());
    QCOMPARE(GlobalData::appData(), AppData());
    const QDir dir(QFileInfo(GlobalData::preferenceFilePath()).absolutePath());
    // Exactly one set-aside copy is made, and it keeps the original record text unchanged.
    const QStringList aside = dir.entryList({"preferences.json.corrupt-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromStdString(Json::parse(kept.readAll().toStdString())["app_data"].get<std::string>()),
             QString::fromUtf8(record));
}

void TestAppData::oversizedFileSetAside_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // The limit itself is still read; one byte more and the file is set aside.
    QTest::newRow("at the limit: read") << PreferenceStore::kMaxFileBytes << true;
    QTest::newRow("one byte over: set aside") << PreferenceStore::kMaxFileBytes + 1 << false;
}

// A record with a huge unknown key would be parsed at every start and rewritten at every save.
void TestAppData::oversizedFileSetAside() {
    QFETCH(qint64, size);
    QFETCH(bool, read);
    const std::string head = Json{{"app_data", R"({"proxyPort":"1080"})"}}.dump();
    // Drops the closing brace of the outer object and opens an extra "x" string key.
    std::string text = head.substr(0, head.size() - 1) + ",\"x\":\"";
    // Pads with 'a' so that, with the two closing characters, the text is exactly size bytes long,
    // as the check below confirms.
    text += std::string(static_cast<size_t>(size) - text.size() - 2, 'a') + "\"}";
    QCOMPARE(qint64(text.size()), size);
    QDir().mkpath(QFileInfo(GlobalData::preferenceFilePath()).absolutePath());
    {
        QFile f(GlobalData::preferenceFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.data(), qint64(text.size()));
    }
    if (!read)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("preference file is larger than 16 MiB; moved to"));
    // Set after ignoreMessage: the expected warning is swallowed, and any other warning fails the
    // test.
    QTest::failOnWarning(QRegularExpression(".*")); // one line, and no other
    await(GlobalData::init());
    QCOMPARE(GlobalData::appData().proxyPort, read ? QStringLiteral("1080") : QStringLiteral("20080"));
    const QDir dir(QFileInfo(GlobalData::preferenceFilePath()).absolutePath());
    const QStringList aside = dir.entryList({"preferences.json.corrupt-*"}, QDir::Files);
    QCOMPARE(aside.size(), read ? 0 : 1);
    if (!read)
        QCOMPARE(QFileInfo(dir.filePath(aside.first())).size(), size);
}

void TestAppData::realSecretService() {
    // The platform's store (Secret Service in the test session).
    CredentialStore& platform = *useStore(createPlatformCredentialStore());
    // Only a store that reports itself available is used; otherwise the test is skipped.
    auto probe = await(platform.readToken());
    if (!probe.available)
        QSKIP("no Secret Service in this session");
    writeRecord(R"({"token":"migrated-token"})");
    await(GlobalData::init());
    // Waits for the token from the file to reach the platform store.
    QTRY_COMPARE(await(platform.readToken()).token, QStringLiteral("migrated-token"));
    GlobalData::flush();
    QVERIFY(!storedRecord().contains(QStringLiteral("migrated-token")));
    // Writing an empty token removes the entry, so the session store is left without the test's
    // token.
    QVERIFY(await(platform.writeToken(QString())));
    QCOMPARE(await(platform.readToken()).token, QString());
}

QTEST_GUILESS_MAIN(TestAppData)
#include "test_app_data.moc"
