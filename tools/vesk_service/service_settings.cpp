#include "service_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

std::optional<ServiceSettings> ServiceSettings::load(const QString& path, const QString& defaultLinesFile,
                                                     QString* error) {
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("settings file %1 not found").arg(path);
        return std::nullopt;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        *error = QStringLiteral("settings file %1 cannot be read").arg(path);
        return std::nullopt;
    }

    ServiceSettings s;
    s.aesKey = ini.value(QStringLiteral("aes/key")).toString().toUtf8();
    s.aesIv = ini.value(QStringLiteral("aes/iv")).toString().toUtf8();
    if (s.aesKey.size() != 16 || s.aesIv.size() != 16) {
        *error = QStringLiteral("settings need aes/key and aes/iv of 16 characters each (the values the "
                                "client is configured with); refusing to start");
        return std::nullopt;
    }

    const QDir base = QFileInfo(path).absoluteDir();
    const QString lines = ini.value(QStringLiteral("lines/file")).toString();
    s.linesFile = lines.isEmpty() ? defaultLinesFile : QDir::cleanPath(base.absoluteFilePath(lines));

    bool ok = true;
    if (ini.contains(QStringLiteral("lines/exitPort")))
        s.exitPort = ini.value(QStringLiteral("lines/exitPort")).toString().toInt(&ok);
    if (!ok || s.exitPort < 1 || s.exitPort > 65535) {
        *error = QStringLiteral("settings: lines/exitPort must be a port number");
        return std::nullopt;
    }

    s.webBase = ini.value(QStringLiteral("web/base")).toString();
    while (s.webBase.endsWith(QLatin1Char('/')))
        s.webBase.chop(1);
    s.googleClientId = ini.value(QStringLiteral("google/clientId")).toString();
    s.googleClientSecret = ini.value(QStringLiteral("google/clientSecret")).toString();
    s.appleClientId = ini.value(QStringLiteral("apple/clientId")).toString();

    ini.beginGroup(QStringLiteral("version"));
    s.newAppVersion = ini.value(QStringLiteral("newAppVersion")).toString();
    if (ini.contains(QStringLiteral("newAppBuild"))) {
        const qint64 build = ini.value(QStringLiteral("newAppBuild")).toString().toLongLong(&ok);
        if (!ok) {
            *error = QStringLiteral("settings: version/newAppBuild must be a whole number");
            return std::nullopt;
        }
        s.newAppBuild = build;
    }
    s.updateTitle = ini.value(QStringLiteral("updateTitle")).toString();
    s.updateContent = ini.value(QStringLiteral("updateContent")).toString();
    s.isForce = ini.value(QStringLiteral("isForce"), false).toBool();
    if (ini.contains(QStringLiteral("hasNewVersion")))
        s.hasNewVersion = ini.value(QStringLiteral("hasNewVersion")).toBool();
    s.appUrl = ini.value(QStringLiteral("appUrl")).toString();
    ini.endGroup();
    const QString updates = ini.value(QStringLiteral("updates/dir")).toString();
    if (!updates.isEmpty())
        s.updatesDir = QDir::cleanPath(base.absoluteFilePath(updates));
    const QString updateFile = ini.value(QStringLiteral("updates/file")).toString();
    if (!updateFile.isEmpty())
        s.updatesFile = QDir::cleanPath(base.absoluteFilePath(updateFile));
    const QString privateKey = ini.value(QStringLiteral("update/privateKey")).toString().trimmed();
    if (!privateKey.isEmpty()) {
        const auto seed =
            QByteArray::fromBase64Encoding(privateKey.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!seed || seed.decoded.size() != 32) {
            *error = QStringLiteral("settings: update/privateKey must be Base64 of a 32-byte Ed25519 seed");
            return std::nullopt;
        }
        s.updateSigningSeed = seed.decoded;
    }
    return s;
}
