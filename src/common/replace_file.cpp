/*
 * Replaces a file atomically by writing a fresh temporary file beside it and renaming that over
 * the target.
 */
#include "common/replace_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

bool replaceFile(const QString& path, const QByteArray& bytes) {
    // NewOnly is O_CREAT | O_EXCL: it creates the file itself or fails, a link at the name included.
    QFile temp;
    // Up to eight random base-36 names are tried; NewOnly makes a name already taken fail, so the
    // loop tries another.
    for (int attempt = 0; attempt < 8 && !temp.isOpen(); ++attempt) {
        temp.setFileName(path + QStringLiteral(".tmp-") +
                         QString::number(QRandomGenerator::global()->generate64(), 36));
        temp.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!temp.isOpen())
        return false;
    const bool written = temp.write(bytes) == bytes.size() && temp.flush();
    temp.close();
    std::error_code error;
    if (written)
        std::filesystem::rename(temp.filesystemFileName(), QFile(path).filesystemFileName(), error);
    // Any failure removes the temporary file.
    if (!written || error) {
        temp.remove();
        return false;
    }
    return true;
}
