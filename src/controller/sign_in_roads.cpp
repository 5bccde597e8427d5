/*
 * Sends each sign-in road's request through the API's login call and turns the outcome into
 * signals and presenter calls. loginBody builds the JSON body. signIn holds the shared sequence of
 * show loading, request, announce and dismiss, used by the provider and QR-code roads. The e-mail,
 * sign-out and deletion roads repeat that sequence with their own checks, follow-ups and error
 * handling. Each road takes a QPointer to itself and a presenter reference before its first await,
 * so signals go out only while the object exists, and the loading indicator is dismissed either
 * way.
 */
#include "controller/sign_in_roads.h"

#include "common/global_data.h"
#include "controller/presenter.h"
#include "controller/user_log.h"
#include "http/app_api.h"
#include "utils/error_text.h"

#include <QPointer>

Json SignInRoads::loginBody(const QString& loginType, const std::optional<QString>& account,
                            const std::optional<QString>& password, const std::optional<QString>& email) {
    // An absent optional becomes JSON null.
    const auto text = [](const std::optional<QString>& v) {
        return v ? Json(v->toStdString()) : Json(nullptr);
    };
    const UserDevice& device = GlobalData::appData().userDevice;
    Json body = Json::object();
    body["loginType"] = loginType.toStdString();
    body["account"] = text(account);
    // The password and email keys appear only when given, while account is always present and may
    // be null.
    if (password)
        body["password"] = text(password);
    if (email)
        body["email"] = text(email);
    body["device"] = device.toJson();
    body["referrer"] = text(device.osType);
    return body;
}

QCoro::Task<> SignInRoads::signIn(Json body) {
    QPointer<SignInRoads> self(this);
    Presenter& presenter = m_presenter;
    presenter.showLoading();
    try {
        const UserData answer = co_await m_api.login(body);
        if (self) {
            // signedIn comes before homeRequested, so the new session is taken in before the home
            // tab is shown.
            Q_EMIT self->signedIn(answer);
            Q_EMIT self->homeRequested();
        }
    } catch (const std::exception& e) {
        presenter.showToast(errorText(e));
    }
    // Reached after success and after a caught failure alike, so the loading indicator never stays
    // up for those cases.
    presenter.dismissLoading();
}

QCoro::Task<> SignInRoads::loginUsername(QString email, QString password, bool signInFlag,
                                         std::function<void()> clearInputs) {
    Presenter& presenter = m_presenter;
    // Empty fields are rejected before the loading indicator appears, and no request is sent for
    // them.
    if (email.isEmpty()) {
        presenter.showToast(QStringLiteral("Username can not empty"));
        co_return;
    }
    if (password.isEmpty()) {
        presenter.showToast(QStringLiteral("Password can not empty"));
        co_return;
    }
    QPointer<SignInRoads> self(this);
    presenter.showLoading();
    try {
        const UserData answer = co_await m_api.login(
            loginBody(signInFlag ? QStringLiteral("email") : QStringLiteral("regEmail"), email, password));
        if (self) {
            Q_EMIT self->signedIn(answer);
            // Runs only after a successful answer and only while this object still exists.
            if (clearInputs)
                clearInputs();
            Q_EMIT self->homeRequested();
        }
    } catch (const std::exception& e) {
        presenter.showToast(errorText(e));
    }
    presenter.dismissLoading();
}

QCoro::Task<> SignInRoads::loginGoogleOrApple(QString account, QString password, QString email, bool google) {
    co_await signIn(
        loginBody(google ? QStringLiteral("google") : QStringLiteral("mac"), account, password, email));
}

QCoro::Task<> SignInRoads::loginQrCode(QString checkToken) {
    co_await signIn(loginBody(QStringLiteral("qrcode"), checkToken));
}

QCoro::Task<> SignInRoads::logout() {
    QPointer<SignInRoads> self(this);
    Presenter& presenter = m_presenter;
    presenter.showLoading();
    try {
        const UserData answer =
            co_await m_api.login(loginBody(QStringLiteral("logout"), GlobalData::appData().userDevice.uuid));
        if (self)
            Q_EMIT self->signedIn(answer);
    } catch (const std::exception& e) {
        // A failed sign-out is only logged; the user sees no toast.
        qCWarning(lcUser).noquote() << "sign-out failed:" << errorText(e);
    }
    presenter.dismissLoading();
    // Emitted whether or not the sign-out was answered, as long as this object still exists.
    if (self)
        Q_EMIT self->homeRequested();
}

QCoro::Task<> SignInRoads::loginDelete() {
    QPointer<SignInRoads> self(this);
    Presenter& presenter = m_presenter;
    presenter.showLoading();
    try {
        const UserData answer =
            co_await m_api.login(loginBody(QStringLiteral("delete"), GlobalData::appData().userDevice.uuid));
        if (self) {
            Q_EMIT self->signedIn(answer);
            // The main page is replaced only after a successful answer; a failure leaves the
            // current page and writes a log line.
            presenter.replaceMainPage();
        }
    } catch (const std::exception& e) {
        qCWarning(lcUser).noquote() << "account deletion failed:" << errorText(e);
    }
    presenter.dismissLoading();
}
