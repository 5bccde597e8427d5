#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

// The embedded web view: separate windows that show a provider's sign-in pages. The browser engine
// runs in a helper process per window (web_view_process.h); a build without the engine has no helper,
// and then the facility answers "not available" and opens nothing.

struct WebViewOptions {
    QString title;
    QSize size{1280, 720};
    int titleBarHeight = 40;
    bool maximized = false;
    QString userDataFolder; // cookies, cache and storage of the windows opened with it
};

// One open window. It deletes itself after it has closed (by the user or by close()).
class WebViewWindow : public QObject {
    Q_OBJECT
public:
    // Offered every address the window is about to load (redirects included); answers whether it may.
    using NavigationHook = std::function<bool(const QString& address)>;
    // Every console message of the page.
    using MessageHook = std::function<void(const QString& message)>;

    using QObject::QObject;

    virtual void setNavigationHook(NavigationHook hook) = 0;
    virtual void setMessageHook(MessageHook hook) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void close() = 0;

Q_SIGNALS:
    void closed();
};

class WebView {
public:
    virtual ~WebView() = default;

    virtual bool isAvailable() const = 0;
    // Drops cookies, cache and storage kept under userDataFolder.
    virtual QCoro::Task<> clearBrowsingData(QString userDataFolder) = 0;
    // A new window, shown; throws std::runtime_error when it cannot be made.
    virtual WebViewWindow* open(const WebViewOptions& options) = 0;
};

// Without a browser engine.
class UnavailableWebView : public WebView {
public:
    bool isAvailable() const override { return false; }
    QCoro::Task<> clearBrowsingData(QString userDataFolder) override;
    WebViewWindow* open(const WebViewOptions& options) override;
};
