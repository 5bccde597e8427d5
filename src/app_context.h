#pragma once

#include "controller/presenter.h"
#include "local_proxy/local_proxy.h"
#include "platform/platform_facilities.h"

#include <memory>

class AppApi;
class AppConfig;
class AppHttp;
class CommonController;
class GlobalData;
class IpUtils;
class LineController;
class Paths;
class UserController;
class VeskCoreClient;

// The composition root: owns the client's folders, settings, record store, backend and core
// clients, the platform facilities and the long-lived controllers, and hands each part its
// collaborators. The application makes one; a test makes its own, with fakes where a real facility
// would touch the machine.
class AppContext {
public:
    // Makes the state holders and hands the facilities to the record store, the core client and the
    // latency tests at once: start-up reads the record and ends a left core before any controller
    // exists. Nothing is read or logged yet: the settings file is read at the first use of a value.
    explicit AppContext(PlatformFacilities platform);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    PlatformFacilities& platform() { return m_platform; }
    AppConfig& config() { return *m_config; }
    GlobalData& record() { return *m_record; }
    AppHttp& http() { return *m_http; }
    AppApi& api() { return *m_api; }
    VeskCoreClient& core() { return *m_core; }
    LocalProxyPlatform& localProxy() { return *m_localProxy; }
    // What every part shows through: logs until the window plugs its presenter in.
    PresenterSwitch& presenter() { return m_presenter; }
    // A replacement must carry the platform token; a foreign one is refused (answers false).
    bool setLocalProxyPlatform(std::unique_ptr<LocalProxyPlatform> impl);

    // Makes the controllers, in the order their asynchronous start-up work needs (the account first),
    // and connects them. Once only.
    void createControllers();
    bool hasControllers() const { return bool(m_common); }
    UserController& user() { return *m_user; }
    LineController& line() { return *m_line; }
    CommonController& common() { return *m_common; }

private:
    PlatformFacilities m_platform;
    PresenterSwitch m_presenter; // goes after everything that shows through it
    std::unique_ptr<Paths> m_paths;
    std::unique_ptr<AppConfig> m_config;
    std::unique_ptr<GlobalData> m_record;
    std::unique_ptr<AppHttp> m_http;
    std::unique_ptr<AppApi> m_api;
    std::unique_ptr<IpUtils> m_geo;
    std::unique_ptr<VeskCoreClient> m_core;
    std::unique_ptr<LocalProxyPlatform> m_localProxy;
    std::unique_ptr<UserController> m_user;
    std::unique_ptr<LineController> m_line;
    std::unique_ptr<CommonController> m_common;
};
