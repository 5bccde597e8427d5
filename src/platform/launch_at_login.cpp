#include "platform/launch_at_login.h"

namespace {
std::unique_ptr<LaunchAtLogin>& slot()
{
    static std::unique_ptr<LaunchAtLogin> impl;
    return impl;
}
} // namespace

void LaunchAtLogin::setup(const QString& appName, const QString& appPath)
{
    m_name = appName;
    m_path = appPath;
}

LaunchAtLogin& LaunchAtLogin::instance()
{
    if (!slot())
        slot() = createPlatformLaunchAtLogin();
    return *slot();
}

void LaunchAtLogin::setInstance(std::unique_ptr<LaunchAtLogin> impl)
{
    QString name, path;
    if (slot()) {
        name = slot()->appName();
        path = slot()->appPath();
    }
    slot() = std::move(impl);
    if (slot() && !name.isEmpty())
        slot()->setup(name, path);
}
