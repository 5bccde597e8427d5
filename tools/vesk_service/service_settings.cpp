/*
 * Reads the service's INI file into a ServiceSettings, starting from the struct's defaults and
 * overriding only keys that are present. The AES key and vector are required, and so is a Base64
 * Ed25519 seed when one is given. Relative file paths are resolved against the settings file's
 * folder. Limits and durations are checked with two local helpers that keep parsing after a bad
 * value but report only the first one. Any failure returns nullopt with a one-line reason in
 * *error, which must therefore not be null.
 */
#include "service_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

std::optional<ServiceSettings> ServiceSettings::load(const QString& path, const QString& defaultLinesFile,
                                                     QString* error) {
    // The file is checked first because QSettings reports no error for a missing file and would
    // silently yield all defaults.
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
    // The strings are taken as UTF-8, so 16 ASCII characters make 16 bytes, while a non-ASCII
    // character takes more bytes and fails the check.
    s.aesKey = ini.value(QStringLiteral("aes/key")).toString().toUtf8();
    s.aesIv = ini.value(QStringLiteral("aes/iv")).toString().toUtf8();
    if (s.aesKey.size() != 16 || s.aesIv.size() != 16) {
        *error = QStringLiteral("settings need aes/key and aes/iv of 16 characters each (the values the "
                                "client is configured with); refusing to start");
        return std::nullopt;
    }

    const QDir base = QFileInfo(path).absoluteDir();
    const QString lines = ini.value(QStringLiteral("lines/file")).toString();
    // With settings at /etc/vesk/service.ini and lines/file set to data/lines.json, the result is
    // /etc/vesk/data/lines.json. An absolute value is kept as given, apart from cleaning.
    s.linesFile = lines.isEmpty() ? defaultLinesFile : QDir::cleanPath(base.absoluteFilePath(lines));

    // An absent key keeps the default port (1081 or 9090), which passes the range check. A value
    // that is not a number clears ok and fails the check.
    for (const auto& [key, port] : {std::pair{QStringLiteral("lines/exitPort"), &s.exitPort},
                                    std::pair{QStringLiteral("lines/statisticsPort"), &s.statisticsPort}}) {
        bool ok = true;
        if (ini.contains(key))
            *port = ini.value(key).toString().toInt(&ok);
        if (!ok || *port < 1 || *port > 65535) {
            *error = QStringLiteral("settings: %1 must be a port number").arg(key);
            return std::nullopt;
        }
    }
    bool ok = true;

    s.webBase = ini.value(QStringLiteral("web/base")).toString();
    // Every trailing slash is dropped, so a value ending in "//" loses both and paths can be
    // appended with a single '/'.
    while (s.webBase.endsWith(QLatin1Char('/')))
        s.webBase.chop(1);
    s.googleClientId = ini.value(QStringLiteral("google/clientId")).toString();
    s.googleClientSecret = ini.value(QStringLiteral("google/clientSecret")).toString();
    s.appleClientId = ini.value(QStringLiteral("apple/clientId")).toString();

    // Keys inside the group are read relative to [version]. endGroup must come before the updates/
    // keys, which are top-level.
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
        // AbortOnBase64DecodingErrors rejects stray characters instead of skipping them. The seed
        // must then decode to exactly 32 bytes.
        const auto seed =
            QByteArray::fromBase64Encoding(privateKey.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!seed || seed.decoded.size() != 32) {
            *error = QStringLiteral("settings: update/privateKey must be Base64 of a 32-byte Ed25519 seed");
            return std::nullopt;
        }
        s.updateSigningSeed = seed.decoded;
    }
    s.callback = ini.value(QStringLiteral("web/callback")).toString();

    // A limit is a whole number of at least `least`; a duration a number of seconds (fractions allowed).
    QString bad;
    // An absent key keeps the current default, which is then checked against least like any given
    // value. Only the first bad key is recorded in bad.
    const auto count = [&](const char* key, int& into, int least) {
        const QString name = QLatin1String(key);
        bool ok = true;
        const int value = ini.contains(name) ? ini.value(name).toString().toInt(&ok) : into;
        if (ok && value >= least)
            into = value;
        else if (bad.isEmpty())
            bad = QStringLiteral("settings: %1 must be a whole number of at least %2").arg(name).arg(least);
    };
    const auto seconds = [&](const char* key, qint64& into) {
        const QString name = QLatin1String(key);
        bool ok = true;
        // An absent key round-trips the default through seconds, leaving it unchanged. "1.5" gives
        // 1500 ms, a negative value or more than 31,536,000 seconds (one year) is refused, and
        // fractions of a millisecond are truncated.
        const double value = ini.contains(name) ? ini.value(name).toString().toDouble(&ok) : into / 1000.0;
        if (ok && value >= 0 && value <= 365.0 * 24 * 3600)
            into = qint64(value * 1000);
        else if (bad.isEmpty())
            bad = QStringLiteral("settings: %1 must be a number of seconds").arg(name);
    };
    ServiceSettings::Limits& l = s.limits;
    seconds("codes/lifetime", l.codeLifetime);
    count("codes/guesses", l.codeGuesses, 1);
    seconds("codes/lockout", l.codeLockout);
    seconds("codes/interval", l.codeInterval);
    count("codes/perHour", l.codesPerHour, 1);
    count("codes/perHourFromClient", l.codesPerHourFromClient, 1);
    count("signIn/failures", l.signInFailures, 1);
    count("signIn/failuresFromClient", l.signInFailuresFromClient, 1);
    seconds("signIn/delay", l.signInDelay);
    seconds("signIn/maxDelay", l.signInMaxDelay);
    seconds("signIn/forgetAfter", l.signInForget);
    // Zero is allowed here because it selects the core-based default. The queue needs at least one
    // place.
    count("hashing/threads", l.hashingThreads, 0);
    count("hashing/queue", l.hashingQueue, 1);
    if (!bad.isEmpty()) {
        *error = bad;
        return std::nullopt;
    }
    return s;
}
