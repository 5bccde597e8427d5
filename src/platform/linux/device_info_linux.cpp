/*
 * Gathers the Linux facts for DeviceInfo from QSysInfo and the machine-id file.
 */
#include "platform/device_info.h"

#include <QSysInfo>

DeviceInfo platformDeviceInfo(const QString& machineIdFile) {
    DeviceInfo info;
    info.platform = QStringLiteral("Linux");
    info.deviceName = QSysInfo::machineHostName();
    info.model = QSysInfo::prettyProductName(); // os-release's PRETTY_NAME when there is one
    info.osVersion = QSysInfo::productVersion();
    // When the distribution reports no version, the kernel's version stands in.
    if (info.osVersion.isEmpty() || info.osVersion == QLatin1String("unknown"))
        info.osVersion = QSysInfo::kernelVersion();
    info.uuid = readMachineIdFile(machineIdFile);
    return info;
}
