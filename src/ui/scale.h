#pragma once

#include <QObject>

class QWidget;

// The design scaling: the screens are laid out on a 980-unit-wide design and scaled to the window's
// width. Font sizes scale with the same factor and are applied as pixel sizes, so the system's
// text-size setting never changes them.
class Scale : public QObject {
    Q_OBJECT
public:
    static constexpr double kDesignWidth = 980.0;
    static constexpr double kDesignHeight = 600.0;

    static Scale& instance();

    // x design units in logical pixels, for the current window width.
    static double w(double x);
    // A font size of x design units, in pixels.
    static double sp(double x);
    // w(x) rounded to whole pixels (never below 1 for a positive x), for geometry.
    static int px(double x);

    static double factor();
    static int windowWidth();
    static void setWindowWidth(int width);

    // Follows the window's width from now on (resizes included).
    static void track(QWidget* window);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Scale() = default;
    int m_width = 500;
};
