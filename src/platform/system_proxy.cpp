/*
 * Holds one process-wide SystemProxy, made by createPlatformSystemProxy on first use unless
 * setInstance has installed another before.
 */
#include "platform/system_proxy.h"

namespace {
std::unique_ptr<SystemProxy>& slot()
{
    static std::unique_ptr<SystemProxy> impl;
    return impl;
}
} // namespace

SystemProxy& SystemProxy::instance()
{
    if (!slot())
        slot() = createPlatformSystemProxy();
    return *slot();
}

void SystemProxy::setInstance(std::unique_ptr<SystemProxy> impl)
{
    slot() = std::move(impl);
}
