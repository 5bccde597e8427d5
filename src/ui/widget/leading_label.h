#pragma once

#include "ui/style/text_style.h"

#include <QLabel>

// A plain-text label aligned to the leading edge of the layout (the right one in right-to-left
// languages) whatever script its text starts with: a Latin e-mail address or device name in an
// Arabic page still sits on the right. Its own bidirectional order is the text's. An alignment set
// later without Qt::AlignAbsolute (centred text) is kept.
class LeadingLabel : public QLabel {
public:
    explicit LeadingLabel(QWidget* parent = nullptr, Qt::Alignment vertical = Qt::AlignVCenter);

protected:
    void changeEvent(QEvent* event) override;

private:
    void align();
    Qt::Alignment m_vertical;
};

// A leading label with an object name and a text style.
LeadingLabel* leadingLabel(QWidget* parent, const char* objectName, const TextStyle& style);
