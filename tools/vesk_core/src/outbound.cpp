#include "outbound.h"

#include "socks5.h"

#include <asio/co_spawn.hpp>
#include <asio/connect.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/steady_timer.hpp>

#include <chrono>
#include <optional>
#include <utility>

namespace vesk::core {

namespace {

constexpr auto connectTimeout = std::chrono::seconds(15);

// The reactor keeps a small record per socket for the life of the process and reuses it for later
// sockets. Made on an io thread, each record would sit between that connection's frames and buffers,
// and after a burst the records alone would keep most of the freed pages resident (malloc_trim
// returns only whole free pages). Opened on the accepting thread, whose heap holds little else, the
// records lie close together. The socket is opened into a fresh object and handed over on the
// connection's own thread, so nothing touches `socket` from two threads.
struct OpenedSocket {
    std::optional<tcp::socket> socket;
    std::error_code ec;
};

awaitable<std::error_code> openSocket(tcp::socket& socket, const tcp& protocol,
                                      const asio::any_io_executor& registrar) {
    OpenedSocket opened = co_await asio::co_spawn(
        registrar,
        [executor = socket.get_executor(), protocol]() -> awaitable<OpenedSocket> {
            OpenedSocket result;
            result.socket.emplace(executor);
            result.socket->open(protocol, result.ec);
            co_return result;
        },
        asio::use_awaitable);
    if (!opened.ec)
        socket = std::move(*opened.socket);
    co_return opened.ec;
}

// Resolution goes through asio's resolver, whose lookups run off the io thread. Connecting to several
// addresses reopens the socket for each, which takes the record it gave back just before.
awaitable<ConnectFailure> connectTo(tcp::socket& socket, const std::string& host, std::uint16_t port,
                                    const asio::any_io_executor& registrar) {
    std::error_code ec;
    const auto address = asio::ip::make_address(host, ec);
    if (!ec) {
        const tcp::endpoint endpoint(address, port);
        ec = co_await openSocket(socket, endpoint.protocol(), registrar);
        if (!ec)
            co_await socket.async_connect(endpoint, ecAwaitable(ec));
    } else {
        tcp::resolver resolver(socket.get_executor());
        const auto results = co_await resolver.async_resolve(host, std::to_string(port), ecAwaitable(ec));
        if (ec)
            co_return ConnectFailure::hostUnreachable;
        if (!results.empty())
            ec = co_await openSocket(socket, results.begin()->endpoint().protocol(), registrar);
        if (!ec)
            co_await asio::async_connect(socket, results, ecAwaitable(ec));
    }
    if (ec)
        co_return failureFromError(ec);
    tuneSocket(socket);
    co_return ConnectFailure::none;
}

awaitable<ConnectFailure> attempt(const OutboundConfig& outbound, const Destination& destination,
                                  tcp::socket& socket, const asio::any_io_executor& registrar) {
    if (outbound.type == OutboundConfig::Type::direct)
        co_return co_await connectTo(socket, destination.host, destination.port, registrar);
    if (const auto failure = co_await connectTo(socket, outbound.server, outbound.serverPort, registrar);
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
                                          tcp::socket& socket, const asio::any_io_executor& registrar) {
    if (outbound.type == OutboundConfig::Type::block)
        co_return ConnectFailure::blocked;
    using namespace asio::experimental::awaitable_operators;
    const auto outcome =
        co_await (attempt(outbound, destination, socket, registrar) || expire(connectTimeout));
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
