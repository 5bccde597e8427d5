#pragma once

#include "net_common.h"

#include <string_view>

namespace vesk::core {

constexpr std::size_t relayBufferSize = 128 * 1024;

// Moves bytes both ways until both directions have ended; one coroutine per direction, each with its
// own buffer. An end of input is passed on as a half close; an error ends both directions. The pending
// texts are bytes already read from either side (after a handshake) that go out first.
awaitable<void> relay(tcp::socket& client, tcp::socket& remote, TrafficCounters& traffic,
                      std::string_view clientPending = {}, std::string_view remotePending = {});

} // namespace vesk::core
