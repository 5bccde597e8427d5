/*
 * Draws a pill-shaped push button and wraps it in a fixed-height holder. The constructor wires
 * pressed, released, enter and leave to animateOverlay, which eases m_overlay toward 0, 0.5 or 1
 * through a QVariantAnimation whose steps trigger repaints. paintEvent reads m_overlay to blend a
 * white layer over the fill. The focus events record whether focus came from the keyboard, so the
 * ring is drawn only then. buildCycleBtn puts the button in a zero-margin layout and forwards
 * clicked to the caller's callback.
 */
#include "ui/widget/my_btn.h"

#include "ui/style/text_style.h"
#include "ui/widget/animations.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace {
// Height of both the holder and the button inside it. The pill is only kPillHeight high, so the
// difference is extra tap area around the pill.
constexpr int kHolderHeight = 40;
constexpr int kStateMs = 200;

QFont labelFont(const QFont& base) {
    // Only the returned font is kept; the label's colour comes from the pen set in paintEvent.
    return MyTextStyle::regular(0xFFFFFFFF, CycleButton::kFontSize).font(base);
}
} // namespace

CycleButton::CycleButton(const QString& text, QColor fill, QWidget* parent)
    : QAbstractButton(parent)
    , m_fill(fill)
    , m_anim(new QVariantAnimation(this)) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setFont(labelFont(font()));
    setMinimumSize(kMinWidth, kPillHeight);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_anim->setEasingCurve(QEasingCurve::InOutQuad);
    // Each animation step stores the eased value and schedules a repaint. paintEvent is the only
    // reader of m_overlay.
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_overlay = v.toDouble();
        update();
    });
    // Both press and release re-aim the overlay, so releasing while still hovered eases back to
    // 0.5 rather than 0.
    connect(this, &QAbstractButton::pressed, this, &CycleButton::animateOverlay);
    connect(this, &QAbstractButton::released, this, &CycleButton::animateOverlay);
}

QSize CycleButton::sizeHint() const {
    // Example: a label 100 px wide gives max(88, 100 + 2×5 + 4) = 114 wide and 40 high.
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // The pill is a pixel narrower than the button and the label is cut at its padding: keep slack.
    return {std::max(kMinWidth, textWidth + 2 * kPadding + 4), kHolderHeight};
}

QSize CycleButton::minimumSizeHint() const {
    return {kMinWidth, kPillHeight};
}

QRectF CycleButton::pillRect() const {
    // With the 40-high holder, h is 36 and top is (40 − 36)/2 − 0.5 = 1.5, so the pill spans 1.5
    // to 37.5. A button 36 or less high gets a pill of its own height at top 0. The x of 0.5 and
    // width − 1 put the side edges on pixel centres.
    const double h = std::min<double>(kPillHeight, height());
    // One pixel kept free below for the shadow.
    const double top = std::max(0.0, (height() - h) / 2.0 - 0.5);
    return QRectF(0.5, top, width() - 1.0, h);
}

bool CycleButton::hitButton(const QPoint& pos) const {
    // The whole holder height is the tap target, not just the pill.
    return rect().contains(pos);
}

void CycleButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    // Qt marks the window when focus moved by Tab; a window's first focus at show is not such a move.
    m_keyboardFocus = window()->testAttribute(Qt::WA_KeyboardFocusChange);
    update();
}

void CycleButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

void CycleButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    animateOverlay();
}

void CycleButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    animateOverlay();
}

void CycleButton::animateOverlay() {
    // Pressed wins over hovered: 1.0 while down, 0.5 under the mouse, otherwise 0.
    const double target = isDown() ? 1.0 : (underMouse() ? 0.5 : 0.0);
    m_anim->stop();
    const int ms = UiAnimations::duration(kStateMs);
    // A zero duration jumps straight to the target and starts no animation.
    if (ms == 0) {
        m_overlay = target;
        update();
        return;
    }
    m_anim->setDuration(ms);
    // Starting from the current m_overlay keeps the tint continuous when a new target interrupts a
    // running animation.
    m_anim->setStartValue(m_overlay);
    m_anim->setEndValue(target);
    m_anim->start();
}

void CycleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = pillRect();
    const double radius = std::min(50.0, pill.height() / 2.0); // radius 50: fully round ends

    // Elevation 1: a soft shadow just below the pill.
    p.setPen(Qt::NoPen);
    // Two translucent layers stack: one shifted down 1 px, and one widened 0.5 px per side and
    // extended 1.5 px down.
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawRoundedRect(pill.translated(0, 1.0), radius, radius);
    p.setBrush(QColor(0, 0, 0, 18));
    p.drawRoundedRect(pill.adjusted(-0.5, 0, 0.5, 1.5), radius, radius);

    p.setBrush(m_fill);
    p.drawRoundedRect(pill, radius, radius);
    if (m_overlay > 0) {
        // Material-like state layer: white on hover, stronger while pressed.
        p.setBrush(QColor(255, 255, 255, static_cast<int>(m_overlay * 0.24 * 255)));
        p.drawRoundedRect(pill, radius, radius);
    }
    // hasFocus is checked too, because m_keyboardFocus is only cleared on focus out.
    if (hasFocus() && m_keyboardFocus) {
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
        p.setBrush(Qt::NoBrush);
        // Inset 2 px per side, with the radius shrunk by the same amount, so the ring follows the
        // pill's curve.
        p.drawRoundedRect(pill.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
    }

    p.setPen(Qt::white);
    const QRectF textRect = pill.adjusted(kPadding, 0, -kPadding, 0);
    const QString shown =
        fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(textRect.width()));
    p.drawText(textRect, Qt::AlignCenter, shown);
}

// Callers lay out and own the holder that is returned. The button is the holder's child and fills
// it horizontally.
QWidget* buildCycleBtn(const QString& text, std::function<void()> onTap, std::optional<QColor> color,
                       QWidget* parent) {
    auto* holder = new QWidget(parent);
    holder->setFixedHeight(kHolderHeight);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* button =
        new CycleButton(text, color.value_or(QColor::fromRgba(CycleButton::kDefaultColor)), holder);
    button->setFixedHeight(kHolderHeight);
    layout->addWidget(button);
    if (onTap)
        QObject::connect(button, &QAbstractButton::clicked, holder, [tap = std::move(onTap)] { tap(); });
    return holder;
}
