#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

// The one orderly end of the client: stop a connected core, then end the process with code 0.
QCoro::Task<> exitApp();

namespace AppExit {
// Stops the core when the line controller reports connected; installed by the line controller.
void setStopConnectedCore(std::function<QCoro::Task<>()> hook);
// Tests: end the "process" through this instead of std::exit.
void setProcessEnd(std::function<void(int)> end);
} // namespace AppExit
