#pragma once

#include "core_config.h"
#include "destination.h"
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

// Connects `remote` through the outbound the destination was routed to; with --debug it prints
// "<what> <destination> via <outbound>: <outcome>" ("socks example.com:443 via select: connected").
awaitable<ConnectFailure> connectRouted(const OutboundConfig& outbound, const Destination& destination,
                                        tcp::socket& remote, std::string_view what, const SessionEnv& env);

// Tells the client how its tunnel request went (a SOCKS5 reply, an HTTP status); an error ends it.
using TunnelAnswer = awaitable<std::error_code> (*)(tcp::socket& client, ConnectFailure failure,
                                                    tcp::socket& remote);

// A tunnel that a handshake asked for (SOCKS5 or HTTP CONNECT): routed and connected without the
// handshake's time limit (connecting has its own), answered, then relayed under the inbound's idle
// limit. What the client sent after its request (in `in`) goes out first.
awaitable<void> serveTunnel(tcp::socket& client, InputBuffer& in, const Destination& destination,
                            std::string_view what, TunnelAnswer answer, const InboundConfig& inbound,
                            const SessionEnv& env, ConnectionWatch& watch);

// HTTP side of a mixed inbound: CONNECT tunnels and plain (absolute-form) requests, keep-alive included.
awaitable<void> serveHttp(tcp::socket& client, InputBuffer& in, const InboundConfig& inbound,
                          const SessionEnv& env, ConnectionWatch& watch);

} // namespace vesk::core
