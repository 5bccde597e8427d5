#pragma once

// A web view that opens no window: it records what the client asks of it, and a test plays the page
// by offering addresses to the window's hook.

#include "platform/web_view.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <stdexcept>

class FakeWebWindow : public WebViewWindow {
public:
    NavigationHook navigation;
    MessageHook message;
    QList<QUrl> loads;
    bool wasClosed = false;

    void setNavigationHook(NavigationHook hook) override { navigation = std::move(hook); }
    void setMessageHook(MessageHook hook) override { message = std::move(hook); }
    void load(const QUrl& url) override { loads << url; }
    void close() override {
        wasClosed = true;
        Q_EMIT closed();
    }
    // What the window would do with an address the page is about to load.
    bool offer(const QString& address) { return navigation ? navigation(address) : true; }
};

class FakeWebView : public WebView {
public:
    bool available = true;
    bool failOpen = false;
    QStringList calls;
    QList<WebViewOptions> options;
    QList<QPointer<FakeWebWindow>> windows;

    bool isAvailable() const override { return available; }
    QCoro::Task<> clearBrowsingData(QString folder) override {
        calls << QStringLiteral("clear:") + folder;
        co_return;
    }
    WebViewWindow* open(const WebViewOptions& o) override {
        calls << QStringLiteral("open");
        if (failOpen)
            throw std::runtime_error("no window today");
        options << o;
        auto* window = new FakeWebWindow;
        windows << window;
        return window;
    }
};
