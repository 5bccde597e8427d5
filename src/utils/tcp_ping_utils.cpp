#include "utils/tcp_ping_utils.h"

#include "platform/ping_tool.h"
#include "platform/tcp_connect.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QObject>

#include <cmath>
#include <coroutine>
#include <optional>

namespace {

PingTool*& pingTool() {
    static PingTool* tool = nullptr;
    return tool;
}

// The awaitables below hold no state of their own, so they copy freely (g++ 12 copies an awaited
// lvalue); the state is in the object that makes them, which stays where it is while awaited.

// A host name's addresses, looked up by Qt's resolver as its sockets do.
class NameLookup {
public:
    explicit NameLookup(QString name)
        : m_name(std::move(name)) {}
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;
    ~NameLookup() {
        if (m_lookup >= 0)
            QHostInfo::abortHostLookup(m_lookup);
    }

    struct Addresses {
        NameLookup* lookup;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) const { lookup->start(waiter); }
        QList<QHostAddress> await_resume() const { return lookup->m_addresses; }
    };
    Addresses addresses() { return {this}; }

private:
    void start(std::coroutine_handle<> waiter) {
        // The result always comes from the loop, even from the resolver's cache.
        m_lookup = QHostInfo::lookupHost(m_name, &m_context, [this, waiter](const QHostInfo& info) {
            m_lookup = -1;
            m_addresses = info.addresses();
            waiter.resume();
        });
    }

    QString m_name;
    QObject m_context; // gone with the awaiting coroutine: no result reaches it then
    int m_lookup = -1;
    QList<QHostAddress> m_addresses;
};

// One connect to one address and its close.
class Connect {
public:
    Connect(QHostAddress address, quint16 port)
        : m_address(std::move(address))
        , m_port(port) {}
    Connect(const Connect&) = delete;
    Connect& operator=(const Connect&) = delete;

    struct Figure {
        Connect* connect;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) const { connect->start(waiter); }
        std::optional<std::chrono::nanoseconds> await_resume() const noexcept { return connect->m_figure; }
    };
    Figure figure() { return {this}; }

private:
    void start(std::coroutine_handle<> waiter) {
        m_attempt.emplace(m_address, m_port, [this, waiter](std::optional<std::chrono::nanoseconds> figure) {
            m_figure = figure;
            waiter.resume(); // ends the attempt's life: nothing after it
        });
    }

    QHostAddress m_address;
    quint16 m_port;
    std::optional<TcpConnectAttempt> m_attempt;
    std::optional<std::chrono::nanoseconds> m_figure;
};

// One attempt: its figure in nanoseconds, from before the connect, with the name's resolution, to
// after the close, or nothing when it failed. The addresses of a name are tried in turn, as Qt's
// sockets do, until one answers. The connect's own time is the handshake's as the socket reported
// it (see TcpConnectAttempt), so a loop busy with thousands of other tests does not lengthen it.
QCoro::Task<std::optional<qint64>> attempt(QString host, quint16 port) {
    QElapsedTimer clock;
    clock.start();
    QList<QHostAddress> addresses;
    if (QHostAddress literal; literal.setAddress(host)) {
        addresses.push_back(literal);
    } else {
        NameLookup lookup(host);
        addresses = co_await lookup.addresses();
    }
    for (const QHostAddress& address : addresses) {
        const qint64 startNs = clock.nsecsElapsed();
        Connect connect(address, port);
        const std::optional<std::chrono::nanoseconds> figure = co_await connect.figure();
        if (figure)
            co_return startNs + figure->count();
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<qint64> TcpPingUtils::ping(QString host, qint64 port) {
    if (port < 0 || port > 65535)
        co_return kFailed;
    for (int i = 0; i < 2; ++i) {
        const std::optional<qint64> ns = co_await attempt(host, static_cast<quint16>(port));
        if (ns)
            co_return *ns / 1'000'000;
    }
    co_return kFailed;
}

void TcpPingUtils::usePingTool(PingTool* tool) {
    pingTool() = tool;
}

QCoro::Task<qint64> TcpPingUtils::icmpPing(QString host) {
    PingTool* tool = pingTool();
    if (!tool)
        co_return kFailed;
    const std::optional<double> ms = co_await tool->firstReply(host);
    if (!ms)
        co_return kFailed;
    const auto whole = static_cast<qint64>(std::floor(*ms));
    co_return whole == 0 ? kFailed : whole;
}
