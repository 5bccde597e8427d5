#pragma once

#include "platform/web_view.h"

#include <QElapsedTimer>
#include <QSet>

#include <functional>

class QProcess;

// The web view as a helper process per window (vesk_webview beside the core), so that the client
// itself never loads a browser engine. A build without the engine installs no helper: then the
// facility is not available.
class HelperWebView : public WebView {
public:
    // A fixed helper file.
    explicit HelperWebView(QString program);
    // The helper's file as `program` answers it at each use, so that a web view made before the
    // application knows its folder (the client makes it first thing) still finds it.
    explicit HelperWebView(std::function<QString()> program);

    // The helper's file in a folder (vesk_webview beside the core, in the assets' bin folder).
    static QString programIn(const QString& folder);

    // The helper exists and may be run.
    bool isAvailable() const override;
    // At once when no window keeps its data in the folder; otherwise the next window starts clean.
    QCoro::Task<> clearBrowsingData(QString userDataFolder) override;
    // Starts a helper; throws when it cannot be started.
    WebViewWindow* open(const WebViewOptions& options) override;

private:
    // Drops the folder's data unless a window holds it; answers whether it did.
    static bool removeUnlessHeld(const QString& folder);
    QString program() const { return m_program(); }

    std::function<QString()> m_program;
    QSet<QString> m_clearOnNextOpen;
};

// One helper process and its window. The helper's exit, for whatever reason, is the window's close.
class HelperWebWindow : public WebViewWindow {
    Q_OBJECT
public:
    HelperWebWindow(const QString& program, const QStringList& arguments);
    ~HelperWebWindow() override;

    void setNavigationHook(NavigationHook hook) override;
    void setMessageHook(MessageHook hook) override;
    void load(const QUrl& url) override;
    void close() override;

    qint64 processId() const;

Q_SIGNALS:
    void shown();
    void loaded(bool ok);
    void painted(); // the first frame of the first page that loaded

private:
    void readEvents();
    void handle(const QByteArray& line);
    void send(const QByteArray& line);
    void finish();

    QProcess* m_process;
    QByteArray m_pending; // an incomplete last line
    NavigationHook m_navigationHook;
    MessageHook m_messageHook;
    QElapsedTimer m_age;
    bool m_closing = false;
    bool m_finished = false;
};
