/*
 * Builds a sub-page header row in m_row: the back button, a title label that takes the stretch,
 * and an optional trailing widget appended after it. A click on back goes through onBack, which
 * emits backClicked and, while m_autoPop is set, pops the Navigator found for this widget.
 * paintEvent fills m_background and draws the bottom line, both set through setBackground.
 */
#include "ui/widget/title_bar.h"

#include "ui/style/text_style.h"
#include "ui/widget/icon_button.h"
#include "ui/widget/navigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

TitleBar::TitleBar(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_back(new IconButton(IconName::ArrowBackIosNew, QColor(0xFF212121), this, IconName::ArrowForwardIos))
    , m_title(new QLabel(this)) {
    setObjectName(QStringLiteral("titleBar"));
    setFixedHeight(kHeight);
    m_back->setObjectName(QStringLiteral("titleBarBack"));
    m_title->setObjectName(QStringLiteral("titleBarTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // A zero minimum width lets a long title shrink in the row instead of widening the bar.
    m_title->setMinimumWidth(0);
    MyTextStyle::semiBold(0xFF000000, 17).applyTo(m_title);
    m_title->setText(title);

    // The left margin is 6 beside the back arrow and 16 without it (see setBackVisible), so the
    // text keeps the same 16 inset as the right edge when the arrow is hidden.
    m_row->setContentsMargins(6, 0, 16, 0);
    m_row->setSpacing(4);
    m_row->addWidget(m_back);
    m_row->addWidget(m_title, 1);
    connect(m_back, &QAbstractButton::clicked, this, &TitleBar::onBack);
}

void TitleBar::setTitle(const QString& title) {
    m_title->setText(title);
}

QString TitleBar::title() const {
    return m_title->text();
}

void TitleBar::setBackVisible(bool visible) {
    m_back->setVisible(visible);
    m_row->setContentsMargins(visible ? 6 : 16, 0, 16, 0);
}

void TitleBar::setTrailing(QWidget* widget) {
    // The previous trailing widget is deleted first; passing null just removes it. The new one
    // lands after the title, whose stretch factor of 1 pushes it to the trailing end.
    delete m_trailing;
    m_trailing = widget;
    if (widget)
        m_row->addWidget(widget);
}

void TitleBar::onBack() {
    Q_EMIT backClicked();
    if (m_autoPop)
        if (Navigator* nav = Navigator::of(this))
            nav->pop();
}

void TitleBar::setBackground(const QColor& color, bool bottomLine) {
    m_background = color;
    m_bottomLine = bottomLine;
    update();
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A colour with zero alpha paints nothing, leaving the ground underneath visible.
    if (m_background.alpha())
        p.fillRect(rect(), m_background);
    if (m_bottomLine)
        p.fillRect(QRect(0, height() - 1, width(), 1), QColor(kLineColor));
}
