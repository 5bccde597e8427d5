#include "relay.h"

#include <asio/experimental/awaitable_operators.hpp>
#include <asio/write.hpp>

#include <memory>

namespace vesk::core {

namespace {

awaitable<void> pump(tcp::socket& from, tcp::socket& to, std::atomic<std::uint64_t>& counter,
                     std::string_view pending) {
    std::error_code ec;
    if (!pending.empty()) {
        co_await asio::async_write(to, asio::buffer(pending.data(), pending.size()), ecAwaitable(ec));
        if (ec) {
            from.close(ec);
            co_return;
        }
        counter.fetch_add(pending.size(), std::memory_order_relaxed);
    }
    const auto buffer = std::make_unique<char[]>(relayBufferSize);
    for (;;) {
        const std::size_t n =
            co_await from.async_read_some(asio::buffer(buffer.get(), relayBufferSize), ecAwaitable(ec));
        if (ec) {
            std::error_code ignored;
            if (ec == asio::error::eof)
                to.shutdown(tcp::socket::shutdown_send, ignored);
            else
                to.close(ignored); // the other direction then ends too
            co_return;
        }
        co_await asio::async_write(to, asio::buffer(buffer.get(), n), ecAwaitable(ec));
        if (ec) {
            std::error_code ignored;
            from.close(ignored);
            co_return;
        }
        counter.fetch_add(n, std::memory_order_relaxed);
    }
}

} // namespace

awaitable<void> relay(tcp::socket& client, tcp::socket& remote, TrafficCounters& traffic,
                      std::string_view clientPending, std::string_view remotePending) {
    using namespace asio::experimental::awaitable_operators;
    co_await (pump(client, remote, traffic.up, clientPending) &&
              pump(remote, client, traffic.down, remotePending));
}

} // namespace vesk::core
