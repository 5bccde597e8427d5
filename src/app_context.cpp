/*
 * Builds and tears down the composition root. The constructor creates each state holder in
 * declaration order, puts the API over the HTTP client and the core client over the platform's
 * killer, proxy and interrupt facilities, and points the latency tests at the platform's ping
 * tool. Controllers come later, from createControllers. The destructor takes every part back
 * explicitly, in reverse order.
 */
#include "app_context.h"

#include "channel/vesk_core_client.h"
#include "common/app_config.h"
#include "common/const.h"
#include "common/global_data.h"
#include "controller/common_controller.h"
#include "controller/controller_links.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "http/app_api.h"
#include "http/app_http.h"
#include "utils/ip_util/ip_utils.h"
#include "utils/tcp_ping_utils.h"

AppContext::AppContext(PlatformFacilities platform)
    : m_platform(std::move(platform))
    , m_paths(std::make_unique<Paths>())
    , m_config(std::make_unique<AppConfig>())
    , m_record(std::make_unique<GlobalData>(m_platform.credentials.get()))
    , m_http(std::make_unique<AppHttp>())
    , m_api(std::make_unique<AppApi>(*m_http))
    , m_geo(std::make_unique<IpUtils>())
    , m_core(std::make_unique<VeskCoreClient>(VeskCoreClient::Platform{
          m_platform.processKiller.get(), m_platform.systemProxy.get(), m_platform.interrupt.get()}))
    , m_localProxy(std::make_unique<MethodChannelLocalProxy>()) {
    // The ping tool is held globally, so the destructor sets it back to null before the facilities
    // that own it go.
    TcpPingUtils::usePingTool(m_platform.ping.get());
}

AppContext::~AppContext() {
    // Taken back in reverse: nothing may reach a facility or controller of a context that is gone.
    m_common.reset();
    m_line.reset();
    m_user.reset();
    TcpPingUtils::usePingTool(nullptr);
    m_core.reset();
    m_geo.reset();
    m_api.reset();
    m_http.reset();
    m_record.reset();
    m_config.reset();
    m_paths.reset();
}

bool AppContext::setLocalProxyPlatform(std::unique_ptr<LocalProxyPlatform> impl) {
    // When the replacement fails verification, the current local-proxy platform stays in place.
    if (!LocalProxyPlatform::isVerified(impl.get()))
        return false;
    m_localProxy = std::move(impl);
    return true;
}

void AppContext::createControllers() {
    // m_common is made last, so its presence marks a completed call; a repeat call returns without
    // rebuilding anything.
    if (m_common)
        return;
    m_user = std::make_unique<UserController>(m_presenter, *m_api, *m_geo);
    m_line = std::make_unique<LineController>(m_presenter, *m_api, *m_core);
    m_common = std::make_unique<CommonController>(*m_platform.launchAtLogin);
    connectControllers(*m_user, *m_line, *m_common);
}
