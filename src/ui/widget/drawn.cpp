/*
 * PaintBox lets mouse events pass through, and DrawnButton shows the pointing-hand cursor; Drawn
 * does the painting for both.
 */
#include "ui/widget/drawn.h"

PaintBox::PaintBox(QSize size, Painter painter, QWidget* parent)
    : Drawn(size, std::move(painter), parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

DrawnButton::DrawnButton(QSize size, Painter painter, QWidget* parent)
    : Drawn(size, std::move(painter), parent) {
    setCursor(Qt::PointingHandCursor);
}
