#include "outbound.h"
#include "relay.h"
#include "session.h"
#include "socks5.h"

namespace vesk::core {

namespace {

awaitable<void> serveSocks(tcp::socket& client, InputBuffer& in, const InboundConfig& inbound,
                           const SessionEnv& env, ConnectionWatch& watch) {
    const auto destination = co_await socksAccept(client, in);
    if (!destination)
        co_return;
    watch.noLimit(); // connecting has its own time limit
    const auto& outbound = env.config.outbounds[env.config.route(*destination)];
    tcp::socket remote(client.get_executor());
    const auto watched = watch.also(remote);
    const ConnectFailure failure = co_await connectOutbound(outbound, *destination, remote, env.registrar);
    if (env.debug)
        debugLine("socks " + destination->text() + " via " + outbound.tag + ": " + failureText(failure));
    std::error_code ec;
    const tcp::endpoint bound = failure == ConnectFailure::none ? remote.local_endpoint(ec) : tcp::endpoint();
    const std::error_code replyError = co_await socksReply(client, failure, bound);
    if (replyError || failure != ConnectFailure::none)
        co_return;
    watch.idleLimit(inbound.idleTimeout);
    co_await relay(client, remote, env.traffic, watch, &in);
}

} // namespace

awaitable<void> serveInbound(tcp::socket client, const InboundConfig& inbound, const SessionEnv& env,
                             SessionWatch& watchList) {
    tuneSocket(client);
    ConnectionWatch watch(watchList, client);
    watch.handshakeLimit();
    InputBuffer in(headBufferSize);
    in.countFor(&watch);
    if (co_await in.fill(client))
        co_return;
    // A SOCKS5 greeting starts with its version byte, which no HTTP method does.
    if (in.view().front() == 0x05)
        co_await serveSocks(client, in, inbound, env, watch);
    else if (inbound.type == InboundConfig::Type::mixed)
        co_await serveHttp(client, in, inbound, env, watch);
}

} // namespace vesk::core
