#pragma once

#include <qcoro/qcorotask.h>

// The one orderly end of the client: stop the core when the registered line controller reports
// connected, then leave the event loop with code 0 (the process ends as main returns).
QCoro::Task<> exitApp();

// What the core's side reports and only the application answers: the start-up failure and the
// core's own end as toasts, a request to end the client as exitApp. Connected once, at start-up.
void followCoreNotices();
