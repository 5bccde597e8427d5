#pragma once

#include <QString>

// Connection states announced on the core's status stream.
enum class VeskCoreStatus {
    none,          // nothing known yet; never announced
    connecting,    // set by the line controller itself; never announced
    connected,     // the core process has been started
    disconnecting, // the core is being ended
    disconnected,  // no core of the client runs
    connectError,  // never produced; treated like disconnected
};

// "VeskCoreStatus.<name>"
QString veskCoreStatusText(VeskCoreStatus status);
