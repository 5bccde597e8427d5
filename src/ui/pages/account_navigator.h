#pragma once

#include "ui/view_context.h"
#include "ui/widget/navigator.h"

// The account tab: the account page, the device page and the change-password page. It keeps its
// stack while another tab is shown.
class AccountNavigator : public Navigator {
    Q_OBJECT
public:
    static inline const QString kAccount = QStringLiteral("/");
    static inline const QString kChangePwd = QStringLiteral("/changePwd");
    static inline const QString kDeviceManage = QStringLiteral("/deviceManage");
    // The forgotten-password road, where "Confirm" of the password page leads (arguments "email"
    // and "password" fill its inputs).
    static inline const QString kForgotPwd = QStringLiteral("/forgotPwd");

    explicit AccountNavigator(const ViewContext& view, QWidget* parent = nullptr);

    static Routes routes(const ViewContext& view);
};
