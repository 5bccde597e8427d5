#include "platform/launch_at_login.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// An XDG autostart entry in the user's configuration folder.
class XdgLaunchAtLogin final : public LaunchAtLogin {
public:
    bool enable() override {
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

    bool disable() override {
        QFile f(entryPath());
        return !f.exists() || f.remove();
    }

    bool isEnabled() const override { return QFile::exists(entryPath()); }

private:
    static QString autostartDir() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/autostart");
    }
    QString entryPath() const {
        QString file = m_name;
        file.replace(QLatin1Char('/'), QLatin1Char('_'));
        return autostartDir() + QLatin1Char('/') + file + QStringLiteral(".desktop");
    }
    // The path as the one argument of a desktop entry's Exec key. Quoted, since a path may hold any of
    // the reserved characters; inside the quotes a double quote, backquote, dollar sign and backslash
    // each take a backslash, and a percent sign is doubled so that no field code is read into it.
    // Readers undo a string value's own escapes (a doubled backslash, \n, \t, \r) before the
    // quoting, so those are applied last: a backslash in the path is four in the file.
    static QString quoteExec(const QString& path) {
        QString quoted = QStringLiteral("\"");
        for (const QChar c : path) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            else if (c == QLatin1Char('%'))
                quoted += QLatin1Char('%');
            quoted += c;
        }
        quoted += QLatin1Char('"');
        QString value;
        for (const QChar c : quoted) {
            switch (c.unicode()) {
            case '\\':
                value += QStringLiteral("\\\\");
                break;
            case '\n':
                value += QStringLiteral("\\n");
                break;
            case '\t':
                value += QStringLiteral("\\t");
                break;
            case '\r':
                value += QStringLiteral("\\r");
                break;
            default:
                value += c;
            }
        }
        return value;
    }
};

} // namespace

std::unique_ptr<LaunchAtLogin> createPlatformLaunchAtLogin() {
    return std::make_unique<XdgLaunchAtLogin>();
}
