/*
 * Runs each web view window as its own helper program and talks to it over its standard streams.
 * Commands go in as lines built by protocol::line; events come back as newline-ended lines that
 * handle turns into hook calls and signals. HelperWebView checks that the helper is installed,
 * builds its command line from WebViewOptions, and defers clearing a data folder while a running
 * window holds its lock file. HelperWebWindow owns the QProcess: close asks the helper to end and
 * kills it after a grace period, and finish, reached when the process ends, emits closed and
 * deletes the window.
 */
#include "platform/web_view_process.h"

#include "platform/web_view_protocol.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

#include <memory>
#include <stdexcept>

// Helper diagnostics are logged at debug level under a category that starts at info, so they stay
// hidden unless debug output is enabled for it.
Q_LOGGING_CATEGORY(lcWebView, "vesk.webview")
// The helper's own diagnostics (the browser engine's included): hidden unless asked for.
Q_LOGGING_CATEGORY(lcWebViewHelper, "vesk.webview.helper", QtInfoMsg)

namespace protocol = web_view_protocol;

namespace {
// waitForStarted blocks the calling thread up to this long; a helper not started by then makes the
// window's constructor throw.
constexpr int kStartTimeoutMs = 10000;
// A helper asked to close that has not ended by then is ended.
constexpr int kCloseGraceMs = 5000;

} // namespace

// ---- HelperWebView ------------------------------------------------------------------------------

HelperWebView::HelperWebView(QString program)
    : m_program([program = std::move(program)] { return program; }) {}

HelperWebView::HelperWebView(std::function<QString()> program)
    : m_program(std::move(program)) {}

// The helper's executable inside folder, with .exe on Windows, written with the platform's
// separators.
QString HelperWebView::programIn(const QString& folder) {
#ifdef Q_OS_WIN
    const QString file = QStringLiteral("vesk_webview.exe");
#else
    const QString file = QStringLiteral("vesk_webview");
#endif
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + file);
}

// Available only when the path names an existing file that may be executed.
bool HelperWebView::isAvailable() const {
    const QFileInfo helper(program());
    return helper.isFile() && helper.isExecutable();
}

// A blank or missing folder is left alone. Otherwise its data is removed now if no window holds
// the folder; if one does, the folder is remembered and handled at the next open for it.
QCoro::Task<> HelperWebView::clearBrowsingData(QString userDataFolder) {
    if (userDataFolder.isEmpty() || !QFileInfo(userDataFolder).isDir())
        co_return;
    // A window keeps its data there: a window opened beside it stores nothing, and the first one
    // after it drops what it left.
    if (!removeUnlessHeld(userDataFolder))
        m_clearOnNextOpen.insert(userDataFolder);
}

// tryLock(0) fails at once while a live window holds the folder's lock file. When it succeeds, the
// lock is kept until this function returns, so no new window can take the folder during the
// removal. True means the folder was free, even if removal was partial, which is only logged.
bool HelperWebView::removeUnlessHeld(const QString& folder) {
    QLockFile lock(QDir(folder).filePath(QLatin1String(protocol::kLockFile)));
    lock.setStaleLockTime(0); // a window may stay open for hours; only a dead holder frees it
    if (!lock.tryLock(0))
        return false;
    if (!protocol::removeStoredData(folder))
        qCWarning(lcWebView).noquote() << "could not clear all of the web view's data in" << folder;
    return true;
}

// Throws before anything starts when the helper is missing or no data folder is given.
WebViewWindow* HelperWebView::open(const WebViewOptions& options) {
    if (!isAvailable())
        throw std::runtime_error("the web view's helper is not installed");
    if (options.userDataFolder.isEmpty())
        throw std::runtime_error("the web view needs a user-data folder");
    // Options go as pairs of --name and value; a size of 1280 by 720 is passed as "1280x720".
    QStringList arguments{
        QStringLiteral("--%1").arg(QLatin1String(protocol::kDataOption)),
        options.userDataFolder,
        QStringLiteral("--%1").arg(QLatin1String(protocol::kSizeOption)),
        QStringLiteral("%1x%2").arg(options.size.width()).arg(options.size.height()),
        QStringLiteral("--%1").arg(QLatin1String(protocol::kTitleBarOption)),
        QString::number(options.titleBarHeight),
        QStringLiteral("--%1").arg(QLatin1String(protocol::kTitleOption)),
        options.title,
    };
    if (options.maximized)
        arguments << QStringLiteral("--%1").arg(QLatin1String(protocol::kMaximizedOption));
    // Still held by a window: the new helper is told as well, in case that window is gone before it
    // looks; it stores nothing while the folder is held anyway.
    if (m_clearOnNextOpen.contains(options.userDataFolder)) {
        // If the holder has gone since, the data is removed now and the folder forgotten;
        // otherwise the helper gets the clear option and the folder stays remembered.
        if (removeUnlessHeld(options.userDataFolder))
            m_clearOnNextOpen.remove(options.userDataFolder);
        else
            arguments << QStringLiteral("--%1").arg(QLatin1String(protocol::kClearOption));
    }
    // The window's constructor starts the helper and may throw. The window has no parent; it
    // deletes itself when the helper ends.
    return new HelperWebWindow(program(), arguments);
}

// ---- HelperWebWindow ----------------------------------------------------------------------------

HelperWebWindow::HelperWebWindow(const QString& program, const QStringList& arguments)
    : m_process(new QProcess(this)) {
    // Times the shown and painted events that are logged in handle.
    m_age.start();
    connect(m_process, &QProcess::readyReadStandardOutput, this, &HelperWebWindow::readEvents);
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        // Blank lines are dropped; each other line of the helper's standard error is logged on its
        // own.
        const QList<QByteArray> lines = m_process->readAllStandardError().split('\n');
        for (const QByteArray& line : lines)
            if (!line.trimmed().isEmpty())
                qCDebug(lcWebViewHelper).noquote() << QString::fromUtf8(line);
    });
    connect(m_process, &QProcess::finished, this, &HelperWebWindow::finish);
    m_process->start(program, arguments);
    // On failure the connections are cut before throwing, so finish cannot run on a window whose
    // construction failed.
    if (!m_process->waitForStarted(kStartTimeoutMs)) {
        const QString why = m_process->errorString();
        m_process->disconnect(this);
        throw std::runtime_error("the web view's helper did not start: " + why.toStdString());
    }
}

// The helper is killed rather than asked to close, and the destructor waits up to kCloseGraceMs
// for it. Connections are cut first so that finish, which would emit closed and call deleteLater,
// does not run during destruction.
HelperWebWindow::~HelperWebWindow() {
    // The client goes while the window is open: the helper goes with it.
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(kCloseGraceMs);
    }
}

qint64 HelperWebWindow::processId() const {
    return m_process->processId();
}

void HelperWebWindow::setNavigationHook(NavigationHook hook) {
    m_navigationHook = std::move(hook);
}

void HelperWebWindow::setMessageHook(MessageHook hook) {
    m_messageHook = std::move(hook);
}

void HelperWebWindow::load(const QUrl& url) {
    send(protocol::line({{"cmd", "load"}, {"url", url.toString(QUrl::FullyEncoded).toStdString()}}));
}

// Only the first call while the helper runs sends close. Closing the write channel ends the
// helper's input; if it is still running after kCloseGraceMs it is killed. The timer has the
// window as context, so it never fires after the window is deleted.
void HelperWebWindow::close() {
    if (m_closing || m_finished)
        return;
    m_closing = true;
    send(protocol::line({{"cmd", "close"}}));
    m_process->closeWriteChannel();
    QTimer::singleShot(kCloseGraceMs, this, [this] {
        if (m_process->state() != QProcess::NotRunning) {
            qCWarning(lcWebView) << "the web view's helper did not end when asked; ending it";
            m_process->kill();
        }
    });
}

// Commands for a helper that has not started or has ended are dropped.
void HelperWebWindow::send(const QByteArray& line) {
    if (m_process->state() == QProcess::Running)
        m_process->write(line);
}

// Output may arrive in pieces; bytes after the last newline wait in m_pending, so a read of one
// full line and half of the next handles the first event and keeps the rest for the next read.
void HelperWebWindow::readEvents() {
    m_pending += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end);
        m_pending.remove(0, end + 1);
        handle(line);
    }
}

// Lines that are not events are logged and skipped, and unknown kinds of event are ignored.
void HelperWebWindow::handle(const QByteArray& line) {
    const std::optional<protocol::Json> event = protocol::parse(line);
    if (!event) {
        qCWarning(lcWebView) << "the web view's helper said something that is not an event; ignored";
        return;
    }
    const QString kind = protocol::text(*event, "event");
    if (kind == QLatin1String("navigate")) {
        const auto id = event->find("id");
        // A navigate event without an integer id cannot be answered and is dropped.
        if (id == event->end() || !id->is_number_integer())
            return;
        // Once closing, nothing more is loaded; the answer is written before anything else.
        const bool allow = !m_closing && !m_finished &&
                           (!m_navigationHook || m_navigationHook(protocol::text(*event, "url")));
        // The id is sent back unchanged so the helper can match the answer to its question.
        send(protocol::line({{"cmd", "answer"}, {"id", *id}, {"allow", allow}}));
    } else if (kind == QLatin1String("message")) {
        if (m_messageHook)
            m_messageHook(protocol::text(*event, "text"));
    } else if (kind == QLatin1String("shown")) {
        qCInfo(lcWebView).noquote()
            << QStringLiteral("web view window shown after %1 ms").arg(m_age.elapsed());
        Q_EMIT shown();
    } else if (kind == QLatin1String("loaded")) {
        const auto ok = event->find("ok");
        // Anything other than a true boolean ok counts as a failed load.
        const bool success = ok != event->end() && ok->is_boolean() && ok->get<bool>();
        if (!success)
            qCInfo(lcWebView) << "the web view could not load a page";
        Q_EMIT loaded(success);
    } else if (kind == QLatin1String("painted")) {
        qCInfo(lcWebView).noquote()
            << QStringLiteral("web view painted its first page after %1 ms").arg(m_age.elapsed());
        Q_EMIT painted();
    }
}

// Runs once even if finished arrives again. Output still buffered is handled first, so its
// messages and signals still reach the hooks.
void HelperWebWindow::finish() {
    if (m_finished)
        return;
    readEvents(); // what the helper said before it went still counts
    m_finished = true;
    // An end after close was asked is expected; otherwise a crash or a non-zero exit code is
    // logged.
    if (!m_closing && (m_process->exitStatus() == QProcess::CrashExit || m_process->exitCode() != 0))
        qCWarning(lcWebView).noquote()
            << QStringLiteral("the web view's helper ended unexpectedly (%1)")
                   .arg(m_process->exitStatus() == QProcess::CrashExit
                            ? QStringLiteral("crashed")
                            : QStringLiteral("exit code %1").arg(m_process->exitCode()));
    Q_EMIT closed();
    // deleteLater rather than delete, since finish runs inside the process's signal and receivers
    // of closed may still use the window.
    deleteLater();
}
