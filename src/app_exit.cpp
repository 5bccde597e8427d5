#include "app_exit.h"

#include "channel/vesk_core_client.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "controller/line_controller.h"
#include "controller/presenter.h"
#include "generated/l10n/l10n.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>

#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcApp) // vesk_app.cpp

namespace {
const QString kStartupFailed =
    QStringLiteral("Startup failed. Please try disconnecting other VPNs or Reboot the device");
} // namespace

QCoro::Task<> exitApp(VeskCoreClient& core, const LineController* line) {
    try {
        // The line controller's own status decides, not the stream's last word: while connecting
        // nothing is stopped.
        if (line && line->vpnStatus() == VeskCoreStatus::connected) {
            co_await core.stopVPN();
            co_await core.onStateChanged()->delivered(); // the views hear the stop first
        }
    } catch (const std::exception& e) {
        qWarning() << "exitApp:" << e.what();
    }
    GlobalData::flush();
    QCoreApplication::exit(0);
}

void followCoreNotices(Presenter& presenter, VeskCoreClient& core,
                       std::function<const LineController*()> line) {
    VeskCoreNotices* notices = core.notices();
    static QPointer<VeskCoreNotices> followed;
    if (std::exchange(followed, notices) == notices)
        return; // a second start-up with the same core client would show every toast twice
    QObject::connect(notices, &VeskCoreNotices::startupFailed, notices,
                     [&presenter] { presenter.showToast(kStartupFailed); });
    QObject::connect(notices, &VeskCoreNotices::endedByItself, notices,
                     [&presenter] { presenter.showToast(S::current().connectFail()); });
    QObject::connect(notices, &VeskCoreNotices::interrupted, notices, [&core, line = std::move(line)] {
        runDetached(exitApp(core, line()), lcApp(), "exit");
    });
}
