// The client as its users meet it: the real start-up, windows and tray, with a driver beside it that
// clicks and types on the widgets by their object names and reports each step on standard output.
// journey.sh runs it against the local stack and checks what only the outside can see (the exit code,
// the core processes left, the logs). Secrets seen during the run go to VESK_JOURNEY_SECRETS, never
// to a log; pictures of the main screens go to VESK_SCREENSHOT_DIR when it is set.
#include "app_context.h"
#include "app_main.h"
#include "journey_steps.h"

#include <QTimer>

int main(int argc, char** argv) {
    std::unique_ptr<Journey> journey;
    return vesk::runClient(argc, argv, {}, [&journey](AppContext& context) {
        journey = std::make_unique<Journey>(context);
        QTimer::singleShot(0, journey.get(),
                           [j = journey.get()] { j->run(); }); // the task keeps itself alive
    });
}
