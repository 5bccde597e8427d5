#pragma once

#include "channel/vesk_core_status.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>

class InterruptSignal;
class ProcessKiller;
class ProcessManager;
class SystemProxy;

// Broadcast stream of the core's status. A value added reaches every listener connected at the time
// of delivery, in a later turn of the event loop, in the order added; nothing is replayed.
class VeskCoreStatusStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void add(VeskCoreStatus status);
    // Completes once every value added so far has been delivered.
    QCoro::Task<> delivered();

Q_SIGNALS:
    void stateChanged(VeskCoreStatus status);
    void drained();
};

// What the core's side reports for the application to answer (it shows no text of its own); each
// is delivered at once, before the core client acts on it.
class VeskCoreNotices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // The core wrote that its port or another resource is held; the connection is being stopped.
    void startupFailed();
    // The core ended without being asked to; the connection is being stopped.
    void endedByItself();
    // A request to end the client arrived while a core it started was watched.
    void interrupted();
};

// Writes the core's configuration, starts and ends the core, and announces the connection state.
// Its owner (the application context; a test for itself) makes it and hands it to the parts that
// connect, disconnect and end the client.
class VeskCoreClient {
public:
    // The facilities every core started from now on works with (the owner's); they must outlive
    // every core started with them.
    struct Platform {
        ProcessKiller* processKiller = nullptr;
        SystemProxy* systemProxy = nullptr;
        InterruptSignal* interrupt = nullptr;
    };
    // The application's lives as long as the process: a core still running when the client ends
    // (it was connecting) is left to the next run, which ends it by its image name. One dropped
    // earlier (a test's) kills every core it started.
    explicit VeskCoreClient(Platform platform);
    ~VeskCoreClient();
    VeskCoreClient(const VeskCoreClient&) = delete;
    VeskCoreClient& operator=(const VeskCoreClient&) = delete;

    void usePlatform(Platform platform);
    // The pause between ending an earlier core and starting the next (one second by default).
    void setRestartDelay(std::chrono::milliseconds delay);

    // A task started here goes on with the client's state when the client itself is dropped.

    // Ends any earlier core, writes the configuration, starts the core and announces `connected`.
    // Throws when the file cannot be written or the process cannot be started (nothing announced).
    QCoro::Task<> startVPN(QString config);
    // Announces `disconnecting`, ends the core, stops the manager, announces `disconnected`.
    // Completes with an empty text.
    QCoro::Task<QString> stopVPN();
    // At start-up, before anything else runs: ends a core that an earlier run of this installation
    // left running (a client that was killed), and resets the system proxy that it may have left
    // set. Answers whether there was one.
    QCoro::Task<bool> endLeftCore();
    // The client never asks the core: always `disconnected`.
    QCoro::Task<VeskCoreStatus> currentState() const;

    VeskCoreStatusStream* onStateChanged() const;
    VeskCoreNotices* notices() const;
    // The value added last to the stream (`none` before the first).
    VeskCoreStatus lastAnnounced() const;
    // The manager of the core started last, or nullptr.
    ProcessManager* processManager() const;

    struct State;

private:
    // Shared with the tasks still out (a start or a stop), which go on with it once it was dropped.
    std::shared_ptr<State> m_state;
};
