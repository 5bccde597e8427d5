/*
 * Drives an on/off toggle whose knob position m_position runs from 0 to 1. The toggled signal and
 * checkStateSet both call slideTo, which either jumps to the target or animates there through
 * m_anim. The animation's valueChanged writes m_position and repaints. knobRect and paintEvent
 * both read m_position, so the knob's place and the track's colour blend always move together.
 */
#include "ui/widget/switch_button.h"

#include "ui/widget/animations.h"

#include <QPainter>
#include <QVariantAnimation>

SwitchButton::SwitchButton(QWidget* parent)
    : QAbstractButton(parent)
    , m_anim(new QVariantAnimation(this)) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kWidth, kHeight);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_position = v.toDouble();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, [this](bool on) { slideTo(on ? 1 : 0); });
}

void SwitchButton::checkStateSet() {
    QAbstractButton::checkStateSet();
    slideTo(isChecked() ? 1 : 0);
}

void SwitchButton::slideTo(double target) {
    m_anim->stop();
    const int ms = UiAnimations::duration(kSlideMs);
    // Jumps without animating when animations are off, the widget is hidden, or the knob is
    // already at the target. Adding 1 to both sides keeps qFuzzyCompare meaningful at 0, where it
    // would otherwise only match an exact zero.
    if (ms == 0 || !isVisible() || qFuzzyCompare(m_position + 1, target + 1)) {
        m_position = target;
        update();
        return;
    }
    m_anim->setDuration(ms);
    // Starts from the current position, so toggling again mid-slide reverses from where the knob
    // is.
    m_anim->setStartValue(m_position);
    m_anim->setEndValue(target);
    m_anim->start();
}

QRectF SwitchButton::knobRect() const {
    const double inset = 2;
    const double d = height() - 2 * inset;
    const double travel = width() - 2 * inset - d;
    // At 44x24: inset 2, d = 20, travel = 44 - 4 - 20 = 20, so x goes from 2 (off) to 22 (on). In
    // right-to-left x becomes 44 - x - 20, i.e. 22 off and 2 on.
    double x = inset + travel * m_position;
    if (layoutDirection() == Qt::RightToLeft)
        x = width() - x - d;
    return {x, inset, d, d};
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor off(kOffColor), on(kOnColor);
    // Blends each channel linearly by m_position. For red halfway: 0xBD = 189 and 0x4C = 76 give
    // 189 + (76 - 189) * 0.5 = 132.5, truncated to 132.
    const auto mix = [this](int a, int b) { return static_cast<int>(a + (b - a) * m_position); };
    const QColor track(mix(off.red(), on.red()), mix(off.green(), on.green()), mix(off.blue(), on.blue()));
    // The half-pixel inset keeps the antialiased edge of the track inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? track : track.lighter(130));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setBrush(Qt::white);
    p.drawEllipse(knobRect());
    if (hasFocus()) {
        p.setPen(QPen(QColor(0xFF1B5E20), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
}
