#pragma once

#include "core_config.h"
#include "destination.h"
#include "net_common.h"

namespace vesk::core {

// Connects `socket` to the destination through the outbound: straight, through an upstream SOCKS5
// server, or not at all (block). Gives up after connectTimeout. The socket is opened on `registrar`'s
// thread (see openSocket in outbound.cpp).
awaitable<ConnectFailure> connectOutbound(const OutboundConfig& outbound, const Destination& destination,
                                          tcp::socket& socket, const asio::any_io_executor& registrar);

} // namespace vesk::core
