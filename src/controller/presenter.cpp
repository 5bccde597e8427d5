/*
 * Holds the toast fallback shared by every presenter, a presenter that only logs, and the switch's
 * exchange of its plugged-in presenter.
 */
#include "controller/presenter.h"

#include "generated/l10n/l10n.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcPresenter, "vesk.presenter")

void Presenter::showToast(const QString& text) {
    // An empty text becomes the localized connect-fail message, so showText never receives an
    // empty string.
    if (text.isEmpty())
        showText(S::current().connectFail());
    else
        showText(text);
}

void LoggingPresenter::showText(const QString& text) {
    // noquote leaves out the quotes QDebug puts around strings.
    qCInfo(lcPresenter).noquote() << "toast:" << text;
}

void LoggingPresenter::showLoading() {
    qCInfo(lcPresenter) << "loading overlay shown";
}

void LoggingPresenter::dismissLoading() {
    qCInfo(lcPresenter) << "loading overlays closed";
}

void LoggingPresenter::showVipDialog() {
    qCInfo(lcPresenter) << "membership-expired dialog";
}

void LoggingPresenter::showPremiumDialog() {
    qCInfo(lcPresenter) << "premium dialog";
}

void LoggingPresenter::showRewardDialog(qint64 millis) {
    qCInfo(lcPresenter) << "reward dialog:" << millis;
}

bool LoggingPresenter::showUpdateDialog(const QString& title, const QString&, bool forced,
                                        std::function<void()>) {
    qCInfo(lcPresenter).noquote() << "update dialog:" << title << (forced ? "(forced)" : "");
    // Answers true although nothing is shown, as if the dialog were up.
    return true;
}

void LoggingPresenter::dismissUpdateDialog() {
    qCInfo(lcPresenter) << "update dialog closed";
}

void LoggingPresenter::navigateBack() {
    qCInfo(lcPresenter) << "back";
}

void LoggingPresenter::replaceMainPage() {
    qCInfo(lcPresenter) << "main page replaced";
}

void LoggingPresenter::openUrl(const QString& url) {
    // The address itself is left out of the log.
    Q_UNUSED(url)
    qCInfo(lcPresenter) << "open url";
}

void PresenterSwitch::plugIn(std::unique_ptr<Presenter> presenter) {
    // As a replaced one goes, what it still shows already reaches its successor.
    std::unique_ptr<Presenter> before = std::exchange(m_plugged, std::move(presenter));
    // Passing null makes m_log the target again.
    before.reset();
}
