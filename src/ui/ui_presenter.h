#pragma once

#include "controller/presenter.h"

#include <QPointer>

#include <memory>

class QWidget;
class ToastLayer;
class UpdateDialog;
class UserController;

// The presenter of the running client: toasts, overlays and dialogs over the main window.
class UiPresenter : public LoggingPresenter {
public:
    static constexpr const char* kUpdatePicture = "assets/images/update_bg_app_top.png";

    // The dialogs' purchase buttons go to user's purchase page (none: the buttons only close).
    explicit UiPresenter(QWidget* window, UserController* user = nullptr);
    ~UiPresenter() override;

    void showLoading() override;
    void dismissLoading() override;
    void showVipDialog() override;
    void showPremiumDialog() override;
    void showRewardDialog(qint64 millis) override;
    bool showUpdateDialog(const QString& title, const QString& notes, bool forced,
                          std::function<void()> onUpdate) override;
    void dismissUpdateDialog() override;
    void navigateBack() override;
    void replaceMainPage() override;
    void openUrl(const QString& url) override;

    ToastLayer* toastLayer() const;
    QWidget* window() const { return m_window; }
    // The dialog of the last version check that found a new version (kept; null until then).
    UpdateDialog* updateDialog() const { return m_update.get(); }

    // Creates a presenter for window and plugs it into presenters, which every part shows through;
    // answers it.
    static UiPresenter* plugInto(PresenterSwitch& presenters, QWidget* window,
                                 UserController* user = nullptr);

protected:
    void showText(const QString& text) override;

private:
    std::function<void()> toRecharge() const;

    QPointer<QWidget> m_window;
    QPointer<UserController> m_user;
    QPointer<ToastLayer> m_layer;
    std::unique_ptr<UpdateDialog> m_update;
};
