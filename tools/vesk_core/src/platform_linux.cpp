/*
 * Linux forms of the platform functions. SIGINT and SIGTERM are blocked at start-up, so they stay
 * pending until StopRequests has its asio signal_set waiting and unblocks them; the other
 * functions each wrap one system call.
 */
#include "platform.h"

#include <asio/error.hpp>
#include <asio/signal_set.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

namespace vesk::core::platform {

namespace {

// One signal set serves both the block and the unblock, so the two calls always name the same
// signals.
sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

void prepareProcess() {
    std::signal(SIGPIPE, SIG_IGN);
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    // Skips argv[0]: with argc 3 the result holds argv[1] and argv[2], and with argc 0 the range
    // is empty instead of starting past the end.
    return {argv + std::min(argc, 1), argv + argc};
}

void claimListeningPort(asio::ip::tcp::acceptor& acceptor, std::error_code& ec) {
    acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
}

void holdStopRequests() {
    const sigset_t set = stopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr); // threads started later inherit it
}

struct StopRequests::Impl {
    explicit Impl(asio::io_context& context)
        : signals(context, SIGINT, SIGTERM) {}
    asio::signal_set signals;
};

StopRequests::StopRequests(asio::io_context& context, std::function<void()> stop)
    : m_impl(std::make_unique<Impl>(context)) {
    m_impl->signals.async_wait([stop = std::move(stop)](const std::error_code& ec, int) {
        if (!ec)
            stop();
    });
    // The handler is in place: a signal held back since start-up is delivered now and caught.
    const sigset_t set = stopSignals();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

StopRequests::~StopRequests() {
    std::error_code ignored;
    m_impl->signals.cancel(ignored);
}

unsigned long raiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    // Nothing changes when the soft limit already equals the hard one; a failed setrlimit keeps
    // the old value, so the answer is still the limit in force.
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    // An unlimited soft limit is reported as 0, the same as an unknown one.
    return limit.rlim_cur == RLIM_INFINITY ? 0 : static_cast<unsigned long>(limit.rlim_cur);
}

bool outOfDescriptors(const std::error_code& ec) {
    // asio reports system errors in a category of its own.
    return ec.category() == asio::error::get_system_category() &&
           (ec.value() == EMFILE || ec.value() == ENFILE);
}

void returnFreeMemory() {
    ::malloc_trim(0);
}

} // namespace vesk::core::platform
