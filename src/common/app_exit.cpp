#include "common/app_exit.h"

#include "channel/vesk_core_client.h"
#include "common/global_data.h"
#include "common/instance_registry.h"
#include "controller/line_controller.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstdlib>

namespace {
std::function<void(int)>& processEnd()
{
    static std::function<void(int)> end = [](int code) {
        GlobalData::flush();
        std::exit(code);
    };
    return end;
}
} // namespace

namespace AppExit {
void setProcessEnd(std::function<void(int)> end)
{
    processEnd() = std::move(end);
}
} // namespace AppExit

QCoro::Task<> exitApp()
{
    try {
        // The line controller's own status decides, not the stream's last word: while connecting
        // nothing is stopped.
        const LineController* line = InstanceRegistry::find<LineController>();
        if (line && line->vpnStatus() == VeskCoreStatus::connected) {
            co_await VeskCoreClient::stopVPN();
            co_await VeskCoreClient::onStateChanged()->delivered(); // the views hear the stop first
        }
    } catch (const std::exception& e) {
        qWarning() << "exitApp:" << e.what();
    }
    GlobalData::flush();
    processEnd()(0);
}
