/*
 * Builds this system's facilities, each from its platform factory function.
 */
#include "platform/platform_facilities.h"

PlatformFacilities PlatformFacilities::ofThisSystem() {
    PlatformFacilities f;
    f.credentials = createPlatformCredentialStore();
    f.systemProxy = createPlatformSystemProxy();
    f.launchAtLogin = createPlatformLaunchAtLogin();
    // PingTool itself is shared; its program, arguments and line reader come from the platform's
    // static functions.
    f.ping = std::make_unique<PingTool>();
    f.processKiller = createPlatformProcessKiller();
    f.shareSheet = createPlatformShareSheet();
    f.webView = std::make_unique<UnavailableWebView>();
    f.interrupt = createPlatformInterruptSignal();
    return f;
}
