/*
 * Stands in for the user interface in controller tests: every call appends one short tag to calls,
 * so a test can compare the whole sequence, e.g. showRewardDialog(1500) records "reward:1500".
 */
#pragma once

#include "controller/presenter.h"

#include <QStringList>

#include <memory>

// Records what controllers ask of the user interface.
class RecordingPresenter : public Presenter {
public:
    void showLoading() override { calls << QStringLiteral("loading"); }
    void dismissLoading() override { calls << QStringLiteral("dismiss"); }
    void showVipDialog() override { calls << QStringLiteral("vipDialog"); }
    void showPremiumDialog() override { calls << QStringLiteral("premiumDialog"); }
    void showRewardDialog(qint64 millis) override { calls << QStringLiteral("reward:%1").arg(millis); }
    // The update callback is kept in updateAction for the test to run as the user's tap, and true
    // is answered as if the dialog were shown; title "T", notes "N" and forced give
    // "update:T|N|forced".
    bool showUpdateDialog(const QString& title, const QString& notes, bool forced,
                          std::function<void()> onUpdate) override {
        calls << QStringLiteral("update:%1|%2|%3").arg(title, notes, forced ? "forced" : "closable");
        updateAction = std::move(onUpdate);
        updateShowing = true;
        return true;
    }
    void dismissUpdateDialog() override {
        calls << QStringLiteral("updateClosed");
        updateShowing = false;
    }
    void navigateBack() override { calls << QStringLiteral("back"); }
    void replaceMainPage() override { calls << QStringLiteral("replaceMainPage"); }
    void openUrl(const QString& url) override { calls << QStringLiteral("open:") + url; }

    std::function<void()> updateAction;
    bool updateShowing = false;

    QStringList calls;

    // Plugs a fresh recorder into presenters and answers it.
    static RecordingPresenter* plugInto(PresenterSwitch& presenters) {
        // The unique_ptr hands ownership of the recorder to presenters; the test keeps only the
        // pointer plug answers.
        return presenters.plug(std::make_unique<RecordingPresenter>());
    }

protected:
    void showText(const QString& text) override { calls << QStringLiteral("toast:") + text; }
};
