#pragma once

// What the core does differently on each system, each behind one function; the Linux forms are in
// platform_linux.cpp.

#include <asio/io_context.hpp>

#include <functional>
#include <memory>
#include <string>
#include <system_error>

namespace vesk::core::platform {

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
