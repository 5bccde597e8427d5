/*
 * Without a browser engine: clearing data does nothing and opening a window always throws.
 */
#include "platform/web_view.h"

#include <stdexcept>

QCoro::Task<> UnavailableWebView::clearBrowsingData(QString) {
    co_return;
}

WebViewWindow* UnavailableWebView::open(const WebViewOptions&) {
    throw std::runtime_error("the web view is not available");
}
