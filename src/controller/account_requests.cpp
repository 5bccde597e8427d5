/*
 * Three one-shot account requests: each builds a JSON body, awaits the API call and reports the
 * outcome through the presenter as a toast.
 */
#include "controller/account_requests.h"

#include "controller/presenter.h"
#include "generated/l10n/l10n.h"
#include "http/app_api.h"
#include "http/app_http.h"
#include "utils/error_text.h"

namespace AccountRequests {

QCoro::Task<bool> sendResetCode(Presenter& presenter, AppApi& api, QString email) {
    Json body = Json::object();
    body["email"] = email.toStdString();
    // No loading overlay here; a failure only shows a toast.
    try {
        co_await api.sendCode(std::move(body));
    } catch (const std::exception& e) {
        presenter.showToast(errorText(e));
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> resetPassword(Presenter& presenter, AppApi& api, QString email, QString password,
                                QString code) {
    Json body = Json::object();
    body["email"] = email.toStdString();
    body["password"] = password.toStdString();
    body["code"] = code.toStdString();
    // done becomes true only after the call succeeds; the overlay is dismissed on both paths
    // before it is returned.
    bool done = false;
    presenter.showLoading();
    try {
        co_await api.forgot(std::move(body));
        presenter.showToast(S::current().passwordRecoverySuccessful());
        done = true;
    } catch (const std::exception& e) {
        presenter.showToast(errorText(e));
    }
    presenter.dismissLoading();
    co_return done;
}

QCoro::Task<> enterInvitationCode(Presenter& presenter, AppApi& api, QString typed) {
    // The typed text goes to enterCodeBody as it is; nothing is trimmed here.
    const Json body = AppApi::enterCodeBody(typed);
    presenter.showLoading();
    try {
        co_await api.enterCode(body);
        presenter.showToast(S::current().submitSuccessful());
    } catch (const AppHttpError& e) {
        presenter.showToast(e.text());
    } catch (const std::exception& e) {
        presenter.showToast(errorText(e));
    }
    presenter.dismissLoading();
}

} // namespace AccountRequests
