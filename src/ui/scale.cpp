/*
 * Keeps the window width and derives factor() as width / 980, by which both w and sp multiply. px
 * rounds to whole pixels. track makes the object an event filter on a window so resizes feed
 * setWindowWidth, which emits changed() only for a new positive width.
 */
#include "ui/scale.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

Scale::Scale(int windowWidth, QObject* parent)
    : QObject(parent)
    , m_width(windowWidth) {}

double Scale::factor() const {
    return m_width / kDesignWidth;
}

double Scale::w(double x) const {
    return x * factor();
}

double Scale::sp(double x) const {
    return x * factor();
}

int Scale::px(double x) const {
    const int rounded = static_cast<int>(std::lround(w(x)));
    // Example: at width 490 the factor is 0.5, so px(0.8) gives lround(0.4) = 0, which becomes 1;
    // px(0) stays 0.
    return (x > 0 && rounded < 1) ? 1 : rounded;
}

void Scale::setWindowWidth(int width) {
    if (width <= 0 || width == m_width)
        return;
    m_width = width;
    Q_EMIT changed();
}

void Scale::track(QWidget* window) {
    if (!window)
        return;
    window->installEventFilter(this);
    setWindowWidth(window->width());
}

bool Scale::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of top-level windows count. The event is always passed on, never consumed.
    if (event->type() == QEvent::Resize)
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
            setWindowWidth(widget->width());
    return QObject::eventFilter(watched, event);
}
