/*
 * Asks the backend for free time. When the answer's quantity is exactly 1, it emits granted and
 * then shows the reward dialog with the answer's time in milliseconds.
 */
#include "controller/free_time.h"

#include "controller/presenter.h"
#include "controller/user_log.h"
#include "http/app_api.h"
#include "utils/error_text.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <chrono>

QCoro::Task<> FreeTimeReward::claim() {
    QPointer<FreeTimeReward> self(this);
    try {
        const FreeTime answer = co_await m_api.getFreeTime(Json::object());
        if (!answer.quantity.isSet()) {
            qCInfo(lcUser) << "free time: the answer has no quantity";
            co_return;
        }
        // Any other quantity, 0 or 2 alike, ends silently, as does an object destroyed during the
        // request.
        if (!self || answer.quantity.get() != 1)
            co_return;
        Q_EMIT granted();
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        if (self)
            show(answer.time.get()); // an answer without "time" fails here (logged)
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "free time:" << errorText(e);
    }
}

void FreeTimeReward::show(qint64 millis) {
    m_presenter.showRewardDialog(millis);
}
