/*
 * Builds the confirmation card and opens it. ask sizes the card to the context's window and hands
 * it to a dismissible DialogRoute, which parents it and provides the barrier and the modality. The
 * route's dismissed signal becomes cancelled. The buttons close through RouteCard::dismiss and
 * then emit their own signal.
 */
#include "ui/dialog/confirm_dialog.h"

#include "generated/intl/intl_default_locale.h"
#include "ui/dialog/dialog_route.h"
#include "ui/style/text_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A flat text button in kButtonColor. Its hover and pressed backgrounds are the same colour at
// alpha 20 and 50 out of 255.
QPushButton* textButton(const QString& label, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(ConfirmDialog::buttonLabel(label), parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setMinimumWidth(64);
    button->setMinimumHeight(36);
    const QColor c = QColor::fromRgba(ConfirmDialog::kButtonColor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                                         " border-radius: 4px; padding: 0 8px; font-size: 14px;"
                                         " font-weight: 500; }"
                                         "QPushButton:hover { background: rgba(%2, %3, %4, 20); }"
                                         "QPushButton:pressed { background: rgba(%2, %3, %4, 50); }")
                              .arg(c.name())
                              .arg(c.red())
                              .arg(c.green())
                              .arg(c.blue()));
    return button;
}
} // namespace

QString ConfirmDialog::buttonLabel(const QString& text) {
    // The language's own rules: Greek capitals drop their accents, which QString::toUpper keeps.
    return QLocale(Intl::defaultLocale()).toUpper(text);
}

ConfirmDialog* ConfirmDialog::ask(QWidget* context, const Texts& texts, std::function<void()> onOk) {
    const QWidget* window = context ? context->window() : nullptr;
    // A window 400 wide gives 320, and one 1000 wide gives 920, clamped to 480. Without a window
    // the result is 480 - 80 = 400.
    const int maxWidth = std::clamp((window ? window->width() : kMaxWidth) - 80, kMinWidth, kMaxWidth);
    auto* dialog = new ConfirmDialog(texts, std::move(onOk), maxWidth);
    // The width is fixed to the natural width within [280, maxWidth], and the height follows from
    // that width.
    dialog->fitWidth(std::clamp(dialog->sizeHint().width(), kMinWidth, maxWidth));
    // The route's layout reparents the dialog, so route() and dismiss() only work from here on.
    // The route deletes itself on closing, and the dialog goes with it.
    auto* route = new DialogRoute(context, dialog, true);
    connect(route, &DialogRoute::dismissed, dialog, &ConfirmDialog::cancelled);
    route->openRoute();
    return dialog;
}

ConfirmDialog::ConfirmDialog(const Texts& texts, std::function<void()> onOk, int maxWidth, QWidget* parent)
    : RouteCard(Qt::white, kRadius, parent)
    , m_onOk(std::move(onOk)) {
    setObjectName(QStringLiteral("confirmDialog"));
    setMinimumWidth(kMinWidth);
    setMaximumWidth(maxWidth);

    // Texts sit 24 in from the card's edges, the buttons 8 in (the Material spacing); layout margins,
    // so right-to-left mirrors them.
    auto* card = new QVBoxLayout(this);
    card->setContentsMargins(0, 0, 0, 0);
    card->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(24, 24, 24, 0);
    column->setSpacing(0);
    card->addLayout(column);

    m_title = new QLabel(texts.title, this);
    m_title->setObjectName(QStringLiteral("confirmTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    MyTextStyle::medium(kTitleColor, 20).applyTo(m_title);
    column->addWidget(m_title);

    m_message = new QLabel(texts.message, this);
    m_message->setObjectName(QStringLiteral("confirmMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    // Hiding the message also drops its 16 px top margin.
    m_message->setVisible(!texts.message.isEmpty());
    m_message->setContentsMargins(0, 16, 0, 0);
    MyTextStyle::regular(kMessageColor, 16).applyTo(m_message);
    column->addWidget(m_message);
    column->addSpacing(24);

    m_cancel = textButton(texts.cancel, QStringLiteral("confirmCancel"), this);
    m_ok = textButton(texts.ok, QStringLiteral("confirmOk"), this);
    m_cancel->setAutoDefault(false);
    m_ok->setAutoDefault(false);
    // With auto-default off on both buttons, focus never makes Cancel the default: Enter always
    // presses OK.
    m_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    card->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // dismiss() returns false once the route is closing, so a second click emits nothing.
        if (dismiss())
            Q_EMIT cancelled();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // Closed first, so what OK starts (an overlay, a new page) never finds the dialog open.
        auto then = m_onOk;
        if (!dismiss())
            return;
        Q_EMIT accepted();
        if (then)
            then();
    });
}
