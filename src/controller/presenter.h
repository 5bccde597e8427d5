#pragma once

#include <QString>

#include <functional>
#include <memory>

// What controllers ask of the user interface. vesk_ui implements it; tests install a recorder.
// Controllers never include widgets: every toast, overlay, dialog, URL and tab switch goes through here.
class Presenter {
public:
    virtual ~Presenter() = default;

    // A short text toast. An empty text is a failure that brought no message of its own (no answer
    // from the service, say): the user reads "Connect Fail" in the current language instead.
    void showToast(const QString& text);
    // The modal loading overlay; dismissLoading closes every open overlay and leaves text toasts alone.
    virtual void showLoading() = 0;
    virtual void dismissLoading() = 0;

    // The membership-expired dialog (its renew button opens the purchase page).
    virtual void showVipDialog() = 0;
    // The premium dialog for a line above the user's membership.
    virtual void showPremiumDialog() = 0;
    // The free-time reward dialog for a grant of that many milliseconds.
    virtual void showRewardDialog(qint64 millis) = 0;
    // The new-version dialog; onUpdate runs when its update button is pressed. Answers whether a dialog
    // is now showing.
    virtual bool showUpdateDialog(const QString& title, const QString& notes, bool forced,
                                  std::function<void()> onUpdate) = 0;
    virtual void dismissUpdateDialog() = 0;
    // Goes back one page when more than the main page is open.
    virtual void navigateBack() = 0;
    // Replaces the whole navigation by a fresh main page.
    virtual void replaceMainPage() = 0;
    // Opens an address in the system browser.
    virtual void openUrl(const QString& url) = 0;

    static Presenter& instance();
    static void setInstance(std::unique_ptr<Presenter> presenter);

protected:
    // The toast itself, never with an empty text.
    virtual void showText(const QString& text) = 0;
};

// Until the user interface installs its presenter: log what would be shown.
class LoggingPresenter : public Presenter {
public:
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

protected:
    void showText(const QString& text) override;
};
