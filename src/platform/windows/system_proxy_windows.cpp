#include "platform/system_proxy.h"

#include <stdexcept>
#include <string>

#include <windows.h>
#include <wininet.h>

namespace {

// Resets the current user's proxy to a direct connection through WinINet, then tells running
// programs that the settings changed.
class WinInetSystemProxy final : public SystemProxy {
public:
    QCoro::Task<> cleanSystemProxy() override {
        INTERNET_PER_CONN_OPTIONW option{};
        option.dwOption = INTERNET_PER_CONN_FLAGS;
        option.Value.dwValue = PROXY_TYPE_DIRECT;

        INTERNET_PER_CONN_OPTION_LISTW list{};
        list.dwSize = sizeof(list);
        list.pszConnection = nullptr; // the LAN settings
        list.dwOptionCount = 1;
        list.dwOptionError = 0;
        list.pOptions = &option;

        if (!InternetSetOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, sizeof(list)))
            throw std::runtime_error("cleanSystemProxy failed, error " + std::to_string(GetLastError()));
        InternetSetOptionW(nullptr, INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0);
        InternetSetOptionW(nullptr, INTERNET_OPTION_REFRESH, nullptr, 0);
        co_return;
    }
};

} // namespace

std::unique_ptr<SystemProxy> createPlatformSystemProxy() {
    return std::make_unique<WinInetSystemProxy>();
}
