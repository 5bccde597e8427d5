/*
 * Keeps a plain-text QLabel on the layout's leading edge by setting an absolute left or right
 * alignment, which is set again whenever the layout direction changes.
 */
#include "ui/widget/leading_label.h"

#include <QEvent>

LeadingLabel::LeadingLabel(QWidget* parent, Qt::Alignment vertical)
    : QLabel(parent)
    , m_vertical(vertical) {
    setTextFormat(Qt::PlainText);
    align();
}

void LeadingLabel::align() {
    // Absolute: QLabel would otherwise follow the direction of the text's first letters.
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    setAlignment(Qt::AlignAbsolute | side | m_vertical);
}

void LeadingLabel::changeEvent(QEvent* event) {
    // Only an alignment that still carries AlignAbsolute is redone; one set later without the flag
    // stays as it was given.
    if (event->type() == QEvent::LayoutDirectionChange && alignment().testFlag(Qt::AlignAbsolute))
        align();
    QLabel::changeEvent(event);
}

LeadingLabel* leadingLabel(QWidget* parent, const char* objectName, const TextStyle& style) {
    auto* label = new LeadingLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    style.applyTo(label);
    return label;
}
