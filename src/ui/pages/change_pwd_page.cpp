/*
 * Builds a password form on a page of its own colour: a title bar, three masked fields and a
 * confirm button. Confirm checks the new password and its repetition with checkNewPassword and
 * shows any problem as a toast through the presenter. Otherwise it pushes the forgot-password
 * route, passing the account's e-mail and the new password as arguments.
 */
#include "ui/pages/change_pwd_page.h"

#include "common/global_data.h"
#include "controller/presenter.h"
#include "generated/l10n/l10n.h"
#include "ui/pages/account_navigator.h"
#include "ui/style/text_style.h"
#include "ui/widget/form_keys.h"
#include "ui/widget/my_btn.h"
#include "ui/widget/title_bar.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr quint32 kPageColor = 0xFFF5F6F8;

// Each field masks its input, has a fixed minimum height and uses a style sheet whose focus rule
// changes only the border colour.
QLineEdit* passwordInput(QWidget* parent, const char* name) {
    auto* input = new QLineEdit(parent);
    input->setObjectName(QLatin1String(name));
    input->setEchoMode(QLineEdit::Password);
    input->setMinimumHeight(44);
    input->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; border: 1px solid #E0E0E0; border-radius: 8px;"
                       " padding: 0 12px; font-size: 15px; color: #212121; }"
                       "QLineEdit:focus { border-color: #25CE64; }"));
    return input;
}
} // namespace

ChangePwdPage::ChangePwdPage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_presenter(*view.presenter) {
    setObjectName(QStringLiteral("changePwdPage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(kPageColor));
    setPalette(pal);
    const S s = S::current();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_title = new TitleBar(s.changePassword(), this);
    column->addWidget(m_title);

    auto* form = new QVBoxLayout;
    form->setContentsMargins(24, 24, 24, 24);
    form->setSpacing(16);
    m_newPwd = passwordInput(this, "changePwdNew");
    m_confirmPwd = passwordInput(this, "changePwdRepeat");
    m_oldPwd = passwordInput(this, "changePwdOld");
    m_oldPwd->setPlaceholderText(s.oldPassword());
    m_newPwd->setPlaceholderText(s.newPassword());
    m_confirmPwd->setPlaceholderText(s.newPassword());
    // Added to the form as old, new, repeated, the same order as the list given to FormKeys below.
    form->addWidget(m_oldPwd);
    form->addWidget(m_newPwd);
    form->addWidget(m_confirmPwd);
    form->addSpacing(8);
    // The button's callback holds only a guarded pointer, so a click handled after the page is
    // gone does nothing.
    QPointer<ChangePwdPage> self(this);
    QWidget* confirm = buildCycleBtn(
        s.confirm(),
        [self] {
            if (self)
                self->confirm();
        },
        std::nullopt, this);
    // The real button is found by type inside the returned widget so it can be named and passed to
    // FormKeys.
    m_confirm = confirm->findChild<QAbstractButton*>();
    m_confirm->setObjectName(QStringLiteral("changePwdConfirm"));
    form->addWidget(confirm);
    FormKeys::install({m_oldPwd, m_newPwd, m_confirmPwd, m_confirm}, m_confirm);
    column->addLayout(form);
    column->addStretch();
}

QString ChangePwdPage::checkNewPassword(const QString& password, const QString& repeated) {
    const S s = S::current();
    // The mismatch is checked first, so two different short entries report the mismatch, not the
    // length. Example: "abc" and "abd" give the mismatch text, "abc" twice gives the length text,
    // and 8 equal characters pass.
    if (password != repeated)
        return s.passwordAndConfirmationPasswordDoNotMatch();
    if (password.size() < kMinLength)
        return s.passwordMustBeAtLeast8Characters();
    return {};
}

void ChangePwdPage::confirm() {
    const QString problem = checkNewPassword(m_newPwd->text(), m_confirmPwd->text());
    if (!problem.isEmpty()) {
        m_presenter.showToast(problem);
        return;
    }
    // The only way the backend sets a password is the reset with a code sent to the e-mail address.
    Navigator* nav = Navigator::of(this);
    // Without a navigator, or with one that lacks the route, a valid entry leads nowhere. A
    // missing e-mail is passed as an empty string.
    if (nav && nav->hasRoute(AccountNavigator::kForgotPwd))
        nav->pushNamed(AccountNavigator::kForgotPwd,
                       {{QStringLiteral("email"), GlobalData::appData().userData.email.value_or(QString())},
                        {QStringLiteral("password"), m_newPwd->text()}});
}
