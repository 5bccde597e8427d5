#include "ui/widget/tappable.h"

#include <QMouseEvent>
#include <QTimer>

Tappable::Tappable(std::function<void()> onTap, QWidget* parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
}

void Tappable::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        QTimer::singleShot(0, this, m_onTap);
    event->accept();
}

void Tappable::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TapLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onTap)
        onTap();
    QLabel::mouseReleaseEvent(event);
}
