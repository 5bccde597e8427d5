#pragma once

#include "ui/view_context.h"
#include "unit/controller_fixture.h"

// What the window is handed, from the controllers the test has made; a page that sizes by design
// units needs the scale of the test's window.
inline ViewContext viewOf(ControllerFixture& fixture, const Scale* scale = nullptr,
                          ShareSheet* shareSheet = nullptr, WebView* webView = nullptr) {
    AppApi* api = fixture.api ? &*fixture.api : nullptr;
    return ViewContext{
        fixture.user(), fixture.line(), fixture.common(), shareSheet, webView, &fixture.presenters, api,
        scale};
}

// The controllers as the application makes them, where the test has not made its own (the account
// first, then the lines, then the shell), and the view over them.
inline ViewContext appControllers(ControllerFixture& fixture) {
    fixture.makeControllers();
    return viewOf(fixture);
}
