#pragma once

#include "ui/view_context.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class CommonController;
class Presenter;
class QLineEdit;
class QTimer;
namespace login_ui {
class Pill;
} // namespace login_ui

// A new password for an e-mail account: a verification code sent to the address, then the reset.
// The page calls the backend itself and signs nobody in. The send-code button is not ready (empty
// label) for its first millisecond, ready ("Send Code"), or counting down from 60 after a code was
// sent; taps only send while it is ready.
class ForgotPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCountdownStart = 60;
    static constexpr int kLabelDelayMs = 1;
    static constexpr int kTickMs = 1000;

    explicit ForgotPage(const ViewContext& view, QWidget* parent = nullptr);
    ~ForgotPage() override;

    const QString& codeLabel() const { return m_codeLabel; }
    int countdown() const { return m_countdown; }

    QCoro::Task<> sendCode();
    QCoro::Task<> updatePwd();

    // The countdown's tick: kTickMs unless the page's owner chooses another.
    void setTickMs(int ms);

Q_SIGNALS:
    void codeLabelChanged(const QString& label);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshCode();
    void tick();
    void setCodeLabel(const QString& label);
    void refresh();

    Presenter& m_presenter;
    AppApi* m_api;
    QPointer<CommonController> m_common;
    QLineEdit* m_email;
    QLineEdit* m_code;
    QLineEdit* m_password;
    login_ui::Pill* m_sendCode;
    login_ui::Pill* m_submit;
    QString m_codeLabel;
    int m_countdown = kCountdownStart;
    QTimer* m_timer;
};
