#include "ui/scale.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

Scale& Scale::instance() {
    static Scale scale;
    return scale;
}

double Scale::factor() {
    return instance().m_width / kDesignWidth;
}

double Scale::w(double x) {
    return x * factor();
}

double Scale::sp(double x) {
    return x * factor();
}

int Scale::px(double x) {
    const int rounded = static_cast<int>(std::lround(w(x)));
    return (x > 0 && rounded < 1) ? 1 : rounded;
}

int Scale::windowWidth() {
    return instance().m_width;
}

void Scale::setWindowWidth(int width) {
    Scale& s = instance();
    if (width <= 0 || width == s.m_width)
        return;
    s.m_width = width;
    Q_EMIT s.changed();
}

void Scale::track(QWidget* window) {
    if (!window)
        return;
    window->installEventFilter(&instance());
    setWindowWidth(window->width());
}

bool Scale::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
            setWindowWidth(widget->width());
    return QObject::eventFilter(watched, event);
}
