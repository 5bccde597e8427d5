/*
 * Tests how the client describes its device. It covers reading the machine identifier from a given
 * file, mapping retired country codes to current ones, turning a QLocale into a language and a
 * country, parsing a build number, and copying all of it into a UserDevice. Most cases are
 * data-driven rows. description also checks that fillDeviceDescription overwrites the fields it
 * fills, keeps other fields such as ipAddress, and nulls the version code when the build number is
 * not decimal.
 */
#include "model/user_device.h"
#include "platform/device_info.h"
#include "platform/package_info.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

class TestDeviceInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void machineId_data();
    void machineId();
    void retiredCountryCodes_data();
    void retiredCountryCodes();
    void locale_data();
    void locale();
    void buildNumber_data();
    void buildNumber();
    void description();
};

void TestDeviceInfo::machineId_data() {
    // A null QByteArray writes no file, while an empty one creates an empty file, so the empty and
    // missing rows take different paths.
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("expected");   // null: no identifier

    QTest::newRow("present") << QByteArray("3d1219c7c4c5404aaa1f6d2a48adfda4\n")
                             << QStringLiteral("3d1219c7c4c5404aaa1f6d2a48adfda4");
    // Empty or whitespace-only content gives no identifier rather than an empty string, and the
    // trailing newline of the present row is stripped.
    QTest::newRow("empty") << QByteArray("") << QString();
    QTest::newRow("blank line") << QByteArray(" \n") << QString();
    QTest::newRow("missing") << QByteArray() << QString();
}

void TestDeviceInfo::machineId() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("machine-id"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The identifier is read from the path given here instead of the machine's own file.
    const DeviceInfo info = DeviceInfo::current(path);
    QCOMPARE(info.uuid.has_value(), !expected.isNull());
    if (info.uuid)
        QCOMPARE(*info.uuid, expected);
    // The remaining fields come from the running machine, so only their presence is checked.
    QCOMPARE(info.platform, QStringLiteral("Linux"));
    QVERIFY(!info.deviceName.isEmpty());
    QVERIFY(!info.model.isEmpty());
    QVERIFY(!info.osVersion.isEmpty());

    // The description carries the absence too: a stale identifier must not survive.
    UserDevice device;
    device.uuid = QStringLiteral("stale");
    // The overload taking a path must give the same uuid as DeviceInfo::current, including none.
    fillDeviceDescription(device, path);
    QCOMPARE(device.uuid, info.uuid);
}

void TestDeviceInfo::retiredCountryCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // Each retired code maps to its successor; for example BU becomes MM.
    QTest::newRow("BU") << "BU"
                        << "MM";
    QTest::newRow("DD") << "DD"
                        << "DE";
    QTest::newRow("FX") << "FX"
                        << "FR";
    QTest::newRow("TP") << "TP"
                        << "TL";
    QTest::newRow("YD") << "YD"
                        << "YE";
    QTest::newRow("ZR") << "ZR"
                        << "CD";
    // Codes that are already current, or that are unknown, pass through unchanged.
    QTest::newRow("current code") << "MM"
                                  << "MM";
    QTest::newRow("other code") << "US"
                                << "US";
    // Matching is case-sensitive, so lowercase bu is left as it is.
    QTest::newRow("lower case is not a code") << "bu"
                                              << "bu";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDeviceInfo::retiredCountryCodes() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(replaceRetiredCountryCode(code), expected);
}

void TestDeviceInfo::locale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country"); // null: none
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "en_US"
                           << "US";
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt_BR"
                           << "BR";
    QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << "zh_TW"
                           << "TW";
    // The row expects MM in both the language tag and the country code from a locale built from
    // the name my_BU.
    QTest::newRow("my_MM") << QLocale(QStringLiteral("my_BU")) << "my_MM"
                           << "MM";
}

void TestDeviceInfo::locale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    QFETCH(QString, country);
    DeviceInfo info;
    // Pre-set to XX so the test shows describeLocale overwriting the country.
    info.deviceCountryCode = QStringLiteral("XX");
    describeLocale(locale, info);
    QCOMPARE(info.language, language);
    QCOMPARE(info.deviceCountryCode.value_or(QString()), country);
}

void TestDeviceInfo::buildNumber_data() {
    QTest::addColumn<QString>("text");
    // parseBuildNumber returns an optional; value_or(-1) turns the empty result into -1 for the
    // comparison.
    QTest::addColumn<qint64>("expected"); // -1: null
    QTest::newRow("number") << "100" << qint64(100);
    // Leading zeros are read as decimal, not octal: 010 gives 10.
    QTest::newRow("leading zeros are decimal") << "010" << qint64(10);
    QTest::newRow("large") << "2024121501" << qint64(2024121501);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("words") << "nightly" << qint64(-1);
    // Only plain decimal digits parse, so 0x10, 1.2 and words all give no number.
    QTest::newRow("hex is not decimal") << "0x10" << qint64(-1);
    QTest::newRow("version text") << "1.2" << qint64(-1);
}

void TestDeviceInfo::buildNumber() {
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    const auto parsed = parseBuildNumber(text);
    QCOMPARE(parsed.value_or(-1), expected);
}

void TestDeviceInfo::description() {
    DeviceInfo info;
    info.platform = QStringLiteral("Linux");
    info.deviceName = QStringLiteral("desk-7");
    info.model = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    info.osVersion = QStringLiteral("12");
    info.uuid = QStringLiteral("abc");
    info.language = QStringLiteral("de_DE");
    info.deviceCountryCode = QStringLiteral("DE");
    // The build number field holds text that parseBuildNumber rejects.
    PackageInfo package{QStringLiteral("VeskVPN"), QStringLiteral("com.vesk.vpn"), QStringLiteral("1.0.0"),
                        QStringLiteral("not a number")};

    UserDevice device;
    // Set beforehand to show that fillDeviceDescription keeps fields it does not describe.
    device.ipAddress = QStringLiteral("127.0.0.1"); // geolocation fields stay
    // An earlier code of 7 must be cleared, not kept, when the new build number does not parse.
    device.appVersionCode = 7;
    fillDeviceDescription(device, info, package);
    // brand, osName, osType and flavor must all read Linux.
    for (const auto& fixed : {device.brand, device.osName, device.osType, device.flavor})
        QCOMPARE(fixed, std::optional<QString>(QStringLiteral("Linux")));
    QCOMPARE(device.deviceName, info.deviceName);
    QCOMPARE(device.model, info.model);
    QCOMPARE(device.osVersion, info.osVersion);
    QCOMPARE(device.uuid, info.uuid);
    QCOMPARE(device.language, info.language);
    QCOMPARE(device.deviceCountryCode, info.deviceCountryCode);
    QCOMPARE(device.appVersionName, std::optional<QString>(QStringLiteral("1.0.0")));
    QVERIFY(!device.appVersionCode); // null when the build number is not a number
    QCOMPARE(device.packageName, std::optional<QString>(QStringLiteral("com.vesk.vpn")));
    QCOMPARE(device.ipAddress, std::optional<QString>(QStringLiteral("127.0.0.1")));
    QVERIFY(!device.deviceCountry);

    // The real package: the build's number.
    fillDeviceDescription(device, info, PackageInfo::current());
    QCOMPARE(device.appVersionCode, parseBuildNumber(PackageInfo::current().buildNumber));
    QVERIFY(device.appVersionCode.has_value());
}

QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "test_device_info.moc"
