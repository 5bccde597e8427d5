#include "platform/launch_at_login.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// An XDG autostart entry in the user's configuration folder.
class XdgLaunchAtLogin final : public LaunchAtLogin {
public:
    bool enable() override
    {
        const QString dir = autostartDir();
        QDir().mkpath(dir);
        QSaveFile f(entryPath());
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                            "X-GNOME-Autostart-enabled=true\nTerminal=false\n")
                                 .arg(m_name, quoteExec(m_path));
        f.write(text.toUtf8());
        return f.commit();
    }

    bool disable() override
    {
        QFile f(entryPath());
        return !f.exists() || f.remove();
    }

    bool isEnabled() const override { return QFile::exists(entryPath()); }

private:
    static QString autostartDir()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    }
    QString entryPath() const
    {
        QString file = m_name;
        file.replace(QLatin1Char('/'), QLatin1Char('_'));
        return autostartDir() + QLatin1Char('/') + file + QStringLiteral(".desktop");
    }
    // Desktop-entry Exec quoting: the path as one argument.
    static QString quoteExec(QString path)
    {
        path.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('"'), QStringLiteral("\\\""))
            .replace(QLatin1Char('`'), QStringLiteral("\\`"))
            .replace(QLatin1Char('$'), QStringLiteral("\\$"));
        return QLatin1Char('"') + path + QLatin1Char('"');
    }
};

} // namespace

std::unique_ptr<LaunchAtLogin> createPlatformLaunchAtLogin()
{
    return std::make_unique<XdgLaunchAtLogin>();
}
