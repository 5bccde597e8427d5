/*
 * Wires the controllers together with plain Qt connections: a signal of one controller calls a
 * slot or lambda of another, and nothing is stored here. The links exist only once these functions
 * have run, so each one must be called after the controllers are made.
 */
#include "controller/controller_links.h"

#include "common/detached.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "controller/user_log.h"

void connectAccountAndLines(UserController& user, LineController& line) {
    QObject::connect(&user, &UserController::devicePlaced, &line, &LineController::getData);
    // The user controller is the context object, so Qt drops this connection when that controller
    // is destroyed.
    QObject::connect(&line, &LineController::rechargeRequested, &user, [&user] {
        runDetached(user.toRecharge(), lcUser(), "recharge"); // shows its own overlay; not awaited
    });
}

void connectShell(CommonController& common, UserController* user, LineController* line) {
    // Either pointer may be null; a null controller simply gets no links.
    if (line) {
        QObject::connect(&common, &CommonController::languageLoaded, line, &LineController::renameSections);
        QObject::connect(&common, &CommonController::homeOpening, line, &LineController::getData);
        line->renameSections();
    }
    if (user) {
        QObject::connect(&common, &CommonController::accountOpening, user, &UserController::getData);
        QObject::connect(user, &UserController::homeRequested, &common,
                         [&common] { common.toPage(QStringLiteral("home")); });
    }
}

void connectControllers(UserController& user, LineController& line, CommonController& common) {
    connectAccountAndLines(user, line);
    connectShell(common, &user, &line);
}
