#include "platform/launch_at_login.h"

#include <QDir>
#include <QSettings>

namespace {

// A value named after the application under the per-user Run key, holding the quoted executable path.
class RunKeyLaunchAtLogin final : public LaunchAtLogin {
public:
    bool enable() override {
        if (m_name.isEmpty() || m_path.isEmpty())
            return false; // not set up: an empty name would write the key's default value
        QSettings key = runKey();
        key.setValue(m_name, QString(QLatin1Char('"') + QDir::toNativeSeparators(m_path) + QLatin1Char('"')));
        key.sync();
        return key.status() == QSettings::NoError;
    }
    bool disable() override {
        if (m_name.isEmpty())
            return false;
        QSettings key = runKey();
        key.remove(m_name);
        key.sync();
        return key.status() == QSettings::NoError;
    }
    bool isEnabled() const override { return runKey().contains(m_name); }

private:
    static QSettings runKey() {
        return QSettings(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
            QSettings::NativeFormat);
    }
};

} // namespace

std::unique_ptr<LaunchAtLogin> createPlatformLaunchAtLogin() {
    return std::make_unique<RunKeyLaunchAtLogin>();
}
