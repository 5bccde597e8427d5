#pragma once

#include <QLabel>

// A label for text that comes from the backend as it is (never read as rich text), letting the
// pointer through to the row it sits on.
inline QLabel* plainLabel(QWidget* parent = nullptr) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
