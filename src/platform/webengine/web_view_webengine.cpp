/*
 * Runs the web view inside the client over Qt WebEngine. WebEngineWebView keeps one profile per
 * user-data folder for the rest of the run and opens EngineWindow objects. Each EngineWindow owns
 * a frameless BrowserWindow whose HookedPage passes navigations and console messages to hooks set
 * by the caller. Closing the top-level window in any way runs finish once: it refuses further
 * navigation, emits closed and schedules the object's deletion. Because install calls
 * prepareProcess, which sets an application attribute, install has to run before the QApplication
 * is created.
 */
#include "platform/webengine/web_view_webengine.h"

#include "ui/widget/window_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcWebView, "vesk.platform")

namespace {

class HookedPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    WebViewWindow::NavigationHook navigationHook;
    WebViewWindow::MessageHook messageHook;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        // Without a hook every navigation is allowed. With one, the hook's answer decides and
        // receives the fully encoded address.
        return !navigationHook || navigationHook(url.toString(QUrl::FullyEncoded));
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        // Without a hook, console messages are dropped.
        if (messageHook)
            messageHook(message);
    }
};

// The top-level window: a 40-high bar to drag it by, with the title and a close button, over the page.
class BrowserWindow : public QWidget {
public:
    // Runs after the base close handling, whatever started the close.
    std::function<void()> onClosed;

    BrowserWindow(QWebEngineProfile* profile, const WebViewOptions& options)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
        , m_view(new QWebEngineView(this))
        , m_page(new HookedPage(profile, m_view)) {
        setObjectName(QStringLiteral("webViewWindow"));
        setWindowTitle(options.title);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* bar = new MoveWindowArea(this);
        bar->setObjectName(QStringLiteral("webViewTitleBar"));
        bar->setFixedHeight(options.titleBarHeight);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(12, 0, 0, 0);
        auto* title = new QLabel(options.title, bar);
        title->setTextFormat(Qt::PlainText);
        row->addWidget(title, 1);
        auto* close = new WindowButton(IconName::Close, closeButtonColors(), bar);
        close->setObjectName(QStringLiteral("webViewClose"));
        connect(close, &QAbstractButton::clicked, this, &QWidget::close);
        row->addWidget(close);
        column->addWidget(bar);
        m_view->setPage(m_page);
        column->addWidget(m_view, 1);
        resize(options.size);
    }

    HookedPage* page() const { return m_page; }
    QWebEngineView* view() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The base handler accepts the event, so the close always goes ahead before onClosed runs.
        QWidget::closeEvent(event);
        if (onClosed)
            onClosed();
    }

private:
    QWebEngineView* m_view;
    HookedPage* m_page;
};

class EngineWindow : public WebViewWindow {
public:
    EngineWindow(QWebEngineProfile* profile, const WebViewOptions& options)
        : m_window(std::make_unique<BrowserWindow>(profile, options)) {
        // The close button, the window system and close() all reach finish through this callback.
        m_window->onClosed = [this] { finish(); };
        if (options.maximized)
            m_window->showMaximized();
        else
            m_window->show();
    }
    // The page is deleted first. The unique_ptr then destroys BrowserWindow, and the view with it.
    ~EngineWindow() override {
        // The page goes before the view and its profile outlives both.
        delete m_window->page();
    }

    void setNavigationHook(NavigationHook hook) override {
        m_window->page()->navigationHook = std::move(hook);
    }
    void setMessageHook(MessageHook hook) override { m_window->page()->messageHook = std::move(hook); }
    void load(const QUrl& url) override { m_window->view()->load(url); }
    void close() override {
        // Often asked from inside the page's own navigation callback: the page must outlive it.
        QTimer::singleShot(0, this, [this] { m_window->close(); });
    }

private:
    void finish() {
        // A second close event must not emit closed twice or schedule a second deletion.
        if (m_finished)
            return;
        m_finished = true;
        // From here on any navigation the page still asks for is refused, and the caller's hook is
        // no longer called.
        m_window->page()->navigationHook = [](const QString&) { return false; };
        Q_EMIT closed();
        // Deferred deletion lets the current callback return first. Deleting this object also
        // destroys its BrowserWindow.
        deleteLater();
    }

    std::unique_ptr<BrowserWindow> m_window;
    bool m_finished = false;
};

} // namespace

void WebEngineWebView::prepareProcess() {
    // Qt requires this attribute before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#ifdef Q_OS_UNIX
    // The engine's sandbox cannot start for root. A value the user already set is left as it is.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

void WebEngineWebView::install() {
    prepareProcess();
    WebView::setInstance(std::make_unique<WebEngineWebView>());
}

QWebEngineProfile* WebEngineWebView::profile(const QString& folder) {
    // operator[] inserts an empty QPointer for a new folder. QPointer goes null if the profile is
    // destroyed, so a new one is made.
    QPointer<QWebEngineProfile>& slot = m_profiles[folder];
    if (!slot) {
        QDir().mkpath(folder);
        // Parented to the application, so the profile lives for the whole run. Every folder's
        // profile uses the same storage name.
        slot = new QWebEngineProfile(QStringLiteral("VeskVPN"), qApp);
        slot->setPersistentStoragePath(folder);
        slot->setCachePath(QDir(folder).filePath(QStringLiteral("cache")));
        slot->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    }
    return slot;
}

QCoro::Task<> WebEngineWebView::clearBrowsingData(QString userDataFolder) {
    // value() gives null for a folder with no profile this run and inserts nothing.
    if (QWebEngineProfile* open = m_profiles.value(userDataFolder)) {
        // In use this run: the engine drops what it holds itself.
        open->cookieStore()->deleteAllCookies();
        open->clearHttpCache();
        open->clearAllVisitedLinks();
    } else if (!userDataFolder.isEmpty() && !QDir(userDataFolder).removeRecursively()) {
        qCWarning(lcWebView).noquote() << "could not clear the web view's data in" << userDataFolder;
    }
    co_return;
}

WebViewWindow* WebEngineWebView::open(const WebViewOptions& options) {
    if (options.userDataFolder.isEmpty())
        throw std::runtime_error("the web view needs a user-data folder");
    // Every window opened on the same folder during this run shares one profile.
    return new EngineWindow(profile(options.userDataFolder), options);
}
