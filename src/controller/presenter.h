#pragma once

#include <QString>

#include <functional>
#include <memory>

// What controllers ask of the user interface. vesk_ui implements it; tests hand a recorder.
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

protected:
    // The toast itself, never with an empty text.
    virtual void showText(const QString& text) = 0;
};

// Logs what would be shown, where no user interface shows it.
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

// The presenter the application context hands every part: it forwards to the one plugged in (the
// window's, made only after the controllers) and logs as LoggingPresenter while none is.
class PresenterSwitch : public Presenter {
public:
    // From now on everything goes to presenter, kept until another is plugged in or unplug; the one
    // plugged in before goes. Answers presenter.
    template <class P> P* plug(std::unique_ptr<P> presenter) {
        P* raw = presenter.get();
        plugIn(std::move(presenter));
        return raw;
    }
    // Logs again; the presenter plugged in goes (with the dialogs it keeps).
    void unplug() { plugIn(nullptr); }
    Presenter* plugged() const { return m_plugged.get(); }

    void showLoading() override { target().showLoading(); }
    void dismissLoading() override { target().dismissLoading(); }
    void showVipDialog() override { target().showVipDialog(); }
    void showPremiumDialog() override { target().showPremiumDialog(); }
    void showRewardDialog(qint64 millis) override { target().showRewardDialog(millis); }
    bool showUpdateDialog(const QString& title, const QString& notes, bool forced,
                          std::function<void()> onUpdate) override {
        return target().showUpdateDialog(title, notes, forced, std::move(onUpdate));
    }
    void dismissUpdateDialog() override { target().dismissUpdateDialog(); }
    void navigateBack() override { target().navigateBack(); }
    void replaceMainPage() override { target().replaceMainPage(); }
    void openUrl(const QString& url) override { target().openUrl(url); }

protected:
    // Never empty here, so the target shows it as it is.
    void showText(const QString& text) override { target().showToast(text); }

private:
    Presenter& target() { return m_plugged ? *m_plugged : m_log; }
    void plugIn(std::unique_ptr<Presenter> presenter);

    LoggingPresenter m_log;
    std::unique_ptr<Presenter> m_plugged;
};
