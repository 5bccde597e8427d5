/*
 * Fetches a web token answer and opens either its recharge link with the current locale appended
 * or its help link, under the loading overlay.
 */
#include "controller/account_web_pages.h"

#include "common/global_data.h"
#include "controller/presenter.h"
#include "http/app_api.h"
#include "utils/error_text.h"

QCoro::Task<> AccountWebPages::open(Presenter& presenter, AppApi& api, bool recharge) {
    presenter.showLoading();
    try {
        const WebTokenData answer = co_await api.getWebToken();
        const QString url =
            recharge ? answer.recharge + QStringLiteral("&mylang=") + GlobalData::appData().currentLocale
                     : answer.help;
        presenter.openUrl(url);
    } catch (const std::exception& e) {
        presenter.showToast(errorText(e));
    }
    // Reached after success and failure alike.
    presenter.dismissLoading();
}
