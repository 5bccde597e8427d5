/*
 * Maps each account-tab route name to a page factory for the Navigator base. Every factory
 * captures the view by value, so the context stays valid however long the routes live.
 */
#include "ui/pages/account_navigator.h"

#include "ui/pages/account_page.h"
#include "ui/pages/change_pwd_page.h"
#include "ui/pages/device_page.h"
#include "ui/pages/forgot_page.h"

#include <QLineEdit>

AccountNavigator::AccountNavigator(const ViewContext& view, QWidget* parent)
    : Navigator(routes(view), parent) {
    setObjectName(QStringLiteral("account"));
}

Navigator::Routes AccountNavigator::routes(const ViewContext& view) {
    return {
        {kAccount, [view](const QVariantMap&) -> QWidget* { return new AccountPage(view); }},
        {kChangePwd, [view](const QVariantMap&) -> QWidget* { return new ChangePwdPage(view); }},
        {kDeviceManage, [view](const QVariantMap&) -> QWidget* { return new DevicePage(view); }},
        {kForgotPwd,
         [view](const QVariantMap& args) -> QWidget* {
             auto* page = new ForgotPage(view);
             // The reset page of the sign-in tab, its e-mail and new password filled in.
             for (const auto& [key, input] :
                  {std::pair{"email", "emailInput"}, std::pair{"password", "passwordInput"}})
                 if (auto* field = page->findChild<QLineEdit*>(QLatin1String(input)))
                     field->setText(args.value(QLatin1String(key)).toString());
             return page;
         }},
    };
}
