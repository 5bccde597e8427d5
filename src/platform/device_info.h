#pragma once

#include <QString>

#include <optional>

class QLocale;
struct UserDevice;
struct PackageInfo;

// What the installation tells the backend about the machine it runs on.
struct DeviceInfo {
    // brand, osName, osType and flavor: "Windows" on Windows, "Linux" on Linux.
    QString platform;
    QString deviceName; // the computer's name
    QString model;      // Windows: the product name; Linux: the distribution's pretty name
    QString osVersion;  // Windows: the display version; Linux: the distribution's version or the kernel's
    std::optional<QString> uuid; // the machine identifier; absent when the system has none
    // From the system locale: language code "_" country code, and the country code with the retired
    // codes replaced; absent when the locale names no country.
    QString language;
    std::optional<QString> deviceCountryCode;

    // The running machine (reads the registry, or /etc and the machine identifier from
    // `machineIdFile`; cheap enough to call on the event loop).
    static DeviceInfo current(const QString& machineIdFile);
};

// Fills language and deviceCountryCode from a locale.
void describeLocale(const QLocale& locale, DeviceInfo& info);

// BU -> MM, DD -> DE, FX -> FR, TP -> TL, YD -> YE, ZR -> CD; any other code unchanged.
QString replaceRetiredCountryCode(const QString& code);

// The platform's part of DeviceInfo::current(): platform, deviceName, model, osVersion and uuid.
DeviceInfo platformDeviceInfo(const QString& machineIdFile);

// The machine identifier read from a file such as /etc/machine-id: the first line, trimmed; absent
// when the file is missing, unreadable or empty.
std::optional<QString> readMachineIdFile(const QString& path);

// The build number as a decimal integer; absent when it is not one.
std::optional<qint64> parseBuildNumber(const QString& text);

// Writes the description of this installation into `device`: brand, osName, osType, flavor,
// deviceName, model, osVersion, uuid, language, deviceCountryCode, appVersionName, appVersionCode
// and packageName. The geolocation fields are left as they are; nothing is saved.
void fillDeviceDescription(UserDevice& device, const QString& machineIdFile);
void fillDeviceDescription(UserDevice& device, const DeviceInfo& info, const PackageInfo& package);
