#pragma once

#include <QDir>
#include <QString>

#include <windows.h>

// The full path of a program in the Windows system folder. A bare name would be looked up in the
// client's own and current folders before the system's, where a file of that name could be planted.
inline QString systemToolPath(const QString& fileName) {
    wchar_t buffer[MAX_PATH];
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return fileName; // never seen; the bare name is still better than no tool at all
    return QDir::toNativeSeparators(QString::fromWCharArray(buffer, int(length)) + QLatin1Char('\\') +
                                    fileName);
}
