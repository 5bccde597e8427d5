#include "ui/pages/login_navigator.h"

#include "ui/pages/forgot_page.h"
#include "ui/pages/login_page.h"
#include "ui/pages/qrcode_page.h"
#include "ui/pages/sign_page.h"

LoginNavigator::LoginNavigator(QWidget* parent)
    : Navigator(routes(), parent) {
    setObjectName(QStringLiteral("login"));
}

Navigator::Routes LoginNavigator::routes() {
    return {
        {kLanding, [](const QVariantMap&) -> QWidget* { return new LoginPage; }},
        {kSign, [](const QVariantMap&) -> QWidget* { return new SignPage; }},
        {kForgot, [](const QVariantMap&) -> QWidget* { return new ForgotPage; }},
        {kQrCode, [](const QVariantMap&) -> QWidget* { return new QrcodePage; }},
    };
}
