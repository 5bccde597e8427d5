#pragma once

#include "net_common.h"

#include <chrono>

namespace vesk::core {

// One connection to the statistics address: "GET /traffic" is answered with a chunked response that
// stays open and carries {"up": n, "down": n} per interval (the bytes of that interval); anything
// else gets 404 or 405.
awaitable<void> serveStatistics(tcp::socket client, const TrafficCounters& traffic,
                                std::chrono::steady_clock::duration interval = std::chrono::seconds(1));

} // namespace vesk::core
