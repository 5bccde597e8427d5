#pragma once

#include "net_common.h"
#include "session_watch.h"

namespace vesk::core {

// Where the system can move bytes between two sockets without them entering the process (Linux:
// splice through a pipe), one direction of a relay goes that way.
enum class SpliceOutcome {
    endOfInput,  // the source has ended its sending
    failed,      // either side failed; nothing more can move
    unsupported, // the sockets cannot be spliced (or no pipe can be had): nothing is held back, so the
                 // caller copies the rest itself
};

awaitable<SpliceOutcome> splicePump(tcp::socket& from, tcp::socket& to, std::atomic<std::uint64_t>& counter,
                                    ConnectionWatch& watch);

} // namespace vesk::core
