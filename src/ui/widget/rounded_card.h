#pragma once

#include <QColor>
#include <QWidget>

// A block painted as one rounded rectangle of a single colour; what it holds is laid out on it.
class RoundedCard : public QWidget {
public:
    explicit RoundedCard(QColor color = Qt::white, int radius = 8, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    int radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    int m_radius;
};
