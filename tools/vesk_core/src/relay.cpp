/*
 * Copies bytes between two sockets in both directions: relay joins two pump coroutines with &&, so
 * it returns only when both have ended. Each pump first writes out bytes held from a handshake,
 * then tries splicePump on Linux, and otherwise runs a read/write loop over its own heap buffer.
 * Every path ends in finish(), which turns the outcome into a half close or a close of both
 * sockets.
 */
#include "relay.h"

#include <asio/experimental/awaitable_operators.hpp>
#include <asio/write.hpp>

#include <memory>

#if defined(__linux__)
#include "splice_relay.h"
#endif

namespace vesk::core {

namespace {

// Ends a direction: an end of input is passed on as a half close, anything else ends both.
void finish(tcp::socket& from, tcp::socket& to, bool endOfInput) {
    std::error_code ignored;
    if (endOfInput) {
        // Only the sending side of `to` is shut, so the opposite direction keeps moving until it
        // ends on its own.
        to.shutdown(tcp::socket::shutdown_send, ignored);
    } else {
        // Closing both sockets makes the other pump's pending read or write fail, so that
        // direction ends too.
        to.close(ignored);
        from.close(ignored);
    }
}

awaitable<void> pump(tcp::socket& from, tcp::socket& to, std::atomic<std::uint64_t>& counter,
                     ConnectionWatch& watch, InputBuffer* pending) {
    std::error_code ec;
    if (pending && pending->size() > 0) {
        co_await asio::async_write(to, asio::buffer(pending->view().data(), pending->size()),
                                   ecAwaitable(ec));
        if (ec) {
            finish(from, to, false);
            co_return;
        }
        counter.fetch_add(pending->size(), std::memory_order_relaxed);
    }
    if (pending)
        pending->release();
#if defined(__linux__)
    // Any outcome but unsupported means splicePump carried the whole direction; only unsupported
    // falls through to the buffered loop.
    if (const auto outcome = co_await splicePump(from, to, counter, watch);
        outcome != SpliceOutcome::unsupported) {
        finish(from, to, outcome == SpliceOutcome::endOfInput);
        co_return;
    }
#endif
    const auto buffer = std::make_unique_for_overwrite<char[]>(relayBufferSize);
    for (;;) {
        const std::size_t n =
            co_await from.async_read_some(asio::buffer(buffer.get(), relayBufferSize), ecAwaitable(ec));
        if (ec) {
            finish(from, to, ec == asio::error::eof);
            co_return;
        }
        // Activity is noted as soon as bytes arrive, before the write that may wait on a slow
        // receiver.
        watch.touch();
        co_await asio::async_write(to, asio::buffer(buffer.get(), n), ecAwaitable(ec));
        if (ec) {
            finish(from, to, false);
            co_return;
        }
        counter.fetch_add(n, std::memory_order_relaxed);
    }
}

} // namespace

awaitable<void> relay(tcp::socket& client, tcp::socket& remote, TrafficCounters& traffic,
                      ConnectionWatch& watch, InputBuffer* clientPending, InputBuffer* remotePending) {
    using namespace asio::experimental::awaitable_operators;
    co_await (pump(client, remote, traffic.up, watch, clientPending) &&
              pump(remote, client, traffic.down, watch, remotePending));
}

} // namespace vesk::core
