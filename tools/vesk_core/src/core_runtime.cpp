#include "core_runtime.h"

#include "platform.h"
#include "session.h"
#include "statistics.h"

#include <asio/co_spawn.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/ip/v6_only.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <cstdio>
#include <thread>

namespace vesk::core {

struct CoreRuntime::Listener {
    tcp::acceptor acceptor;
    const InboundConfig* inbound = nullptr; // null: the statistics address
    std::string kind;
    std::string tag;
};

namespace {

std::string endpointText(const tcp::endpoint& e) {
    std::string text;
    if (e.address().is_v6())
        text.append(1, '[').append(e.address().to_string()).append(1, ']');
    else
        text = e.address().to_string();
    return text.append(1, ':').append(std::to_string(e.port()));
}

void reportEscaped(const std::exception_ptr& error) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vesk_core: connection ended by an error: %s\n", e.what());
    }
}

} // namespace

CoreRuntime::CoreRuntime(CoreConfig config, bool debug, unsigned threads)
    : m_config(std::move(config))
    , m_env{m_config, m_traffic, debug, m_registrar->get_executor()} {
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < threads; ++i) {
        m_contexts.push_back(std::make_unique<asio::io_context>(1));
        m_watches.push_back(std::make_unique<SessionWatch>());
        // A timer makes the context's reactor and its descriptors now, not at its first connection,
        // where running out of descriptors would fail it.
        const asio::steady_timer ready(*m_contexts.back());
    }
    // The test for a descriptor shortage runs once now, while descriptors are free: the sanitizer
    // build's type checker needs a pipe the first time it meets the system error category, and an
    // accept that failed for want of descriptors must not be that first time (the checker would end
    // the core there instead of the shortage being reported and waited out).
    platform::outOfDescriptors(asio::error::would_block);
}

CoreRuntime::~CoreRuntime() {
    // Pending accepts and hand-overs on the accepting context hold sockets of the others, so it goes
    // first.
    m_listeners.clear();
    m_registrar.reset();
    for (auto& context : m_contexts)
        context.reset();
}

void CoreRuntime::listen() {
    const auto open = [this](const tcp::endpoint& endpoint, const std::string& what) {
        tcp::acceptor acceptor(*m_registrar);
        std::error_code ec;
        acceptor.open(endpoint.protocol(), ec);
        if (!ec)
            platform::claimListeningPort(acceptor, ec);
        // "::" takes IPv4 as well, as listening on every address is meant to; "::1" only itself.
        if (!ec && endpoint.address().is_v6())
            acceptor.set_option(asio::ip::v6_only(!endpoint.address().is_unspecified()), ec);
        if (!ec)
            acceptor.bind(endpoint, ec);
        if (!ec)
            acceptor.listen(asio::socket_base::max_listen_connections, ec);
        if (ec == asio::error::address_in_use)
            throw ResourceError(what + " " + endpointText(endpoint) + ": address busy");
        if (ec)
            throw ResourceError(what + " " + endpointText(endpoint) + ": " + ec.message());
        return acceptor;
    };
    for (const auto& inbound : m_config.inbounds) {
        m_listeners.push_back(std::make_unique<Listener>(
            Listener{open(inbound.endpoint, "listen"), &inbound,
                     inbound.type == InboundConfig::Type::mixed ? "mixed" : "socks", inbound.tag}));
    }
    if (m_config.statistics)
        m_listeners.push_back(std::make_unique<Listener>(
            Listener{open(*m_config.statistics, "statistics listen"), nullptr, "statistics", {}}));
}

std::string CoreRuntime::startLine() const {
    std::string line = "vesk_core started:";
    bool first = true;
    for (const auto& l : m_listeners) {
        std::error_code ec;
        line += first ? " " : ", ";
        first = false;
        line += l->kind + " " + endpointText(l->acceptor.local_endpoint(ec));
        if (!l->tag.empty())
            line += " (" + l->tag + ")";
    }
    return line;
}

void CoreRuntime::run(const std::function<void()>& started) {
    asio::io_context& main = *m_registrar;

    for (auto& listener : m_listeners)
        asio::co_spawn(main, acceptLoop(*listener), reportEscaped);
    for (std::size_t i = 0; i < m_contexts.size(); ++i)
        asio::co_spawn(*m_contexts[i], m_watches[i]->run(), reportEscaped);
    asio::co_spawn(main, giveBackMemory(), reportEscaped);

    const platform::StopRequests stopRequests(main, [this] { stop(); });

    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    for (auto& context : m_contexts)
        guards.push_back(asio::make_work_guard(*context));
    if (started)
        started();
    guards.push_back(asio::make_work_guard(main));
    std::vector<std::thread> threads;
    for (auto& context : m_contexts)
        threads.emplace_back([context = context.get()] { context->run(); });
    main.run();
    for (auto& t : threads)
        t.join();
    guards.clear();
}

awaitable<void> CoreRuntime::acceptLoop(Listener& l) {
    for (;;) {
        const std::size_t index = m_next++ % m_contexts.size();
        asio::io_context& target = *m_contexts[index];
        std::error_code ec;
        tcp::socket socket = co_await l.acceptor.async_accept(target, ecAwaitable(ec));
        if (ec == asio::error::operation_aborted || !l.acceptor.is_open())
            co_return;
        if (ec) {
            // Out of descriptors or similar: wait a little instead of spinning; the waiting
            // connections are taken as soon as others close.
            noteDescriptorShortage("accepting a connection", ec);
            const auto executor = co_await asio::this_coro::executor;
            asio::steady_timer pause(executor, std::chrono::milliseconds(100));
            co_await pause.async_wait(ecAwaitable(ec));
            continue;
        }
        // The connection's coroutine frame is made on its own thread, not among the socket records here.
        asio::post(target, [this, &target, &l, &watch = *m_watches[index],
                            socket = std::move(socket)]() mutable {
            if (l.inbound)
                asio::co_spawn(target, serveInbound(std::move(socket), *l.inbound, m_env, watch),
                               reportEscaped);
            else
                asio::co_spawn(target, serveStatistics(std::move(socket), m_traffic, watch), reportEscaped);
        });
    }
}

awaitable<void> CoreRuntime::giveBackMemory() {
    // After a burst the allocator keeps the freed pages of every connection; they go back to the
    // system once the burst is over, so a core that served thousands of tunnels shrinks again.
    const auto executor = co_await asio::this_coro::executor;
    asio::steady_timer timer(executor);
    for (;;) {
        timer.expires_after(std::chrono::seconds(1));
        std::error_code ec;
        co_await timer.async_wait(ecAwaitable(ec));
        if (ec)
            co_return;
        if (SessionWatch::takeBurstEnd())
            platform::returnFreeMemory();
    }
}

void CoreRuntime::stop() {
    m_registrar->stop();
    for (auto& context : m_contexts)
        context->stop();
}

} // namespace vesk::core
