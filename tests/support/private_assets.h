#pragma once

// A private copy of the built core and rule sets for a client under test: ending cores by their
// file then reaches no other test's core.

#include <QDir>
#include <QFile>
#include <QString>

// Copies `build`'s data/assets/bin/vesk_core and data/assets/core/srs into `assets`, for a Paths of
// the test's to point at. False when the core could not be copied.
inline bool usePrivateAssets(const QString& build, const QString& assets) {
    const QString built = build + QStringLiteral("/data/assets");
    QDir().mkpath(assets + QStringLiteral("/bin"));
    if (!QFile::copy(built + QStringLiteral("/bin/vesk_core"), assets + QStringLiteral("/bin/vesk_core")))
        return false;
    QDir().mkpath(assets + QStringLiteral("/core/srs"));
    for (const QString& f : QDir(built + QStringLiteral("/core/srs")).entryList(QDir::Files))
        QFile::copy(built + QStringLiteral("/core/srs/") + f, assets + QStringLiteral("/core/srs/") + f);
    return true;
}
