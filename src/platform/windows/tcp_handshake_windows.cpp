// SIO_TCP_INFO is declared from Windows 10 1703 on; older systems refuse the call and the caller
// falls back to its own clock.
#ifndef NTDDI_VERSION
#define NTDDI_VERSION 0x0A000003
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0A00
#endif

#include "platform/tcp_handshake.h"

#include <winsock2.h>

// After winsock2.h, whose types it uses.
#include <mstcpip.h>

std::optional<std::chrono::microseconds> tcpHandshakeTime(qintptr socketDescriptor) {
    DWORD version = 0;
    TCP_INFO_v0 info{};
    DWORD size = 0;
    if (WSAIoctl(static_cast<SOCKET>(socketDescriptor), SIO_TCP_INFO, &version, sizeof version, &info,
                 sizeof info, &size, nullptr, nullptr) != 0 ||
        size < sizeof info || info.SynRetrans != 0)
        return std::nullopt;
    return std::chrono::microseconds(info.RttUs);
}
