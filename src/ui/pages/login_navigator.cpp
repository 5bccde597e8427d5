/*
 * Maps each route of the sign-in tab to a factory that builds a new page from the shared
 * ViewContext on every push; the route arguments are not used by any of these factories.
 */
#include "ui/pages/login_navigator.h"

#include "ui/pages/forgot_page.h"
#include "ui/pages/login_page.h"
#include "ui/pages/qrcode_page.h"
#include "ui/pages/sign_page.h"

LoginNavigator::LoginNavigator(const ViewContext& view, QWidget* parent)
    : Navigator(routes(view), parent) {
    setObjectName(QStringLiteral("login"));
}

Navigator::Routes LoginNavigator::routes(const ViewContext& view) {
    return {
        {kLanding, [view](const QVariantMap&) -> QWidget* { return new LoginPage(view); }},
        {kSign, [view](const QVariantMap&) -> QWidget* { return new SignPage(view); }},
        {kForgot, [view](const QVariantMap&) -> QWidget* { return new ForgotPage(view); }},
        {kQrCode, [view](const QVariantMap&) -> QWidget* { return new QrcodePage(view); }},
    };
}
