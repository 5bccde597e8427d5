#include "ui/ui_presenter.h"

#include "ui/widget/toast.h"

UiPresenter::UiPresenter(QWidget* window)
    : m_layer(window ? new ToastLayer(window) : nullptr) {}

void UiPresenter::showToast(const QString& text) {
    if (m_layer)
        m_layer->showText(text);
    else
        LoggingPresenter::showToast(text);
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

UiPresenter* UiPresenter::install(QWidget* window) {
    auto presenter = std::make_unique<UiPresenter>(window);
    auto* raw = presenter.get();
    Presenter::setInstance(std::move(presenter));
    return raw;
}
