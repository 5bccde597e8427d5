#pragma once

#include <QtGlobal>

#include <chrono>
#include <optional>

// The round trip of a connected TCP socket's handshake as the operating system timed it, from its SYN
// to the peer's answer, whatever the event loop was busy with meanwhile. Nothing when the system does
// not tell it, or when the SYN had to be sent again: the figure would then leave out the wait before
// the resend.
std::optional<std::chrono::microseconds> tcpHandshakeTime(qintptr socketDescriptor);
