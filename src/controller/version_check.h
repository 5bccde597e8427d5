#pragma once

#include "generated/json/base/json_convert_content.h"
#include "model/update_model.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class AppApi;
class AppUpdater;
class Presenter;

// The version check against the backend and the update it offers, handed to the application updater.
class VersionCheck : public QObject {
    Q_OBJECT
public:
    VersionCheck(Presenter& presenter, AppApi& api, QObject* parent = nullptr);
    ~VersionCheck() override;

    const std::optional<UpdateModel>& offered() const { return m_update; }
    // `manual`: the user asked, so "already the latest" is said too.
    QCoro::Task<> check(bool manual);

    // The application updater the update action hands the feed to (the platform's by default).
    AppUpdater& updater();
    void setUpdater(std::unique_ptr<AppUpdater> updater);

    // The version-check body from the device description and the current locale.
    static Json body();

private:
    void runUpdate(const UpdateModel& model);

    Presenter& m_presenter;
    AppApi& m_api;
    std::optional<UpdateModel> m_update;
    std::unique_ptr<AppUpdater> m_updater;
};
