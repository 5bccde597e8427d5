/*
 * Resolves each setting by key through the one AppConfig alive. A value set on it by its owner
 * comes first, then the INI file it reads on the first lookup that gets that far, then a built-in
 * table of addresses. Each AppConfig becomes the installed one when made and restores the one
 * before it when dropped, so the static accessors need no instance handed to them. Reading a
 * setting while none is alive ends the process.
 */
#include "common/app_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSettings>

#include <optional>

Q_LOGGING_CATEGORY(lcConfig, "vesk.config")

namespace {

// Public addresses only; every test and the local run override them all.
const QHash<QString, QString>& defaults() {
    // Built on the first call and shared afterwards; keys missing here, the secrets among them,
    // resolve to an empty text.
    static const QHash<QString, QString> table{
        {QStringLiteral("api/base"), QStringLiteral("https://api.veskvpn.com")},
        {QStringLiteral("geo/base"), QStringLiteral("https://api.veskvpn.com")},
        {QStringLiteral("geo/ipapiCo"), QStringLiteral("https://ipapi.co")},
        {QStringLiteral("geo/geoJs"), QStringLiteral("https://get.geojs.io")},
        {QStringLiteral("geo/ipApi"), QStringLiteral("http://ip-api.com")},
        {QStringLiteral("web/base"), QStringLiteral("https://www.veskvpn.com")},
        {QStringLiteral("google/authorize"), QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")},
        {QStringLiteral("google/token"), QStringLiteral("https://oauth2.googleapis.com/token")},
        {QStringLiteral("apple/authorize"), QStringLiteral("https://appleid.apple.com/auth/authorize")},
        {QStringLiteral("core/statisticsPort"), QStringLiteral("9090")},
    };
    return table;
}

// The AppConfig made last and still alive; each keeps the one it replaced in m_previous.
AppConfig* g_installed = nullptr;

AppConfig& installed() {
    if (!g_installed)
        qFatal("the settings are read before their owner made them");
    return *g_installed;
}

// A missing file gives an empty table rather than an error, so every lookup falls through to the
// defaults.
QHash<QString, QString> readFile(const QString& path) {
    QHash<QString, QString> values;
    if (!QFileInfo::exists(path)) {
        qCInfo(lcConfig).noquote() << "no settings file at" << path << "- built-in addresses, no secrets";
        return values;
    }
    QSettings ini(path, QSettings::IniFormat);
    for (const QString& key : ini.allKeys()) {
        const QVariant v = ini.value(key);
        // An unquoted value with commas reads as a list; the setting is the text as written.
        values.insert(key, v.userType() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                                  : v.toString());
    }
    // A read error is only logged: whatever keys were read are still returned and used.
    if (ini.status() != QSettings::NoError)
        qCWarning(lcConfig).noquote() << "settings file could not be read completely:" << path;
    else
        qCInfo(lcConfig).noquote() << "settings read from" << path;
    return values;
}

} // namespace

AppConfig::AppConfig(QString path)
    : m_path(std::move(path))
    , m_previous(g_installed) {
    g_installed = this;
}

// Only the installed object hands the slot back to its predecessor, so owners made one inside
// another unwind in reverse order.
AppConfig::~AppConfig() {
    if (g_installed == this)
        g_installed = m_previous;
}

void AppConfig::setValue(const QString& key, const QString& value) {
    m_values.insert(key, value);
}

// Read once per object: later changes to the file or to VESK_SETTINGS are not seen by this
// AppConfig.
const QHash<QString, QString>& AppConfig::fileValues() {
    if (!m_file)
        m_file = readFile(m_path.isEmpty() ? settingsPath() : m_path);
    return *m_file;
}

QString AppConfig::settingsPath() {
    const QString fromEnv = qEnvironmentVariable("VESK_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // Without an application object, such as in a plain test, the current working folder takes the
    // place of the executable's.
    const QString dir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(dir).filePath(QStringLiteral("VeskVPN.ini"));
}

// Example: after setValue("api/base", X), apiBase() returns X whatever the file says; a key that
// is neither set, in the file nor in the table returns an empty text.
QString AppConfig::value(const QString& key) {
    AppConfig& s = installed();
    if (auto it = s.m_values.constFind(key); it != s.m_values.constEnd())
        return *it;
    const auto& file = s.fileValues();
    if (auto it = file.constFind(key); it != file.constEnd())
        return *it;
    return defaults().value(key);
}

// Each accessor looks its key up anew, so a setValue made later shows on the next call.
QString AppConfig::apiBase() {
    return value(QStringLiteral("api/base"));
}
QString AppConfig::geoBase() {
    return value(QStringLiteral("geo/base"));
}
QString AppConfig::ipApiCoBase() {
    return value(QStringLiteral("geo/ipapiCo"));
}
QString AppConfig::geoJsBase() {
    return value(QStringLiteral("geo/geoJs"));
}
QString AppConfig::ipApiBase() {
    return value(QStringLiteral("geo/ipApi"));
}
QString AppConfig::webBase() {
    return value(QStringLiteral("web/base"));
}
QString AppConfig::googleAuthorize() {
    return value(QStringLiteral("google/authorize"));
}
QString AppConfig::googleToken() {
    return value(QStringLiteral("google/token"));
}
QString AppConfig::appleAuthorize() {
    return value(QStringLiteral("apple/authorize"));
}
QString AppConfig::statisticsPort() {
    return value(QStringLiteral("core/statisticsPort"));
}
QString AppConfig::aesKey() {
    return value(QStringLiteral("aes/key"));
}
QString AppConfig::aesIv() {
    return value(QStringLiteral("aes/iv"));
}
QString AppConfig::googleClientId() {
    return value(QStringLiteral("google/clientId"));
}
QString AppConfig::googleClientSecret() {
    return value(QStringLiteral("google/clientSecret"));
}
QString AppConfig::appleServiceId() {
    return value(QStringLiteral("apple/serviceId"));
}
QString AppConfig::updatePublicKey() {
    return value(QStringLiteral("update/publicKey"));
}
