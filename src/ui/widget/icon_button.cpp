/*
 * Paints a round, flat button: a translucent disc while it is pressed, hovered or focused from the
 * keyboard, then the cached icon centred at m_iconSize. The focus handlers record whether focus
 * came from Tab or Shift+Tab, so focus gained by a click shows no disc.
 */
#include "ui/widget/icon_button.h"

#include <QFocusEvent>
#include <QPainter>

IconButton::IconButton(IconName icon, QColor color, QWidget* parent, std::optional<IconName> mirrored)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_mirrored(mirrored)
    , m_color(std::move(color)) {
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize, kSize);
}

IconName IconButton::shownIcon() const {
    // The mirrored icon is used only in a right-to-left layout, and only when one was given.
    return layoutDirection() == Qt::RightToLeft && m_mirrored ? *m_mirrored : m_icon;
}

void IconButton::setIconSize(int px) {
    m_iconSize = px;
    update();
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown() || underMouse() || m_keyboardFocus) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, isDown() ? 40 : 18));
        p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
    // With the default 40-pixel button and 20-pixel icon, the box starts at 10,10.
    const QRect box((width() - m_iconSize) / 2, (height() - m_iconSize) / 2, m_iconSize, m_iconSize);
    p.drawPixmap(box, Icons::cached(shownIcon(), box.size(), m_color, devicePixelRatioF()));
}

void IconButton::focusInEvent(QFocusEvent* event) {
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void IconButton::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}
