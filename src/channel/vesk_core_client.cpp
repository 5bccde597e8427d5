#include "channel/vesk_core_client.h"

#include "channel/core_log.h"
#include "channel/process_manager.h"
#include "common/const.h"
#include "common/detached.h"
#include "platform/process_killer.h"
#include "platform/system_proxy.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <memory>
#include <stdexcept>
#include <vector>

Q_LOGGING_CATEGORY(lcVeskCore, "vesk.core")

namespace {

// A stopped or forgotten manager goes once its process has ended, so QProcess never has to
// kill and wait for a running child in its destructor.
void disposeWhenEnded(ProcessManager* manager)
{
    QProcess* process = manager->process();
    if (process && process->state() != QProcess::NotRunning)
        QObject::connect(process, &QProcess::finished, manager, &QObject::deleteLater);
    else
        manager->deleteLater();
}

struct State {
    VeskCoreStatusStream stream;
    VeskCoreNotices notices;
    VeskCoreStatus last = VeskCoreStatus::none;
    std::shared_ptr<ProcessManager> manager;
    // Killed by a newer connect; their interrupt watch stays for the rest of the run.
    std::vector<std::shared_ptr<ProcessManager>> replaced;
    std::chrono::milliseconds restartDelay{1000};
    VeskCoreClient::Platform platform;
};

// Never destroyed: a core still running when the client ends (it was connecting) is left to the
// next run, which ends it by its image name, instead of being killed by a destructor.
State& state()
{
    static State* s = new State;
    return *s;
}

void announce(VeskCoreStatus status)
{
    state().last = status;
    state().stream.add(status);
}

const VeskCoreClient::Platform& platform() {
    const VeskCoreClient::Platform& p = state().platform;
    if (!p.processKiller || !p.systemProxy || !p.interrupt)
        throw std::logic_error("the core client has no platform facilities");
    return p;
}

QCoro::Task<bool> endCoreByName()
{
    return platform().processKiller->killAll(VeskVPNConst::corePath());
}

// A core that ended without being asked to (it refused the configuration, crashed, was killed) leaves
// no connection behind: the user hears of it and the status comes down to `disconnected`.
void onCoreEnded(const ProcessManager* manager, int exitCode, QProcess::ExitStatus status)
{
    if (state().manager.get() != manager)
        return; // a replaced core; its successor carries the connection
    if (status == QProcess::CrashExit)
        qCWarning(lcVeskCore).noquote() << "the core ended by itself: it crashed or was killed";
    else
        qCWarning(lcVeskCore).noquote() << "the core ended by itself: exit code" << exitCode;
    Q_EMIT state().notices.endedByItself();
    runDetached([]() -> QCoro::Task<> { co_await VeskCoreClient::stopVPN(); }(), lcVeskCore(),
                "stop after the core ended");
}

void writeConfig(const QString& config)
{
    const QString path = VeskVPNConst::configPath();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace

void VeskCoreStatusStream::add(VeskCoreStatus status)
{
    QMetaObject::invokeMethod(this, [this, status] { Q_EMIT stateChanged(status); }, Qt::QueuedConnection);
}

QCoro::Task<> VeskCoreStatusStream::delivered()
{
    // Posted after every value already added, so it arrives after them.
    QMetaObject::invokeMethod(this, [this] { Q_EMIT drained(); }, Qt::QueuedConnection);
    co_await qCoro(this, &VeskCoreStatusStream::drained);
}

QCoro::Task<> VeskCoreClient::startVPN(QString config)
{
    State& s = state();
    if (s.manager) {
        s.manager->killProcess();
        s.replaced.push_back(std::exchange(s.manager, nullptr));
    }
    co_await endCoreByName();
    co_await QCoro::sleepFor(s.restartDelay);
    co_await start(std::move(config));
    announce(VeskCoreStatus::connected);
}

QCoro::Task<> VeskCoreClient::start(QString config)
{
    writeConfig(config);
    const QString configPath = VeskVPNConst::configPath();
    const QStringList arguments{QStringLiteral("run"), QStringLiteral("-c"), configPath, QStringLiteral("-D"),
                                VeskVPNConst::coreDirPath()};
    std::shared_ptr<ProcessManager> manager(new ProcessManager(VeskVPNConst::corePath(), arguments,
                                                               *platform().systemProxy, *platform().interrupt),
                                            disposeWhenEnded);
    QObject::connect(manager.get(), &ProcessManager::endedByItself, manager.get(),
                     [m = manager.get()](int exitCode, QProcess::ExitStatus status) { onCoreEnded(m, exitCode, status); });
    QObject::connect(manager.get(), &ProcessManager::startupFailed, &state().notices, &VeskCoreNotices::startupFailed);
    QObject::connect(manager.get(), &ProcessManager::interrupted, &state().notices, &VeskCoreNotices::interrupted);
    state().manager = manager;
    co_await manager->run();
    // A stop during the start has forgotten it; then nobody watches the interrupt for it.
    if (state().manager)
        state().manager->watchExit();
}

QCoro::Task<QString> VeskCoreClient::stopVPN()
{
    announce(VeskCoreStatus::disconnecting);
    if (state().manager)
        state().manager->expectEnd();
    co_await endCoreByName();
    if (std::shared_ptr<ProcessManager> manager = state().manager)
        co_await manager->stop();
    state().manager.reset();
    announce(VeskCoreStatus::disconnected);
    co_return QString();
}

QCoro::Task<bool> VeskCoreClient::endLeftCore() {
    const bool ended = co_await endCoreByName();
    if (!ended)
        co_return false;
    qCInfo(lcVeskCore).noquote() << "ended a core left running by an earlier run";
    try {
        co_await platform().systemProxy->cleanSystemProxy();
    } catch (const std::exception& e) {
        qCWarning(lcVeskCore).noquote() << "system proxy reset failed:" << e.what();
    }
    co_return true;
}

QCoro::Task<VeskCoreStatus> VeskCoreClient::currentState()
{
    co_return VeskCoreStatus::disconnected;
}

VeskCoreStatusStream* VeskCoreClient::onStateChanged()
{
    return &state().stream;
}

VeskCoreNotices* VeskCoreClient::notices()
{
    return &state().notices;
}

VeskCoreStatus VeskCoreClient::lastAnnounced()
{
    return state().last;
}

ProcessManager* VeskCoreClient::processManager()
{
    return state().manager.get();
}

void VeskCoreClient::usePlatform(Platform platform)
{
    state().platform = platform;
}

void VeskCoreClient::setRestartDelay(std::chrono::milliseconds delay)
{
    state().restartDelay = delay;
}

void VeskCoreClient::resetForTests()
{
    State& s = state();
    if (s.manager)
        s.manager->killProcess();
    for (const auto& m : s.replaced)
        m->killProcess();
    s.manager.reset();
    s.replaced.clear();
    s.last = VeskCoreStatus::none;
}
