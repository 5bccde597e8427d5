/*
 * Maps each connection state to its text "VeskCoreStatus.<name>" through a switch over every
 * enumerator.
 */
#include "channel/vesk_core_status.h"

QString veskCoreStatusText(VeskCoreStatus status) {
    switch (status) {
    case VeskCoreStatus::none:
        return QStringLiteral("VeskCoreStatus.none");
    case VeskCoreStatus::connecting:
        return QStringLiteral("VeskCoreStatus.connecting");
    case VeskCoreStatus::connected:
        return QStringLiteral("VeskCoreStatus.connected");
    case VeskCoreStatus::disconnecting:
        return QStringLiteral("VeskCoreStatus.disconnecting");
    case VeskCoreStatus::disconnected:
        return QStringLiteral("VeskCoreStatus.disconnected");
    case VeskCoreStatus::connectError:
        return QStringLiteral("VeskCoreStatus.connectError");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; it reads
    // as the `none` text.
    return QStringLiteral("VeskCoreStatus.none");
}
