#include "platform/tcp_connect.h"

#include "platform/tcp_handshake.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

// A socket of Qt's per attempt: Qt's Windows dispatcher is not glib's. The answer is timed inside
// the socket's `connected` signal, but told from a posted event, and the socket deleted later still:
// closing or deleting a socket in its own emission can stall it.
struct TcpConnectAttempt::State {
    QTcpSocket* socket = new QTcpSocket;
    QElapsedTimer clock;
    bool settled = false;
    std::optional<std::chrono::nanoseconds> figure;
    Answered answered;

    void settle(bool connected) {
        if (settled)
            return; // a peer that closes at once: an error after "connected"
        settled = true;
        if (connected) {
            const std::chrono::nanoseconds seen(clock.nsecsElapsed());
            figure = seen;
            if (const auto handshake = tcpHandshakeTime(socket->socketDescriptor()))
                figure = std::min(seen, std::chrono::nanoseconds(*handshake));
        }
        QMetaObject::invokeMethod(
            socket, [this] { finish(); }, Qt::QueuedConnection);
    }

    void finish() {
        if (figure) {
            QElapsedTimer closing;
            closing.start();
            socket->abort();
            *figure += std::chrono::nanoseconds(closing.nsecsElapsed());
        }
        dropSocket();
        Answered told = std::move(answered);
        told(figure); // may end this object's life: nothing after it
    }

    void dropSocket() {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        socket = nullptr;
    }
};

TcpConnectAttempt::TcpConnectAttempt(const QHostAddress& address, quint16 port, Answered answered,
                                     std::chrono::milliseconds timeLimit)
    : m_state(std::make_unique<State>()) {
    State* state = m_state.get();
    state->answered = std::move(answered);
    QObject::connect(state->socket, &QAbstractSocket::connected, state->socket,
                     [state] { state->settle(true); });
    QObject::connect(state->socket, &QAbstractSocket::errorOccurred, state->socket,
                     [state] { state->settle(false); });
    // Qt's socket gives up by itself after kTimeLimit; only a shorter limit needs a timer.
    if (timeLimit < kTimeLimit)
        QTimer::singleShot(timeLimit, state->socket, [state] { state->settle(false); });
    state->clock.start();
    state->socket->connectToHost(address, port);
}

TcpConnectAttempt::~TcpConnectAttempt() {
    if (!m_state->socket)
        return;
    // Not awaited to its end: the posted finish must not reach this object.
    QCoreApplication::removePostedEvents(m_state->socket, QEvent::MetaCall);
    m_state->dropSocket();
}
