#include "app_context.h"

#include "channel/vesk_core_client.h"
#include "common/global_data.h"
#include "controller/controller_links.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "utils/tcp_ping_utils.h"

AppContext::AppContext(PlatformFacilities platform)
    : m_platform(std::move(platform))
    , m_localProxy(std::make_unique<MethodChannelLocalProxy>()) {
    GlobalData::setCredentialStore(m_platform.credentials.get());
    VeskCoreClient::usePlatform({m_platform.processKiller.get(), m_platform.systemProxy.get(),
                                 m_platform.interrupt.get()});
    TcpPingUtils::usePingTool(m_platform.ping.get());
}

AppContext::~AppContext() {
    // Taken back in reverse: nothing may reach a facility or controller of a context that is gone.
    m_common.reset();
    m_line.reset();
    m_user.reset();
    TcpPingUtils::usePingTool(nullptr);
    VeskCoreClient::usePlatform({});
    GlobalData::setCredentialStore(nullptr);
}

bool AppContext::setLocalProxyPlatform(std::unique_ptr<LocalProxyPlatform> impl) {
    if (!LocalProxyPlatform::isVerified(impl.get()))
        return false;
    m_localProxy = std::move(impl);
    return true;
}

void AppContext::createControllers() {
    if (m_common)
        return;
    m_user = std::make_unique<UserController>();
    m_line = std::make_unique<LineController>();
    m_common = std::make_unique<CommonController>(*m_platform.launchAtLogin);
    connectControllers(*m_user, *m_line, *m_common);
}
