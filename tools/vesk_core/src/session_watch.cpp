/*
 * Enforces handshake and idle limits on live connections. Each ConnectionWatch links itself into
 * its SessionWatch's doubly linked list on construction and unlinks on destruction, and run()
 * wakes every interval to close the sockets of watches past their limit. Atomic process-wide live
 * and peak counts let takeBurstEnd report when enough connections have closed.
 */
#include "session_watch.h"

#include <asio/steady_timer.hpp>

namespace vesk::core {

namespace {

constexpr std::size_t burstSize = 16; // closed connections after which memory is given back

} // namespace

std::atomic<std::size_t> SessionWatch::s_live{0};
std::atomic<std::size_t> SessionWatch::s_peak{0};

awaitable<void> SessionWatch::run(Clock::duration interval) {
    const auto executor = co_await asio::this_coro::executor;
    asio::steady_timer timer(executor);
    for (;;) {
        timer.expires_after(interval);
        std::error_code ec;
        co_await timer.async_wait(ecAwaitable(ec));
        // A cancelled or failed wait ends the loop, and this list is no longer swept.
        if (ec)
            co_return;
        sweep();
    }
}

bool SessionWatch::takeBurstEnd() {
    const std::size_t live = s_live.load(std::memory_order_relaxed);
    std::size_t peak = s_peak.load(std::memory_order_relaxed);
    // A burst has ended once live has fallen at least burstSize below the peak: with peak 40, live
    // 24 answers true and live 25 answers false. The peak is then reset to live, unless another
    // thread changed it meanwhile.
    if (peak < live + burstSize)
        return false;
    s_peak.compare_exchange_strong(peak, live, std::memory_order_relaxed);
    return true;
}

void SessionWatch::add(ConnectionWatch* c) {
    c->m_next = m_first;
    if (m_first)
        m_first->m_prev = c;
    m_first = c;
    ++m_size;
    const std::size_t live = s_live.fetch_add(1, std::memory_order_relaxed) + 1;
    std::size_t peak = s_peak.load(std::memory_order_relaxed);
    // Raises the peak only while live exceeds it; a failed compare_exchange reloads peak, so the
    // loop also ends once another thread has stored a peak at least as high.
    while (peak < live && !s_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

void SessionWatch::remove(ConnectionWatch* c) {
    if (c->m_prev)
        c->m_prev->m_next = c->m_next;
    else
        m_first = c->m_next;
    if (c->m_next)
        c->m_next->m_prev = c->m_prev;
    --m_size;
    s_live.fetch_sub(1, std::memory_order_relaxed);
}

void SessionWatch::sweep() {
    m_now = Clock::now();
    for (ConnectionWatch* c = m_first; c; c = c->m_next) {
        // Closing only cancels the connection's pending operations; it unwinds, and leaves the list,
        // in a later turn of the loop, so walking on is safe.
        if (!c->m_expired && c->pastLimit(m_now))
            c->close();
    }
}

ConnectionWatch::ConnectionWatch(SessionWatch& watch, tcp::socket& client)
    : m_watch(watch)
    , m_sockets{&client, nullptr}
    , m_lastActive(watch.now()) {
    m_watch.add(this);
}

ConnectionWatch::~ConnectionWatch() {
    m_watch.remove(this);
}

void ConnectionWatch::handshakeLimit() {
    // The deadline is absolute and m_idle is zeroed, so pastLimit compares against the deadline
    // until idleLimit replaces it.
    m_deadline = SessionWatch::Clock::now() + handshakeTimeout;
    m_idle = std::chrono::seconds(0);
    m_limited = true;
}

void ConnectionWatch::idleLimit(std::chrono::seconds idle) {
    m_idle = idle;
    // An idle limit of zero seconds turns limiting off altogether, dropping any handshake deadline
    // too.
    m_limited = idle.count() > 0;
    touch();
}

bool ConnectionWatch::pastLimit(SessionWatch::Clock::time_point now) const {
    if (!m_limited)
        return false;
    return m_idle.count() > 0 ? now - m_lastActive >= m_idle : now >= m_deadline;
}

void ConnectionWatch::close() {
    // Marked first, so later sweeps skip this watch while its connection unwinds.
    m_expired = true;
    std::error_code ignored;
    for (tcp::socket* s : m_sockets) {
        if (s)
            s->close(ignored);
    }
}

} // namespace vesk::core
