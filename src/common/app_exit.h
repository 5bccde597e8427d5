#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

// The one orderly end of the client: stop the core when the registered line controller reports
// connected, then end the process with code 0.
QCoro::Task<> exitApp();

namespace AppExit {
// Tests: end the "process" through this instead of std::exit.
void setProcessEnd(std::function<void(int)> end);
} // namespace AppExit
