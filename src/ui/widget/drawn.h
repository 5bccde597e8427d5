#pragma once

#include <QAbstractButton>
#include <QPainter>
#include <QWidget>

#include <functional>

using Painter = std::function<void(QPainter&, const QRectF&)>;

// A widget of a fixed size drawn by a function (bars, rings, the flat buttons).
template <typename Base> class Drawn : public Base {
public:
    Drawn(QSize size, Painter painter, QWidget* parent = nullptr)
        : Base(parent)
        , m_painter(std::move(painter)) {
        this->setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_painter(p, QRectF(this->rect()));
    }

private:
    Painter m_painter;
};

// A drawing in a row: taps go through to the row.
class PaintBox : public Drawn<QWidget> {
public:
    PaintBox(QSize size, Painter painter, QWidget* parent = nullptr);
};

class DrawnButton : public Drawn<QAbstractButton> {
public:
    DrawnButton(QSize size, Painter painter, QWidget* parent = nullptr);
};
