#include "platform/system_proxy.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

#include <qcoro/qcoroprocess.h>

namespace {

Q_LOGGING_CATEGORY(lcProxy, "vesk.platform")

const QString kSchema = QStringLiteral("org.gnome.system.proxy");

QCoro::Task<bool> runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    if (!co_await qCoro(tool).start(program, arguments, QIODevice::ReadOnly))
        co_return false;
    if (!co_await qCoro(tool).waitForFinished())
        co_return false;
    co_return tool.exitStatus() == QProcess::NormalExit&& tool.exitCode() == 0;
}

// The desktop's proxy setting, where the desktop keeps one in GSettings. Elsewhere there is no
// system proxy to reset, so nothing is done and nothing fails.
class GSettingsSystemProxy final : public SystemProxy {
public:
    QCoro::Task<> cleanSystemProxy() override {
        const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
        if (gsettings.isEmpty())
            co_return;
        const QString key = QStringLiteral("mode");
        // "writable" fails when the schema is not installed.
        const QStringList probe{QStringLiteral("writable"), kSchema, key};
        if (!co_await runTool(gsettings, probe))
            co_return;
        const QStringList reset{QStringLiteral("set"), kSchema, key, QStringLiteral("none")};
        if (!co_await runTool(gsettings, reset))
            qCWarning(lcProxy) << "could not reset the desktop proxy setting";
    }
};

} // namespace

std::unique_ptr<SystemProxy> createPlatformSystemProxy() {
    return std::make_unique<GSettingsSystemProxy>();
}
