#include "platform/updater.h"
#include "platform/windows/system_tools.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <shellapi.h>

// The verified installer is started through ShellExecuteEx, not CreateProcess: an installer whose
// manifest asks for administrator rights then gets the elevation prompt instead of failing with
// ERROR_ELEVATION_REQUIRED. The file is named (never a command line parsed by a shell), and an .msi
// package goes to msiexec from the system folder rather than to whatever the .msi type is bound to.
bool handOffToSystem(const QString& path) {
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QString file = native;
    QString parameters;
    if (QFileInfo(path).suffix().compare(QLatin1String("msi"), Qt::CaseInsensitive) == 0) {
        file = systemToolPath(QStringLiteral("msiexec.exe"));
        parameters = QStringLiteral("/i \"") + native + QLatin1Char('"');
    }
    const std::wstring fileW = file.toStdWString();
    const std::wstring parametersW = parameters.toStdWString();
    const std::wstring folderW = QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdWString();

    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI; // failures are reported by the caller
    info.lpVerb = L"open";
    info.lpFile = fileW.c_str();
    info.lpParameters = parameters.isEmpty() ? nullptr : parametersW.c_str();
    info.lpDirectory = folderW.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}
