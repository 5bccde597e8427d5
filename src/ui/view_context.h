#pragma once

class AppApi;
class CommonController;
class LineController;
class ShareSheet;
class UserController;
class WebView;

// What the application context hands the window and its pages: the controllers they show, the
// platform facilities they use and the backend API of the requests a page sends itself (the account
// forms, the QR sign-in). A page given no controller shows the state it starts with.
struct ViewContext {
    UserController* user = nullptr;
    LineController* line = nullptr;
    CommonController* common = nullptr;
    ShareSheet* shareSheet = nullptr;
    WebView* webView = nullptr;
    AppApi* api = nullptr;
};
