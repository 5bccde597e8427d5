#include "ui/widget/page_scroll_area.h"

PageScrollArea::PageScrollArea(QWidget* parent)
    : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PageScrollArea::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    // Setting a policy while visible lays the bars out again for the present size.
    setVerticalScrollBarPolicy(verticalScrollBarPolicy());
}
