/*
 * Gives the core's file names and the client's folders, each resolved through the Paths made last
 * and still alive. Each new Paths fills its empty places from the one before and restores it when
 * dropped; with none alive, the readers fall back to places beside the executable or on the
 * system. The support folder belongs to the installed Paths and must be set once before anything
 * reads it, the configuration path included.
 */
#include "common/const.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

namespace {
// The Paths made last and still alive, or null.
Paths* g_installed = nullptr;
} // namespace

QString VeskVPNConst::name() {
#ifdef Q_OS_WIN
    return QStringLiteral("vesk_core.exe");
#else
    return QStringLiteral("vesk_core");
#endif
}

QString VeskVPNConst::coreDirPath() {
    return Paths::assetsBin();
}

QString VeskVPNConst::corePath() {
    return QDir::toNativeSeparators(Paths::assetsBin() + QLatin1Char('/') + name());
}

QString VeskVPNConst::configPath() {
    return QDir::toNativeSeparators(appSupportPath() + QStringLiteral("/config.json"));
}

QString VeskVPNConst::appSupportPath() {
    if (!g_installed || !g_installed->m_support)
        throw std::logic_error("appSupportPath read before it was set");
    return *g_installed->m_support;
}

void VeskVPNConst::setAppSupportPath(const QString& path) {
    if (!g_installed)
        throw std::logic_error("appSupportPath set before the folders' owner made them");
    if (g_installed->m_support)
        throw std::logic_error("appSupportPath set twice");
    g_installed->m_support = QDir::toNativeSeparators(path);
}

bool VeskVPNConst::hasAppSupportPath() {
    return g_installed && g_installed->m_support.has_value();
}

Paths::Paths()
    : Paths(Places{}) {}

Paths::Paths(QString assets)
    : Paths(Places{std::move(assets), QString(), QString()}) {}

// Example: a Paths given only an assets folder, made while one with its own machine-id file is
// alive, keeps that file; the support folder is not inherited and starts unset.
Paths::Paths(Places places)
    : m_places(std::move(places))
    , m_previous(g_installed) {
    if (m_previous) {
        for (auto field : {&Places::assets, &Places::machineIdFile, &Places::handOverFile})
            if ((m_places.*field).isEmpty())
                m_places.*field = m_previous->m_places.*field;
    }
    g_installed = this;
}

Paths::~Paths() {
    if (g_installed == this)
        g_installed = m_previous;
}

// Otherwise falls back to data/assets under the executable's folder, cleaned and in native
// separators.
QString Paths::assets() {
    if (g_installed && !g_installed->m_places.assets.isEmpty())
        return QDir::toNativeSeparators(QDir::cleanPath(g_installed->m_places.assets));
    const QString exeDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    return QDir::toNativeSeparators(QDir::cleanPath(exeDir + QStringLiteral("/data/assets")));
}

QString Paths::machineIdFile() {
    if (g_installed && !g_installed->m_places.machineIdFile.isEmpty())
        return g_installed->m_places.machineIdFile;
    return QStringLiteral("/etc/machine-id");
}

QString Paths::handOverFile() {
    if (g_installed && !g_installed->m_places.handOverFile.isEmpty())
        return g_installed->m_places.handOverFile;
    // Resolved against the working folder at the time of the call, not at start-up.
    return QDir::current().filePath(QStringLiteral("ServiceCfg.ini"));
}

QString Paths::assetsBin() {
    return QDir::toNativeSeparators(QDir::cleanPath(assets() + QStringLiteral("/bin")));
}
