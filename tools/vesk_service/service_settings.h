#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the service is configured with, read once from its INI file.
struct ServiceSettings {
    QByteArray aesKey; // 16 bytes; never logged
    QByteArray aesIv;  // 16 bytes; never logged
    QString linesFile;
    int exitPort = 1081;
    QString webBase; // empty: this service's own address, known once it listens

    QString googleClientId;
    QString googleClientSecret; // never logged
    QString appleClientId;      // empty: any client id is accepted

    // The version check's answer.
    QString newAppVersion;
    std::optional<qint64> newAppBuild;
    QString updateTitle;
    QString updateContent;
    bool isForce = false;
    std::optional<bool> hasNewVersion; // absent: newAppBuild is compared with the caller's build
    QString appUrl;
    QString updatesDir;           // served under /updates/; empty: none
    QString updatesFile;          // the one package the feed lists instead of the folder's files; empty: none
    QByteArray updateSigningSeed; // 32 bytes, update/privateKey; empty: the feed carries no signatures

    // Fails with a line fit for the console when a required value is missing or malformed.
    // `defaultLinesFile` is used when the file names none; a relative path is read from the
    // settings file's folder.
    static std::optional<ServiceSettings> load(const QString& path, const QString& defaultLinesFile,
                                               QString* error);
};
