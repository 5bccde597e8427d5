#pragma once

#include "net_common.h"
#include "session_watch.h"

#include <chrono>

namespace vesk::core {

// One connection to the statistics address: "GET /traffic" is answered with a response that stays open
// and carries {"up": n, "down": n} per interval (the bytes of that interval), chunked for HTTP/1.1 and
// up to the end of the connection for HTTP/1.0 (or a request without a version); anything else gets
// 404 or 405. The request must arrive within the handshake time.
awaitable<void> serveStatistics(tcp::socket client, const TrafficCounters& traffic, SessionWatch& watchList,
                                std::chrono::steady_clock::duration interval = std::chrono::seconds(1));

} // namespace vesk::core
