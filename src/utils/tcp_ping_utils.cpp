#include "utils/tcp_ping_utils.h"

#include "platform/ping_tool.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <cmath>

namespace {
// Waits for the socket's next state change and answers the new state, after leaving the socket's own
// signal emission: acting on it from inside that emission (closing right after "connected") can stall it.
QCoro::Task<QAbstractSocket::SocketState> nextState(QTcpSocket& socket)
{
    const auto state = co_await qCoro(&socket, &QAbstractSocket::stateChanged);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return state;
}

// One attempt: the elapsed time from before the connect to after the close, or nullopt.
// No limit of our own: the operating system's connect time-out applies.
QCoro::Task<std::optional<qint64>> attempt(const QString& host, quint16 port)
{
    QElapsedTimer timer;
    timer.start();
    QTcpSocket socket;
    socket.connectToHost(host, port);
    // A peer that closes at once may take the socket from connected to unconnected before we look again.
    bool connected = socket.state() == QAbstractSocket::ConnectedState;
    while (!connected && socket.state() != QAbstractSocket::UnconnectedState) {
        const auto next = co_await nextState(socket);
        connected =
            next == QAbstractSocket::ConnectedState || socket.state() == QAbstractSocket::ConnectedState;
    }
    if (!connected)
        co_return std::nullopt;
    socket.disconnectFromHost();
    while (socket.state() != QAbstractSocket::UnconnectedState)
        co_await nextState(socket);
    co_return timer.elapsed();
}
} // namespace

QCoro::Task<qint64> TcpPingUtils::ping(QString host, qint64 port)
{
    if (port < 0 || port > 65535)
        co_return kFailed;
    for (int i = 0; i < 2; ++i) {
        if (auto ms = co_await attempt(host, static_cast<quint16>(port)))
            co_return *ms;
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
