#pragma once

// What the core does differently on each system, each behind one function; the Linux forms are in
// platform_linux.cpp.

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace vesk::core::platform {

// Called before anything else: the process's own settings. Linux: a write to a closed connection
// reports an error instead of ending the process. Windows: the standard streams carry bytes as
// written, so lines end in "\n" there too.
void prepareProcess();

// The arguments after the program's name, as UTF-8. Windows hands main its command line in the ANSI
// code page, which loses every character outside it (a user name in a path, for one).
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Readies a listening socket before its bind. Linux: the port can be taken again while connections
// of an earlier listener wait out TIME_WAIT. Windows: exclusive use, since there SO_REUSEADDR would
// share a port that another program listens on, and that must read "busy".
void claimListeningPort(asio::ip::tcp::acceptor& acceptor, std::error_code& ec);

// Called first thing: a stop request (SIGINT, SIGTERM) that comes during start-up waits until
// StopRequests is in place instead of ending the process.
void holdStopRequests();

// Calls `stop` on the context's thread when the system asks the core to end. Releases what
// holdStopRequests() held back, so a request made during start-up is served now.
class StopRequests {
public:
    StopRequests(asio::io_context& context, std::function<void()> stop);
    ~StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Every tunnel takes two descriptors (and two more while bytes move), so a desktop's soft limit is
// raised to what the system allows. Answers the limit now in force, 0 when unknown.
unsigned long raiseDescriptorLimit();

// The accept or socket failure means the process (or system) is out of descriptors.
bool outOfDescriptors(const std::error_code& ec);

// Hands freed heap memory back to the system, after a burst of connections has ended.
void returnFreeMemory();

} // namespace vesk::core::platform
