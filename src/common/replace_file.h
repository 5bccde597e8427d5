#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to a new file beside path and renames it over path, so a crash leaves the old file
// whole. Whatever stands at path is replaced, a symbolic link included: the link itself, never the
// file it points to (QSaveFile follows links, and writes beside their targets). Answers whether path
// now holds bytes.
bool replaceFile(const QString& path, const QByteArray& bytes);
