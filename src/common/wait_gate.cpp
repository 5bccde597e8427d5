/*
 * Opening swaps out the waiter list and queues each resume on the application object, in arrival
 * order.
 */
#include "common/wait_gate.h"

#include <QCoreApplication>

#include <utility>

void WaitGate::open() {
    m_open = true;
    for (const std::coroutine_handle<> waiter : std::exchange(m_waiters, {}))
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
}
