#include "local_proxy/local_proxy.h"

namespace {
const char kToken = 0;

std::unique_ptr<LocalProxyPlatform>& slot()
{
    static std::unique_ptr<LocalProxyPlatform> impl;
    return impl;
}
} // namespace

const void* LocalProxyPlatform::verificationToken()
{
    return &kToken;
}

LocalProxyPlatform& LocalProxyPlatform::instance()
{
    if (!slot())
        slot() = std::make_unique<MethodChannelLocalProxy>();
    return *slot();
}

bool LocalProxyPlatform::setInstance(std::unique_ptr<LocalProxyPlatform> impl)
{
    if (!impl || impl->token() != verificationToken())
        return false;
    slot() = std::move(impl);
    return true;
}

QCoro::Task<std::optional<ProxySetting>> MethodChannelLocalProxy::getProxySettings()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<ProxySetting>> LocalProxy::getProxySettings()
{
    co_return co_await LocalProxyPlatform::instance().getProxySettings();
}
