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
void disposeWhenEnded(ProcessManager* manager) {
    QProcess* process = manager->process();
    if (process && process->state() != QProcess::NotRunning)
        QObject::connect(process, &QProcess::finished, manager, &QObject::deleteLater);
    else
        manager->deleteLater();
}

} // namespace

struct VeskCoreClient::State {
    VeskCoreStatusStream stream;
    VeskCoreNotices notices;
    VeskCoreStatus last = VeskCoreStatus::none;
    std::shared_ptr<ProcessManager> manager;
    // Killed by a newer connect; their interrupt watch stays for the rest of the run.
    std::vector<std::shared_ptr<ProcessManager>> replaced;
    std::chrono::milliseconds restartDelay{1000};
    VeskCoreClient::Platform platform;
};

namespace {

using State = VeskCoreClient::State;

void announce(State& s, VeskCoreStatus status) {
    s.last = status;
    s.stream.add(status);
}

const VeskCoreClient::Platform& platform(const State& s) {
    const VeskCoreClient::Platform& p = s.platform;
    if (!p.processKiller || !p.systemProxy || !p.interrupt)
        throw std::logic_error("the core client has no platform facilities");
    return p;
}

QCoro::Task<bool> endCoreByName(const State& s) {
    return platform(s).processKiller->killAll(VeskVPNConst::corePath());
}

QCoro::Task<QString> stopCore(std::shared_ptr<State> held);

// A core that ended without being asked to (it refused the configuration, crashed, was killed) leaves
// no connection behind: the user hears of it and the status comes down to `disconnected`.
void onCoreEnded(const std::weak_ptr<State>& weak, const ProcessManager* manager, int exitCode,
                 QProcess::ExitStatus status) {
    const std::shared_ptr<State> s = weak.lock();
    if (!s || s->manager.get() != manager)
        return; // a replaced core (its successor carries the connection), or a dropped client's
    if (status == QProcess::CrashExit)
        qCWarning(lcVeskCore).noquote() << "the core ended by itself: it crashed or was killed";
    else
        qCWarning(lcVeskCore).noquote() << "the core ended by itself: exit code" << exitCode;
    Q_EMIT s->notices.endedByItself();
    runDetached([](std::shared_ptr<State> held) -> QCoro::Task<> { co_await stopCore(std::move(held)); }(s),
                lcVeskCore(), "stop after the core ended");
}

// Runs detached from the stream handler that saw the failure, so it catches its own errors.
QCoro::Task<> stopAfterFailedStart(std::weak_ptr<State> weak) {
    std::shared_ptr<State> held = weak.lock();
    if (!held)
        co_return; // a dropped client's core
    try {
        co_await stopCore(std::move(held));
    } catch (const std::exception& e) {
        qCWarning(lcVeskCore) << "stopVPN failed:" << e.what();
    }
}

void writeConfig(const QString& config) {
    const QString path = VeskVPNConst::configPath();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0 || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

} // namespace

void VeskCoreStatusStream::add(VeskCoreStatus status) {
    QMetaObject::invokeMethod(
        this, [this, status] { Q_EMIT stateChanged(status); }, Qt::QueuedConnection);
}

QCoro::Task<> VeskCoreStatusStream::delivered() {
    // Posted after every value already added, so it arrives after them.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT drained(); }, Qt::QueuedConnection);
    co_await qCoro(this, &VeskCoreStatusStream::drained);
}

VeskCoreClient::VeskCoreClient(Platform platform)
    : m_state(std::make_shared<State>()) {
    m_state->platform = platform;
}

VeskCoreClient::~VeskCoreClient() {
    if (m_state->manager)
        m_state->manager->killProcess();
    for (const auto& m : m_state->replaced)
        m->killProcess();
}

namespace {

// Writes the file and starts the core (the second half of a connect).
QCoro::Task<> startCore(std::shared_ptr<State> held, QString config) {
    State& s = *held;
    writeConfig(config);
    const QString configPath = VeskVPNConst::configPath();
    const QStringList arguments{QStringLiteral("run"), QStringLiteral("-c"), configPath, QStringLiteral("-D"),
                                VeskVPNConst::coreDirPath()};
    std::shared_ptr<ProcessManager> manager(new ProcessManager(VeskVPNConst::corePath(), arguments,
                                                               *platform(s).systemProxy,
                                                               *platform(s).interrupt),
                                            disposeWhenEnded);
    QObject::connect(
        manager.get(), &ProcessManager::endedByItself, manager.get(),
        [weak = std::weak_ptr<State>(held), m = manager.get()](int exitCode, QProcess::ExitStatus status) {
            onCoreEnded(weak, m, exitCode, status);
        });
    QObject::connect(manager.get(), &ProcessManager::startupFailed, &s.notices,
                     &VeskCoreNotices::startupFailed);
    // After the notice: the user hears of the failure before the stop begins.
    QObject::connect(manager.get(), &ProcessManager::startupFailed, &s.notices,
                     [weak = std::weak_ptr<State>(held)] {
                         runDetached(stopAfterFailedStart(weak), lcVeskCore(), "stop after a failed start");
                     });
    QObject::connect(manager.get(), &ProcessManager::interrupted, &s.notices, &VeskCoreNotices::interrupted);
    s.manager = manager;
    co_await manager->run();
    // A stop during the start has forgotten it; then nobody watches the interrupt for it.
    if (s.manager)
        s.manager->watchExit();
}

QCoro::Task<> connectCore(std::shared_ptr<State> held, QString config) {
    State& s = *held;
    if (s.manager) {
        s.manager->killProcess();
        s.replaced.push_back(std::exchange(s.manager, nullptr));
    }
    co_await endCoreByName(s);
    co_await QCoro::sleepFor(s.restartDelay);
    co_await startCore(held, std::move(config));
    announce(s, VeskCoreStatus::connected);
}

QCoro::Task<QString> stopCore(std::shared_ptr<State> held) {
    State& s = *held;
    announce(s, VeskCoreStatus::disconnecting);
    if (s.manager)
        s.manager->expectEnd();
    co_await endCoreByName(s);
    if (std::shared_ptr<ProcessManager> manager = s.manager)
        co_await manager->stop();
    s.manager.reset();
    announce(s, VeskCoreStatus::disconnected);
    co_return QString();
}

QCoro::Task<bool> endLeftCoreOf(std::shared_ptr<State> held) {
    const bool ended = co_await endCoreByName(*held);
    if (!ended)
        co_return false;
    qCInfo(lcVeskCore).noquote() << "ended a core left running by an earlier run";
    try {
        co_await platform(*held).systemProxy->cleanSystemProxy();
    } catch (const std::exception& e) {
        qCWarning(lcVeskCore).noquote() << "system proxy reset failed:" << e.what();
    }
    co_return true;
}

} // namespace

QCoro::Task<> VeskCoreClient::startVPN(QString config) {
    return connectCore(m_state, std::move(config));
}

QCoro::Task<QString> VeskCoreClient::stopVPN() {
    return stopCore(m_state);
}

QCoro::Task<bool> VeskCoreClient::endLeftCore() {
    return endLeftCoreOf(m_state);
}

QCoro::Task<VeskCoreStatus> VeskCoreClient::currentState() const {
    co_return VeskCoreStatus::disconnected;
}

VeskCoreStatusStream* VeskCoreClient::onStateChanged() const {
    return &m_state->stream;
}

VeskCoreNotices* VeskCoreClient::notices() const {
    return &m_state->notices;
}

VeskCoreStatus VeskCoreClient::lastAnnounced() const {
    return m_state->last;
}

ProcessManager* VeskCoreClient::processManager() const {
    return m_state->manager.get();
}

void VeskCoreClient::usePlatform(Platform platform) {
    m_state->platform = platform;
}

void VeskCoreClient::setRestartDelay(std::chrono::milliseconds delay) {
    m_state->restartDelay = delay;
}
