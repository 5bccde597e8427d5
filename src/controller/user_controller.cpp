#include "controller/user_controller.h"

#include "bean/user_update.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "common/instance_registry.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/presenter.h"
#include "generated/l10n/l10n.h"
#include "http/app_api.h"
#include "http/app_http.h"
#include "platform/device_info.h"
#include "platform/updater.h"
#include "utils/duration_text.h"
#include "utils/ip_util/ip_utils.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

Q_LOGGING_CATEGORY(lcUser, "vesk.user")

namespace {
QString errorText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

QCoro::Task<> sleepMs(int ms)
{
    QTimer t;
    t.setSingleShot(true);
    t.start(ms);
    co_await t;
}

void toHome()
{
    if (auto* common = InstanceRegistry::find<CommonController>())
        common->toPage(QStringLiteral("home"));
}
} // namespace

UserController::UserController(QObject* parent) : BaseController(parent)
{
    // A 401 answer drops the token and comes back here for a new guest session.
    AppHttp::setGuestSignIn([self = QPointer<UserController>(this)]() -> QCoro::Task<> {
        if (self)
            co_await self->loginGuest();
    });
    runDetached(initData(), lcUser(), "account set-up");
    initListen();
}

UserController::~UserController() = default;

const UserData& UserController::userData() const
{
    return GlobalData::appData().userData;
}

const UserSession& UserController::userSession() const
{
    return GlobalData::appData().userSession;
}

void UserController::setMessageList(QList<MessageItem> list)
{
    m_messageList = std::move(list);
    update();
}

void UserController::setHasNewMsg(bool value)
{
    m_hasNewMsg = value;
    update();
}

void UserController::setUserData(const UserData& data)
{
    GlobalData::appData().userData = data;
    update();
}

void UserController::setUserSession(const UserSession& session)
{
    GlobalData::appData().userSession = session;
    GlobalData::saveAppData();
    update();
}

void UserController::initListen()
{
    m_userUpdate = GlobalData::eventBus().on<UserUpdate>(this, [this](const UserUpdate&) { getData(); });
}

QCoro::Task<> UserController::initData() {
    try {
        fillDeviceDescription(GlobalData::appData().userDevice);
    } catch (const std::exception& e) {
        qCWarning(lcUser) << "device description:" << e.what();
    }
    // Both start here, within the constructor, so the guest sign-in goes out before the line
    // controller's list request: the controllers are made in that order.
    runDetached(getIpData(), lcUser(), "geolocation");
    co_await loginGuest();
}

QCoro::Task<> UserController::getIpData()
{
    // Detached: a failed chain is logged here and the device keeps no place.
    QPointer<UserController> self(this);
    IpModel ip;
    try {
        ip = co_await IpUtils::getInstance().getIpInfo();
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "geolocation failed:" << errorText(e);
        co_return;
    }
    if (!self)
        co_return;
    if (m_holdPlace)
        m_heldPlace = ip;
    else
        applyPlace(ip);
}

void UserController::applyPlace(const IpModel& ip)
{
    UserDevice& d = GlobalData::appData().userDevice;
    d.lon = ip.lon;
    d.lat = ip.lat;
    d.countryCode = ip.countryCode;
    d.country = ip.country;
    d.region = ip.region;
    d.city = ip.city;
    d.ipAddress = ip.ip;
    d.isp = ip.isp;
    if (auto* line = InstanceRegistry::find<LineController>())
        line->getData();
}

void UserController::releasePlace()
{
    m_holdPlace = false;
    if (std::optional<IpModel> held = std::exchange(m_heldPlace, std::nullopt))
        applyPlace(*held);
}

Json UserController::loginBody(const QString& loginType, const std::optional<QString>& account,
                               const std::optional<QString>& password, const std::optional<QString>& email)
{
    const auto text = [](const std::optional<QString>& v) { return v ? Json(v->toStdString()) : Json(nullptr); };
    const UserDevice& device = GlobalData::appData().userDevice;
    Json body = Json::object();
    body["loginType"] = loginType.toStdString();
    body["account"] = text(account);
    if (password)
        body["password"] = text(password);
    if (email)
        body["email"] = text(email);
    body["device"] = device.toJson();
    body["referrer"] = text(device.osType);
    return body;
}

QCoro::Task<> UserController::loginGuest()
{
    QPointer<UserController> self(this);
    co_await GlobalData::tokenReady(); // a stored session is kept, not replaced by a new guest one
    if (!self)
        co_return;
    const auto& token = GlobalData::appData().token;
    if (token && !token->isEmpty()) {
        releasePlace();
        getData();
        co_return;
    }
    try {
        // Body and headers are taken as the request starts, in this turn; the place may follow.
        QCoro::Task<UserData> request =
            AppApi::login(loginBody(QStringLiteral("guest"), GlobalData::appData().userDevice.uuid));
        releasePlace();
        const UserData answer = co_await request;
        if (self)
            self->loginSuccess(answer);
    } catch (const std::exception& e) {
        qCWarning(lcUser).noquote() << "guest sign-in failed:" << errorText(e);
    }
}

void UserController::loginSuccess(const UserData& answer)
{
    GlobalData::appData().token = answer.token;
    GlobalData::saveAppData();
    getUserInfo();
    getFreeTime();
}

void UserController::getData()
{
    [](QPointer<UserController> self) -> QCoro::Task<> {
        if (!self)
            co_return;
        co_await self->getUserInfo();
        if (self)
            co_await self->getMessage();
    }(this);
}

QCoro::Task<> UserController::getUserInfo()
{
    QPointer<UserController> self(this);
    try {
        const UserData user = co_await AppApi::getUserInfo();
        if (!self)
            co_return;
        setUserData(user);
        GlobalData::saveAppData();
        getUserSession();
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "user refresh failed:" << errorText(e);
    }
}

QCoro::Task<> UserController::getUserSession()
{
    QPointer<UserController> self(this);
    try {
        const UserSession session = co_await AppApi::getUserSession();
        if (self)
            setUserSession(session);
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "session refresh failed:" << errorText(e);
    }
}

QCoro::Task<> UserController::getMessage()
{
    QPointer<UserController> self(this);
    try {
        const MessageData answer = co_await AppApi::getMessage();
        if (!self || !answer.list)
            co_return;
        QList<MessageItem> list = *answer.list;
        const QList<qint64>& readIds = GlobalData::appData().readMsgIds;
        bool unread = false;
        for (MessageItem& item : list) {
            item.isRead = item.id && readIds.contains(*item.id);
            unread = unread || !*item.isRead;
        }
        setHasNewMsg(unread);
        setMessageList(std::move(list));
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "message refresh failed:" << errorText(e);
    }
}

void UserController::read(qint64 id)
{
    if (id == 0)
        return;
    QList<qint64>& ids = GlobalData::appData().readMsgIds;
    ids.push_back(id);
    QList<qint64> unique;
    for (qint64 v : ids)
        if (!unique.contains(v))
            unique.push_back(v);
    ids = unique;
    GlobalData::saveAppData();
    getMessage();
    update();
}

QCoro::Task<> UserController::signIn(Json body)
{
    QPointer<UserController> self(this);
    Presenter::instance().showLoading();
    try {
        const UserData answer = co_await AppApi::login(body);
        if (self) {
            self->loginSuccess(answer);
            toHome();
        }
    } catch (const std::exception& e) {
        Presenter::instance().showToast(errorText(e));
    }
    Presenter::instance().dismissLoading();
}

QCoro::Task<> UserController::loginUsername(QString email, QString password, bool signInFlag,
                                            std::function<void()> clearInputs)
{
    if (email.isEmpty()) {
        Presenter::instance().showToast(QStringLiteral("Username can not empty"));
        co_return;
    }
    if (password.isEmpty()) {
        Presenter::instance().showToast(QStringLiteral("Password can not empty"));
        co_return;
    }
    QPointer<UserController> self(this);
    Presenter::instance().showLoading();
    try {
        const UserData answer = co_await AppApi::login(
            loginBody(signInFlag ? QStringLiteral("email") : QStringLiteral("regEmail"), email, password));
        if (self) {
            self->loginSuccess(answer);
            if (clearInputs)
                clearInputs();
            toHome();
        }
    } catch (const std::exception& e) {
        Presenter::instance().showToast(errorText(e));
    }
    Presenter::instance().dismissLoading();
}

QCoro::Task<> UserController::loginGoogleOrApple(QString account, QString password, QString email, bool google)
{
    co_await signIn(loginBody(google ? QStringLiteral("google") : QStringLiteral("mac"), account, password, email));
}

QCoro::Task<> UserController::loginQrCode(QString checkToken)
{
    co_await signIn(loginBody(QStringLiteral("qrcode"), checkToken));
}

QCoro::Task<> UserController::logout()
{
    QPointer<UserController> self(this);
    Presenter::instance().showLoading();
    try {
        const UserData answer =
            co_await AppApi::login(loginBody(QStringLiteral("logout"), GlobalData::appData().userDevice.uuid));
        if (self)
            self->loginSuccess(answer);
    } catch (const std::exception& e) {
        qCWarning(lcUser).noquote() << "sign-out failed:" << errorText(e);
    }
    Presenter::instance().dismissLoading();
    toHome();
}

QCoro::Task<> UserController::loginDelete()
{
    QPointer<UserController> self(this);
    Presenter::instance().showLoading();
    try {
        const UserData answer =
            co_await AppApi::login(loginBody(QStringLiteral("delete"), GlobalData::appData().userDevice.uuid));
        if (self) {
            self->loginSuccess(answer);
            Presenter::instance().replaceMainPage();
        }
    } catch (const std::exception& e) {
        qCWarning(lcUser).noquote() << "account deletion failed:" << errorText(e);
    }
    Presenter::instance().dismissLoading();
}

QCoro::Task<> UserController::kickOut(UserSessionItem item)
{
    QPointer<UserController> self(this);
    Json body = Json::object();
    body["eid"] = item.device && item.device->eid ? Json(*item.device->eid) : Json(nullptr);
    try {
        co_await AppApi::kickOut(body);
        if (self)
            self->getUserSession();
    } catch (const AppHttpError& e) {
        Presenter::instance().showToast(e.text());
    } catch (const std::exception& e) {
        qCWarning(lcUser).noquote() << "kick-out failed:" << errorText(e);
    }
}

QCoro::Task<> UserController::getFreeTime()
{
    QPointer<UserController> self(this);
    try {
        const FreeTime answer = co_await AppApi::getFreeTime(Json::object());
        if (!answer.quantity.isSet()) {
            qCInfo(lcUser) << "free time: the answer has no quantity";
            co_return;
        }
        if (!self || answer.quantity.get() != 1)
            co_return;
        getUserInfo();
        co_await sleepMs(10);
        if (self)
            self->showReward(answer.time.get()); // an answer without "time" fails here (logged)
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "free time:" << errorText(e);
    }
}

void UserController::showReward(qint64 millis)
{
    Presenter::instance().showRewardDialog(millis);
}

QString UserController::getFreeTime1(qint64 millis)
{
    return duration_text::getFreeTime1(millis);
}

QString UserController::getFreeTime2(qint64 millis)
{
    return duration_text::getFreeTime2Text(millis);
}

QCoro::Task<> UserController::openWebPage(bool recharge)
{
    Presenter::instance().showLoading();
    try {
        const WebTokenData answer = co_await AppApi::getWebToken();
        const QString url =
            recharge ? answer.recharge + QStringLiteral("&mylang=") + GlobalData::appData().currentLocale : answer.help;
        Presenter::instance().openUrl(url);
    } catch (const std::exception& e) {
        Presenter::instance().showToast(errorText(e));
    }
    Presenter::instance().dismissLoading();
}

QCoro::Task<> UserController::toRecharge()
{
    co_await openWebPage(true);
}

QCoro::Task<> UserController::toSupport()
{
    co_await openWebPage(false);
}

Json UserController::versionBody()
{
    return AppApi::versionBody(GlobalData::appData());
}

QCoro::Task<> UserController::checkUpdate(bool manual)
{
    QPointer<UserController> self(this);
    try {
        const UpdateModel answer = co_await AppApi::updateVersion(versionBody());
        if (!self)
            co_return;
        if (answer.hasNewVersion.value_or(false)) {
            m_update = answer;
            const QString title = S::current().newVersionAvailable() + QStringLiteral(" v") + answer.newAppVersion;
            Presenter::instance().showUpdateDialog(title, answer.updateContent.value_or(QString()),
                                                   answer.isForce.value_or(false),
                                                   [self, answer] {
                                                       if (self)
                                                           self->runUpdate(answer);
                                                   });
        } else if (manual) {
            Presenter::instance().showToast(S::current().itIsAlreadyTheLatestVersion());
        }
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "version check failed:" << errorText(e);
    }
}

void UserController::runUpdate(const UpdateModel& model)
{
    if (model.isForce.has_value() && !*model.isForce)
        Presenter::instance().dismissUpdateDialog();
    [](QPointer<UserController> self, QString feed) -> QCoro::Task<> {
        try {
            if (!self)
                co_return;
            co_await self->updater().setFeedUrl(feed);
            co_await sleepMs(100);
            if (self)
                self->updater().checkForUpdatesInForeground(); // catches its own failures
        } catch (const std::exception& e) {
            qCWarning(lcUser).noquote() << "updater:" << errorText(e);
        }
    }(this, model.appUrl.value_or(QString()));
}

AppUpdater& UserController::updater()
{
    if (!m_updater)
        m_updater = std::make_unique<QtAppUpdater>();
    return *m_updater;
}

void UserController::setUpdater(std::unique_ptr<AppUpdater> updater)
{
    m_updater = std::move(updater);
}

bool UserController::isLogin() const
{
    const auto& role = userData().role;
    return role && *role != QLatin1String("guest") && *role != QLatin1String("anonymous");
}
