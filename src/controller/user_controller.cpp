/*
 * Wires the account parts together and keeps the client in a session. The constructor connects the
 * parts' signals, registers a guest sign-in with the HTTP layer for 401 answers, starts set-up and
 * subscribes to user updates. Set-up describes the device, starts geolocation and signs in as a
 * guest unless a stored token exists. A token from any road passes through loginSuccess, which
 * stores it and starts the account refresh and the daily reward. The account refresh then fetches
 * the session list. User data and sessions live in GlobalData's app data, which this class writes
 * and saves, calling update so that pages redraw.
 */
#include "controller/user_controller.h"

#include "bean/user_update.h"
#include "common/const.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "controller/account_web_pages.h"
#include "controller/device_place.h"
#include "controller/free_time.h"
#include "controller/presenter.h"
#include "controller/user_log.h"
#include "http/app_api.h"
#include "http/app_http.h"
#include "platform/device_info.h"
#include "platform/updater.h"
#include "utils/duration_text.h"
#include "utils/error_text.h"

#include <QPointer>

Q_LOGGING_CATEGORY(lcUser, "vesk.user")

UserController::UserController(Presenter& presenter, AppApi& api, IpUtils& geo, QObject* parent)
    : BaseController(parent)
    , m_presenter(presenter)
    , m_api(api)
    , m_roads(new SignInRoads(presenter, api, this))
    , m_place(new DevicePlace(geo, this))
    , m_messages(new UserMessages(api, this))
    , m_freeTime(new FreeTimeReward(presenter, api, this))
    , m_version(new VersionCheck(presenter, api, this)) {
    // Every road's answer reaches loginSuccess, so each sign-in stores its token the same way.
    connect(m_roads, &SignInRoads::signedIn, this, &UserController::loginSuccess);
    connect(m_roads, &SignInRoads::homeRequested, this, &UserController::homeRequested);
    connect(m_place, &DevicePlace::placed, this, &UserController::devicePlaced);
    connect(m_messages, &UserMessages::changed, this, &BaseController::update);
    // A granted reward changes the account's remaining time, so the user data is fetched again.
    connect(m_freeTime, &FreeTimeReward::granted, this,
            [this] { runDetached(getUserInfo(), lcUser(), "account refresh"); });
    // A 401 answer drops the token and comes back here for a new guest session.
    m_api.http().setGuestSignIn([self = QPointer<UserController>(this)]() -> QCoro::Task<> {
        // The HTTP layer may call this after the controller is gone; the QPointer then makes the
        // call do nothing.
        if (self)
            co_await self->loginGuest();
    });
    runDetached(initData(), lcUser(), "account set-up");
    initListen();
}

UserController::~UserController() = default;

const UserData& UserController::userData() const {
    return GlobalData::appData().userData;
}

const UserSession& UserController::userSession() const {
    return GlobalData::appData().userSession;
}

void UserController::setUserData(const UserData& data) {
    // This does not save the app data; getUserInfo saves right after calling it.
    GlobalData::appData().userData = data;
    update();
}

void UserController::setUserSession(const UserSession& session) {
    GlobalData::appData().userSession = session;
    GlobalData::saveAppData();
    update();
}

void UserController::initListen() {
    // The subscription is held in m_userUpdate. Each UserUpdate event refetches the user info and
    // then the messages.
    m_userUpdate = GlobalData::eventBus().on<UserUpdate>(this, [this](const UserUpdate&) { getData(); });
}

QCoro::Task<> UserController::initData() {
    try {
        // A failure here is only logged, and sign-in continues with whatever the device
        // description already holds.
        fillDeviceDescription(GlobalData::appData().userDevice, Paths::machineIdFile());
    } catch (const std::exception& e) {
        qCWarning(lcUser) << "device description:" << e.what();
    }
    // Both start here, within the constructor, so the guest sign-in goes out before the line
    // controller's list request: the controllers are made in that order.
    runDetached(getIpData(), lcUser(), "geolocation");
    co_await loginGuest();
}

QCoro::Task<> UserController::getIpData() {
    return m_place->locate();
}

QCoro::Task<> UserController::loginGuest() {
    QPointer<UserController> self(this);
    co_await GlobalData::tokenReady(); // a stored session is kept, not replaced by a new guest one
    if (!self)
        co_return;
    const auto& token = GlobalData::appData().token;
    // A stored, non-empty token means an existing session. No guest sign-in is sent; the data is
    // refreshed instead.
    if (token && !token->isEmpty()) {
        m_place->release();
        getData();
        co_return;
    }
    try {
        // Body and headers are taken as the request starts, in this turn; the place may follow.
        QCoro::Task<UserData> request =
            m_api.login(loginBody(QStringLiteral("guest"), GlobalData::appData().userDevice.uuid));
        m_place->release();
        const UserData answer = co_await request;
        // The controller may have gone during the request; the answer is then dropped.
        if (self)
            self->loginSuccess(answer);
    } catch (const std::exception& e) {
        qCWarning(lcUser).noquote() << "guest sign-in failed:" << errorText(e);
    }
}

void UserController::loginSuccess(const UserData& answer) {
    // The token is stored and saved before the two follow-ups start. The follow-ups run detached
    // and do not wait on each other.
    GlobalData::appData().token = answer.token;
    GlobalData::saveAppData();
    runDetached(getUserInfo(), lcUser(), "account refresh");
    runDetached(getFreeTime(), lcUser(), "daily reward");
}

void UserController::getData() {
    runDetached(
        [](QPointer<UserController> self) -> QCoro::Task<> {
            if (!self)
                co_return;
            // getUserInfo catches its own errors, so the messages are still loaded when the user
            // refresh fails.
            co_await self->getUserInfo();
            if (self)
                co_await self->getMessage();
        }(this),
        lcUser(), "account data");
}

QCoro::Task<> UserController::getUserInfo() {
    QPointer<UserController> self(this);
    try {
        const UserData user = co_await m_api.getUserInfo();
        if (!self)
            co_return;
        setUserData(user);
        GlobalData::saveAppData();
        // The session list is fetched only after the user info arrived and this controller still
        // exists.
        runDetached(getUserSession(), lcUser(), "session list");
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "user refresh failed:" << errorText(e);
    }
}

QCoro::Task<> UserController::getUserSession() {
    QPointer<UserController> self(this);
    try {
        const UserSession session = co_await m_api.getUserSession();
        if (self)
            setUserSession(session);
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "session refresh failed:" << errorText(e);
    }
}

QCoro::Task<> UserController::kickOut(UserSessionItem item) {
    QPointer<UserController> self(this);
    Presenter& presenter = m_presenter; // the controller may go during the request
    Json body = Json::object();
    // eid is sent as null when the item has no device or the device has no eid.
    body["eid"] = item.device && item.device->eid ? Json(*item.device->eid) : Json(nullptr);
    try {
        co_await m_api.kickOut(body);
        if (self)
            runDetached(self->getUserSession(), lcUser(), "session list");
    } catch (const AppHttpError& e) {
        presenter.showToast(e.text());
    } catch (const std::exception& e) {
        qCWarning(lcUser).noquote() << "kick-out failed:" << errorText(e);
    }
}

QCoro::Task<> UserController::getFreeTime() {
    return m_freeTime->claim();
}

void UserController::showReward(qint64 millis) {
    m_freeTime->show(millis);
}

QString UserController::getFreeTime1(qint64 millis) {
    return duration_text::getFreeTime1(millis);
}

QString UserController::getFreeTime2(qint64 millis) {
    return duration_text::getFreeTime2Text(millis);
}

QCoro::Task<> UserController::toRecharge() {
    return AccountWebPages::open(m_presenter, m_api, true);
}

QCoro::Task<> UserController::toSupport() {
    return AccountWebPages::open(m_presenter, m_api, false);
}

void UserController::setUpdater(std::unique_ptr<AppUpdater> updater) {
    m_version->setUpdater(std::move(updater));
}

bool UserController::isLogin() const {
    // Counts as signed in only when a role exists and is neither "guest" nor "anonymous"; no role
    // counts as signed out.
    const auto& role = userData().role;
    return role && *role != QLatin1String("guest") && *role != QLatin1String("anonymous");
}
