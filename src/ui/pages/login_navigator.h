#pragma once

#include "ui/view_context.h"
#include "ui/widget/navigator.h"

// The sign-in tab: the landing page, the e-mail page (sign-in or registration), the forgotten-password
// page and the QR page. It keeps its stack while another tab is shown.
class LoginNavigator : public Navigator {
    Q_OBJECT
public:
    static inline const QString kLanding = QStringLiteral("/");
    static inline const QString kSign = QStringLiteral("/login/sign");
    static inline const QString kForgot = QStringLiteral("/forgot");
    static inline const QString kQrCode = QStringLiteral("/login/qrcode");

    explicit LoginNavigator(const ViewContext& view, QWidget* parent = nullptr);

    static Routes routes(const ViewContext& view);
};
