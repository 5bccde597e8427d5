#pragma once

#include "destination.h"
#include "input_buffer.h"
#include "net_common.h"

#include <optional>

namespace vesk::core {

// Server side: reads the greeting (only "no authentication" is offered) and a CONNECT request. A
// request that cannot be served gets its error reply here; nullopt then means "close the connection".
awaitable<std::optional<Destination>> socksAccept(tcp::socket& client, InputBuffer& in);

// The reply to an accepted request: success with the outbound's local address, or the failure's code.
awaitable<std::error_code> socksReply(tcp::socket& client, ConnectFailure failure,
                                      const tcp::endpoint& bound);

// Client side, over a connection to an upstream SOCKS5 server: asks it to connect to `destination`.
awaitable<ConnectFailure> socksConnect(tcp::socket& server, const Destination& destination);

} // namespace vesk::core
