#pragma once

#include "ui/view_context.h"

#include <QPointer>
#include <QWidget>

class CommonController;
class QLabel;
namespace login_ui {
class Pill;
class TextLink;
} // namespace login_ui

// The sign-in tab's landing page: sign in, sign up, continue with Apple or Google, QR code sign-in.
// Every control stays enabled; each tap acts anew (two taps on a provider open two windows).
class LoginPage : public QWidget {
    Q_OBJECT
public:
    explicit LoginPage(const ViewContext& view, QWidget* parent = nullptr);

    // The address sent with a provider's sign-in: ten letters a-z, "@" and the product name.
    static QString generateRandomEmail();
    // The web view's user-data folder, inside the documents directory.
    static QString getWebViewPath();

private:
    void refresh();
    void open(const QString& route, const QVariantMap& args = {});

    ViewContext m_view;
    QPointer<CommonController> m_common;
    login_ui::Pill* m_signIn;
    login_ui::Pill* m_signUp;
    QLabel* m_or;
    login_ui::Pill* m_apple;
    login_ui::Pill* m_google;
    login_ui::TextLink* m_qrCode;
};
