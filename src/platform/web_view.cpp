#include "platform/web_view.h"

#include <stdexcept>

namespace {
std::unique_ptr<WebView>& slot() {
    static std::unique_ptr<WebView> instance;
    return instance;
}
} // namespace

WebView& WebView::instance() {
    if (!slot())
        slot() = std::make_unique<UnavailableWebView>();
    return *slot();
}

void WebView::setInstance(std::unique_ptr<WebView> webView) {
    slot() = std::move(webView);
}

QCoro::Task<> UnavailableWebView::clearBrowsingData(QString) {
    co_return;
}

WebViewWindow* UnavailableWebView::open(const WebViewOptions&) {
    throw std::runtime_error("the web view is not available");
}
