/*
 * One form serves both sign-in and sign-up. m_signIn chooses the mode; the mode link flips it, and
 * a delayed start sets it from the route's "type" argument. submit checks the input locally first.
 * If the check passes, it starts a detached login on the user controller, whose success callback
 * clears all three fields. refresh rewrites placeholders and button texts and shows the confirm
 * field only for sign-up and the forgot link only for sign-in.
 */
#include "ui/pages/sign_page.h"

#include "common/detached.h"
#include "controller/common_controller.h"
#include "controller/presenter.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/pages/login_navigator.h"
#include "ui/pages/login_widgets.h"
#include "ui/ui_log.h"
#include "ui/widget/form_keys.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

SignPage::SignPage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_presenter(*view.presenter)
    , m_user(view.user)
    , m_common(view.common) {
    setObjectName(QStringLiteral("signPage"));
    const login_ui::PanelPage frame = login_ui::buildPanel(this);
    QVBoxLayout* column = frame.column;
    // The inputs and links are parented to the widget that owns the column, so they sit inside the
    // panel.
    QWidget* holder = column->parentWidget();
    // Inserting at index 0 puts the top bar above everything else in the panel.
    frame.panelLayout->insertWidget(0, login_ui::topBar(frame.panel));

    m_email = login_ui::input(holder, "emailInput");
    m_email->setInputMethodHints(Qt::ImhNone);
    m_password = login_ui::input(holder, "passwordInput", true);
    m_confirm = login_ui::input(holder, "confirmInput", true);
    m_forgot = new login_ui::TextLink(Qt::white, holder);
    m_forgot->setObjectName(QStringLiteral("forgotLink"));
    m_submit = new login_ui::Pill({Qt::black, Qt::white}, holder);
    m_submit->setObjectName(QStringLiteral("submitButton"));
    m_modeLink = new login_ui::TextLink(Qt::black, holder);
    m_modeLink->setObjectName(QStringLiteral("modeLink"));

    column->addStretch(1);
    column->addWidget(login_ui::logo(holder));
    column->addSpacing(16);
    column->addWidget(m_email);
    column->addWidget(m_password);
    column->addWidget(m_confirm);
    column->addWidget(m_forgot, 0, Qt::AlignTrailing);
    column->addSpacing(8);
    column->addWidget(m_submit);
    column->addWidget(m_modeLink, 0, Qt::AlignHCenter);
    column->addStretch(2);

    // m_submit is passed as the target of the form's key handling.
    FormKeys::install({m_email, m_password, m_confirm, m_forgot, m_submit, m_modeLink}, m_submit);
    connect(m_forgot, &QAbstractButton::clicked, this, [this] {
        if (Navigator* nav = Navigator::of(this))
            nav->pushNamed(LoginNavigator::kForgot);
    });
    connect(m_submit, &QAbstractButton::clicked, this, &SignPage::submit);
    connect(m_modeLink, &QAbstractButton::clicked, this, [this] { setSignIn(!m_signIn); });
    if (m_common)
        connect(m_common, &CommonController::localeChanged, this, &SignPage::refresh);

    // The route's arguments are the navigator's to give; they are read once the page is in place.
    QTimer::singleShot(kStartDelayMs, this, [this] {
        m_started = true;
        // Only "reg" selects sign-up. Any other value, or a missing argument, means sign-in.
        setSignIn(Navigator::arguments(this).value(QStringLiteral("type")).toString() !=
                  QLatin1String("reg"));
    });
    refresh();
}

void SignPage::setSignIn(bool signIn) {
    m_signIn = signIn;
    refresh();
}

// The mismatch check comes first, so in sign-up mode "abc" against "abd" reports the mismatch
// rather than the length. In sign-in mode the confirmation is ignored, and a 7-character password
// gets the length message.
std::optional<QString> SignPage::inputProblem(bool signIn, const QString& password, const QString& confirm) {
    const S s = S::current();
    if (!signIn && confirm != password)
        return s.passwordAndConfirmationPasswordDoNotMatch();
    if (password.size() < kMinPasswordLength)
        return s.passwordMustBeAtLeast8Characters();
    return std::nullopt;
}

void SignPage::submit() {
    if (const auto problem = inputProblem(m_signIn, m_password->text(), m_confirm->text())) {
        m_presenter.showToast(*problem);
        return;
    }
    // Validation toasts appear even without a user controller; a valid form then does nothing.
    if (!m_user)
        return;
    // The success callback may run after the page is destroyed; the QPointer makes it skip
    // clearing the fields then.
    QPointer<SignPage> self(this);
    runDetached(m_user->loginUsername(m_email->text(), m_password->text(), m_signIn,
                                      [self] {
                                          if (!self)
                                              return;
                                          self->m_email->clear();
                                          self->m_password->clear();
                                          self->m_confirm->clear();
                                      }),
                lcUi(), "sign-in");
}

void SignPage::refresh() {
    const S s = S::current();
    m_email->setPlaceholderText(s.email());
    m_password->setPlaceholderText(s.enterPassword());
    m_confirm->setPlaceholderText(s.confirmPassword());
    m_confirm->setVisible(!m_signIn);
    m_forgot->setText(s.forgotPassword());
    m_forgot->setVisible(m_signIn);
    m_submit->setText(m_signIn ? s.signIn() : s.signUp());
    m_modeLink->setText(m_signIn ? s.dontHaveAnAccountYetRegisterNow() : s.backToLogin());
    // The links' texts change with mode and locale, so the layout is asked to measure them again.
    m_forgot->updateGeometry();
    m_modeLink->updateGeometry();
}
