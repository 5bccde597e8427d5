#pragma once

#include <QString>

#include <memory>

// What controllers ask of the user interface. vesk_ui implements it; tests install a recorder.
// Controllers never include widgets: every toast, overlay, dialog, URL and tab switch goes through here.
class Presenter {
public:
    virtual ~Presenter() = default;

    // A short text toast.
    virtual void showToast(const QString& text) = 0;
    // The modal loading overlay; dismissLoading closes every open overlay and leaves text toasts alone.
    virtual void showLoading() = 0;
    virtual void dismissLoading() = 0;

    static Presenter& instance();
    static void setInstance(std::unique_ptr<Presenter> presenter);
};

// Until the user interface installs its presenter: log what would be shown.
class LoggingPresenter : public Presenter {
public:
    void showToast(const QString& text) override;
    void showLoading() override;
    void dismissLoading() override;
};
