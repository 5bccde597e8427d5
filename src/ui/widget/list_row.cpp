/*
 * Builds a list row from labels in nested box layouts and tracks its own press, hover and focus
 * state. The constructor creates every part up front and hides the optional ones; the setters show
 * a part only when it gets text or a pixmap. paintEvent draws only the highlight and the
 * separator, and the children paint themselves. tapped() fires, only while the row is tappable, on
 * a left release inside the row after a left press, or on Space, Return or Enter. TitleLabel,
 * reached by static cast through m_title, provides the wrapping or one-line title.
 */
#include "ui/widget/list_row.h"

#include "ui/style/icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// The forward arrow at a row's end; it points the other way in a right-to-left layout.
class Chevron : public QWidget {
public:
    // Mouse events pass through, so a click on the arrow still reaches the row.
    explicit Chevron(QWidget* parent)
        : QWidget(parent) {
        setFixedSize(ListRow::kChevron, ListRow::kChevron);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("rowChevron"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const IconName name =
            layoutDirection() == Qt::RightToLeft ? IconName::ArrowBackIosNew : IconName::ArrowForwardIos;
        p.drawPixmap(rect(),
                     Icons::cached(name, size(), QColor(ListRow::kChevronColor), devicePixelRatioF()));
    }
};

// A plain-text label with an object name, so text the user entered is shown as typed and never
// read as markup.
QLabel* plainLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The title: as wide as its text on one line, so it wraps only when the row has no more room (a
// wrapping QLabel asks for a narrow block of lines instead). An elided title stays on one line and
// ends in an ellipsis when cut, with the whole text as its tool tip.
class TitleLabel : public QLabel {
public:
    explicit TitleLabel(QWidget* parent)
        : QLabel(parent) {
        setObjectName(QStringLiteral("rowTitle"));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
    }

    void setElided(bool elided) {
        m_elided = elided;
        // An elided title turns word wrap off to stay on one line; turning elision off brings
        // wrapping back.
        setWordWrap(!elided);
        updateGeometry();
        update();
    }
    bool isElided() const { return m_elided; }
    // Only an elided title can be cut; a wrapping title always reports false.
    bool isCut() const { return m_elided && naturalWidth() > contentsRect().width(); }

    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        int w = naturalWidth() + m.left() + m.right();
        if (m_elided)
            return {w, QLabel::sizeHint().height()};
        // The wrapping layout rounds its own way: the least width at which the title takes one line.
        const int oneLine = heightForWidth(QWIDGETSIZE_MAX);
        // The width grows by at most 8 pixels until the wrapped height equals the one-line height.
        // Text that measures 120.3 starts at 121 plus margins and keeps growing while the label
        // still breaks it in two.
        for (int more = 0; more < 8 && heightForWidth(w) > oneLine; ++more)
            ++w;
        return {w, heightForWidth(w)};
    }
    QSize minimumSizeHint() const override {
        if (!m_elided)
            return QLabel::minimumSizeHint();
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(QChar(0x2026)) + m.left() + m.right(),
                QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // An uncut title paints as a normal QLabel; only a cut one is drawn here, elided to the
        // contents width.
        if (!isCut()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        // The entry's own direction: a Latin address stays Latin in an Arabic page.
        p.setLayoutDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        const QRect r = contentsRect();
        const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(r, int(Qt::AlignAbsolute | side | Qt::AlignVCenter) | Qt::TextSingleLine,
                   fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // The tool tip follows the width: it holds the whole text while the title is cut and is
        // empty once the title fits.
        if (m_elided)
            setToolTip(isCut() ? text() : QString());
    }

private:
    // Rounded up: a line of exactly the rounded-down width would wrap its last word.
    int naturalWidth() const { return qCeil(QFontMetricsF(font()).horizontalAdvance(text())); }
    bool m_elided = false;
};

} // namespace

ListRow::ListRow(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_icon(plainLabel(this, "rowIcon"))
    , m_title(new TitleLabel(this))
    , m_note(plainLabel(this, "rowTitleNote"))
    , m_caption(plainLabel(this, "rowCaption"))
    , m_value(plainLabel(this, "rowValue"))
    , m_chevron(new Chevron(this)) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // The fixed vertical policy keeps the row at its size hint's height instead of stretching in a
    // column.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_icon->setFixedSize(kIcon, kIcon);
    m_icon->setScaledContents(true);
    m_icon->hide();
    m_note->hide();
    m_caption->setWordWrap(true);
    m_caption->hide();
    m_value->hide();
    // AlignTrailing puts the value at the trailing edge, which flips with the row's direction.
    m_value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    MyTextStyle::regular(kTitleColor, 15).applyTo(m_title);
    MyTextStyle::regular(kGreyColor, 14).applyTo(m_note);
    MyTextStyle::regular(kGreyColor, 12).applyTo(m_caption);
    MyTextStyle::regular(kGreyColor, 14).applyTo(m_value);

    auto* texts = new QVBoxLayout;
    m_texts = texts;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(3);
    auto* firstLine = new QHBoxLayout;
    firstLine->setContentsMargins(0, 0, 0, 0);
    firstLine->setSpacing(6);
    firstLine->addWidget(m_title);
    firstLine->addWidget(m_note);
    firstLine->addStretch();
    texts->addLayout(firstLine);
    texts->addWidget(m_caption);

    m_row->setContentsMargins(16, 12, 16, 12);
    m_row->setSpacing(10);
    m_row->addWidget(m_icon);
    // Stretch 1 gives the text column all spare width and pushes the value, the trailing widget
    // and the chevron to the end.
    m_row->addLayout(texts, 1);
    m_row->addWidget(m_value);
    m_row->addWidget(m_chevron);
    setTitle(title);
}

void ListRow::setTitle(const QString& text) {
    m_title->setText(text);
    // An elided title resets its tool tip on new text, because the resize handler runs only when
    // the size changes.
    if (static_cast<TitleLabel*>(m_title)->isElided())
        m_title->setToolTip(static_cast<TitleLabel*>(m_title)->isCut() ? text : QString());
}

void ListRow::setTitleElided(bool elided) {
    static_cast<TitleLabel*>(m_title)->setElided(elided);
}

bool ListRow::isTitleCut() const {
    return static_cast<TitleLabel*>(m_title)->isCut();
}

QRect ListRow::textRect() const {
    return m_texts->geometry();
}

QString ListRow::title() const {
    return m_title->text();
}

void ListRow::setTitleNote(const QString& text) {
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

QString ListRow::titleNote() const {
    return m_note->text();
}

void ListRow::setCaption(const QString& text) {
    m_caption->setText(text);
    m_caption->setVisible(!text.isEmpty());
}

QString ListRow::caption() const {
    return m_caption->text();
}

void ListRow::setValue(const QString& text) {
    m_value->setText(text);
    m_value->setVisible(!text.isEmpty());
}

QString ListRow::value() const {
    return m_value->text();
}

void ListRow::setTitleStyle(const TextStyle& style) {
    style.applyTo(m_title);
}

void ListRow::setIcon(const QPixmap& pixmap, bool keepSpace) {
    m_icon->setPixmap(pixmap);
    // A null pixmap with keepSpace still shows the empty 24-pixel label, so the title starts where
    // it would with an icon.
    m_icon->setVisible(!pixmap.isNull() || keepSpace);
}

void ListRow::setTrailing(QWidget* widget) {
    // The earlier trailing widget is deleted at once; m_trailing starts null, so the first call
    // deletes nothing, and passing null just removes the current widget.
    delete m_trailing;
    m_trailing = widget;
    // Inserted just before the chevron, which places it after the value.
    if (widget)
        m_row->insertWidget(m_row->indexOf(m_chevron), widget);
}

void ListRow::setChevronVisible(bool visible) {
    m_chevron->setVisible(visible);
}

bool ListRow::isChevronVisible() const {
    // Uses isHidden rather than isVisible, so the answer holds while the row itself is not shown.
    return !m_chevron->isHidden();
}

void ListRow::setSeparatorVisible(bool visible) {
    m_separator = visible;
    update();
}

void ListRow::setTappable(bool tappable) {
    m_tappable = tappable;
    setFocusPolicy(tappable ? Qt::TabFocus : Qt::NoFocus);
    if (tappable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void ListRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The highlight needs a tappable row; a press draws darker (alpha 18) than hover or focus
    // (alpha 8).
    if (m_tappable && (m_pressed || m_hover || hasFocus()))
        p.fillRect(rect(), QColor(0, 0, 0, m_pressed ? 18 : 8));
    if (m_separator)
        p.fillRect(QRect(0, height() - 1, width(), 1), QColor(kLineColor));
}

void ListRow::mousePressEvent(QMouseEvent* event) {
    if (m_tappable && event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    // Accepted even when the row is not tappable, so the press never reaches the parent.
    event->accept();
}

void ListRow::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the row cancels the tap; m_pressed is cleared either way, and tapped()
    // needs the press to have begun on this row while it was tappable.
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    event->accept();
    if (m_tappable && wasPressed && inside && event->button() == Qt::LeftButton)
        Q_EMIT tapped();
}

void ListRow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Keyboard activation does not need a prior press; any other key goes on to QWidget's
    // handling.
    if (m_tappable && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        Q_EMIT tapped();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ListRow::enterEvent(QEnterEvent* event) {
    m_hover = true;
    update();
    QWidget::enterEvent(event);
}

void ListRow::leaveEvent(QEvent* event) {
    m_hover = false;
    update();
    QWidget::leaveEvent(event);
}

void ListRow::changeEvent(QEvent* event) {
    // The chevron chooses its arrow while painting, so a direction change has to repaint it.
    if (event->type() == QEvent::LayoutDirectionChange)
        m_chevron->update();
    QWidget::changeEvent(event);
}
