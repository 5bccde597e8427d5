#include "platform/process_killer.h"
#include "platform/windows/system_tools.h"

#include <QFileInfo>
#include <QProcess>

#include <windows.h>

namespace {

// "taskkill" ends every process of the image name; its output does not matter, its exit code 0 says
// that it ended at least one.
class TaskkillProcessKiller final : public ProcessKiller {
public:
    bool killAll(const QString& executablePath) override {
        QProcess taskkill;
        taskkill.setProcessChannelMode(QProcess::MergedChannels);
        taskkill.setCreateProcessArgumentsModifier(
            [](QProcess::CreateProcessArguments* args) { args->flags |= CREATE_NO_WINDOW; });
        taskkill.start(systemToolPath(QStringLiteral("taskkill.exe")),
                       {QStringLiteral("/f"), QStringLiteral("/im"), QFileInfo(executablePath).fileName()});
        if (!taskkill.waitForStarted())
            return false;
        taskkill.waitForFinished(-1);
        (void)taskkill.readAll(); // the output does not matter
        return taskkill.exitStatus() == QProcess::NormalExit && taskkill.exitCode() == 0;
    }
};

} // namespace

std::unique_ptr<ProcessKiller> createPlatformProcessKiller() {
    return std::make_unique<TaskkillProcessKiller>();
}
