#include "app_main.h"
#include "common/const.h"
#include "platform/platform_facilities.h"
#include "platform/web_view_process.h"

int main(int argc, char** argv) {
    // Google and Apple sign-in open their pages through the helper beside the core, when there is one.
    // The folder is asked for at each use: the application that knows it does not exist yet.
    return vesk::runClient(argc, argv, [](PlatformFacilities& platform) {
        platform.webView =
            std::make_unique<HelperWebView>([] { return HelperWebView::programIn(Paths::assetsBin()); });
    });
}
