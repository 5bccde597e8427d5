/*
 * Provides the building blocks shared by the sign-in pages. buildPanel wraps a page in a margin, a
 * rounded Panel and a column limited to kColumnWidth, and returns the layouts the page fills in.
 * Pill and TextLink are QAbstractButton subclasses that draw themselves entirely in paintEvent and
 * size themselves from their text. input and logo return configured standard widgets.
 */
#include "ui/pages/login_widgets.h"

#include "ui/style/text_style.h"
#include "ui/widget/picture.h"
#include "ui/widget/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

namespace login_ui {

namespace {
constexpr int kPictureSize = 20;
constexpr int kPictureGap = 10;
constexpr int kLabelPx = 15;
constexpr int kLinkPx = 13;
constexpr int kInputPx = 14;
constexpr int kLogoWidth = 96;
} // namespace

Panel::Panel(QWidget* parent, QColor color, double radius)
    : QWidget(parent)
    , m_color(color)
    , m_radius(radius) {
    setObjectName(QStringLiteral("loginPanel"));
}

void Panel::setRadius(double radius) {
    m_radius = radius;
    update();
}

// Fills the whole widget with one rounded rectangle and no outline; setRadius only repaints.
void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}

// Fixed at kPillHeight but free to widen. The font comes from the medium text style at 15 px; at
// paint time the label colour is taken from m_look.
Pill::Pill(const Look& look, QWidget* parent)
    : QAbstractButton(parent)
    , m_look(look) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(kPillHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(MyTextStyle::medium(look.text.rgba(), kLabelPx).font(font()));
}

void Pill::setLook(const Look& look) {
    m_look = look;
    update();
}

void Pill::setPicture(const QPixmap& picture) {
    m_picture = picture;
    updateGeometry();
    update();
}

void Pill::setEndPadding(int px) {
    m_endPadding = px;
    updateGeometry();
    update();
}

// Label width, plus 30 px when there is a picture, plus both end paddings. For example, a 100 px
// label with a picture at the default padding of 44/2 = 22 gives 100 + 30 + 44 = 174, at the
// current height.
QSize Pill::sizeHint() const {
    const int pictureW = m_picture.isNull() ? 0 : kPictureSize + kPictureGap;
    return {qCeil(QFontMetricsF(font()).horizontalAdvance(text())) + pictureW + 2 * endPadding(), height()};
}

void Pill::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 1.5 px outline pen so the stroke stays inside the widget. The radius of
    // half the height makes fully round ends.
    const QRectF pill = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const double radius = pill.height() / 2;
    // The outline is drawn only when its colour has some alpha; the default transparent outline
    // means no pen.
    p.setPen(m_look.outline.alpha() ? QPen(m_look.outline, 1.5) : Qt::NoPen);
    p.setBrush(m_look.fill);
    p.drawRoundedRect(pill, radius, radius);
    // A shade of alpha 30 while pressed, or 15 when focus came from the keyboard; focus from a
    // mouse click does not leave a shade.
    if (isDown() || (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, isDown() ? 30 : 15));
        p.drawRoundedRect(pill, radius, radius);
    }

    const int pictureW = m_picture.isNull() ? 0 : kPictureSize + kPictureGap;
    // Room for the label after both paddings and the picture. For example, a 200 px pill with a
    // picture and 22 px padding leaves 200 - 44 - 30 = 126 px, and a longer label is elided at the
    // right.
    const int room = qMax(0, width() - 2 * endPadding() - pictureW);
    const QString label = fontMetrics().elidedText(text(), Qt::ElideRight, room);
    const int contentW = fontMetrics().horizontalAdvance(label) + pictureW;
    // Picture first in reading order: on the right in right-to-left languages.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The picture and label are centred together as one block; in right-to-left layouts the
    // picture moves to the block's right end and the text keeps the block's left part.
    int x = (width() - contentW) / 2;
    if (!m_picture.isNull()) {
        const int px = rtl ? x + contentW - kPictureSize : x;
        p.drawPixmap(QRect(px, (height() - kPictureSize) / 2, kPictureSize, kPictureSize), m_picture);
        if (!rtl)
            x += pictureW;
    }
    p.setPen(m_look.text);
    p.drawText(QRect(x, 0, contentW - pictureW, height()), Qt::AlignCenter, label);
}

TextLink::TextLink(QColor color, QWidget* parent)
    : QAbstractButton(parent)
    , m_color(color) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont f = MyTextStyle::regular(color.rgba(), kLinkPx).font(font());
    f.setUnderline(true);
    setFont(f);
}

// Text width plus 4 and line height plus 8, which gives a little slack around the underlined text.
QSize TextLink::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 4, fontMetrics().height() + 8};
}

void TextLink::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn darker while pressed; there is no separate focus look.
    p.setPen(isDown() ? m_color.darker(140) : m_color);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
}

QLineEdit* input(QWidget* parent, const char* objectName, bool obscured) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setFixedHeight(kInputHeight);
    edit->setFont(MyTextStyle::regular(0xFF212121, kInputPx).font(edit->font()));
    // QString::arg fills the lowest-numbered placeholder first, so this fills %1 with the padding
    // and leaves %2 for the password rule added below.
    QString sheet = QStringLiteral("QLineEdit { background: white; color: #212121; border: none;"
                                   " border-radius: 10px; padding: 0 %1px; %2}")
                        .arg(kInputPadding);
    if (obscured)
        edit->setEchoMode(QLineEdit::Password);
    // Every obscured character is shown as "•".
    edit->setStyleSheet(
        sheet.arg(obscured ? QStringLiteral("lineedit-password-character: 8226; ") : QString()));
    return edit;
}

QWidget* logo(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("logo"));
    label->setAlignment(Qt::AlignCenter);
    // Without a parent the picture is loaded for a device pixel ratio of 1.
    const qreal dpr = parent ? parent->devicePixelRatioF() : 1.0;
    const QPixmap picture = assetPicture(QStringLiteral("assets/images/img_logo@2x.png"), kLogoWidth, dpr);
    label->setPixmap(picture);
    // The minimum height is the picture's logical height (pixel height divided by its ratio), or
    // half the logo width when the asset did not load, so the column keeps room for the logo
    // either way.
    label->setMinimumHeight(picture.isNull() ? kLogoWidth / 2
                                             : qRound(picture.height() / picture.devicePixelRatio()));
    return label;
}

QWidget* topBar(QWidget* parent) {
    auto* bar = new TitleBar(QString(), parent);
    bar->setBackground(Qt::transparent);
    return bar;
}

// The page gets kPanelMargin on every side around the panel. Inside, the row of controls takes all
// stretch, with a 16 px bottom margin and 10 px on each side. The holder caps the controls at
// kColumnWidth, and each control in the column is 14 px apart.
PanelPage buildPanel(QWidget* page, QColor color) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    auto* panel = new Panel(page, color);
    outer->addWidget(panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 16);
    panelLayout->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    auto* holder = new QWidget(panel);
    holder->setMaximumWidth(kColumnWidth);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    row->addWidget(holder);
    panelLayout->addLayout(row, 1);
    return {panel, panelLayout, column};
}

} // namespace login_ui
