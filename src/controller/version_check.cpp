/*
 * Asks the backend whether a newer version exists and offers it through the Presenter's update
 * dialog. check stores any offer in m_update. The dialog's action reaches runUpdate only while
 * this object lives, by way of a guarded pointer. runUpdate hands the offer's app URL to the
 * application updater as its feed, then starts a foreground check. The updater is built on first
 * use unless setUpdater has installed one.
 */
#include "controller/version_check.h"

#include "common/app_config.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "controller/presenter.h"
#include "controller/user_log.h"
#include "generated/l10n/l10n.h"
#include "http/app_api.h"
#include "platform/updater.h"
#include "utils/error_text.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <chrono>

VersionCheck::VersionCheck(Presenter& presenter, AppApi& api, QObject* parent)
    : QObject(parent)
    , m_presenter(presenter)
    , m_api(api) {}

VersionCheck::~VersionCheck() = default;

Json VersionCheck::body() {
    return AppApi::versionBody(GlobalData::appData());
}

QCoro::Task<> VersionCheck::check(bool manual) {
    QPointer<VersionCheck> self(this);
    try {
        const UpdateModel answer = co_await m_api.updateVersion(body());
        // The request may outlive this object, so nothing here is touched unless the pointer
        // survived the await.
        if (!self)
            co_return;
        if (answer.hasNewVersion.value_or(false)) {
            m_update = answer;
            const QString title =
                S::current().newVersionAvailable() + QStringLiteral(" v") + answer.newAppVersion;
            m_presenter.showUpdateDialog(title, answer.updateContent.value_or(QString()),
                                         answer.isForce.value_or(false), [self, answer] {
                                             if (self)
                                                 self->runUpdate(answer);
                                         });
        } else if (manual) {
            m_presenter.showToast(S::current().itIsAlreadyTheLatestVersion());
        }
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "version check failed:" << errorText(e);
    }
}

void VersionCheck::runUpdate(const UpdateModel& model) {
    // The dialog is dismissed only when isForce is present and false. A forced offer, or one that
    // does not say, stays on screen.
    if (model.isForce.has_value() && !*model.isForce)
        m_presenter.dismissUpdateDialog();
    runDetached(
        [](QPointer<VersionCheck> self, QString feed) -> QCoro::Task<> {
            try {
                if (!self)
                    co_return;
                co_await self->updater().setFeedUrl(feed);
                co_await QCoro::sleepFor(std::chrono::milliseconds(100));
                // The object may have gone during the pause, so it is checked again before the
                // foreground check starts.
                if (self)
                    runDetached(self->updater().checkForUpdatesInForeground(), lcUser(),
                                "update check"); // catches its own failures
            } catch (const std::exception& e) {
                qCWarning(lcUser).noquote() << "updater:" << errorText(e);
            }
        }(this, model.appUrl.value_or(QString())),
        lcUser(), "update feed");
}

AppUpdater& VersionCheck::updater() {
    // The default updater is built with the configured public key.
    if (!m_updater)
        m_updater = std::make_unique<QtAppUpdater>(AppConfig::updatePublicKey());
    return *m_updater;
}

void VersionCheck::setUpdater(std::unique_ptr<AppUpdater> updater) {
    m_updater = std::move(updater);
}
