#pragma once

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/redirect_error.hpp>
#include <asio/use_awaitable.hpp>

#include <atomic>
#include <cstdint>
#include <string>
#include <system_error>

namespace vesk::core {

using asio::awaitable;
using asio::ip::tcp;

// Bytes moved through the core since it started, over all inbounds. "up" is what clients send.
struct TrafficCounters {
    std::atomic<std::uint64_t> up{0};
    std::atomic<std::uint64_t> down{0};
};

// Why an outbound connection could not be made; each maps onto a SOCKS5 reply and an HTTP status.
enum class ConnectFailure { none, blocked, general, networkUnreachable, hostUnreachable, refused, timedOut };

ConnectFailure failureFromError(const std::error_code& ec);
std::uint8_t socksReplyCode(ConnectFailure failure);
ConnectFailure failureFromSocksReply(std::uint8_t reply);
int httpStatus(ConnectFailure failure);
const char* failureText(ConnectFailure failure);

// Error-code completion, so the hot paths never throw.
inline auto ecAwaitable(std::error_code& ec) {
    return asio::redirect_error(asio::use_awaitable, ec);
}

void tuneSocket(tcp::socket& socket); // TCP_NODELAY; errors are harmless

// A failure for lack of descriptors (accepting, opening an outbound connection) gets one line on standard
// error per burst: a failure less than a few seconds after the previous one is not reported again.
// Answers whether `ec` was such a failure.
bool noteDescriptorShortage(const char* what, const std::error_code& ec);

// Per-connection lines go to standard output only: the client watches standard error for "busy",
// which a domain name in such a line could contain.
void debugLine(const std::string& line);

} // namespace vesk::core
