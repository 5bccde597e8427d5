#pragma once

#include <QObject>

class QWidget;

// The design scaling: the screens are laid out on a 980-unit-wide design and scaled to the window's
// width. Font sizes scale with the same factor and are applied as pixel sizes, so the system's
// text-size setting never changes them. The window that lays out by it owns one and hands it to its
// pages; two windows scale apart.
class Scale : public QObject {
    Q_OBJECT
public:
    static constexpr double kDesignWidth = 980.0;
    static constexpr double kDesignHeight = 600.0;

    explicit Scale(int windowWidth, QObject* parent = nullptr);

    // x design units in logical pixels, for the current window width.
    double w(double x) const;
    // A font size of x design units, in pixels.
    double sp(double x) const;
    // w(x) rounded to whole pixels (never below 1 for a positive x), for geometry.
    int px(double x) const;

    double factor() const;
    int windowWidth() const { return m_width; }
    void setWindowWidth(int width);

    // Follows the window's width from now on (resizes included).
    void track(QWidget* window);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_width;
};
