#pragma once

#include <QString>

#include <optional>

// The machine's Wi-Fi IPv4 address, when it has one.
std::optional<QString> wifiIpv4Address();
