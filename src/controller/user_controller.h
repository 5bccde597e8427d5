#pragma once

#include "common/event_bus.h"
#include "controller/base_controller.h"
#include "controller/sign_in_roads.h"
#include "controller/user_messages.h"
#include "controller/version_check.h"
#include "model/message_data.h"
#include "model/update_model.h"
#include "model/user_data.h"
#include "model/user_session.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class AppApi;
class AppUpdater;
class DevicePlace;
class FreeTimeReward;
class IpUtils;
class Presenter;

// The account the pages see: keeps the client signed in and holds the user and the sessions. The
// sign-in roads, the device's place, the messages, the free-time reward, the purchase and support
// pages and the version check are parts of their own, owned here and announced as this one's updates.
// The backend API and the geolocation are handed in and outlive it.
class UserController : public BaseController {
    Q_OBJECT
public:
    UserController(Presenter& presenter, AppApi& api, IpUtils& geo, QObject* parent = nullptr);
    ~UserController() override;

    const QList<MessageItem>& messageList() const { return m_messages->list(); }
    bool hasNewMsg() const { return m_messages->hasNew(); }
    const UserData& userData() const;
    const UserSession& userSession() const;
    const std::optional<UpdateModel>& updateDialog() const { return m_version->offered(); }

    void setMessageList(QList<MessageItem> list) { m_messages->setList(std::move(list)); }
    void setHasNewMsg(bool value) { m_messages->setHasNew(value); }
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
    QCoro::Task<> getMessage() { return m_messages->load(); }
    void read(qint64 id) { m_messages->read(id); }

    // clearInputs empties the three text fields after a successful sign-in.
    QCoro::Task<> loginUsername(QString email, QString password, bool signIn,
                                std::function<void()> clearInputs = {}) {
        return m_roads->loginUsername(std::move(email), std::move(password), signIn, std::move(clearInputs));
    }
    QCoro::Task<> loginGoogleOrApple(QString account, QString password, QString email, bool google) {
        return m_roads->loginGoogleOrApple(std::move(account), std::move(password), std::move(email), google);
    }
    QCoro::Task<> loginQrCode(QString checkToken) { return m_roads->loginQrCode(std::move(checkToken)); }
    QCoro::Task<> logout() { return m_roads->logout(); }
    QCoro::Task<> loginDelete() { return m_roads->loginDelete(); }
    QCoro::Task<> kickOut(UserSessionItem item);

    QCoro::Task<> getFreeTime();
    void showReward(qint64 millis);
    static QString getFreeTime1(qint64 millis);
    static QString getFreeTime2(qint64 millis);

    QCoro::Task<> toRecharge();
    QCoro::Task<> toSupport();
    QCoro::Task<> checkUpdate(bool manual) { return m_version->check(manual); }

    bool isLogin() const;

    // The application updater the update action hands the feed to (the platform's by default).
    AppUpdater& updater() { return m_version->updater(); }
    void setUpdater(std::unique_ptr<AppUpdater> updater);

    // The sign-in body of a road, keys in wire order; null account when there is no uuid.
    static Json loginBody(const QString& loginType, const std::optional<QString>& account,
                          const std::optional<QString>& password = std::nullopt,
                          const std::optional<QString>& email = std::nullopt) {
        return SignInRoads::loginBody(loginType, account, password, email);
    }
    // The version-check body from the device description and the current locale.
    static Json versionBody() { return VersionCheck::body(); }

Q_SIGNALS:
    // A sign-in road ended where the user goes next: the home tab.
    void homeRequested();
    // The device's place is known anew: the line list of that place is due.
    void devicePlaced();

private:
    Presenter& m_presenter;
    AppApi& m_api;
    SignInRoads* m_roads;
    DevicePlace* m_place;
    UserMessages* m_messages;
    FreeTimeReward* m_freeTime;
    VersionCheck* m_version;
    EventBus::Subscription m_userUpdate;
};
