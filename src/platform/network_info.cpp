/*
 * Finds an IPv4 address on a Wi-Fi interface that is both up and running, taking the first one
 * that is not loopback.
 */
#include "platform/network_info.h"

#include <QNetworkInterface>

std::optional<QString> wifiIpv4Address() {
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (iface.type() != QNetworkInterface::Wifi || !(iface.flags() & QNetworkInterface::IsUp) ||
            !(iface.flags() & QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback())
                return ip.toString();
        }
    }
    // No running Wi-Fi interface holds an IPv4 address: nullopt.
    return std::nullopt;
}
