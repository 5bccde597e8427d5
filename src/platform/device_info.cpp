/*
 * Builds the description of this machine that goes into a UserDevice. DeviceInfo::current takes
 * the platform's facts from platformDeviceInfo and adds language and country from the system
 * locale; fillDeviceDescription then copies those facts and the package's version, build and name
 * into the device, leaving its geolocation alone.
 */
#include "platform/device_info.h"

#include "generated/l10n/l10n.h"

#include "model/user_device.h"
#include "platform/package_info.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDevice, "vesk.device")

QString replaceRetiredCountryCode(const QString& code) {
    // A Locale built with no language and this country answers the current code; when it answers
    // nothing, the given code is kept.
    return Locale(QString(), code).countryCode().value_or(code);
}

void describeLocale(const QLocale& locale, DeviceInfo& info) {
    const QString language = QLocale::languageToCode(locale.language());
    // AnyTerritory means the locale names no country, so the language stands alone: German with no
    // territory gives de, German in Germany gives de_DE.
    const QString country = locale.territory() == QLocale::AnyTerritory
                                ? QString()
                                : QLocale::territoryToCode(locale.territory());
    info.language = country.isEmpty() ? language : language + QLatin1Char('_') + country;
    if (country.isEmpty())
        info.deviceCountryCode.reset();
    else
        info.deviceCountryCode = replaceRetiredCountryCode(country);
}

std::optional<QString> readMachineIdFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads a bounded part of the first line only, then trims the newline and surrounding spaces.
    const QString id = QString::fromUtf8(file.readLine(256)).trimmed();
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

std::optional<qint64> parseBuildNumber(const QString& text) {
    bool ok = false;
    // Base 10 is fixed, so 42 gives 42 while 42a or 0x2A gives nothing.
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

DeviceInfo DeviceInfo::current(const QString& machineIdFile) {
    DeviceInfo info = platformDeviceInfo(machineIdFile);
    describeLocale(QLocale::system(), info);
    return info;
}

void fillDeviceDescription(UserDevice& device, const DeviceInfo& info, const PackageInfo& package) {
    device.brand = info.platform;
    device.osName = info.platform;
    device.osType = info.platform;
    device.flavor = info.platform;
    device.deviceName = info.deviceName;
    device.model = info.model;
    device.osVersion = info.osVersion;
    device.uuid = info.uuid;
    device.language = info.language;
    // An absent country leaves whatever the device already held instead of clearing it.
    if (info.deviceCountryCode)
        device.deviceCountryCode = info.deviceCountryCode;
    device.appVersionName = package.version;
    device.appVersionCode = parseBuildNumber(package.buildNumber);
    device.packageName = package.packageName;
}

void fillDeviceDescription(UserDevice& device, const QString& machineIdFile) {
    const DeviceInfo info = DeviceInfo::current(machineIdFile);
    if (!info.uuid)
        qCInfo(lcDevice) << "this machine has no identifier; the guest sign-in goes without one";
    fillDeviceDescription(device, info, PackageInfo::current());
}
