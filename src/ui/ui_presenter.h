#pragma once

#include "controller/presenter.h"

#include <QPointer>

class QWidget;
class ToastLayer;

// The presenter of the running client: toasts and loading overlays on the main window. What it does
// not draw yet falls back to the logging presenter.
class UiPresenter : public LoggingPresenter {
public:
    explicit UiPresenter(QWidget* window);

    void showToast(const QString& text) override;
    void showLoading() override;
    void dismissLoading() override;

    ToastLayer* toastLayer() const { return m_layer; }

    // Creates a presenter for window and makes it Presenter::instance(); answers it.
    static UiPresenter* install(QWidget* window);

private:
    QPointer<ToastLayer> m_layer;
};
