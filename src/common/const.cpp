#include "common/const.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

namespace {
std::optional<QString>& supportPath()
{
    static std::optional<QString> path;
    return path;
}
QString& assetsOverride()
{
    static QString dir;
    return dir;
}
} // namespace

QString VeskVPNConst::name()
{
#ifdef Q_OS_WIN
    return QStringLiteral("vesk_core.exe");
#else
    return QStringLiteral("vesk_core");
#endif
}

QString VeskVPNConst::coreDirPath()
{
    return Paths::assetsBin();
}

QString VeskVPNConst::corePath()
{
    return QDir::toNativeSeparators(Paths::assetsBin() + QLatin1Char('/') + name());
}

QString VeskVPNConst::configPath()
{
    return QDir::toNativeSeparators(appSupportPath() + QStringLiteral("/config.json"));
}

QString VeskVPNConst::appSupportPath()
{
    if (!supportPath())
        throw std::logic_error("appSupportPath read before it was set");
    return *supportPath();
}

void VeskVPNConst::setAppSupportPath(const QString& path)
{
    if (supportPath())
        throw std::logic_error("appSupportPath set twice");
    supportPath() = QDir::toNativeSeparators(path);
}

bool VeskVPNConst::hasAppSupportPath()
{
    return supportPath().has_value();
}

void VeskVPNConst::resetForTests()
{
    supportPath().reset();
}

QString Paths::assets()
{
    if (!assetsOverride().isEmpty())
        return QDir::toNativeSeparators(QDir::cleanPath(assetsOverride()));
    const QString exeDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    return QDir::toNativeSeparators(QDir::cleanPath(exeDir + QStringLiteral("/data/assets")));
}

QString Paths::assetsBin()
{
    return QDir::toNativeSeparators(QDir::cleanPath(assets() + QStringLiteral("/bin")));
}

void Paths::setAssetsOverrideForTests(const QString& dir)
{
    assetsOverride() = dir;
}
