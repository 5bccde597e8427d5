/*
 * Tests AppConfig's lookups: built-in defaults, values read from an INI file named by the
 * VESK_SETTINGS environment variable, the default settings path, and values set in memory on an
 * instance. The static accessors are called while a fresh AppConfig from init is alive;
 * overrideWins swaps in other instances with emplace. init and cleanup both clear VESK_SETTINGS,
 * so no test sees a path left by another.
 */
#include "common/app_config.h"
#include "support/log_capture.h"

#include <QTemporaryDir>
#include <QtTest>

class TestAppConfig : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void values_data();
    void values();
    void settingsPath();
    void overrideWins();

private:
    // Kept in an optional so a test can replace the instance with emplace, with or without a file
    // path.
    std::optional<AppConfig> m_config; // fresh for each test: nothing read yet
};

void TestAppConfig::init() {
    qunsetenv("VESK_SETTINGS");
    m_config.emplace();
}

void TestAppConfig::cleanup() {
    qunsetenv("VESK_SETTINGS");
    m_config.reset();
}

void TestAppConfig::values_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fileLine"); // written into the settings file; empty: the key is not there
    QTest::addColumn<QString>("expected");

    // Rows whose fileLine is empty expect the built-in default; the secret keys (aes, Google
    // secret, Apple service id, update key) expect an empty string because they have none.
    QTest::newRow("api base default") << "api/base"
                                      << ""
                                      << "https://api.veskvpn.com";
    QTest::newRow("api base from file") << "api/base"
                                        << "base=http://127.0.0.1:8080"
                                        << "http://127.0.0.1:8080";
    QTest::newRow("geo base default") << "geo/base"
                                      << ""
                                      << "https://api.veskvpn.com";
    QTest::newRow("first service default") << "geo/ipapiCo"
                                           << ""
                                           << "https://ipapi.co";
    QTest::newRow("second service default") << "geo/geoJs"
                                            << ""
                                            << "https://get.geojs.io";
    QTest::newRow("third service default") << "geo/ipApi"
                                           << ""
                                           << "http://ip-api.com";
    QTest::newRow("web site default") << "web/base"
                                      << ""
                                      << "https://www.veskvpn.com";
    QTest::newRow("google token endpoint default") << "google/token"
                                                   << ""
                                                   << "https://oauth2.googleapis.com/token";
    QTest::newRow("aes key has no default") << "aes/key"
                                            << ""
                                            << "";
    QTest::newRow("aes key from file") << "aes/key"
                                       << "key=0123456789abcdef"
                                       << "0123456789abcdef";
    QTest::newRow("google secret has no default") << "google/clientSecret"
                                                  << ""
                                                  << "";
    QTest::newRow("apple service id has no default") << "apple/serviceId"
                                                     << ""
                                                     << "";
    QTest::newRow("update key has no default") << "update/publicKey"
                                               << ""
                                               << "";
    // Checks that a comma-separated value comes back as the one string written, not as separate
    // parts.
    QTest::newRow("a value with commas stays whole") << "google/clientId"
                                                     << "clientId=a,b,c"
                                                     << "a,b,c";
}

void TestAppConfig::values() {
    QFETCH(QString, key);
    QFETCH(QString, fileLine);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The group is the key's text before the first slash, so "api/base" gives the section "[api]"
    // and the file line "base=..." sits under it.
    const QString group = key.section(QLatin1Char('/'), 0, 0);
    // An unrelated [other] section follows. With an empty fileLine the file still exists and holds
    // the group header, but not the key.
    file.write(QStringLiteral("[%1]\n%2\n[other]\nx=1\n").arg(group, fileLine).toUtf8());
    file.close();
    // Set after the file is closed, so the config finds the finished file at that path.
    qputenv("VESK_SETTINGS", path.toLocal8Bit());

    LogCapture logs;
    QCOMPARE(AppConfig::value(key), expected);
    // Only non-empty expected values are checked; values starting with "http" are exempt from the
    // not-logged rule.
    if (!expected.isEmpty())
        QVERIFY(!logs.anyContains(expected) ||
                expected.startsWith(QLatin1String("http"))); // values are not logged
}

void TestAppConfig::settingsPath() {
    // Without the environment variable the file is VeskVPN.ini in the executable's own folder.
    QVERIFY(AppConfig::settingsPath().endsWith(QLatin1String("/VeskVPN.ini")));
    QCOMPARE(QFileInfo(AppConfig::settingsPath()).absolutePath(), QCoreApplication::applicationDirPath());
    // The variable wins even when the file it names does not exist.
    qputenv("VESK_SETTINGS", "/nonexistent/vesk.ini");
    QCOMPARE(AppConfig::settingsPath(), QStringLiteral("/nonexistent/vesk.ini"));
    QCOMPARE(AppConfig::aesIv(), QString()); // a missing file leaves no secret
    // A missing file still gives the built-in default for a key that has one.
    QCOMPARE(AppConfig::apiBase(), QStringLiteral("https://api.veskvpn.com"));
}

void TestAppConfig::overrideWins() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[api]\nbase=http://127.0.0.1:1\n");
    file.close();
    // This instance reads the given file directly, with no environment variable set.
    m_config.emplace(path);
    QCOMPARE(AppConfig::apiBase(), QStringLiteral("http://127.0.0.1:1"));
    // The in-memory value takes precedence over the file's value.
    m_config->setValue(QStringLiteral("api/base"), QStringLiteral("http://127.0.0.1:2"));
    QCOMPARE(AppConfig::apiBase(), QStringLiteral("http://127.0.0.1:2"));
    // A new instance with a missing file gives the default again, so the earlier setValue does not
    // carry over to it.
    m_config.emplace();
    qputenv("VESK_SETTINGS", "/nonexistent/vesk.ini");
    QCOMPARE(AppConfig::apiBase(), QStringLiteral("https://api.veskvpn.com"));
}

QTEST_GUILESS_MAIN(TestAppConfig)
#include "test_app_config.moc"
