#include "ui/pages/account_navigator.h"

#include "ui/pages/account_page.h"
#include "ui/pages/change_pwd_page.h"
#include "ui/pages/device_page.h"
#include "ui/pages/forgot_page.h"

#include <QLineEdit>

AccountNavigator::AccountNavigator(QWidget* parent)
    : Navigator(routes(), parent) {
    setObjectName(QStringLiteral("account"));
}

Navigator::Routes AccountNavigator::routes() {
    return {
        {kAccount, [](const QVariantMap&) -> QWidget* { return new AccountPage; }},
        {kChangePwd, [](const QVariantMap&) -> QWidget* { return new ChangePwdPage; }},
        {kDeviceManage, [](const QVariantMap&) -> QWidget* { return new DevicePage; }},
        {kForgotPwd,
         [](const QVariantMap& args) -> QWidget* {
             auto* page = new ForgotPage;
             // The reset page of the sign-in tab, its e-mail and new password filled in.
             for (const auto& [key, input] :
                  {std::pair{"email", "emailInput"}, std::pair{"password", "passwordInput"}})
                 if (auto* field = page->findChild<QLineEdit*>(QLatin1String(input)))
                     field->setText(args.value(QLatin1String(key)).toString());
             return page;
         }},
    };
}
