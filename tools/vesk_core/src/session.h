#pragma once

#include "core_config.h"
#include "input_buffer.h"
#include "net_common.h"
#include "session_watch.h"

namespace vesk::core {

// What every connection of a running core shares; read-only but for the counters.
struct SessionEnv {
    const CoreConfig& config;
    TrafficCounters& traffic;
    bool debug = false;
    // The accepting thread's executor, which opens every socket (see connectOutbound).
    asio::any_io_executor registrar;
};

constexpr std::size_t headBufferSize = 64 * 1024; // the largest request or response head accepted

// One accepted connection on an inbound, from the first byte to its end, watched by its context's list.
awaitable<void> serveInbound(tcp::socket client, const InboundConfig& inbound, const SessionEnv& env,
                             SessionWatch& watchList);

// HTTP side of a mixed inbound: CONNECT tunnels and plain (absolute-form) requests, keep-alive included.
awaitable<void> serveHttp(tcp::socket& client, InputBuffer& in, const InboundConfig& inbound,
                          const SessionEnv& env, ConnectionWatch& watch);

} // namespace vesk::core
