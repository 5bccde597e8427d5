#include "platform/process_killer.h"
#include "platform/windows/system_tools.h"

#include <QFileInfo>
#include <QProcess>

#include <qcoro/qcoroprocess.h>

#include <windows.h>

namespace {

// "taskkill" ends every process of the image name; its output does not matter, its exit code 0 says
// that it ended at least one. Its end is awaited through the process handle, never by blocking the loop.
class TaskkillProcessKiller final : public ProcessKiller {
public:
    QCoro::Task<bool> killAll(QString executablePath) override {
        QProcess taskkill;
        taskkill.setProcessChannelMode(QProcess::MergedChannels);
        taskkill.setCreateProcessArgumentsModifier(
            [](QProcess::CreateProcessArguments* args) { args->flags |= CREATE_NO_WINDOW; });
        const QString tool = systemToolPath(QStringLiteral("taskkill.exe"));
        const QStringList arguments{QStringLiteral("/f"), QStringLiteral("/im"),
                                    QFileInfo(executablePath).fileName()};
        const bool started = co_await qCoro(taskkill).start(tool, arguments);
        if (!started)
            co_return false;
        co_await qCoro(taskkill).waitForFinished(-1);
        (void)taskkill.readAll(); // the output does not matter
        co_return taskkill.exitStatus() == QProcess::NormalExit&& taskkill.exitCode() == 0;
    }
};

} // namespace

std::unique_ptr<ProcessKiller> createPlatformProcessKiller() {
    return std::make_unique<TaskkillProcessKiller>();
}
