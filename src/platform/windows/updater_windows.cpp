#include "platform/updater.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

// The installer is started directly (no shell); an .msi package goes through msiexec.
bool handOffToSystem(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    if (QFileInfo(path).suffix().compare(QLatin1String("msi"), Qt::CaseInsensitive) == 0)
        return QProcess::startDetached(QStringLiteral("msiexec.exe"), {QStringLiteral("/i"), native});
    return QProcess::startDetached(native, {});
}
