/*
 * Builds the password-reset form inside the login panel and drives its send-code button through a
 * small label state. Taps start sendCode and updatePwd as coroutines that are not awaited. A
 * confirmed send starts the timer, whose ticks count m_countdown down to zero and then restore the
 * ready label. Every label change goes through setCodeLabel, which re-runs refresh so that
 * placeholders, button texts and the code field's text margin follow the current language and
 * layout direction. sendCode acts only while m_codeLabel equals the current "Send Code" text, so
 * the empty starting label and the countdown numbers both block it.
 */
#include "ui/pages/forgot_page.h"

#include "common/detached.h"
#include "controller/account_requests.h"
#include "controller/common_controller.h"
#include "controller/presenter.h"
#include "generated/l10n/l10n.h"
#include "ui/pages/login_widgets.h"
#include "ui/ui_log.h"
#include "ui/widget/form_keys.h"
#include "ui/widget/navigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Used as the margin on all four sides of the button's row, for the button's height and for the
// text room in refresh; all three must agree.
constexpr int kButtonInset = 4; // the send-code button inside the code field
constexpr int kButtonEnds = 12;

} // namespace

ForgotPage::ForgotPage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_presenter(*view.presenter)
    , m_api(view.api)
    , m_common(view.common)
    , m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("forgotPage"));
    const login_ui::PanelPage frame = login_ui::buildPanel(this);
    QVBoxLayout* column = frame.column;
    QWidget* holder = column->parentWidget();
    frame.panelLayout->insertWidget(0, login_ui::topBar(frame.panel));

    m_email = login_ui::input(holder, "emailInput");
    m_code = login_ui::input(holder, "codeInput");
    m_password = login_ui::input(holder, "passwordInput", true);
    m_sendCode = new login_ui::Pill({QColor::fromRgba(login_ui::kPanelGreen), Qt::white}, m_code);
    m_sendCode->setObjectName(QStringLiteral("sendCodeButton"));
    // The input's height less the inset above and below, so the button fills the field between its
    // margins.
    m_sendCode->setFixedHeight(login_ui::kInputHeight - 2 * kButtonInset);
    m_sendCode->setEndPadding(kButtonEnds); // more room for the hint beside it
    m_sendCode->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The button sits inside the code input, at its trailing end.
    auto* codeRow = new QHBoxLayout(m_code);
    codeRow->setContentsMargins(kButtonInset, kButtonInset, kButtonInset, kButtonInset);
    codeRow->addStretch();
    codeRow->addWidget(m_sendCode);
    m_submit = new login_ui::Pill({Qt::black, Qt::white}, holder);
    m_submit->setObjectName(QStringLiteral("submitButton"));

    column->addStretch(1);
    column->addWidget(login_ui::logo(holder));
    column->addSpacing(16);
    column->addWidget(m_email);
    column->addWidget(m_code);
    column->addWidget(m_password);
    column->addSpacing(8);
    column->addWidget(m_submit);
    column->addStretch(2);

    // The send-code button sits in the code input, so it comes between the code and the password.
    FormKeys::install({m_email, m_code, m_sendCode, m_password, m_submit}, m_submit);
    // Starts at kTickMs; setTickMs may change it later, even while the countdown runs.
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &ForgotPage::tick);
    connect(m_sendCode, &QAbstractButton::clicked, this,
            [this] { runDetached(sendCode(), lcUi(), "code request"); });
    connect(m_submit, &QAbstractButton::clicked, this,
            [this] { runDetached(updatePwd(), lcUi(), "password change"); });
    // Without a common controller the page keeps the language it was built in.
    if (m_common)
        connect(m_common, &CommonController::localeChanged, this, [this] {
            // A ready button follows the language; a number stays a number.
            if (!m_timer->isActive() && !m_codeLabel.isEmpty())
                m_codeLabel = S::current().sendCode();
            refresh();
        });
    // Until this fires the label is empty, and sendCode returns early because an empty label never
    // equals the ready text.
    QTimer::singleShot(kLabelDelayMs, this, [this] { setCodeLabel(S::current().sendCode()); });
    // Fills the placeholders and texts at once; the button shows the empty label for now.
    refresh();
}

ForgotPage::~ForgotPage() = default;

void ForgotPage::setTickMs(int ms) {
    m_timer->setInterval(ms);
}

QCoro::Task<> ForgotPage::sendCode() {
    const QString email = m_email->text();
    if (email.isEmpty()) {
        m_presenter.showToast(S::current().pleaseEnterYourEmailAddress());
        co_return;
    }
    // Empty before the delayed label, or a countdown number: the tap is ignored. The locale
    // handler re-translates a ready label, so this comparison holds after a language switch.
    if (m_codeLabel != S::current().sendCode())
        co_return;
    // The page may be destroyed while the request is pending; self turns null then and nothing is
    // touched.
    QPointer<ForgotPage> self(this);
    const bool sent = co_await AccountRequests::sendResetCode(m_presenter, *m_api, email);
    if (sent && self)
        self->refreshCode();
}

void ForgotPage::refreshCode() {
    // A second answer while counting restarts the one countdown.
    m_countdown = kCountdownStart;
    m_timer->start();
    setCodeLabel(QString::number(m_countdown));
}

// From 60 the ticks show 59, 58 … 0; the next tick resets to 60, stops the timer and shows the
// ready text, so 61 ticks pass before another send.
void ForgotPage::tick() {
    if (m_countdown != 0) {
        --m_countdown;
        setCodeLabel(QString::number(m_countdown));
        return;
    }
    m_countdown = kCountdownStart;
    m_timer->stop();
    setCodeLabel(S::current().sendCode());
}

// Every label change goes through here, so the button's width, the code field's margin and
// listeners of codeLabelChanged stay in step.
void ForgotPage::setCodeLabel(const QString& label) {
    m_codeLabel = label;
    refresh();
    Q_EMIT codeLabelChanged(label);
}

QCoro::Task<> ForgotPage::updatePwd() {
    QPointer<ForgotPage> self(this);
    const bool done = co_await AccountRequests::resetPassword(m_presenter, *m_api, m_email->text(),
                                                              m_password->text(), m_code->text());
    // The page leaves only when the reset succeeded, the page still exists and a navigator is
    // found for it.
    if (Navigator* nav = done && self ? Navigator::of(self) : nullptr)
        nav->pop();
}

void ForgotPage::refresh() {
    const S s = S::current();
    m_email->setPlaceholderText(s.email());
    m_code->setPlaceholderText(s.enterVerificationCode());
    m_password->setPlaceholderText(s.enterPassword());
    m_sendCode->setText(m_codeLabel);
    // Grows the button with a longer label, for example a translation, instead of clipping it.
    m_sendCode->setMinimumWidth(m_sendCode->sizeHint().width());
    m_submit->setText(s.submit());
    // Typed text (and the hint) stop kButtonInset before the button at the trailing end; the
    // field's own padding already lies on that side.
    const int room =
        qMax(0, kButtonInset + m_sendCode->sizeHint().width() + kButtonInset - login_ui::kInputPadding);
    if (isRightToLeft())
        m_code->setTextMargins(room, 0, 0, 0);
    else
        m_code->setTextMargins(0, 0, room, 0);
}

void ForgotPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The margin's side depends on direction, so it must be recomputed when the direction flips.
    if (event->type() == QEvent::LayoutDirectionChange)
        refresh();
}
