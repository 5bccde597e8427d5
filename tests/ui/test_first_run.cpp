#include "vesk_app.h"

#include "common/preference_store.h"
#include "controller/common_controller.h"
#include "generated/intl/intl_default_locale.h"
#include "unit/controller_fixture.h"

#include <QtTest>

namespace {
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text);
}
} // namespace

class TestFirstRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { CommonController::setHandOverFileForTests(QString()); }
    void firstRunLanguage_data();
    void firstRunLanguage();

private:
    QTemporaryDir dir;
    ControllerFixture fixture;
};

// saved language, the system's preferred tag, the language afterwards
void TestFirstRun::firstRunLanguage_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<std::optional<QString>>("preferred");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Spanish system") << "" << std::optional<QString>("es-ES") << "es";
    QTest::newRow("retired code in") << "" << std::optional<QString>("in") << "id";
    QTest::newRow("retired code with a region") << "" << std::optional<QString>("iw_IL") << "he";
    QTest::newRow("outside the sixteen: unchanged") << "" << std::optional<QString>("zh-CN") << "zh";
    QTest::newRow("Tagalog stays") << "" << std::optional<QString>("tl") << "tl";
    QTest::newRow("no preferred locale") << "" << std::optional<QString>() << "en";
    QTest::newRow("the C locale") << "" << std::optional<QString>("C") << "en";
    QTest::newRow("a saved language: nothing") << "fr" << std::optional<QString>("es-ES") << "fr";
}

void TestFirstRun::firstRunLanguage()
{
    QFETCH(QString, saved);
    QFETCH(std::optional<QString>, preferred);
    QFETCH(QString, expected);
    fixture.start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    const QString file = dir.filePath("ServiceCfg.ini");
    CommonController::setHandOverFileForTests(file);
    writeFile(file, "Nothing known");
    GlobalData::appData().currentLocale = saved;
    CommonController common;
    QTRY_COMPARE(readFile(file), saved.isEmpty() ? QByteArray("Nothing known") : "Nothing known\nInit=false\n");

    // An unmarked file again: only a callback that does its work reads it.
    writeFile(file, "Nothing known");
    VeskApp::resolveFirstRunLocale(common, preferred);
    QCOMPARE(GlobalData::appData().currentLocale, expected);
    QCOMPARE(common.locale(), expected);
    if (expected != QLatin1String("zh") && expected != QLatin1String("tl") && expected != QLatin1String("he"))
        QCOMPARE(Intl::defaultLocale(), expected);
    GlobalData::flush();
    const Json record = Json::parse(GlobalData::store()->value(QStringLiteral("app_data")).toStdString());
    QCOMPARE(QString::fromStdString(record["currentLocale"].get<std::string>()), expected);
    if (saved.isEmpty())
        QTRY_COMPARE(readFile(file), QByteArray("Nothing known\nInit=false\n"));
    QCoreApplication::processEvents();
    if (!saved.isEmpty())
        QCOMPARE(readFile(file), QByteArray("Nothing known"));
}

QTEST_GUILESS_MAIN(TestFirstRun)
#include "test_first_run.moc"
