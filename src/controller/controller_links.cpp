#include "controller/controller_links.h"

#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"

void connectControllers(UserController* user, LineController* line, CommonController& common) {
    if (line) {
        QObject::connect(&common, &CommonController::languageLoaded, line, &LineController::renameSections);
        QObject::connect(&common, &CommonController::homeOpening, line, &LineController::getData);
        // The shell applied the stored language while it was made, before the sections could hear it.
        line->renameSections();
    }
    if (user)
        QObject::connect(&common, &CommonController::accountOpening, user, &UserController::getData);
}
