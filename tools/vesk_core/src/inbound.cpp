#include "outbound.h"
#include "relay.h"
#include "session.h"
#include "socks5.h"

namespace vesk::core {

namespace {

awaitable<void> serveSocks(tcp::socket& client, InputBuffer& in, const SessionEnv& env) {
    const auto destination = co_await socksAccept(client, in);
    if (!destination)
        co_return;
    const auto& outbound = env.config.outbounds[env.config.route(*destination)];
    tcp::socket remote(client.get_executor());
    const ConnectFailure failure = co_await connectOutbound(outbound, *destination, remote);
    if (env.debug)
        debugLine("socks " + destination->text() + " via " + outbound.tag + ": " + failureText(failure));
    std::error_code ec;
    const tcp::endpoint bound = failure == ConnectFailure::none ? remote.local_endpoint(ec) : tcp::endpoint();
    if (co_await socksReply(client, failure, bound) || failure != ConnectFailure::none)
        co_return;
    co_await relay(client, remote, env.traffic, in.view());
}

} // namespace

awaitable<void> serveInbound(tcp::socket client, const InboundConfig& inbound, const SessionEnv& env) {
    tuneSocket(client);
    InputBuffer in(headBufferSize);
    if (co_await in.fill(client))
        co_return;
    // A SOCKS5 greeting starts with its version byte, which no HTTP method does.
    if (in.view().front() == 0x05)
        co_await serveSocks(client, in, env);
    else if (inbound.type == InboundConfig::Type::mixed)
        co_await serveHttp(client, in, env);
}

} // namespace vesk::core
