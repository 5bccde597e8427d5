#include "utils/tcp_ping_utils.h"

#include "platform/ping_tool.h"
#include "platform/tcp_handshake.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <cmath>
#include <coroutine>
#include <memory>

namespace {

// One connection attempt: its figure in nanoseconds, from before the connect to after the close, or
// nothing when it failed. The answer is timed where the socket reports it: the handshake's round trip
// as the system measured it is added to the time the name took, so a loop busy with thousands of
// other sockets, reaching this one late, does not lengthen it. Only when the system cannot tell is
// the answer timed by our own clock. No limit of our own: the operating system's connect time-out
// applies.
//
// The awaiting coroutine is resumed from a posted event of the socket, never from inside one of the
// socket's signals, and the socket is deleted later still: closing or deleting it in its own
// emission can stall it. Posted events, not zero-length timers: a sweep has one attempt per line, and
// every timer costs the loop a walk through its timer list.
class Attempt {
public:
    Attempt(const QString& host, quint16 port)
        : m_socket(new QTcpSocket) {
        QObject::connect(m_socket, &QAbstractSocket::hostFound, m_socket,
                         [this] { m_resolvedNs = m_clock.nsecsElapsed(); });
        QObject::connect(m_socket, &QAbstractSocket::connected, m_socket, [this] { answered(true); });
        QObject::connect(m_socket, &QAbstractSocket::errorOccurred, m_socket, [this] { answered(false); });
        m_clock.start();
        m_socket->connectToHost(host, port);
    }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt() {
        if (!m_socket)
            return;
        // Not awaited to its end: the posted finish must not reach this object.
        QCoreApplication::removePostedEvents(m_socket, QEvent::MetaCall);
        finishSocket();
    }

    // Resumes its awaiter once the attempt has its figure, or has failed. Holds no ownership, so the
    // awaitable copies freely.
    struct Answer {
        Attempt* attempt;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { attempt->m_waiter = waiter; }
        std::optional<qint64> await_resume() const noexcept { return attempt->m_figureNs; }
    };
    Answer answer() { return {this}; }

private:
    void answered(bool connected) {
        if (m_answered)
            return; // a peer that closes at once: an error after "connected"
        m_answered = true;
        if (connected) {
            const qint64 seenNs = m_clock.nsecsElapsed();
            qint64 figure = seenNs;
            if (const auto handshake = tcpHandshakeTime(m_socket->socketDescriptor())) {
                const qint64 systemNs = m_resolvedNs + std::chrono::nanoseconds(*handshake).count();
                figure = std::min(seenNs, systemNs);
            }
            m_figureNs = figure;
        }
        QMetaObject::invokeMethod(m_socket, [this] { finish(); }, Qt::QueuedConnection);
    }

    void finish() {
        if (m_figureNs) {
            QElapsedTimer closing;
            closing.start();
            m_socket->abort();
            *m_figureNs += closing.nsecsElapsed();
        }
        finishSocket();
        m_waiter.resume(); // ends this object's life: nothing after it
    }

    void finishSocket() {
        m_socket->disconnect();
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }

    QTcpSocket* m_socket;
    QElapsedTimer m_clock;
    qint64 m_resolvedNs = 0;
    bool m_answered = false;
    std::optional<qint64> m_figureNs;
    std::coroutine_handle<> m_waiter;
};

} // namespace

QCoro::Task<qint64> TcpPingUtils::ping(QString host, qint64 port)
{
    if (port < 0 || port > 65535)
        co_return kFailed;
    for (int i = 0; i < 2; ++i) {
        const auto attempt = std::make_unique<Attempt>(host, static_cast<quint16>(port));
        const std::optional<qint64> ns = co_await attempt->answer();
        if (ns)
            co_return *ns / 1'000'000;
    }
    co_return kFailed;
}

QCoro::Task<qint64> TcpPingUtils::icmpPing(QString host)
{
    const std::optional<double> ms = co_await PingTool::instance().firstReply(host);
    if (!ms)
        co_return kFailed;
    const auto whole = static_cast<qint64>(std::floor(*ms));
    co_return whole == 0 ? kFailed : whole;
}
