#include "splice_relay.h"

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace vesk::core {

namespace {

constexpr int pipeCapacity = 1 << 20;
constexpr std::size_t idlePipesKept = 32; // per thread

struct Pipe {
    int read = -1;
    int write = -1;
};

void closePipe(Pipe pipe) {
    ::close(pipe.read);
    ::close(pipe.write);
}

// Pipes are taken only while bytes move and given back, empty, before a direction waits for input again,
// so an idle tunnel holds its two sockets and nothing more. Each io thread has its own pool.
class PipePool {
public:
    ~PipePool() {
        for (const Pipe& p : m_idle)
            closePipe(p);
    }

    bool take(Pipe& pipe) {
        if (!m_idle.empty()) {
            pipe = m_idle.back();
            m_idle.pop_back();
            return true;
        }
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
            return false;
        ::fcntl(fds[1], F_SETPIPE_SZ, pipeCapacity); // keeps the default 64 KiB if refused
        pipe = {fds[0], fds[1]};
        return true;
    }

    void giveBack(Pipe pipe) {
        if (m_idle.size() < idlePipesKept)
            m_idle.push_back(pipe);
        else
            closePipe(pipe);
    }

private:
    std::vector<Pipe> m_idle;
};

thread_local PipePool pipes;

} // namespace

awaitable<SpliceOutcome> splicePump(tcp::socket& from, tcp::socket& to, std::atomic<std::uint64_t>& counter,
                                    ConnectionWatch& watch) {
    std::error_code ec;
    from.non_blocking(true, ec);
    if (!ec)
        to.non_blocking(true, ec);
    if (ec)
        co_return SpliceOutcome::unsupported;
    bool movedAny = false;
    for (;;) {
        Pipe pipe;
        if (!pipes.take(pipe))
            co_return SpliceOutcome::unsupported; // out of descriptors: copying needs none
        for (;;) {
            const ssize_t in = ::splice(from.native_handle(), nullptr, pipe.write, nullptr, pipeCapacity,
                                        SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
            if (in == 0) {
                pipes.giveBack(pipe);
                co_return SpliceOutcome::endOfInput;
            }
            if (in < 0) {
                const int error = errno;
                if (error == EINTR)
                    continue;
                pipes.giveBack(pipe); // empty: everything taken in has gone out
                if (error == EAGAIN)
                    break;
                if (!movedAny && (error == EINVAL || error == ENOSYS))
                    co_return SpliceOutcome::unsupported;
                co_return SpliceOutcome::failed;
            }
            movedAny = true;
            watch.touch();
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
                closePipe(pipe); // bytes may be left in it
                co_return SpliceOutcome::failed;
            }
        }
        // Nothing to read now: wait without holding a pipe.
        co_await from.async_wait(tcp::socket::wait_read, ecAwaitable(ec));
        if (ec)
            co_return SpliceOutcome::failed;
    }
}

} // namespace vesk::core
