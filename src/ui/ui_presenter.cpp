/*
 * Presents the program's messages on a window: toasts and the loading indicator go through a
 * ToastLayer on that window, and dialogs are parented to it. Without a window (and therefore
 * without a layer) each call falls back to the LoggingPresenter base. At most one update dialog is
 * kept, so a repeated request reuses it while it shows. plugInto builds the presenter and hands it
 * to a PresenterSwitch.
 */
#include "ui/ui_presenter.h"

#include "common/detached.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/dialog/dialog_route.h"
#include "ui/dialog/premium_dialog.h"
#include "ui/dialog/reward_dialog.h"
#include "ui/dialog/update_dialog.h"
#include "ui/dialog/update_widget.h"
#include "ui/dialog/vip_dialog.h"
#include "ui/main_window.h"
#include "ui/ui_log.h"
#include "ui/widget/navigator.h"
#include "ui/widget/toast.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

// Defines the lcUi category declared in ui_log.h under the name "vesk.ui", which logging filter
// rules refer to.
Q_LOGGING_CATEGORY(lcUi, "vesk.ui")

UiPresenter::UiPresenter(QWidget* window, UserController* user)
    : m_window(window)
    , m_user(user)
    , m_layer(window ? new ToastLayer(window) : nullptr) {}

std::function<void()> UiPresenter::toRecharge() const {
    // The lambda captures m_user by value and tests it when called, so a dialog's recharge action
    // does nothing once that test fails.
    return [user = m_user] {
        if (user)
            runDetached(user->toRecharge(), lcUi(), "recharge"); // shows its own overlay; not awaited
    };
}

UiPresenter::~UiPresenter() = default;

ToastLayer* UiPresenter::toastLayer() const {
    return m_layer;
}

void UiPresenter::showText(const QString& text) {
    // The layer exists only when a window was given at construction.
    if (m_layer)
        m_layer->showText(text);
    else
        LoggingPresenter::showText(text);
}

void UiPresenter::showLoading() {
    if (m_layer)
        m_layer->showLoading();
    else
        LoggingPresenter::showLoading();
}

void UiPresenter::dismissLoading() {
    if (m_layer)
        m_layer->dismissLoading();
    else
        LoggingPresenter::dismissLoading();
}

void UiPresenter::showVipDialog() {
    // Without a window, the base presenter handles the request.
    if (!m_window)
        return LoggingPresenter::showVipDialog();
    VipDialog::showVip(m_window, toRecharge());
}

void UiPresenter::showPremiumDialog() {
    if (!m_window)
        return LoggingPresenter::showPremiumDialog();
    PremiumDialog::showPremium(m_window, toRecharge());
}

void UiPresenter::showRewardDialog(qint64 millis) {
    if (!m_window)
        return LoggingPresenter::showRewardDialog(millis);
    RewardDialog::showReward(m_window, rewardTextsFor(millis), toRecharge());
}

bool UiPresenter::showUpdateDialog(const QString& title, const QString& notes, bool forced,
                                   std::function<void()> onUpdate) {
    if (!m_window)
        return LoggingPresenter::showUpdateDialog(title, notes, forced, std::move(onUpdate));
    // One dialog on screen: while the kept one shows, asking again opens nothing (show() answers false).
    if (m_update && m_update->isShowing())
        return m_update->show();
    // m_update is replaced by the new dialog, which may be null or not showing; the return value
    // reports whether one is on screen.
    m_update = UpdateDialog::showUpdate(m_window, forced, std::move(onUpdate), title,
                                        QString::fromLatin1(kUpdatePicture), S::current().update(), notes);
    return m_update && m_update->isShowing();
}

void UiPresenter::dismissUpdateDialog() {
    // Only the kept update dialog is dismissed. With none kept, nothing happens.
    if (m_update)
        m_update->dismiss();
}

void UiPresenter::navigateBack() {
    // Back means popping the innermost navigation level on this window.
    if (m_window)
        Navigator::popInnermost(m_window);
}

void UiPresenter::replaceMainPage() {
    // A null window or one that is not a MainWindow falls back to the base.
    if (auto* main = qobject_cast<MainWindow*>(m_window.data()))
        main->replaceMainPage(); // same window, tray and presenter; every tab starts afresh
    else
        LoggingPresenter::replaceMainPage();
}

void UiPresenter::openUrl(const QString& url) {
    // The URL is logged through the base first and then handed to the system's handler.
    LoggingPresenter::openUrl(url);
    QDesktopServices::openUrl(QUrl(url));
}

UiPresenter* UiPresenter::plugInto(PresenterSwitch& presenters, QWidget* window, UserController* user) {
    // The switch receives the unique_ptr; the pointer returned is whatever plug returns.
    return presenters.plug(std::make_unique<UiPresenter>(window, user));
}
