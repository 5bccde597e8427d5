#pragma once

#include "platform/interrupt_signal.h"
#include "platform/system_proxy.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QStringDecoder>
#include <QStringList>

#include <qcoro/qcorotask.h>

// One started core process: reads its output and error streams, watches the interrupt signal while
// it runs, and clears the system proxy when it is stopped.
class ProcessManager : public QObject {
    Q_OBJECT
public:
    ProcessManager(QString executable, QStringList arguments, SystemProxy& systemProxy,
                   InterruptSignal& interrupt, QObject* parent = nullptr);
    ~ProcessManager() override;

    // Starts the process and attaches the output handling; throws when it cannot be started
    // (the manager then has no process).
    QCoro::Task<> run();
    // Each interrupt: the line "exit: sigint", then `interrupted`.
    void watchExit();
    // Clears the system proxy (awaited; a failure leaves everything else as it is), drops the
    // subscriptions and kills the process.
    QCoro::Task<> stop();
    // Kills the process and prints whether the signal was delivered ("true"/"false"), or "null"
    // when there is no process.
    void exit();
    // Sends the kill signal without a word (a newer connect replaces this core).
    void killProcess();
    // The process is about to be ended on purpose: its end is no news (endedByItself stays silent).
    void expectEnd() { m_endExpected = true; }

    QProcess* process() const { return m_process; }
    QString executable() const { return m_executable; }
    QStringList arguments() const { return m_arguments; }
    bool hasStderrSubscription() const { return bool(m_stderrSubscription); }
    bool hasSignalSubscription() const { return m_signalSubscription.active(); }

Q_SIGNALS:
    // The process runs, or failed to start (internal).
    void startSettled();
    // The started process ended without being asked to: a configuration it refused, a crash, a kill
    // from outside.
    void endedByItself(int exitCode, QProcess::ExitStatus status);
    // The core wrote that its port or another resource is held; its client stops the connection.
    void startupFailed();
    // A request to end the client arrived while this core was watched (the application ends).
    void interrupted();

private:
    void readStdout();
    void readStderr();

    SystemProxy& m_systemProxy;
    InterruptSignal& m_interrupt;
    QPointer<QProcess> m_process;
    QString m_executable;
    QStringList m_arguments;
    QMetaObject::Connection m_stderrSubscription;
    InterruptSignal::Subscription m_signalSubscription;
    bool m_endExpected = false;

    QStringDecoder m_stdoutDecoder{QStringDecoder::Utf8};
    QStringDecoder m_stderrDecoder{QStringDecoder::Utf8};
};
