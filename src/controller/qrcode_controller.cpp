/*
 * Fetches a login QR code from the backend and polls its check token on a repeating timer until an
 * answer confirms a user. It then stops polling, asks the page to close and starts the QR sign-in.
 * The timer has no parent and is owned through a unique_ptr: onClose and getCheckToken destroy it,
 * and the destructor calls onClose. Awaited calls reach the controller through a QPointer, since
 * it can be destroyed while a request is pending.
 */
#include "controller/qrcode_controller.h"

#include "common/detached.h"
#include "controller/user_controller.h"
#include "http/app_api.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcQrCode, "vesk.qrcode")

namespace {
std::optional<QString> textAt(const Json& payload, const char* key) {
    if (!payload.is_object())
        return std::nullopt;
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// "userId" absent, null or 0: not confirmed yet. A number written as text counts as that number.
bool confirmed(const Json& payload) {
    const auto it = payload.find("userId");
    // Examples: null, 0, 0.0, "0", "abc" or a boolean count as unconfirmed, while 42 or "42"
    // confirm.
    if (it == payload.end() || it->is_null())
        return false;
    if (it->is_number_integer() || it->is_number_unsigned())
        return it->get<qint64>() != 0;
    if (it->is_number_float())
        return it->get<double>() != 0;
    if (it->is_string()) {
        bool ok = false;
        const qint64 id = QString::fromStdString(it->get<std::string>()).toLongLong(&ok);
        return ok && id != 0;
    }
    return false;
}
} // namespace

QrCodeController::QrCodeController(AppApi& api, UserController* user, QObject* parent)
    : BaseController(parent)
    , m_api(api)
    , m_user(user) {}

QrCodeController::~QrCodeController() {
    onClose();
}

bool QrCodeController::isPolling() const {
    return m_pollTimer && m_pollTimer->isActive();
}

void QrCodeController::setCheckToken(const QString& token) {
    m_checkToken = token;
    update();
}

void QrCodeController::setUrl(const QString& url) {
    m_url = url;
    update();
}

void QrCodeController::setIsExpired(bool) {
    update();
}

QCoro::Task<> QrCodeController::getData() {
    QPointer<QrCodeController> self(this);
    Json answer;
    try {
        answer = co_await m_api.getLoginQrCode();
    } catch (const std::exception& e) {
        qCInfo(lcQrCode).noquote() << "login code request failed:" << QString::fromUtf8(e.what());
        // The controller may be gone by the time the request fails, so it is reached only through
        // self.
        if (self)
            self->setUrl(kError);
        co_return;
    }
    if (!self)
        co_return;
    const std::optional<QString> token = textAt(answer, "checkToken");
    const std::optional<QString> url = textAt(answer, "url");
    // A code is used only when both fields are strings. Otherwise url() shows the error value and
    // no polling starts.
    if (!token || !url) {
        qCInfo(lcQrCode) << "login code answer without checkToken or url";
        setUrl(kError);
        co_return;
    }
    setCheckToken(*token);
    setUrl(*url);
    getCheckToken();
}

void QrCodeController::getCheckToken() {
    // Destroying any previous timer first leaves a single timer running.
    onClose();
    m_pollTimer = std::make_unique<QTimer>();
    m_pollTimer->setInterval(kPollPeriodMs);
    // The connection has this as its context, and destroying the timer also ends the connection.
    connect(m_pollTimer.get(), &QTimer::timeout, this,
            [this] { runDetached(poll(), lcQrCode(), "QR poll"); }); // polls are not serialised
    m_pollTimer->start();
}

void QrCodeController::onClose() {
    m_pollTimer.reset();
}

QCoro::Task<> QrCodeController::poll() {
    QPointer<QrCodeController> self(this);
    // The token is copied before the request, so the answer can be matched with the token that
    // asked for it.
    const QString token = m_checkToken;
    Json body = Json::object();
    body["checkToken"] = token.toStdString();
    Json answer;
    try {
        answer = co_await m_api.checkLoginQrCode(std::move(body));
    } catch (const std::exception& e) {
        qCInfo(lcQrCode).noquote() << "poll failed:" << QString::fromUtf8(e.what());
        co_return;
    }
    // An answer that comes after polling stopped (page closed, code confirmed or replaced) is dropped.
    if (!self || !self->isPolling() || self->m_checkToken != token)
        co_return;
    const auto expired = answer.is_object() ? answer.find("isExpired") : answer.end();
    if (!answer.is_object() || expired == answer.end() || !expired->is_boolean()) {
        qCInfo(lcQrCode) << "poll answer without a boolean isExpired; dropped";
        co_return;
    }
    setIsExpired(expired->get<bool>());
    // Only a confirmed answer stops polling; otherwise the next tick asks again.
    if (!confirmed(answer))
        co_return;
    // Polling stops before closePage, so answers to polls still in flight find isPolling false and
    // are dropped.
    onClose();
    Q_EMIT closePage();
    // m_user is a QPointer, so a destroyed account controller leads to the warning instead.
    if (m_user)
        runDetached(m_user->loginQrCode(token), lcQrCode(),
                    "QR sign-in"); // not awaited; it shows its own overlay and failure toast
    else
        qCWarning(lcQrCode) << "no account controller to sign in with";
}
