#include "relay.h"

#include <asio/experimental/awaitable_operators.hpp>
#include <asio/write.hpp>

#include <cerrno>
#include <memory>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vesk::core {

namespace {

// Ends a direction: an end of input is passed on as a half close, anything else ends both.
void finish(tcp::socket& from, tcp::socket& to, bool endOfInput) {
    std::error_code ignored;
    if (endOfInput) {
        to.shutdown(tcp::socket::shutdown_send, ignored);
    } else {
        to.close(ignored);
        from.close(ignored);
    }
}

#if defined(__linux__)

constexpr int pipeCapacity = 1 << 20;

// A pipe that bytes pass through between two sockets without entering this process.
struct SplicePipe {
    int read = -1;
    int write = -1;
    SplicePipe() {
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
            read = fds[0];
            write = fds[1];
            ::fcntl(write, F_SETPIPE_SZ, pipeCapacity); // keeps the default 64 KiB if refused
        }
    }
    ~SplicePipe() {
        if (read >= 0)
            ::close(read);
        if (write >= 0)
            ::close(write);
    }
    SplicePipe(const SplicePipe&) = delete;
    SplicePipe& operator=(const SplicePipe&) = delete;
};

enum class SpliceOutcome { done, unsupported };

// The kernel moves the bytes, socket to pipe to socket, which spares both copies through a user
// buffer. Answers unsupported, before anything has moved, where the sockets cannot be spliced.
awaitable<SpliceOutcome> splicePump(tcp::socket& from, tcp::socket& to, std::atomic<std::uint64_t>& counter) {
    SplicePipe pipe;
    std::error_code ec;
    if (pipe.read < 0)
        co_return SpliceOutcome::unsupported;
    from.non_blocking(true, ec);
    if (!ec)
        to.non_blocking(true, ec);
    if (ec)
        co_return SpliceOutcome::unsupported;
    bool movedAny = false;
    for (;;) {
        const ssize_t in = ::splice(from.native_handle(), nullptr, pipe.write, nullptr, pipeCapacity,
                                    SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
        if (in == 0) {
            finish(from, to, true);
            co_return SpliceOutcome::done;
        }
        if (in < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error == EAGAIN) {
                co_await from.async_wait(tcp::socket::wait_read, ecAwaitable(ec));
                if (!ec)
                    continue;
            } else if (!movedAny && (error == EINVAL || error == ENOSYS)) {
                co_return SpliceOutcome::unsupported;
            }
            finish(from, to, false);
            co_return SpliceOutcome::done;
        }
        movedAny = true;
        for (auto left = static_cast<std::size_t>(in); left > 0;) {
            const ssize_t out = ::splice(pipe.read, nullptr, to.native_handle(), nullptr, left,
                                         SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
            if (out > 0) {
                left -= static_cast<std::size_t>(out);
                counter.fetch_add(static_cast<std::uint64_t>(out), std::memory_order_relaxed);
                continue;
            }
            const int error = errno;
            if (out < 0 && error == EINTR)
                continue;
            if (out < 0 && error == EAGAIN) {
                co_await to.async_wait(tcp::socket::wait_write, ecAwaitable(ec));
                if (!ec)
                    continue;
            }
            finish(from, to, false);
            co_return SpliceOutcome::done;
        }
    }
}

#endif

awaitable<void> pump(tcp::socket& from, tcp::socket& to, std::atomic<std::uint64_t>& counter,
                     std::string_view pending) {
    std::error_code ec;
    if (!pending.empty()) {
        co_await asio::async_write(to, asio::buffer(pending.data(), pending.size()), ecAwaitable(ec));
        if (ec) {
            finish(from, to, false);
            co_return;
        }
        counter.fetch_add(pending.size(), std::memory_order_relaxed);
    }
#if defined(__linux__)
    if (co_await splicePump(from, to, counter) == SpliceOutcome::done)
        co_return;
#endif
    const auto buffer = std::make_unique<char[]>(relayBufferSize);
    for (;;) {
        const std::size_t n =
            co_await from.async_read_some(asio::buffer(buffer.get(), relayBufferSize), ecAwaitable(ec));
        if (ec) {
            finish(from, to, ec == asio::error::eof);
            co_return;
        }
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
                      std::string_view clientPending, std::string_view remotePending) {
    using namespace asio::experimental::awaitable_operators;
    co_await (pump(client, remote, traffic.up, clientPending) &&
              pump(remote, client, traffic.down, remotePending));
}

} // namespace vesk::core
