#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

class AppApi;
class Presenter;

// The free time the backend grants once: the user is refreshed and the reward dialog shown.
class FreeTimeReward : public QObject {
    Q_OBJECT
public:
    FreeTimeReward(Presenter& presenter, AppApi& api, QObject* parent = nullptr)
        : QObject(parent)
        , m_presenter(presenter)
        , m_api(api) {}

    QCoro::Task<> claim();
    void show(qint64 millis);

Q_SIGNALS:
    // Time was granted: the user's expiry has moved.
    void granted();

private:
    Presenter& m_presenter;
    AppApi& m_api;
};
