#include "platform/updater.h"

#include <QProcess>

// What the desktop's "open" does: the package goes to whatever handles its type (a software centre
// for .deb, the file manager for an archive). xdg-open is run directly, not through a shell.
bool handOffToSystem(const QString& path) {
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}
