#pragma once

// Reads the system's proxy settings. The default implementation makes no platform call and
// answers that there are none; a platform implementation may replace it (with the same token).

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

struct ProxySetting {};

class LocalProxyPlatform {
public:
    virtual ~LocalProxyPlatform() = default;
    virtual QCoro::Task<std::optional<ProxySetting>> getProxySettings() = 0;

    // A replacement must carry the platform token; a foreign one is refused.
    static bool isVerified(const LocalProxyPlatform* impl) {
        return impl && impl->token() == verificationToken();
    }

    const void* token() const { return m_token; }

protected:
    explicit LocalProxyPlatform(const void* token)
        : m_token(token) {}
    static const void* verificationToken();

private:
    const void* m_token;
};

class MethodChannelLocalProxy final : public LocalProxyPlatform {
public:
    MethodChannelLocalProxy()
        : LocalProxyPlatform(verificationToken()) {}
    QCoro::Task<std::optional<ProxySetting>> getProxySettings() override;
};

class LocalProxy {
public:
    explicit LocalProxy(LocalProxyPlatform& platform)
        : m_platform(platform) {}
    QCoro::Task<std::optional<ProxySetting>> getProxySettings();

private:
    LocalProxyPlatform& m_platform;
};
