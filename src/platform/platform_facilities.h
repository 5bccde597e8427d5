#pragma once

#include "platform/credential_store.h"
#include "platform/interrupt_signal.h"
#include "platform/launch_at_login.h"
#include "platform/ping_tool.h"
#include "platform/process_killer.h"
#include "platform/share_sheet.h"
#include "platform/system_proxy.h"
#include "platform/web_view.h"

#include <memory>

// The facilities of the operating system the client uses, owned by the application context and
// handed to the code that needs them. Tests replace any of them with a fake before handing them on.
struct PlatformFacilities {
    std::unique_ptr<CredentialStore> credentials;
    std::unique_ptr<SystemProxy> systemProxy;
    std::unique_ptr<LaunchAtLogin> launchAtLogin;
    std::unique_ptr<PingTool> ping;
    std::unique_ptr<ProcessKiller> processKiller;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<WebView> webView;
    // The system delivers its end requests to the whole process: one of these exists at a time.
    std::unique_ptr<InterruptSignal> interrupt;

    // This system's own implementations; a web view that is not available (the executable installs
    // the helper's).
    static PlatformFacilities ofThisSystem();
};
