/*
 * Checks how the first-run language is chosen when the app starts with no saved language, and that
 * a saved one is left alone. Each data row gives a saved language, an optional system tag, the
 * language that must be stored, and the locale texts and dates must use, which can fall back to
 * English while the stored code is kept. A row builds a CommonController over a handover file,
 * calls VeskApp::resolveFirstRunLocale, and checks global app data, the controller, the message
 * locale and the persisted app_data record. The handover file gets its Init=false line once: at
 * construction when a language is saved, otherwise at resolution.
 */
#include "vesk_app.h"

#include "common/preference_store.h"
#include "controller/common_controller.h"
#include "generated/intl/intl_default_locale.h"
#include "generated/l10n/l10n.h"
#include "unit/controller_fixture.h"

#include <QtTest>

namespace {
// An unreadable or missing file yields an empty array, so the comparisons fail instead of the
// helper throwing.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes each write replace the whole file; if opening fails nothing is written.
void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
}
} // namespace

class TestFirstRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Clears the handover path after each row so the next row starts from an empty places record.
    void cleanup() { fixture.places = {}; }
    void firstRunLanguage_data();
    void firstRunLanguage();

private:
    // Lives as long as the test object, so every row reuses the same ServiceCfg.ini path inside
    // it.
    QTemporaryDir dir;
    ControllerFixture fixture;
};

// saved language, the system's preferred tag, the language afterwards
void TestFirstRun::firstRunLanguage_data() {
    QTest::addColumn<QString>("saved");
    // An empty optional means the system reports no preferred locale at all, which is a different
    // case from the tag "C"; both end in "en".
    QTest::addColumn<std::optional<QString>>("preferred");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("shown"); // the locale of the texts and dates
    QTest::newRow("Spanish system") << "" << std::optional<QString>("es-ES") << "es"
                                    << "es";
    QTest::newRow("retired code in") << "" << std::optional<QString>("in") << "id"
                                     << "id";
    QTest::newRow("retired code with a region") << "" << std::optional<QString>("iw_IL") << "he"
                                                << "en";
    QTest::newRow("outside the sixteen: kept, shown in English")
        << "" << std::optional<QString>("zh-CN") << "zh"
        << "en";
    QTest::newRow("Swedish: kept, shown in English") << "" << std::optional<QString>("sv_SE") << "sv"
                                                     << "en";
    QTest::newRow("Tagalog stays") << "" << std::optional<QString>("tl") << "tl"
                                   << "en";
    QTest::newRow("Brazilian Portuguese") << "" << std::optional<QString>("pt-BR") << "pt"
                                          << "pt";
    QTest::newRow("no preferred locale") << "" << std::optional<QString>() << "en"
                                         << "en";
    QTest::newRow("the C locale") << "" << std::optional<QString>("C") << "en"
                                  << "en";
    QTest::newRow("a saved language: nothing") << "fr" << std::optional<QString>("es-ES") << "fr"
                                               << "fr";
    // The saved code is kept as it is even though texts and dates are shown in English.
    QTest::newRow("a saved language outside the sixteen") << "zh" << std::optional<QString>("es-ES") << "zh"
                                                          << "en";
}

void TestFirstRun::firstRunLanguage() {
    QFETCH(QString, saved);
    QFETCH(std::optional<QString>, preferred);
    QFETCH(QString, expected);
    QFETCH(QString, shown);
    const QString file = dir.filePath("ServiceCfg.ini");
    fixture.places.handOverFile = file;
    // All requests go to a closed loopback port, so any network call is refused locally.
    fixture.start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    // The file is written before CommonController is made, so the next check shows whether
    // construction itself appended the mark.
    writeFile(file, "Nothing known");
    GlobalData::appData().currentLocale = saved;
    CommonController common(fixture.launch);
    // QTRY because the write may happen after construction returns, on a later turn of the event
    // loop.
    QTRY_COMPARE(readFile(file),
                 saved.isEmpty() ? QByteArray("Nothing known") : "Nothing known\nInit=false\n");

    // An unmarked file again: only a callback that does its work reads it.
    writeFile(file, "Nothing known");
    VeskApp::resolveFirstRunLocale(common, preferred);
    QCOMPARE(GlobalData::appData().currentLocale, expected);
    QCOMPARE(common.locale(), expected);
    // Compared with the shown column, not the expected one: for "zh" the stored language is "zh"
    // but the default locale is "en".
    QCOMPARE(Intl::defaultLocale(), shown);
    // The default message locale is also what dates are formatted for.
    QCOMPARE(S::current().exit(), S::load(Locale(shown)).exit());
    GlobalData::flush();
    // Flushing first means the comparison reads the persisted record, not only the value held in
    // memory.
    const Json record = Json::parse(GlobalData::store()->value(QStringLiteral("app_data")).toStdString());
    QCOMPARE(QString::fromStdString(record["currentLocale"].get<std::string>()), expected);
    if (saved.isEmpty())
        QTRY_COMPARE(readFile(file), QByteArray("Nothing known\nInit=false\n"));
    // Lets any queued callbacks run, so the next check proves nothing marks the file again when a
    // language was already saved.
    QCoreApplication::processEvents();
    if (!saved.isEmpty())
        QCOMPARE(readFile(file), QByteArray("Nothing known"));
}

QTEST_GUILESS_MAIN(TestFirstRun)
#include "test_first_run.moc"
