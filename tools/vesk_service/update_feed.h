#pragma once

#include "service_settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The update feed the client's updater reads: an RSS 2.0 document listing the packages of the
// updates folder (or the one configured file), each with its length and Ed25519 signature.
class UpdateFeed {
public:
    explicit UpdateFeed(const ServiceSettings& settings)
        : m_settings(settings) {}

    struct Package {
        QString name; // served as /updates/<name>
        QString path;
    };

    // Newest version first.
    QList<Package> packages() const;
    // The file behind /updates/<name>, when there is one.
    std::optional<QString> pathOf(const QString& name) const;
    // The feed, with package addresses below `base` + "/updates/".
    QByteArray xml(const QString& base) const;

    // The version a package name carries ("VeskVPN-1.2.0.exe": "1.2.0"), else version/newAppVersion.
    QString versionOf(const QString& name) const;

    static bool plainName(const QString& name);

private:
    // Signed when the feed is read; kept while the file's size and time stay the same.
    QByteArray signatureOf(const Package& package) const;

    struct Signed {
        qint64 size = -1;
        QDateTime modified;
        QByteArray signature;
    };

    const ServiceSettings& m_settings;
    mutable QHash<QString, Signed> m_signed;
};
