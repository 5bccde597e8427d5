#pragma once

#include "core_config.h"
#include "destination.h"
#include "net_common.h"

namespace vesk::core {

// Connects `socket` to the destination through the outbound: straight, through an upstream SOCKS5
// server, or not at all (block). Gives up after connectTimeout.
awaitable<ConnectFailure> connectOutbound(const OutboundConfig& outbound, const Destination& destination,
                                          tcp::socket& socket);

} // namespace vesk::core
