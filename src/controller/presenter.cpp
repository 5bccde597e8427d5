#include "controller/presenter.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPresenter, "vesk.presenter")

namespace {
std::unique_ptr<Presenter>& slot()
{
    static std::unique_ptr<Presenter> p;
    return p;
}
} // namespace

Presenter& Presenter::instance()
{
    if (!slot())
        slot() = std::make_unique<LoggingPresenter>();
    return *slot();
}

void Presenter::setInstance(std::unique_ptr<Presenter> presenter)
{
    slot() = std::move(presenter);
}

void LoggingPresenter::showToast(const QString& text)
{
    qCInfo(lcPresenter).noquote() << "toast:" << text;
}

void LoggingPresenter::showLoading()
{
    qCInfo(lcPresenter) << "loading overlay shown";
}

void LoggingPresenter::dismissLoading()
{
    qCInfo(lcPresenter) << "loading overlays closed";
}
