/*
 * Builds the membership-expired card and the tinted close cross for its title row. showVip sizes
 * the card from the context's window and opens it through a DialogRoute. The constructor lays out
 * the title, the message and two pill buttons, and connects every close path to dismiss. It fits
 * the height to the width last; Renew dismisses the card before running the stored callback.
 */
#include "ui/dialog/vip_dialog.h"

#include "generated/l10n/l10n.h"
#include "ui/style/icons.h"
#include "ui/style/text_style.h"
#include "ui/widget/my_btn.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 24;

class TintedIconButton : public QAbstractButton {
public:
    TintedIconButton(QColor color, int size, QWidget* parent)
        : QAbstractButton(parent)
        , m_color(color) {
        setFixedSize(size, size);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The Close icon is tinted to m_color at the button's size and the device pixel ratio, so the
    // cross stays sharp on high-density screens.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, Icons::tinted(Icons::icon(IconName::Close), size(), m_color, devicePixelRatioF()));
    }

private:
    QColor m_color;
};

// buildCycleBtn returns a holder widget; the pill is the first QAbstractButton found among the
// holder's descendants.
QAbstractButton* pillOf(QWidget* holder) {
    return holder->findChild<QAbstractButton*>();
}
} // namespace

QAbstractButton* makeCloseIconButton(QColor color, int size, QWidget* parent) {
    return new TintedIconButton(color, size, parent);
}

VipDialog* VipDialog::showVip(QWidget* context, std::function<void()> onRenew) {
    const QWidget* window = context ? context->window() : nullptr;
    // A 500-wide window gives 500 - 40 = 460; without a context the width falls back to the same
    // 500 - 40.
    const int width = (window ? window->width() : 500) - kSideGap;
    auto* dialog = new VipDialog(width, std::move(onRenew));
    auto* route = new DialogRoute(context, dialog, true);
    route->openRoute();
    return dialog;
}

VipDialog::VipDialog(int width, std::function<void()> onRenew, QWidget* parent)
    : RouteCard(Qt::white, kRadius, parent)
    , m_onRenew(std::move(onRenew)) {
    setObjectName(QStringLiteral("vipDialog"));
    const S s = S::current();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto* titleRow = new QWidget(this);
    auto* grid = new QGridLayout(titleRow);
    grid->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(s.expirationNotification(), titleRow);
    m_title->setObjectName(QStringLiteral("vipTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Title and close icon share grid cell 0,0; equal side margins of 24 + 4 = 28 keep the centred
    // text clear of the icon and still centred across the row.
    m_title->setContentsMargins(kIconSize + 4, 0, kIconSize + 4, 0);
    m_title->setWordWrap(true);
    MyTextStyle::semiBold(kTextColor, 18).applyTo(m_title);
    m_closeIcon = makeCloseIconButton(QColor::fromRgba(kTextColor), kIconSize, titleRow);
    m_closeIcon->setObjectName(QStringLiteral("vipCloseIcon"));
    grid->addWidget(m_title, 0, 0);
    grid->addWidget(m_closeIcon, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(titleRow);

    m_message = new QLabel(s.yourVipAccountHasExpired(), this);
    m_message->setObjectName(QStringLiteral("vipMessage"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MyTextStyle::regular(kTextColor, 15).applyTo(m_message);
    column->addWidget(m_message);

    // The button lambdas hold a QPointer, so a click delivered after the dialog is gone does
    // nothing.
    QPointer<VipDialog> self(this);
    QWidget* close = buildCycleBtn(
        s.close(),
        [self] {
            if (self)
                self->dismiss();
        },
        QColor::fromRgba(kCloseColor), this);
    // Closed first: the purchase page's overlay must not find the dialog still open.
    QWidget* renew = buildCycleBtn(
        s.renew(),
        [self] {
            if (!self)
                return;
            // The callback is copied before dismiss so that it runs from a local rather than from
            // the dialog's member.
            auto then = self->m_onRenew;
            self->dismiss();
            if (then)
                then();
        },
        std::nullopt, this);
    m_closeButton = pillOf(close);
    m_renewButton = pillOf(renew);
    m_closeButton->setObjectName(QStringLiteral("vipClose"));
    m_renewButton->setObjectName(QStringLiteral("vipRenew"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    // Equal stretch factors split the row into two halves.
    buttons->addWidget(close, 1);
    buttons->addWidget(renew, 1);
    column->addLayout(buttons);

    connect(m_closeIcon, &QAbstractButton::clicked, this, [this] { dismiss(); });
    // Called after every label is in the layout, so the height follows the wrapped texts at this
    // width.
    fitWidth(width);
}
