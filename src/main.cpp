#include "app_main.h"
#include "platform/web_view_process.h"

int main(int argc, char** argv)
{
    // Google and Apple sign-in open their pages through the helper beside the core, when there is one.
    WebView::setInstance(std::make_unique<HelperWebView>());
    return vesk::runClient(argc, argv);
}
