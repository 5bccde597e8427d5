/*
 * Draws a rounded pill button whose colour, width and label follow the connection status.
 * setStatus records the current mixed colour and width as the start of a change, then runs a 500
 * ms animation of progress from 0 to 1. shownColor, pillWidth and paintEvent interpolate between
 * that start and the target by this progress. A 40 ms timer advances a spinner arc while the
 * status is connecting and the button is visible. Clicks count only inside the pill rectangle,
 * which is centred and scaled down when the widget is narrower than the widest pill.
 */
#include "ui/pages/connect_button.h"

#include "generated/l10n/l10n.h"
#include "ui/scale.h"
#include "ui/style/text_style.h"

#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace {
constexpr quint32 kButtonGreen = 0xFF25CE64;
constexpr quint32 kButtonRed = 0xFFFF4D56;
constexpr int kButtonHeight = 53;
constexpr int kAnimMs = 500;
constexpr double kSpinner = 35;
constexpr double kSpinnerStroke = 3.5;
} // namespace

ConnectButton::ConnectButton(const Scale& scale, QWidget* parent)
    : QAbstractButton(parent)
    , m_scale(scale)
    , m_color(colorFor(VeskCoreStatus::none))
    , m_fromColor(m_color)
    , m_width(widthFor(VeskCoreStatus::none))
    , m_fromWidth(m_width)
    , m_anim(new QVariantAnimation(this))
    , m_spin(new QTimer(this)) {
    setObjectName(QStringLiteral("connectButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kButtonHeight);
    // As wide as the widest look allows; the pill is drawn inside, and never wider than the page.
    setMaximumWidth(widthFor(VeskCoreStatus::connected));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setText(labelFor(VeskCoreStatus::none));
    m_anim->setDuration(kAnimMs);
    m_anim->setStartValue(0.0);
    m_anim->setEndValue(1.0);
    // Each animation step stores the progress and repaints; painting reads only m_progress, never
    // the animation.
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toDouble();
        update();
    });
    m_spin->setInterval(40);
    connect(m_spin, &QTimer::timeout, this, [this] {
        // Twelve steps of 30 degrees make a full turn, about every 480 ms at 40 ms ticks.
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

ConnectButton::~ConnectButton() = default;

QColor ConnectButton::colorFor(VeskCoreStatus status) {
    return QColor::fromRgba(status == VeskCoreStatus::connected ? kButtonRed : kButtonGreen);
}

int ConnectButton::widthFor(VeskCoreStatus status) {
    // Connecting narrows the pill to 300, while none and connected use 400. So only a change to or
    // from connecting animates the width, and only connected changes the colour.
    return status == VeskCoreStatus::connecting ? 300 : 400;
}

QString ConnectButton::labelFor(VeskCoreStatus status) {
    const S s = S::current();
    switch (status) {
    case VeskCoreStatus::connecting:
        return s.connecting();
    case VeskCoreStatus::connected:
        return s.stopConnect();
    default:
        return s.startConnect();
    }
}

void ConnectButton::setStatus(VeskCoreStatus status) {
    // The label is set even for an unchanged status, so a repeated call picks up a new language.
    setText(labelFor(status));
    if (status == m_status)
        return;
    // The look of the moment becomes the start of the next change.
    m_fromColor = shownColor();
    // Read before m_status and the targets change, so a change that interrupts a running one
    // starts from where the pill is. Example: halfway from 400 to 300, the new start width is 350.
    m_fromWidth = int(std::lround(pillWidth()));
    m_status = status;
    m_color = colorFor(status);
    m_width = widthFor(status);
    m_anim->stop();
    if (isVisible()) {
        m_progress = 0;
        m_anim->start();
    } else {
        m_progress = 1; // nothing on screen to glide
    }
    updateSpinner();
    update();
}

bool ConnectButton::spinning() const {
    return m_spin->isActive();
}

void ConnectButton::updateSpinner() {
    if (m_status == VeskCoreStatus::connecting && isVisible())
        m_spin->start();
    else
        m_spin->stop();
}

void ConnectButton::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    updateSpinner();
}

void ConnectButton::hideEvent(QHideEvent* event) {
    QAbstractButton::hideEvent(event);
    m_spin->stop();
    // A change cut off by hiding is finished at once, so the button shows its target look when
    // shown again. An animation that had already ended has left progress at 1.
    if (m_anim->state() == QAbstractAnimation::Running) {
        m_anim->stop();
        m_progress = 1;
    }
}

QColor ConnectButton::shownColor() const {
    // A linear mix per channel, e.g. 0 to 1 at progress 0.5 gives 0.5. Alpha is not mixed:
    // fromRgbF gets three components, so the result is opaque.
    const auto mix = [t = m_progress](double a, double b) { return float(a + (b - a) * t); };
    return QColor::fromRgbF(mix(m_fromColor.redF(), m_color.redF()),
                            mix(m_fromColor.greenF(), m_color.greenF()),
                            mix(m_fromColor.blueF(), m_color.blueF()));
}

double ConnectButton::pillWidth() const {
    return m_fromWidth + (m_width - m_fromWidth) * m_progress;
}

QRectF ConnectButton::pillRect() const {
    // Narrower than the widest look, every look shrinks alike, so "Connecting" still looks shorter.
    const double fit = qMin(1.0, width() / double(widthFor(VeskCoreStatus::connected)));
    const double w = pillWidth() * fit;
    return {(width() - w) / 2, 0, w, double(height())};
}

bool ConnectButton::hitButton(const QPoint& pos) const {
    return pillRect().contains(pos);
}

// The hint follows the target width at once, not the gliding one.
QSize ConnectButton::sizeHint() const {
    return {m_width, kButtonHeight};
}

void ConnectButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = m_progress;
    const QColor c = shownColor();
    const QRectF pill = pillRect();
    // The radius is capped at half the pill's height, which gives fully round ends; m_scale.w(60)
    // is the other bound.
    const double radius = qMin(m_scale.w(60), pill.height() / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(pill, radius, radius);

    // The label fades out during the change of colour and back in at its end.
    const double opacity = t >= 1.0 ? 1.0 : std::abs(2 * t - 1);
    p.setOpacity(opacity);
    TextStyle style = MyTextStyle::medium(0xFFFFFFFF, TextSize::kButton);
    p.setFont(style.font(font()));
    p.setPen(Qt::white);
    const QFontMetricsF fm(p.font());
    const double textW = fm.horizontalAdvance(text());
    const bool spin = m_status == VeskCoreStatus::connecting;
    // The spinner and an 8-pixel gap are laid out with the text as one centred group.
    const double spinW = spin ? kSpinner + 8 : 0;
    const double left = pill.center().x() - (textW + spinW) / 2;
    if (spin) {
        // A 35 x 35 spinner: the ring's stroke lies inside that box.
        const double boxX = isRightToLeft() ? left + textW + 8 : left;
        const QRectF box(boxX, (height() - kSpinner) / 2.0, kSpinner, kSpinner);
        p.setPen(QPen(Qt::white, kSpinnerStroke, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(
            box.adjusted(kSpinnerStroke / 2, kSpinnerStroke / 2, -kSpinnerStroke / 2, -kSpinnerStroke / 2),
            -m_angle * 16, 270 * 16);
        p.setPen(Qt::white);
    }
    const double textX = isRightToLeft() ? left : left + spinW;
    p.drawText(QRectF(textX, 0, textW + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}
