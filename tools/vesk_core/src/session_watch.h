#pragma once

#include "net_common.h"

#include <asio/io_context.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>

namespace vesk::core {

// A handshake (SOCKS5 greeting and request) or an HTTP request head must be complete this long after
// the core starts waiting for it; a slow or silent client is closed then.
constexpr std::chrono::seconds handshakeTimeout{10};

class ConnectionWatch;

// The time limits of the connections of one io_context. Once a second a sweep closes the sockets of
// every connection past its limit, which ends that connection's coroutines. It all runs on the
// context's one thread, so nothing is locked; a connection is never watched from another context.
class SessionWatch {
public:
    using Clock = std::chrono::steady_clock;

    SessionWatch() = default;
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;

    // Sweeps once per `interval` until the context stops.
    awaitable<void> run(Clock::duration interval = std::chrono::seconds(1));

    Clock::time_point now() const { return m_now; } // as of the last sweep: cheap for the hot paths
    std::size_t size() const { return m_size; }

    // Connections open in the whole process. takeBurstEnd() answers true once so many of them have
    // closed since its last true answer that freed memory is worth giving back to the system.
    static std::size_t liveConnections() { return s_live.load(std::memory_order_relaxed); }
    static bool takeBurstEnd();

private:
    friend class ConnectionWatch;
    void add(ConnectionWatch* c);
    void remove(ConnectionWatch* c);
    void sweep();

    ConnectionWatch* m_first = nullptr;
    std::size_t m_size = 0;
    Clock::time_point m_now = Clock::now();

    static std::atomic<std::size_t> s_live;
    static std::atomic<std::size_t> s_peak;
};

// One connection's limit: during its handshake a fixed time, as a tunnel a time without traffic (none:
// no limit). Lives as long as the connection's sockets, on the stack of its coroutine.
class ConnectionWatch {
public:
    ConnectionWatch(SessionWatch& watch, tcp::socket& client);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    // While it lives, `socket` is closed with the client when the limit passes.
    class [[nodiscard]] Also {
    public:
        Also(ConnectionWatch& watch, tcp::socket& socket)
            : m_watch(watch) {
            m_watch.m_sockets[1] = &socket;
        }
        ~Also() { m_watch.m_sockets[1] = nullptr; }
        Also(const Also&) = delete;
        Also& operator=(const Also&) = delete;

    private:
        ConnectionWatch& m_watch;
    };
    Also also(tcp::socket& socket) { return Also(*this, socket); }

    void handshakeLimit();                     // handshakeTimeout from now
    void idleLimit(std::chrono::seconds idle); // from the last traffic; zero: none
    void noLimit() { m_limited = false; }
    void touch() { m_lastActive = m_watch.now(); }
    bool expired() const { return m_expired; }

private:
    friend class SessionWatch;
    bool pastLimit(SessionWatch::Clock::time_point now) const;
    void close();

    SessionWatch& m_watch;
    std::array<tcp::socket*, 2> m_sockets{};
    SessionWatch::Clock::time_point m_deadline{};   // the handshake's, when m_idle is zero
    SessionWatch::Clock::time_point m_lastActive{}; // a tunnel's last traffic, when m_idle is not
    std::chrono::seconds m_idle{0};
    bool m_limited = false;
    bool m_expired = false;
    ConnectionWatch* m_prev = nullptr;
    ConnectionWatch* m_next = nullptr;
};

} // namespace vesk::core
