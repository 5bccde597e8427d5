#pragma once

class CommonController;
class LineController;
class PresenterSwitch;
class ShareSheet;
class UserController;
class WebView;

// What the application context hands the window and its pages: the controllers they show, the
// platform facilities they use and the presenter they show through (always given; the window plugs
// its own into it). A page given no controller shows the state it starts with.
struct ViewContext {
    UserController* user = nullptr;
    LineController* line = nullptr;
    CommonController* common = nullptr;
    ShareSheet* shareSheet = nullptr;
    WebView* webView = nullptr;
    PresenterSwitch* presenter = nullptr;
};
