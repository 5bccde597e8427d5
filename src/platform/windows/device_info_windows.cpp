/*
 * Fills a DeviceInfo for Windows from the host name and the 64-bit registry view. The product
 * name, display version and machine GUID each fall back to QSysInfo, or to nothing, when the
 * registry value is empty.
 */
#include "platform/device_info.h"

#include <QSettings>
#include <QSysInfo>

DeviceInfo platformDeviceInfo(const QString&) {
    DeviceInfo info;
    info.platform = QStringLiteral("Windows");
    info.deviceName = QSysInfo::machineHostName();

    // 64-bit view: a 32-bit build would otherwise read the redirected WOW6432Node keys.
    const QSettings version(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
        QSettings::Registry64Format);
    info.model = version.value(QStringLiteral("ProductName")).toString();
    if (info.model.isEmpty())
        info.model = QSysInfo::prettyProductName();
    info.osVersion = version.value(QStringLiteral("DisplayVersion")).toString();
    if (info.osVersion.isEmpty()) // before 20H2 the display version was kept as ReleaseId
        info.osVersion = version.value(QStringLiteral("ReleaseId")).toString();
    // Neither registry value is set, so QSysInfo supplies the version instead.
    if (info.osVersion.isEmpty())
        info.osVersion = QSysInfo::productVersion();

    const QSettings crypto(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Cryptography"),
                           QSettings::Registry64Format);
    // Trimmed so a value of only whitespace counts as missing, which leaves uuid at its default.
    const QString guid = crypto.value(QStringLiteral("MachineGuid")).toString().trimmed();
    if (!guid.isEmpty())
        info.uuid = guid;
    return info;
}
