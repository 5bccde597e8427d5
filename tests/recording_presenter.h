#pragma once

#include "controller/presenter.h"

#include <QStringList>

// Records what controllers ask of the user interface.
class RecordingPresenter : public Presenter {
public:
    void showToast(const QString& text) override { calls << QStringLiteral("toast:") + text; }
    void showLoading() override { calls << QStringLiteral("loading"); }
    void dismissLoading() override { calls << QStringLiteral("dismiss"); }

    QStringList calls;

    // Installs a fresh recorder and answers it.
    static RecordingPresenter* install()
    {
        auto p = std::make_unique<RecordingPresenter>();
        auto* raw = p.get();
        Presenter::setInstance(std::move(p));
        return raw;
    }
};
