#include "platform/interrupt_signal.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTimer>

#include <atomic>

#include <windows.h>

namespace {

Q_LOGGING_CATEGORY(lcSignal, "vesk.platform")

// How long the end of a console or of the session waits for the watchers' way out (stopping the
// core, resetting the proxy) before the system's own: it ends the process about 5 s after a console
// close and soon after the session's end has been answered.
constexpr int kEndingGraceMs = 4500;

std::atomic<InterruptSignal*> g_target{nullptr};

void deliverOnEventLoop() {
    if (InterruptSignal* target = g_target.load())
        QMetaObject::invokeMethod(
            target, [target] { target->deliver(); }, Qt::QueuedConnection);
}

// The console control handler runs on a thread of the system's. Ctrl+C and Ctrl+Break leave the
// process to end in its own time; after a close, log-off or shut-down event the system ends the
// process as soon as the handler returns, so the handler holds on while the event loop runs the
// watchers, whose exit ends the process first.
BOOL WINAPI onConsoleControl(DWORD type) {
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        deliverOnEventLoop();
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT: // a console only: a process with windows gets the session's end below
    case CTRL_SHUTDOWN_EVENT:
        deliverOnEventLoop();
        ::Sleep(kEndingGraceMs);
        return TRUE;
    default:
        return FALSE;
    }
}

// The session's end reaches a program with windows as WM_ENDSESSION, sent to each of its top-level
// windows; the process may be ended as soon as the message has been answered. The watchers run
// before the answer, in a loop of their own, and end the process from there.
class SessionEndFilter final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_ENDSESSION || msg->wParam == FALSE || m_ending)
            return false;
        m_ending = true;
        qCInfo(lcSignal) << "the session ends";
        if (InterruptSignal* target = g_target.load()) {
            QEventLoop loop;
            QTimer::singleShot(kEndingGraceMs, &loop, &QEventLoop::quit);
            QMetaObject::invokeMethod(
                target, [target] { target->deliver(); }, Qt::QueuedConnection);
            loop.exec(); // the watchers end the process from within it; the timer bounds the wait
        }
        return false; // Qt answers the message as usual
    }

private:
    bool m_ending = false;
};

class ConsoleInterruptSignal final : public InterruptSignal {
public:
    ~ConsoleInterruptSignal() override {
        if (m_watching)
            stopWatching();
    }

protected:
    void startWatching() override {
        g_target = this;
        if (!SetConsoleCtrlHandler(onConsoleControl, TRUE)) {
            qCWarning(lcSignal) << "cannot watch the interrupt signal, error" << GetLastError();
            return;
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installNativeEventFilter(&m_sessionEnd);
        m_watching = true;
    }

    void stopWatching() override {
        if (!m_watching)
            return;
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(&m_sessionEnd);
        SetConsoleCtrlHandler(onConsoleControl, FALSE);
        g_target = nullptr;
        m_watching = false;
    }

private:
    SessionEndFilter m_sessionEnd;
    bool m_watching = false;
};

} // namespace

std::unique_ptr<InterruptSignal> createPlatformInterruptSignal() {
    return std::make_unique<ConsoleInterruptSignal>();
}
