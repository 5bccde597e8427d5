/*
 * Turns connect errors into one ConnectFailure, then turns that value into a SOCKS5 reply byte, an
 * HTTP status and a log phrase. failureFromSocksReply reads an upstream's reply byte back into the
 * same enum. Also sets TCP_NODELAY and writes log lines. Two functions keep process-wide static
 * state: noteDescriptorShortage shares one timestamp among all callers, and debugLine shares one
 * mutex.
 */
#include "net_common.h"

#include "platform.h"

#include <asio/error.hpp>

#include <chrono>
#include <cstdio>
#include <mutex>

namespace vesk::core {

ConnectFailure failureFromError(const std::error_code& ec) {
    // Any error not listed here, cancellation included, becomes general.
    if (ec == asio::error::connection_refused)
        return ConnectFailure::refused;
    if (ec == asio::error::network_unreachable || ec == asio::error::network_down)
        return ConnectFailure::networkUnreachable;
    // Resolver lookup errors count as host unreachable, alongside the socket's own unreachable
    // error.
    if (ec == asio::error::host_unreachable || ec == asio::error::host_not_found ||
        ec == asio::error::host_not_found_try_again || ec == asio::error::no_data ||
        ec == asio::error::no_recovery)
        return ConnectFailure::hostUnreachable;
    if (ec == asio::error::timed_out)
        return ConnectFailure::timedOut;
    return ConnectFailure::general;
}

std::uint8_t socksReplyCode(ConnectFailure failure) {
    switch (failure) {
    case ConnectFailure::none:
        return 0x00;
    case ConnectFailure::general:
        return 0x01;
    case ConnectFailure::blocked:
        return 0x02;
    case ConnectFailure::networkUnreachable:
        return 0x03;
    case ConnectFailure::hostUnreachable:
        return 0x04;
    case ConnectFailure::refused:
        return 0x05;
    case ConnectFailure::timedOut:
        return 0x06;
    }
    // This covers values outside the enum and gives the same byte as general.
    return 0x01;
}

// 0x01 and every unknown byte map to general, so general survives a round trip through
// socksReplyCode.
ConnectFailure failureFromSocksReply(std::uint8_t reply) {
    switch (reply) {
    case 0x00:
        return ConnectFailure::none;
    case 0x02:
        return ConnectFailure::blocked;
    case 0x03:
        return ConnectFailure::networkUnreachable;
    case 0x04:
        return ConnectFailure::hostUnreachable;
    case 0x05:
        return ConnectFailure::refused;
    case 0x06:
        return ConnectFailure::timedOut;
    default:
        return ConnectFailure::general;
    }
}

// Only blocked and timedOut get their own status; every other failure, refused and unreachable
// included, is 502.
int httpStatus(ConnectFailure failure) {
    switch (failure) {
    case ConnectFailure::none:
        return 200;
    case ConnectFailure::blocked:
        return 403;
    case ConnectFailure::timedOut:
        return 504;
    default:
        return 502;
    }
}

const char* failureText(ConnectFailure failure) {
    switch (failure) {
    case ConnectFailure::none:
        return "connected";
    case ConnectFailure::blocked:
        return "blocked by a rule";
    case ConnectFailure::general:
        return "connection failed";
    case ConnectFailure::networkUnreachable:
        return "network unreachable";
    case ConnectFailure::hostUnreachable:
        return "host unreachable";
    case ConnectFailure::refused:
        return "connection refused";
    case ConnectFailure::timedOut:
        return "timed out";
    }
    return "connection failed";
}

void tuneSocket(tcp::socket& socket) {
    std::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
}

bool noteDescriptorShortage(const char* what, const std::error_code& ec) {
    // Any other error returns false with nothing recorded, leaving it to the caller.
    if (!platform::outOfDescriptors(ec))
        return false;
    using Clock = std::chrono::steady_clock;
    // Raw tick counts in an atomic let threads update it without a lock; 0 means no failure has
    // been seen yet.
    static std::atomic<Clock::rep> lastFailure{0};
    const Clock::rep now = Clock::now().time_since_epoch().count();
    // Every failure updates the stamp, so failures that keep arriving less than five seconds apart
    // stay silent after the first line. Only a gap longer than five seconds logs again.
    const Clock::rep previous = lastFailure.exchange(now, std::memory_order_relaxed);
    // Five seconds is converted to the clock's own ticks so it can be compared with the raw
    // counts.
    const auto quiet = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(5)).count();
    if (previous == 0 || now - previous > quiet) {
        std::fprintf(stderr, "vesk_core: %s failed: %s; connections wait until descriptors are free\n", what,
                     ec.message().c_str());
        std::fflush(stderr);
    }
    return true;
}

void debugLine(const std::string& line) {
    // A function-local static mutex keeps lines from different threads from interleaving.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::fprintf(stdout, "%s\n", line.c_str());
    // Flushing each line lets a reader on a pipe see it at once.
    std::fflush(stdout);
}

} // namespace vesk::core
