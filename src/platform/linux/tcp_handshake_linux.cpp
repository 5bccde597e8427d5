#include "platform/tcp_handshake.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstddef>

std::optional<std::chrono::microseconds> tcpHandshakeTime(qintptr socketDescriptor) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(static_cast<int>(socketDescriptor), IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return std::nullopt;
    // Right after the handshake the smoothed round trip is its one sample: the SYN's.
    if (size < offsetof(tcp_info, tcpi_total_retrans) + sizeof info.tcpi_total_retrans ||
        info.tcpi_total_retrans != 0)
        return std::nullopt;
    return std::chrono::microseconds(info.tcpi_rtt);
}
