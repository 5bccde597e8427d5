#include "app_main.h"

#ifdef VESK_HAVE_WEBENGINE
#include "platform/webengine/web_view_webengine.h"
#endif

int main(int argc, char** argv)
{
#ifdef VESK_HAVE_WEBENGINE
    WebEngineWebView::install(); // before the application object
#endif
    return vesk::runClient(argc, argv);
}
