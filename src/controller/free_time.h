#pragma once

#include <QObject>

#include <qcoro/qcorotask.h>

class AppApi;

// The free time the backend grants once: the user is refreshed and the reward dialog shown.
class FreeTimeReward : public QObject {
    Q_OBJECT
public:
    explicit FreeTimeReward(AppApi& api, QObject* parent = nullptr)
        : QObject(parent)
        , m_api(api) {}

    QCoro::Task<> claim();
    static void show(qint64 millis);

Q_SIGNALS:
    // Time was granted: the user's expiry has moved.
    void granted();

private:
    AppApi& m_api;
};
