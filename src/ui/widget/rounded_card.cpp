/*
 * Paints the whole widget as one antialiased, borderless rounded rectangle in its colour; setColor
 * repaints at once.
 */
#include "ui/widget/rounded_card.h"

#include <QPainter>

RoundedCard::RoundedCard(QColor color, int radius, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
    , m_radius(radius) {
    // Keeps the corners outside the curve see-through.
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoundedCard::setColor(const QColor& color) {
    m_color = color;
    update();
}

void RoundedCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}
