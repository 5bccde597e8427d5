#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

class LineController;
class Presenter;
class VeskCoreClient;

// The one orderly end of the client: stop the core when line (if any) reports connected, then leave
// the event loop with code 0 (the process ends as main returns).
QCoro::Task<> exitApp(VeskCoreClient& core, const LineController* line);

// What core reports and only the application answers: the start-up failure and the core's own end
// as toasts through presenter, a request to end the client as exitApp with the line controller that
// line answers then. Connected once, at start-up; core and presenter outlive what it reports.
void followCoreNotices(Presenter& presenter, VeskCoreClient& core,
                       std::function<const LineController*()> line);
