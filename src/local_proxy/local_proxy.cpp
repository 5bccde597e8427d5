/*
 * Gives the verification token a unique address and supplies a default proxy lookup that reports
 * none.
 */
#include "local_proxy/local_proxy.h"

namespace {
// Only its address is compared.
const char kToken = 0;
} // namespace

const void* LocalProxyPlatform::verificationToken() {
    return &kToken;
}

QCoro::Task<std::optional<ProxySetting>> MethodChannelLocalProxy::getProxySettings() {
    co_return std::nullopt;
}

QCoro::Task<std::optional<ProxySetting>> LocalProxy::getProxySettings() {
    co_return co_await m_platform.getProxySettings();
}
