#include "controller/account_web_pages.h"

#include "common/global_data.h"
#include "controller/presenter.h"
#include "http/app_api.h"
#include "utils/error_text.h"

QCoro::Task<> AccountWebPages::open(AppApi& api, bool recharge) {
    Presenter::instance().showLoading();
    try {
        const WebTokenData answer = co_await api.getWebToken();
        const QString url =
            recharge ? answer.recharge + QStringLiteral("&mylang=") + GlobalData::appData().currentLocale
                     : answer.help;
        Presenter::instance().openUrl(url);
    } catch (const std::exception& e) {
        Presenter::instance().showToast(errorText(e));
    }
    Presenter::instance().dismissLoading();
}
