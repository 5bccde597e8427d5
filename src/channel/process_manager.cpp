/*
 * Wraps one core process. run starts it, waits for startSettled (raised either by
 * QProcess::started or by a FailedToStart error) and keeps the process only if it is running.
 * Standard output is decoded and logged; error output is scanned for "busy" or "file exists" to
 * raise startupFailed. m_endExpected, set by expectEnd, exit or killProcess, decides whether the
 * process's end is reported as endedByItself. stop clears the system proxy first, then cancels the
 * interrupt watch and the stderr subscription, then kills the process.
 */
#include "channel/process_manager.h"

#include "channel/core_log.h"
#include "platform/system_proxy.h"

#include <qcoro/qcorosignal.h>

#include <stdexcept>

ProcessManager::ProcessManager(QString executable, QStringList arguments, SystemProxy& systemProxy,
                               InterruptSignal& interrupt, QObject* parent)
    : QObject(parent)
    , m_systemProxy(systemProxy)
    , m_interrupt(interrupt)
    , m_executable(std::move(executable))
    , m_arguments(std::move(arguments)) {}

ProcessManager::~ProcessManager() = default;

QCoro::Task<> ProcessManager::run() {
    // The process is parented to the manager; after a failed start it is scheduled for deletion
    // and m_process is never set.
    auto* process = new QProcess(this);
    // Without a shell, in the client's own working folder and environment.
    connect(process, &QProcess::readyReadStandardOutput, this, &ProcessManager::readStdout);
    m_stderrSubscription =
        connect(process, &QProcess::readyReadStandardError, this, &ProcessManager::readStderr);
    // Wait, without blocking the loop, until it runs or has failed to start.
    connect(process, &QProcess::started, this, &ProcessManager::startSettled);
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (!m_endExpected)
            Q_EMIT endedByItself(exitCode, status);
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Q_EMIT startSettled();
    });
    process->start(m_executable, m_arguments);
    // start can settle before it returns, for example by failing at once; waiting only while the
    // state is Starting avoids waiting for a signal that was already emitted.
    if (process->state() == QProcess::Starting)
        co_await qCoro(this, &ProcessManager::startSettled);
    if (process->state() != QProcess::Running) {
        const QString error = process->errorString();
        // Dropping the stderr connection keeps a process that failed to start from raising
        // startupFailed.
        disconnect(m_stderrSubscription);
        m_stderrSubscription = {};
        process->deleteLater();
        throw std::runtime_error("cannot start " + m_executable.toStdString() + ": " + error.toStdString());
    }
    m_process = process;
}

void ProcessManager::readStdout() {
    auto* process = qobject_cast<QProcess*>(sender());
    QString chunk = m_stdoutDecoder(process->readAllStandardOutput());
    // Only one trailing newline is removed; the stateful decoder keeps a multibyte sequence split
    // across reads for the next chunk.
    if (chunk.endsWith(QLatin1Char('\n')))
        chunk.chop(1);
    if (!chunk.isEmpty())
        qCDebug(lcVeskCore).noquote() << chunk;
}

// Each chunk is judged on its own, as it was read: a word split over two reads is not seen.
void ProcessManager::readStderr() {
    auto* process = qobject_cast<QProcess*>(sender());
    const QString chunk = m_stderrDecoder(process->readAllStandardError());
    if (!chunk.contains(QLatin1String("busy")) && !chunk.contains(QLatin1String("file exists")))
        return;
    Q_EMIT startupFailed(); // the core client stops the connection
}

void ProcessManager::watchExit() {
    // The QPointer guards against the manager being destroyed while the watch stays registered;
    // the log line is written in either case.
    m_signalSubscription = m_interrupt.watch([self = QPointer<ProcessManager>(this)] {
        qCInfo(lcVeskCore).noquote() << "exit: sigint";
        if (!self)
            return;
        self->expectEnd(); // the same interrupt may end the core: the client is ending anyway
        Q_EMIT self->interrupted();
    });
}

QCoro::Task<> ProcessManager::stop() {
    co_await m_systemProxy.cleanSystemProxy();
    m_signalSubscription.cancel();
    if (m_stderrSubscription) {
        disconnect(m_stderrSubscription);
        m_stderrSubscription = {};
    }
    exit();
}

void ProcessManager::exit() {
    if (!m_process) {
        qCInfo(lcVeskCore).noquote() << "null";
        return;
    }
    const bool running = m_process->state() != QProcess::NotRunning;
    m_endExpected = true;
    if (running)
        m_process->kill();
    qCInfo(lcVeskCore).noquote() << (running ? "true" : "false");
}

void ProcessManager::killProcess() {
    m_endExpected = true;
    if (m_process && m_process->state() != QProcess::NotRunning)
        m_process->kill();
}
