#pragma once

#include "ui/view_context.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class CommonController;
class Presenter;
class QLineEdit;
class UserController;
namespace login_ui {
class Pill;
class TextLink;
} // namespace login_ui

// E-mail sign-in and registration in one page. The route argument "type" = "reg" opens it in
// registration mode; it is read 10 ms after the page opens.
class SignPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStartDelayMs = 10;
    static constexpr int kMinPasswordLength = 8; // UTF-16 code units

    explicit SignPage(const ViewContext& view, QWidget* parent = nullptr);

    bool isSignIn() const { return m_signIn; }
    // Whether the route's argument has been read (kStartDelayMs after opening).
    bool hasStarted() const { return m_started; }
    // Flips between sign-in and registration; the inputs keep their texts.
    void setSignIn(bool signIn);

    // The toast that stops a submit, in the order the page checks; none when the inputs go on to the
    // account controller (which checks the e-mail).
    static std::optional<QString> inputProblem(bool signIn, const QString& password, const QString& confirm);
    void submit();

private:
    void refresh();

    Presenter& m_presenter;
    QPointer<UserController> m_user;
    QPointer<CommonController> m_common;
    bool m_signIn = true;
    bool m_started = false;
    QLineEdit* m_email;
    QLineEdit* m_password;
    QLineEdit* m_confirm;
    login_ui::TextLink* m_forgot;
    login_ui::Pill* m_submit;
    login_ui::TextLink* m_modeLink;
};
