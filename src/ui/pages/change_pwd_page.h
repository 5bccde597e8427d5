#pragma once

#include "ui/view_context.h"

#include <QWidget>

class Presenter;
class QAbstractButton;
class QLineEdit;
class TitleBar;

// Change Password: the old password, the new one and its repetition. The backend has no operation
// that changes a password, so "Confirm" never pretends to: with a valid new password (at least 8
// characters, both entries equal) it takes the user to the forgotten-password road, where a code
// sent to the account's e-mail sets the new password.
class ChangePwdPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinLength = 8;

    explicit ChangePwdPage(const ViewContext& view, QWidget* parent = nullptr);

    QLineEdit* oldPwd() const { return m_oldPwd; }
    QLineEdit* newPwd() const { return m_newPwd; }
    QLineEdit* confirmPwd() const { return m_confirmPwd; }
    QAbstractButton* confirmButton() const { return m_confirm; }

    // The check of the two new entries: an empty text when they may be used, else the toast's text.
    static QString checkNewPassword(const QString& password, const QString& repeated);

private:
    void confirm();

    Presenter& m_presenter;
    TitleBar* m_title;
    // Declared in the order the page creates them: new, repeated, old.
    QLineEdit* m_newPwd;
    QLineEdit* m_confirmPwd;
    QLineEdit* m_oldPwd;
    QAbstractButton* m_confirm;
};
