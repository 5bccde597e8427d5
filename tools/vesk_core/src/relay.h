#pragma once

#include "input_buffer.h"
#include "net_common.h"
#include "session_watch.h"

namespace vesk::core {

constexpr std::size_t relayBufferSize = 128 * 1024;

// Moves bytes both ways until both directions have ended; one coroutine per direction. An end of input
// is passed on as a half close; an error ends both directions. The pending buffers hold bytes already
// read from either side (after a handshake): they go out first, and then their storage is freed. Each
// transfer counts as traffic for the watch's idle limit.
awaitable<void> relay(tcp::socket& client, tcp::socket& remote, TrafficCounters& traffic,
                      ConnectionWatch& watch, InputBuffer* clientPending = nullptr,
                      InputBuffer* remotePending = nullptr);

} // namespace vesk::core
