#include "ui/pages/account_navigator.h"

#include "ui/pages/account_page.h"
#include "ui/pages/change_pwd_page.h"
#include "ui/pages/device_page.h"

AccountNavigator::AccountNavigator(QWidget* parent)
    : Navigator(routes(), parent) {
    setObjectName(QStringLiteral("account"));
}

Navigator::Routes AccountNavigator::routes() {
    return {
        {kAccount, [](const QVariantMap&) -> QWidget* { return new AccountPage; }},
        {kChangePwd, [](const QVariantMap&) -> QWidget* { return new ChangePwdPage; }},
        {kDeviceManage, [](const QVariantMap&) -> QWidget* { return new DevicePage; }},
    };
}
