#pragma once

#include <qcoro/qcorotask.h>

#include <memory>

// The system-proxy plugin. Its one operation resets the user's system proxy to a direct connection;
// the client never sets a system proxy itself.
class SystemProxy {
public:
    virtual ~SystemProxy() = default;

    // Throws when the platform refuses the reset.
    virtual QCoro::Task<> cleanSystemProxy() = 0;
};

std::unique_ptr<SystemProxy> createPlatformSystemProxy();
