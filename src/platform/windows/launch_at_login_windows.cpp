#include "platform/launch_at_login.h"

#include <QDir>
#include <QSettings>

namespace {

// The per-user Run key.
class RunKeyLaunchAtLogin final : public LaunchAtLogin {
public:
    bool enable() override
    {
        runKey().setValue(m_name, QLatin1Char('"') + QDir::toNativeSeparators(m_path) + QLatin1Char('"'));
        return true;
    }
    bool disable() override
    {
        runKey().remove(m_name);
        return true;
    }
    bool isEnabled() const override { return runKey().contains(m_name); }

private:
    static QSettings runKey()
    {
        return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                         QSettings::NativeFormat);
    }
};

} // namespace

std::unique_ptr<LaunchAtLogin> createPlatformLaunchAtLogin()
{
    return std::make_unique<RunKeyLaunchAtLogin>();
}
