/*
 * Drives CommonController through ControllerFixture against a scripted HTTP server, and checks
 * three things: page switching and the refresh request each page starts, the language picked from
 * the hand-over file ServiceCfg.ini together with how that file gets marked, and the three
 * switches kept in the app record. Each test calls begin() first. It points the fixture at the
 * server, sends geolocation to a closed port, answers every unscripted request with an error body
 * and clears the captured log. cleanup() drops the controllers and cores so that every row starts
 * fresh.
 */
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "controller_fixture.h"

#include "channel/vesk_core_client.h"
#include "common/preference_store.h"
#include "generated/intl/intl_default_locale.h"
#include "http/app_http.h"
#include "platform/launch_at_login.h"
#include "support/log_capture.h"

#include <QtTest>

namespace {
// Flushes first, so the check sees what was persisted and not only the in-memory record; a missing
// entry gives an empty object instead of a parse failure.
Json savedRecord() {
    GlobalData::flush();
    const QString text = GlobalData::store()->value(QStringLiteral("app_data"));
    return text.isEmpty() ? Json::object() : Json::parse(text.toStdString());
}

// Returns an empty array when the file can't be opened, so the missing-file row compares equal to
// its empty expectation.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestCommonController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void toPage_data();
    void toPage();
    void unknownKeyChangesNothing();
    void handOverFile_data();
    void handOverFile();
    void settings_data();
    void settings();

private:
    void begin(const QString& savedLocale);

    std::unique_ptr<ScriptedHttpServer> server;
    std::unique_ptr<LogCapture> log;
    // Holds the hand-over file and is shared by every test of the run, which is why handOverFile
    // removes any earlier file before writing its own.
    QTemporaryDir dir;
    ControllerFixture fixture;
};

void TestCommonController::initTestCase() {
    server = std::make_unique<ScriptedHttpServer>();
    log = std::make_unique<LogCapture>();
}

// Runs after every test function and after every data row, so the next begin() finds no
// controllers, cores or hand-over path left over.
void TestCommonController::cleanup() {
    fixture.dropControllers();
    fixture.core.reset(); // kills every core the test started
    fixture.places = {};
}

// The hand-over path is set before start(), so the fixture starts with it; requests and log are
// cleared last, so start-up noise from earlier steps never counts in a test's checks.
void TestCommonController::begin(const QString& savedLocale) {
    fixture.places.handOverFile = dir.filePath("ServiceCfg.ini");
    fixture.start(server->base());
    // Nothing listens on this port, so every geolocation attempt is refused at once; toPage's
    // start-up count of two line lists depends on that refusal.
    fixture.config->setValue("geo/base",
                             QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    // Any request without a script gets code 1 and the text "not now", so refreshes finish with an
    // error body instead of waiting.
    server->setFallback(ScriptedResponse::json(200, R"({"code":1,"msg":"not now"})"));
    server->requests.clear();
    fixture.useHttp(ControllerFixture::kQuickRetries);
    GlobalData::appData().currentLocale = savedLocale;
    log->clear();
}

// key, side-menu index, page position, the refresh request it starts (empty: none)
void TestCommonController::toPage_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("refresh");
    // Account and login share side-menu index 1 but land on different page positions; setting and
    // msg start no request at all.
    QTest::newRow("home") << "home" << 0.0 << 0 << QByteArray("POST /v2/vpn/line/list");
    QTest::newRow("setting") << "setting" << 4.0 << 1 << QByteArray();
    QTest::newRow("account") << "account" << 1.0 << 2 << QByteArray("GET /v1/user");
    QTest::newRow("share") << "share" << 2.0 << 3 << QByteArray("GET /v1/user");
    QTest::newRow("login") << "login" << 1.0 << 4 << QByteArray("GET /v1/user");
    QTest::newRow("msg") << "msg" << 3.0 << 5 << QByteArray();
}

void TestCommonController::toPage() {
    QFETCH(QString, key);
    QFETCH(double, index);
    QFETCH(int, position);
    QFETCH(QByteArray, refresh);
    begin(QString());
    GlobalData::appData().token = QStringLiteral("t0");
    fixture.makeUser();
    fixture.makeLine();
    auto* common = fixture.makeCommon();
    // Start-up must settle before anything is counted: four requests, two of them line lists, then
    // the list is cleared.
    QTRY_VERIFY(log->anyContains("message refresh failed"));
    // Start-up: the line list, the user and the messages, and the line list again after the
    // (refused) geolocation.
    const auto lineLists = [&] {
        return std::count_if(server->requests.cbegin(), server->requests.cend(),
                             [](const RecordedRequest& r) { return r.path == "/v2/vpn/line/list"; });
    };
    QTRY_COMPARE(lineLists(), 2);
    QTRY_COMPARE(server->requests.size(), 4);
    server->requests.clear();

    // Every toPage call emits pageChanged, even when the page is already current, so after round n
    // the spy holds n signals whose first argument is the position.
    QSignalSpy pages(common, &CommonController::pageChanged);
    // Twice: the page already shown starts its refresh again.
    for (int round = 1; round <= 2; ++round) {
        // Both rounds must give the same index and position, e.g. "share" gives 2.0 and 3 each
        // time.
        common->toPage(key);
        QCOMPARE(common->itemIndex(), index);
        QCOMPARE(common->currentPage(), position);
        QCOMPARE(pages.size(), round);
        QCOMPARE(pages.last().first().toInt(), position);
    }
    const auto refreshes = [&] {
        QStringList seen; // the user refresh's follow-ups (messages, sessions) aside
        for (const auto& r : server->requests)
            if (r.path != "/v1/message" && r.path != "/v1/user/user_session")
                seen << QString::fromLatin1(r.method + ' ' + r.path);
        return seen;
    };
    // Absence of a request can't be polled for, so a fixed wait stands in for it.
    if (refresh.isEmpty()) {
        QTest::qWait(50); // quiet period: no request
        QCOMPARE(server->requests.size(), 0);
    } else {
        // One refresh per call, so the two rounds produce two identical entries.
        QTRY_COMPARE(refreshes(), (QStringList{refresh, refresh}));
    }
    if (refresh == "GET /v1/user") // its messages follow; let them land before the next row
        QTRY_COMPARE(std::count_if(server->requests.cbegin(), server->requests.cend(),
                                   [](const RecordedRequest& r) { return r.path == "/v1/message"; }),
                     qsizetype(2));
}

void TestCommonController::unknownKeyChangesNothing() {
    begin(QString());
    // Uses the fixture's launch object without first making the user and line controllers.
    CommonController common(fixture.launch);
    common.toPage(QStringLiteral("msg"));
    // An unknown key throws std::invalid_argument and leaves the index and page at msg's values,
    // 3.0 and 5.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, common.toPage(QStringLiteral("about")));
    QCOMPARE(common.itemIndex(), 3.0);
    QCOMPARE(common.currentPage(), 5);
    QCOMPARE(common.getTabIndex(QStringLiteral("about")), std::nullopt);
}

// saved language ("" = first run, the system's "en" stored first), file text (null: no file),
// language afterwards, file afterwards
void TestCommonController::handOverFile_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("after");
    // On a first run the file is read only after "en" has been stored; then "German" switches the
    // language to "de" and the file gets a trailing Init=false line.
    QTest::newRow("German on a first run")
        << "" << QByteArray("German") << "de" << QByteArray("German\nInit=false\n");
    QTest::newRow("no known language: only marked")
        << "fr" << QByteArray("Klingon") << "fr" << QByteArray("Klingon\nInit=false\n");
    // Any text containing "false", here inside "falsehood", leaves both the file and the language
    // as they were.
    QTest::newRow("false anywhere: untouched")
        << "fr" << QByteArray("Spanish falsehood") << "fr" << QByteArray("Spanish falsehood");
    // The mark goes after an extra newline even when the file already ends in CRLF, giving
    // "\r\n\nInit=false\n".
    QTest::newRow("an unmarked file overrides the saved language")
        << "fr" << QByteArray("lang=Spanish\r\n") << "es" << QByteArray("lang=Spanish\r\n\nInit=false\n");
    QTest::newRow("Malaysia") << "en" << QByteArray("Malaysia") << "ms"
                              << QByteArray("Malaysia\nInit=false\n");
    QTest::newRow("Dutch") << "en" << QByteArray("Dutch") << "af" << QByteArray("Dutch\nInit=false\n");
    // "Spanish English" gives "en" although Spanish comes first in the text, so the order of
    // checking decides, not the position in the text.
    QTest::newRow("earlier rows win")
        << "fr" << QByteArray("Spanish English") << "en" << QByteArray("Spanish English\nInit=false\n");
    // Invalid UTF-8 makes the read fail; the language and the file stay unchanged and an "Error
    // reading INI file: " line is logged, just as for a missing file.
    QTest::newRow("not UTF-8") << "fr" << QByteArray("German \xff") << "fr" << QByteArray("German \xff");
    QTest::newRow("missing file") << "fr" << QByteArray() << "fr" << QByteArray();
}

void TestCommonController::handOverFile() {
    QFETCH(QString, saved);
    QFETCH(QByteArray, file);
    QFETCH(QString, locale);
    QFETCH(QByteArray, after);
    begin(saved);
    const QString path = dir.filePath("ServiceCfg.ini");
    // The temporary folder is shared by all rows, so any earlier file is removed first.
    QFile::remove(path);
    if (!file.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    auto common = std::make_unique<CommonController>(fixture.launch);
    // On a first run the controller waits for a stored language; storing "en" and then calling
    // initLocale() is what makes it read the file.
    if (saved.isEmpty()) {
        QCOMPARE(readFile(path), file); // a first run reads nothing until the language is stored
        GlobalData::appData().currentLocale = QStringLiteral("en");
        GlobalData::saveAppData();
        common->initLocale();
    }
    // The chosen language must agree in four places: the controller, the in-memory record, Intl's
    // default and the persisted record.
    QCOMPARE(common->locale(), locale);
    QCOMPARE(GlobalData::appData().currentLocale, locale);
    QCOMPARE(Intl::defaultLocale(), locale);
    QCOMPARE(QString::fromStdString(savedRecord()["currentLocale"].get<std::string>()), locale);
    // The mark may be written later, hence the poll; the check after processEvents makes sure
    // nothing rewrites the file a second time.
    if (after != file)
        QTRY_COMPARE(readFile(path), after);
    QCoreApplication::processEvents();
    QCOMPARE(readFile(path), after);
    // The read-error line is expected exactly for the missing-file row and the non-UTF-8 row.
    QCOMPARE(!log->linesStartingWith("Error reading INI file: ").isEmpty(),
             file.isNull() || file.contains('\xff'));

    // The next start keeps the language and leaves the marked file alone.
    common.reset();
    // A second controller on the same record must neither detect the language again nor mark
    // twice, so "German\nInit=false\n" stays as it is.
    CommonController next(fixture.launch);
    QCoreApplication::processEvents();
    QCOMPARE(next.locale(), locale);
    QCOMPARE(readFile(path), after);
}

void TestCommonController::settings_data() {
    // Six rows in all: each of the three switches turned on and turned off.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("value");
    for (const char* s : {"autoConnect", "startUp", "background"})
        for (bool v : {true, false})
            QTest::addRow("%s %s", s, v ? "on" : "off") << QString::fromLatin1(s) << v;
}

void TestCommonController::settings() {
    QFETCH(QString, setting);
    QFETCH(bool, value);
    begin(QStringLiteral("en"));
    RecordingLaunch launch;
    // All three switches start at the opposite of value, so each setter makes a real change that
    // has to be stored.
    GlobalData::appData().autoConnect = GlobalData::appData().startUp = GlobalData::appData().background =
        !value;
    CommonController common(launch);
    QSignalSpy updates(&common, &BaseController::updated);
    bool stored = false, field = false;
    if (setting == "autoConnect") {
        common.setAutoConnect(value);
        stored = GlobalData::appData().autoConnect;
        field = common.autoConnect();
    } else if (setting == "startUp") {
        common.setStartUp(value);
        stored = GlobalData::appData().startUp;
        field = common.startUp();
    } else {
        common.setBackground(value);
        stored = GlobalData::appData().background;
        field = common.background();
    }
    QCOMPARE(stored, value);
    QCOMPARE(field, value);
    // Exactly one updated signal per setter call.
    QCOMPARE(updates.size(), 1);
    QCOMPARE(savedRecord()[setting.toStdString()], Json(value));
    // Only startUp reaches the launch-at-login object, with "enable" when turned on and "disable"
    // when turned off; the other two switches must not call it.
    const QStringList expected =
        setting == "startUp" ? QStringList{value ? "enable" : "disable"} : QStringList{};
    QCOMPARE(launch.calls, expected);
}

QTEST_GUILESS_MAIN(TestCommonController)
#include "test_common_controller.moc"
