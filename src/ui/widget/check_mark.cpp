/*
 * Draws a checkable mark as a cached icon picked from its style and checked state. shownIcon
 * chooses the icon; paintEvent draws it centred in a square, green when checked and grey
 * otherwise, and adds a dotted focus ring only while the mark has focus and is not passive.
 * nextCheckState keeps a radio checked when it is clicked again.
 */
#include "ui/widget/check_mark.h"

#include <QPainter>

CheckMark::CheckMark(Style style, QWidget* parent)
    : QAbstractButton(parent)
    , m_style(style) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kSize, kSize);
}

void CheckMark::setPassive(bool passive) {
    // A passive mark lets clicks fall through to the widget beneath it and cannot take focus;
    // isPassive reads this same attribute back.
    setAttribute(Qt::WA_TransparentForMouseEvents, passive);
    setFocusPolicy(passive ? Qt::NoFocus : Qt::StrongFocus);
    if (passive)
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}

bool CheckMark::isPassive() const {
    return testAttribute(Qt::WA_TransparentForMouseEvents);
}

std::optional<IconName> CheckMark::shownIcon() const {
    const bool on = isChecked();
    switch (m_style) {
    case Style::Box:
        return on ? IconName::CheckBox : IconName::CheckBoxOutlineBlank;
    case Style::Round:
        return on ? IconName::CheckCircle : IconName::RadioButtonUnchecked;
    case Style::Radio:
        return on ? IconName::RadioButtonChecked : IconName::RadioButtonUnchecked;
    case Style::Tick:
        if (on)
            return IconName::Check;
        return std::nullopt;
    }
    // Reached only when m_style holds a value outside the enum.
    return std::nullopt;
}

void CheckMark::paintEvent(QPaintEvent*) {
    const auto name = shownIcon();
    if (!name)
        return;
    QPainter p(this);
    const QColor color(isChecked() ? kOnColor : kOffColor);
    // The icon takes the largest centred square: at the fixed 24×24 size that is the whole widget,
    // and a widget resized to 30×24 would get a 24-pixel box starting at x 3.
    const int side = qMin(width(), height());
    const QRect box((width() - side) / 2, (height() - side) / 2, side, side);
    p.drawPixmap(box, Icons::cached(*name, box.size(), color, devicePixelRatioF()));
    if (hasFocus() && !isPassive()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(kOnColor), 1, Qt::DotLine));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

void CheckMark::nextCheckState() {
    if (m_style == Style::Radio)
        setChecked(true);
    else
        QAbstractButton::nextCheckState();
}
