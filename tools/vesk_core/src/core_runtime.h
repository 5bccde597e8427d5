#pragma once

#include "core_config.h"
#include "net_common.h"
#include "session.h"
#include "session_watch.h"

#include <asio/io_context.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesk::core {

// A listening socket or another resource that the core cannot have. The text says "busy" when the
// cause is that someone else holds it, which is what the client looks for.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The running core: one io_context per io thread; connections are spread over them as they are accepted
// and stay on the context they were given, so a connection's coroutines never run concurrently. The
// listeners run on a context of their own on the calling thread, which also opens every socket (so
// the reactors' records of them lie together) and serves no connection.
class CoreRuntime {
public:
    CoreRuntime(CoreConfig config, bool debug, unsigned threads = 0); // 0: one per hardware thread
    ~CoreRuntime();
    CoreRuntime(const CoreRuntime&) = delete;
    CoreRuntime& operator=(const CoreRuntime&) = delete;

    // Binds every inbound and the statistics address; throws ResourceError.
    void listen();
    // "vesk_core started: mixed 127.0.0.1:20080 (mixed-in), statistics 127.0.0.1:9090"
    std::string startLine() const;
    // Serves until SIGINT or SIGTERM, or until stop(). `started` runs once both signals are caught,
    // so that whoever reads the start line may send them at once.
    void run(const std::function<void()>& started = {});
    void stop();

private:
    struct Listener;
    awaitable<void> acceptLoop(Listener& listener);
    awaitable<void> giveBackMemory();

    CoreConfig m_config;
    TrafficCounters m_traffic;
    std::unique_ptr<asio::io_context> m_registrar = std::make_unique<asio::io_context>(1);
    SessionEnv m_env;
    std::vector<std::unique_ptr<asio::io_context>> m_contexts;
    std::vector<std::unique_ptr<SessionWatch>> m_watches; // one per context, in the same order
    std::vector<std::unique_ptr<Listener>> m_listeners;
    std::size_t m_next = 0;
};

} // namespace vesk::core
