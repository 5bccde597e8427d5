/*
 * Takes each accepted client connection, checks its first byte to choose SOCKS5 or, on a mixed
 * inbound, HTTP, and turns a finished handshake into a tunnel. serveTunnel is the shared path. It
 * picks an outbound by the config's route, connects through connectRouted, lets the protocol's
 * answer callback reply to the client, and only then relays. The ConnectionWatch limits change in
 * order: the handshake limit while reading, no limit while connecting, then the inbound's idle
 * timeout during relay.
 */
#include "outbound.h"
#include "relay.h"
#include "session.h"
#include "socks5.h"

namespace vesk::core {

namespace {

awaitable<std::error_code> answerSocks(tcp::socket& client, ConnectFailure failure, tcp::socket& remote) {
    std::error_code ec;
    // The bound address is asked for only after a successful connect. On failure an empty endpoint
    // is sent, and an error from local_endpoint is ignored.
    const tcp::endpoint bound = failure == ConnectFailure::none ? remote.local_endpoint(ec) : tcp::endpoint();
    co_return co_await socksReply(client, failure, bound);
}

awaitable<void> serveSocks(tcp::socket& client, InputBuffer& in, const InboundConfig& inbound,
                           const SessionEnv& env, ConnectionWatch& watch) {
    // With no destination nothing more happens, and the client socket closes when serveInbound
    // returns.
    const auto destination = co_await socksAccept(client, in);
    if (!destination)
        co_return;
    co_await serveTunnel(client, in, *destination, "socks", answerSocks, inbound, env, watch);
}

} // namespace

awaitable<ConnectFailure> connectRouted(const OutboundConfig& outbound, const Destination& destination,
                                        tcp::socket& remote, std::string_view what, const SessionEnv& env) {
    const ConnectFailure failure = co_await connectOutbound(outbound, destination, remote, env.registrar);
    if (env.debug) {
        debugLine(std::string(what) + " " + destination.text() + " via " + outbound.tag + ": " +
                  failureText(failure));
    }
    co_return failure;
}

awaitable<void> serveTunnel(tcp::socket& client, InputBuffer& in, const Destination& destination,
                            std::string_view what, TunnelAnswer answer, const InboundConfig& inbound,
                            const SessionEnv& env, ConnectionWatch& watch) {
    watch.noLimit(); // connecting has its own time limit
    // route() gives an index into the configured outbounds.
    const auto& outbound = env.config.outbounds[env.config.route(destination)];
    tcp::socket remote(client.get_executor());
    const auto watched = watch.also(remote);
    const ConnectFailure failure = co_await connectRouted(outbound, destination, remote, what, env);
    // The client is answered even when connecting failed, so it learns the reason; only after that
    // is the tunnel dropped.
    const std::error_code answerError = co_await answer(client, failure, remote);
    if (answerError || failure != ConnectFailure::none)
        co_return;
    watch.idleLimit(inbound.idleTimeout);
    // Passing in hands relay the bytes already read past the handshake.
    co_await relay(client, remote, env.traffic, watch, &in);
}

// If the first byte is not 0x05 and the inbound is not mixed, no answer is sent and the socket
// closes when the coroutine ends.
awaitable<void> serveInbound(tcp::socket client, const InboundConfig& inbound, const SessionEnv& env,
                             SessionWatch& watchList) {
    tuneSocket(client);
    ConnectionWatch watch(watchList, client);
    watch.handshakeLimit();
    InputBuffer in(headBufferSize);
    in.countFor(&watch);
    // A read error or an immediate close ends here; otherwise at least one byte is held, so
    // front() below is valid.
    if (co_await in.fill(client))
        co_return;
    // A SOCKS5 greeting starts with its version byte, which no HTTP method does.
    if (in.view().front() == 0x05)
        co_await serveSocks(client, in, inbound, env, watch);
    else if (inbound.type == InboundConfig::Type::mixed)
        co_await serveHttp(client, in, inbound, env, watch);
}

} // namespace vesk::core
