/*
 * Holds one process-wide ProcessKiller, made by createPlatformProcessKiller on first use unless
 * setInstance has installed another before.
 */
#include "platform/process_killer.h"

namespace {
std::unique_ptr<ProcessKiller>& slot()
{
    static std::unique_ptr<ProcessKiller> impl;
    return impl;
}
} // namespace

ProcessKiller& ProcessKiller::instance()
{
    if (!slot())
        slot() = createPlatformProcessKiller();
    return *slot();
}

void ProcessKiller::setInstance(std::unique_ptr<ProcessKiller> impl)
{
    slot() = std::move(impl);
}
