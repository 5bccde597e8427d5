/*
 * Turns left-button releases into callbacks. Tappable defers its callback to a later loop turn
 * with m_keeper as context, so the call is dropped if the keeper is gone by then; TapLabel calls
 * onTap at once.
 */
#include "ui/widget/tappable.h"

#include <QMouseEvent>
#include <QTimer>

Tappable::Tappable(QObject* keeper, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent)
    , m_keeper(keeper)
    , m_onTap(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
}

void Tappable::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release over the widget counts, so dragging out before releasing cancels the tap.
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && inside && m_onTap && m_keeper)
        QTimer::singleShot(0, m_keeper.data(), m_onTap);
    event->accept();
}

void Tappable::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes this widget receive the matching release.
    event->accept();
}

void TapLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onTap)
        onTap();
    QLabel::mouseReleaseEvent(event);
}
