/*
 * Builds the helper's only window, a frameless widget with a drag bar over a web view whose page
 * sends each navigation to the client through HelperChannel::ask and each console message as an
 * event. Through the channel the window reports "shown" on the bar's first paint, "loaded" for
 * every finished load, and "painted" on the first paint of the view's surface after the first
 * successful load. Closing marks the page as closing, so it refuses any further navigation, and
 * then emits closed.
 */
#include "platform/webengine/helper_window.h"

#include "platform/webengine/helper_channel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

class HookedPage : public QWebEnginePage {
public:
    HookedPage(HelperChannel& channel, QWebEngineProfile* profile, QObject* parent)
        : QWebEnginePage(profile, parent)
        , m_channel(channel) {}

    // Set by closeEvent. From then on every navigation is refused without asking the client.
    bool closing = false;

protected:
    // Redirects included: nothing loads that the client has not allowed.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        // ask blocks the GUI thread until the client answers, its input closes or the wait times
        // out, and only an explicit allow lets the load go ahead.
        return !closing && m_channel.ask(url.toString(QUrl::FullyEncoded));
    }
    // The page's messages go to the client's log; the source address (which may carry a code) stays.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override {
        // Only the text is sent. The level, line and source are dropped.
        m_channel.send({{"event", "message"}, {"text", message.toStdString()}});
    }

private:
    HelperChannel& m_channel;
};

namespace {
// Moving goes through the window system; the bar only starts it.
class DragBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The handle can be null before the window exists natively, and then the press does
        // nothing.
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
        // The press is accepted so that it goes no further up the widget tree.
        event->accept();
    }
};
} // namespace

HelperWindow::HelperWindow(HelperChannel& channel, QWebEngineProfile* profile,
                           const HelperWindowOptions& options)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_channel(channel)
    , m_bar(new DragBar(this))
    , m_view(new QWebEngineView(this))
    , m_page(new HookedPage(channel, profile, m_view)) {
    setObjectName(QStringLiteral("webViewWindow"));
    setWindowTitle(options.title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bar->setObjectName(QStringLiteral("webViewTitleBar"));
    m_bar->setFixedHeight(options.titleBarHeight);
    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(12, 0, 0, 0);
    auto* title = new QLabel(options.title, m_bar);
    title->setTextFormat(Qt::PlainText);
    row->addWidget(title, 1);
    auto* close = new QToolButton(m_bar);
    close->setObjectName(QStringLiteral("webViewClose"));
    close->setText(QStringLiteral("\u00D7"));
    close->setFocusPolicy(Qt::NoFocus);
    close->setAutoRaise(true);
    // With the default 40-high bar, the close button is 60 by 40.
    close->setFixedSize(options.titleBarHeight * 3 / 2, options.titleBarHeight);
    close->setStyleSheet(QStringLiteral("QToolButton { border: none; color: #5F6368; font-size: 22px; }"
                                        "QToolButton:hover { background: #D32F2F; color: white; }"
                                        "QToolButton:pressed { background: #B71C1C; color: white; }"));
    // The button closes the window through closeEvent, the same path the window system uses.
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    row->addWidget(close);
    column->addWidget(m_bar);
    m_view->setPage(m_page);
    column->addWidget(m_view, 1);
    resize(options.size);
    // The bar's first paint is what eventFilter reports as "shown".
    m_bar->installEventFilter(this);

    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // Every finished load is reported, failures included. Only the first successful one arms
        // the "painted" report.
        m_channel.send({{"event", "loaded"}, {"ok", ok}});
        if (!ok || m_loadedOnce)
            return;
        m_loadedOnce = true;
        // The first frame of the page drawn after it finished loading.
        if (QWidget* surface = m_view->focusProxy()) {
            surface->installEventFilter(this);
            // Forcing a repaint makes sure a Paint event reaches the filter even if nothing else
            // redraws the page.
            surface->update();
        }
    });

    if (options.maximized)
        showMaximized();
    else
        show();
    raise();
    activateWindow(); // keys typed next belong to the sign-in page
    m_view->setFocus();
}

HelperWindow::~HelperWindow() {
    // The page goes before the view, and the profile (not ours) outlives both.
    delete m_page;
}

void HelperWindow::load(const QString& address) {
    m_view->load(QUrl(address));
}

void HelperWindow::closeEvent(QCloseEvent* event) {
    // Set before the base handler runs, so no navigation asked after this point reaches the
    // client.
    m_page->closing = true;
    QWidget::closeEvent(event);
    // vesk_webview connects this signal to quitting the application.
    Q_EMIT closed();
}

bool HelperWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        if (watched == m_bar && !m_shownReported) {
            m_shownReported = true;
            m_channel.send({{"event", "shown"}});
        } else if (watched == m_view->focusProxy() && m_loadedOnce && !m_paintReported) {
            m_paintReported = true;
            m_channel.send({{"event", "painted"}});
        }
    }
    // The base result is returned, so the widgets still receive every paint and this filter only
    // observes.
    return QWidget::eventFilter(watched, event);
}
