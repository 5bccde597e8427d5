#pragma once

class AppApi;
class CommonController;
class LineController;
class PresenterSwitch;
class Scale;
class ShareSheet;
class UserController;
class WebView;

// What the application context hands the window and its pages: the controllers they show, the
// platform facilities they use, the presenter they show through (always given; the window plugs
// its own into it) and the backend API of the requests a page sends itself (the account forms, the
// QR sign-in). A page given no controller shows the state it starts with.
struct ViewContext {
    UserController* user = nullptr;
    LineController* line = nullptr;
    CommonController* common = nullptr;
    ShareSheet* shareSheet = nullptr;
    WebView* webView = nullptr;
    PresenterSwitch* presenter = nullptr;
    AppApi* api = nullptr;
    // The design scaling of the window the pages are laid out in; the window that owns it fills it in,
    // and a page or widget that sizes by design units needs it.
    const Scale* scale = nullptr;
};
