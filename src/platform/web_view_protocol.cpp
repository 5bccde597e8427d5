/*
 * Turns JSON objects into protocol lines and back, reads text members, and empties a user-data
 * folder while leaving its lock in place. Each function stands alone and shares no state.
 */
#include "platform/web_view_protocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace web_view_protocol {

QByteArray line(const Json& object) {
    // Texts come from QString, so they are valid UTF-8 and dump() cannot throw.
    QByteArray out = QByteArray::fromStdString(object.dump());
    // The newline ends the object, and the reader collects input until it sees one, so a line
    // without it would never be handled.
    out += '\n';
    return out;
}

std::optional<Json> parse(const QByteArray& line) {
    // With no callback and exceptions turned off, malformed input gives a discarded value instead
    // of throwing.
    Json object = Json::parse(line.constBegin(), line.constEnd(), nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    return object;
}

QString text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

bool removeStoredData(const QString& folder) {
    bool removed = true;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // The lock stays, since the helper that holds it is the one clearing the folder.
        if (entry.fileName() == QLatin1String(kLockFile))
            continue;
        // A symlink to a folder is removed as a link and is not followed.
        const bool gone = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                              : QFile::remove(entry.filePath());
        // A failure does not stop the loop: the other entries are still removed, and the result
        // becomes false.
        removed = gone && removed;
    }
    return removed;
}

} // namespace web_view_protocol
