#pragma once

#include "controller/base_controller.h"
#include "common/event_bus.h"
#include "model/message_data.h"
#include "model/update_model.h"
#include "model/user_data.h"
#include "model/user_session.h"
#include "utils/ip_util/ip_utils.h"

#include <qcoro/qcorotask.h>

class AppUpdater;



#include <functional>
#include <memory>
#include <optional>

// The account: keeps the client signed in, runs every sign-in road, holds the user, the sessions and
// the messages, the free-time reward, the purchase and support pages and the version check.
class UserController : public BaseController {
    Q_OBJECT
public:
    explicit UserController(QObject* parent = nullptr);
    ~UserController() override;

    const QList<MessageItem>& messageList() const { return m_messageList; }
    bool hasNewMsg() const { return m_hasNewMsg; }
    const UserData& userData() const;
    const UserSession& userSession() const;
    const std::optional<UpdateModel>& updateDialog() const { return m_update; }

    void setMessageList(QList<MessageItem> list);
    void setHasNewMsg(bool value);
    void setUserData(const UserData& data);
    void setUserSession(const UserSession& session);

    void initListen();
    QCoro::Task<> initData();
    QCoro::Task<> getIpData();
    QCoro::Task<> loginGuest();
    void loginSuccess(const UserData& answer);
    void getData();
    QCoro::Task<> getUserInfo();
    QCoro::Task<> getUserSession();
    QCoro::Task<> getMessage();
    void read(qint64 id);

    // clearInputs empties the three text fields after a successful sign-in.
    QCoro::Task<> loginUsername(QString email, QString password, bool signIn,
                                std::function<void()> clearInputs = {});
    QCoro::Task<> loginGoogleOrApple(QString account, QString password, QString email, bool google);
    QCoro::Task<> loginQrCode(QString checkToken);
    QCoro::Task<> logout();
    QCoro::Task<> loginDelete();
    QCoro::Task<> kickOut(UserSessionItem item);

    QCoro::Task<> getFreeTime();
    void showReward(qint64 millis);
    static QString getFreeTime1(qint64 millis);
    static QString getFreeTime2(qint64 millis);

    QCoro::Task<> toRecharge();
    QCoro::Task<> toSupport();
    QCoro::Task<> checkUpdate(bool manual);

    bool isLogin() const;

    // The application updater the update action hands the feed to (the platform's by default).
    AppUpdater& updater();
    void setUpdater(std::unique_ptr<AppUpdater> updater);

    // The sign-in body of a road, keys in wire order; null account when there is no uuid.
    static Json loginBody(const QString& loginType, const std::optional<QString>& account,
                          const std::optional<QString>& password = std::nullopt,
                          const std::optional<QString>& email = std::nullopt);
    // The version-check body from the device description and the current locale.
    static Json versionBody();

private:
    QCoro::Task<> signIn(Json body);
    QCoro::Task<> openWebPage(bool recharge);
    void runUpdate(const UpdateModel& model);
    // The geolocation's result goes into the device description, then the line list is refreshed.
    void applyPlace(const IpModel& ip);
    // The start-up sign-in has left with the device as it was: a place held back goes in now.
    void releasePlace();

    QList<MessageItem> m_messageList;
    bool m_hasNewMsg = false;
    std::optional<UpdateModel> m_update;
    EventBus::Subscription m_userUpdate;
    std::unique_ptr<AppUpdater> m_updater;
    // Until the start-up sign-in has gone out (it waits for the stored token, read after the first
    // frame) a geolocation answer waits here, so that the sign-in carries no place, as it would
    // have had it not waited.
    bool m_holdPlace = true;
    std::optional<IpModel> m_heldPlace;
};
