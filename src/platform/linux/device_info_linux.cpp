#include "platform/device_info.h"

#include <QSysInfo>

namespace {

QString& machineIdOverride() {
    static QString path;
    return path;
}

} // namespace

void setMachineIdPathForTests(const QString& path) {
    machineIdOverride() = path;
}

DeviceInfo platformDeviceInfo() {
    DeviceInfo info;
    info.platform = QStringLiteral("Linux");
    info.deviceName = QSysInfo::machineHostName();
    info.model = QSysInfo::prettyProductName(); // os-release's PRETTY_NAME when there is one
    info.osVersion = QSysInfo::productVersion();
    if (info.osVersion.isEmpty() || info.osVersion == QLatin1String("unknown"))
        info.osVersion = QSysInfo::kernelVersion();
    const QString idPath =
        machineIdOverride().isEmpty() ? QStringLiteral("/etc/machine-id") : machineIdOverride();
    info.uuid = readMachineIdFile(idPath);
    return info;
}
