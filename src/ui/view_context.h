#pragma once

class CommonController;
class LineController;
class ShareSheet;
class UserController;
class WebView;

// What the application context hands the window and its pages: the controllers they show and the
// platform facilities they use. A page given no controller shows the state it starts with.
struct ViewContext {
    UserController* user = nullptr;
    LineController* line = nullptr;
    CommonController* common = nullptr;
    ShareSheet* shareSheet = nullptr;
    WebView* webView = nullptr;
};
