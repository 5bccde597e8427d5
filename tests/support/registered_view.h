#pragma once

#include "common/instance_registry.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "ui/view_context.h"

// What the window is handed, from the controllers the test has registered.
inline ViewContext registeredView(ShareSheet* shareSheet = nullptr, WebView* webView = nullptr) {
    return ViewContext{InstanceRegistry::find<UserController>(), InstanceRegistry::find<LineController>(),
                       InstanceRegistry::find<CommonController>(), shareSheet, webView};
}

// The controllers as the application makes them, where the test has not registered its own (the
// account first, then the lines, then the shell), and the view over them.
template <class Fixture> ViewContext appControllers(Fixture& fixture) {
    if (!InstanceRegistry::find<UserController>())
        InstanceRegistry::put(std::make_unique<UserController>());
    if (!InstanceRegistry::find<LineController>())
        InstanceRegistry::put(std::make_unique<LineController>());
    fixture.makeCommon();
    return registeredView();
}
