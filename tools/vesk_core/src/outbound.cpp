#include "outbound.h"

#include "socks5.h"

#include <asio/connect.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/steady_timer.hpp>

#include <chrono>

namespace vesk::core {

namespace {

constexpr auto connectTimeout = std::chrono::seconds(15);

// Resolution goes through asio's resolver, whose lookups run off the io thread.
awaitable<ConnectFailure> connectTo(tcp::socket& socket, const std::string& host, std::uint16_t port) {
    std::error_code ec;
    const auto address = asio::ip::make_address(host, ec);
    if (!ec) {
        co_await socket.async_connect({address, port}, ecAwaitable(ec));
    } else {
        tcp::resolver resolver(socket.get_executor());
        const auto results = co_await resolver.async_resolve(host, std::to_string(port), ecAwaitable(ec));
        if (ec)
            co_return ConnectFailure::hostUnreachable;
        co_await asio::async_connect(socket, results, ecAwaitable(ec));
    }
    if (ec)
        co_return failureFromError(ec);
    tuneSocket(socket);
    co_return ConnectFailure::none;
}

awaitable<ConnectFailure> attempt(const OutboundConfig& outbound, const Destination& destination,
                                  tcp::socket& socket) {
    if (outbound.type == OutboundConfig::Type::direct)
        co_return co_await connectTo(socket, destination.host, destination.port);
    if (const auto failure = co_await connectTo(socket, outbound.server, outbound.serverPort);
        failure != ConnectFailure::none) {
        // The upstream itself is out of reach; to the client that is a failed connection, not its target's.
        co_return ConnectFailure::general;
    }
    co_return co_await socksConnect(socket, destination);
}

awaitable<void> expire(std::chrono::steady_clock::duration after) {
    const auto executor = co_await asio::this_coro::executor;
    asio::steady_timer timer(executor, after);
    co_await timer.async_wait(asio::use_awaitable);
}

} // namespace

awaitable<ConnectFailure> connectOutbound(const OutboundConfig& outbound, const Destination& destination,
                                          tcp::socket& socket) {
    if (outbound.type == OutboundConfig::Type::block)
        co_return ConnectFailure::blocked;
    using namespace asio::experimental::awaitable_operators;
    const auto outcome = co_await (attempt(outbound, destination, socket) || expire(connectTimeout));
    if (outcome.index() == 1) {
        std::error_code ignored;
        socket.close(ignored);
        co_return ConnectFailure::timedOut;
    }
    const ConnectFailure failure = std::get<0>(outcome);
    if (failure != ConnectFailure::none) {
        std::error_code ignored;
        socket.close(ignored);
    }
    co_return failure;
}

} // namespace vesk::core
