/*
 * Wraps plain text into at most m_maxLines lines and paints them. layoutFor is the only place the
 * lines are worked out: it wraps the text with QTextLayout at a given width and elides the last
 * allowed line. shownLines, isElided, heightForWidth and paintEvent each call it again, and
 * nothing is cached. A new text, font or direction therefore only needs a geometry update and a
 * repaint.
 */
#include "ui/widget/elided_label.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

ElidedLabel::ElidedLabel(int maxLines, QWidget* parent)
    : QWidget(parent)
    , m_maxLines(std::max(1, maxLines)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text) {
    // An unchanged text skips the relayout and the repaint.
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

ElidedLabel::Laid ElidedLabel::layoutFor(int width) const {
    Laid laid;
    // Empty text or a width of zero or less gives no lines; heightForWidth still reserves one line
    // in that case.
    if (m_text.isEmpty() || width <= 0)
        return laid;
    // Line breaks of the text count as wrap points: a message's own newlines are kept up to maxLines.
    QString flat = m_text;
    flat.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flat, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The paragraph's own direction (a Latin message stays Latin in an Arabic page); the alignment
    // follows the page.
    option.setTextDirection(m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (laid.lines.size() == m_maxLines - 1) {
            // The last line allowed: the rest of the text, elided to the width.
            const QString rest = flat.mid(line.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
            const QString shown = fontMetrics().elidedText(rest, Qt::ElideRight, width);
            // Elided is true only when elidedText shortened the rest, so text that just fits the
            // last line is not reported as cut.
            laid.elided = shown != rest;
            laid.lines << shown;
            break;
        }
        // Trimming drops the space left at a word break and any kept line separator before the
        // line is drawn.
        laid.lines << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return laid;
}

QStringList ElidedLabel::shownLines() const {
    return layoutFor(width()).lines;
}

bool ElidedLabel::isElided() const {
    return layoutFor(width()).elided;
}

int ElidedLabel::heightForWidth(int width) const {
    // Three laid lines at a line spacing of 17 pixels ask for 51 pixels; no lines still ask for
    // 17.
    const int lines = std::max<int>(1, static_cast<int>(layoutFor(width).lines.size()));
    return lines * fontMetrics().lineSpacing();
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    const int natural = fm.horizontalAdvance(m_text);
    // The natural one-line width, capped at 400 pixels; the height is what the text wraps to at
    // that width.
    return {std::min(natural, 400), heightForWidth(std::min(natural, 400))};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, fontMetrics().lineSpacing()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setLayoutDirection(m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const QFontMetrics fm = fontMetrics();
    // The painter runs in the text's own direction, while the side follows the widget's layout
    // direction; AlignAbsolute stops a right-to-left text from flipping that side back.
    const Qt::Alignment align = Qt::AlignAbsolute | Qt::AlignTop |
                                (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    int y = 0;
    for (const QString& line : layoutFor(width()).lines) {
        p.drawText(QRect(0, y, width(), fm.lineSpacing()), int(align) | Qt::TextSingleLine, line);
        y += fm.lineSpacing();
    }
}

void ElidedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
