/*
 * Builds the RSS 2.0 update feed from the package files of a configured folder, or from one
 * configured file, and maps the names the feed links to back to files. packages() gathers the
 * files and orders them newest version first. xml() writes one item per package with its length,
 * MIME type, target system and version, and adds an Ed25519 signature when a signing seed is set.
 * pathOf() accepts only plain names of regular files inside the folder. Signatures are cached per
 * path in m_signed and are made again only when a file's size or modification time changes.
 */
#include "update_feed.h"

#include "service_crypto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QVersionNumber>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// The namespace of the vesk-prefixed version, os and signature attributes on each enclosure.
constexpr const char* feedNamespace = "urn:veskvpn:update";

struct Kind {
    const char* suffix;
    const char* type;
    const char* os;
};

// What the client's updater hands to its system; anything else is offered to every system.
constexpr Kind kinds[] = {
    {"exe", "application/vnd.microsoft.portable-executable", "windows"},
    {"msi", "application/x-msi", "windows"},
    {"deb", "application/vnd.debian.binary-package", "linux"},
    {"rpm", "application/x-rpm", "linux"},
    {"appimage", "application/vnd.appimage", "linux"},
};

// Matches the lowercased last suffix: "Setup.EXE" is an exe, while "app.tar.gz" has the suffix gz
// and matches no kind, so null is returned.
const Kind* kindOf(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    for (const Kind& kind : kinds)
        if (suffix == QLatin1String(kind.suffix))
            return &kind;
    return nullptr;
}

// RFC 822 dates, as RSS wants them, independent of the service's locale.
QString rssDate(const QDateTime& time) {
    // The C locale keeps day and month names in English, and toUTC() makes the "GMT" label true.
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
}

} // namespace

bool UpdateFeed::plainName(const QString& name) {
    // One file name of plain characters: nothing outside the folder can be named.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    // The first character cannot be a dot, which rules out hidden files and "." itself. ".." is
    // refused anywhere in the name, so "a..b" fails too.
    return plain.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

QString UpdateFeed::versionOf(const QString& name) const {
    // Only groups of two or more dot-joined numbers count: "1.2" matches, a lone "2" does not.
    static const QRegularExpression numbers(QStringLiteral("(\\d+(?:\\.\\d+)+)"));
    QString version;
    for (auto it = numbers.globalMatch(QFileInfo(name).completeBaseName()); it.hasNext();)
        version = it.next().captured(1); // the last one: "app2-1.2.0" is 1.2.0
    // completeBaseName drops only the last suffix, so "VeskVPN-1.2.0.exe" is searched as
    // "VeskVPN-1.2.0". With no number group, newAppVersion from the settings is used, and it may
    // be empty.
    return version.isEmpty() ? m_settings.newAppVersion : version;
}

QList<UpdateFeed::Package> UpdateFeed::packages() const {
    QList<Package> list;
    // A configured single file takes precedence and the folder is then not read at all. The file
    // is listed only if it exists and its name passes plainName.
    if (!m_settings.updatesFile.isEmpty()) {
        const QFileInfo file(m_settings.updatesFile);
        if (file.isFile() && plainName(file.fileName()))
            list.append({file.fileName(), file.absoluteFilePath()});
        return list;
    }
    if (m_settings.updatesDir.isEmpty())
        return list;
    // Symbolic links are left out. QDir::Name gives an alphabetical order, which the stable sort
    // below keeps among equal versions.
    const QFileInfoList files =
        QDir(m_settings.updatesDir).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString suffix = file.suffix().toLower();
        // The folder may also hold hand-written feeds and notes: those are not packages.
        if (!plainName(file.fileName()) || suffix == QLatin1String("xml") ||
            suffix == QLatin1String("json") || suffix == QLatin1String("txt") ||
            suffix == QLatin1String("md"))
            continue;
        list.append({file.fileName(), file.absoluteFilePath()});
    }
    // The sort is by descending version. Names whose versions compare equal, including names that
    // fall back to the same newAppVersion, keep their alphabetical order.
    std::stable_sort(list.begin(), list.end(), [this](const Package& a, const Package& b) {
        return QVersionNumber::fromString(versionOf(a.name)) > QVersionNumber::fromString(versionOf(b.name));
    });
    return list;
}

std::optional<QString> UpdateFeed::pathOf(const QString& name) const {
    if (!plainName(name))
        return std::nullopt;
    // The configured single file is served under its own name even when a folder is also set.
    if (!m_settings.updatesFile.isEmpty() && QFileInfo(m_settings.updatesFile).fileName() == name &&
        QFileInfo(m_settings.updatesFile).isFile())
        return m_settings.updatesFile;
    if (m_settings.updatesDir.isEmpty())
        return std::nullopt;
    // Regular files of the folder only: a link could lead anywhere on the machine.
    const QDir folder(m_settings.updatesDir);
    const QFileInfo file(folder.filePath(name));
    // canonicalPath also resolves links in the folder's own path, so a name is served only when
    // its real parent is the real folder.
    if (file.isSymLink() || !file.isFile() || file.canonicalPath() != folder.canonicalPath())
        return std::nullopt;
    return file.filePath();
}

QByteArray UpdateFeed::signatureOf(const Package& package) const {
    const QFileInfo info(package.path);
    // operator[] creates an entry with size -1 on first use. That can never equal a real size, so
    // the first call always signs.
    Signed& entry = m_signed[package.path];
    // An empty signature never counts as cached.
    if (entry.size == info.size() && entry.modified == info.lastModified() && !entry.signature.isEmpty())
        return entry.signature;
    QFile file(package.path);
    // An unreadable file gives an empty signature and leaves the cache entry unchanged.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // The whole file is read into memory to be signed.
    entry = {info.size(), info.lastModified(),
             service_crypto::ed25519Sign(file.readAll(), m_settings.updateSigningSeed)};
    return entry.signature;
}

QByteArray UpdateFeed::xml(const QString& base) const {
    const QString ns = QString::fromLatin1(feedNamespace);
    QByteArray out;
    // writeNamespace before the root element declares xmlns:vesk on rss, so the prefixed
    // attributes below need no declaration of their own.
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeNamespace(ns, QStringLiteral("vesk"));
    w.writeStartElement(QStringLiteral("rss"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("channel"));
    w.writeTextElement(QStringLiteral("title"), QStringLiteral("VeskVPN updates"));
    w.writeTextElement(QStringLiteral("link"), base + QStringLiteral("/updates/appcast.xml"));
    w.writeTextElement(QStringLiteral("description"), QStringLiteral("New versions of VeskVPN"));
    // The package list is built again for every feed, so files added to the folder appear without
    // a restart.
    for (const Package& package : packages()) {
        const QFileInfo info(package.path);
        const QString version = versionOf(package.name);
        const Kind* kind = kindOf(package.name);
        w.writeStartElement(QStringLiteral("item"));
        w.writeTextElement(QStringLiteral("title"), version.isEmpty() ? QStringLiteral("VeskVPN")
                                                                      : QStringLiteral("VeskVPN ") + version);
        w.writeTextElement(QStringLiteral("pubDate"), rssDate(info.lastModified()));
        w.writeTextElement(QStringLiteral("description"), m_settings.updateContent);
        // writeEmptyElement leaves the element open for the attributes that follow, which must
        // come before the next element is written.
        w.writeEmptyElement(QStringLiteral("enclosure"));
        w.writeAttribute(QStringLiteral("url"), base + QStringLiteral("/updates/") + package.name);
        w.writeAttribute(QStringLiteral("length"), QString::number(info.size()));
        w.writeAttribute(QStringLiteral("type"),
                         QString::fromLatin1(kind ? kind->type : "application/octet-stream"));
        if (!version.isEmpty())
            w.writeAttribute(ns, QStringLiteral("version"), version);
        if (kind)
            w.writeAttribute(ns, QStringLiteral("os"), QString::fromLatin1(kind->os));
        // Without a signing key the feed says nothing: the client refuses unsigned packages.
        if (!m_settings.updateSigningSeed.isEmpty())
            if (const QByteArray signature = signatureOf(package); !signature.isEmpty())
                w.writeAttribute(ns, QStringLiteral("signature"), QString::fromLatin1(signature.toBase64()));
        w.writeEndElement(); // item
    }
    w.writeEndElement(); // channel
    w.writeEndElement(); // rss
    w.writeEndDocument();
    return out;
}
