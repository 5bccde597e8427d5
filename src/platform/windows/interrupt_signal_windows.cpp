#include "platform/interrupt_signal.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <atomic>

#include <windows.h>

namespace {

Q_LOGGING_CATEGORY(lcSignal, "vesk.platform")

// The console control handler runs on a thread of its own: hand the event to the event loop.
std::atomic<InterruptSignal*> g_target{nullptr};

BOOL WINAPI onConsoleControl(DWORD type)
{
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        return FALSE;
    if (InterruptSignal* target = g_target.load())
        QMetaObject::invokeMethod(target, [target] { target->deliver(); }, Qt::QueuedConnection);
    return TRUE;
}

class ConsoleInterruptSignal final : public InterruptSignal {
public:
    ~ConsoleInterruptSignal() override
    {
        if (m_watching)
            stopWatching();
    }

protected:
    void startWatching() override
    {
        g_target = this;
        if (!SetConsoleCtrlHandler(onConsoleControl, TRUE)) {
            qCWarning(lcSignal) << "cannot watch the interrupt signal, error" << GetLastError();
            return;
        }
        m_watching = true;
    }

    void stopWatching() override
    {
        if (!m_watching)
            return;
        SetConsoleCtrlHandler(onConsoleControl, FALSE);
        g_target = nullptr;
        m_watching = false;
    }

private:
    bool m_watching = false;
};

} // namespace

std::unique_ptr<InterruptSignal> createPlatformInterruptSignal()
{
    return std::make_unique<ConsoleInterruptSignal>();
}
