#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

// How a QR code is drawn: error level, module shape, an optional picture in the centre and the
// background. The code fills the whole square it is given (plus `quietZone` light modules around it).
struct QrStyle {
    enum class Level { Low, Medium, Quartile, High };
    enum class Modules {
        Square, // plain squares; finder patterns square
        Smooth, // rounded, neighbouring dark modules joined
    };

    Level level = Level::High;
    Modules modules = Modules::Smooth;
    QColor foreground = Qt::black;
    QColor background = Qt::transparent;
    // Drawn centred, each side `centreFraction` of the symbol's side (without the quiet zone); the
    // modules under it stay light.
    QImage centre;
    double centreFraction = 0.2;
    int quietZone = 0; // light modules on every side, inside the square
};

// A QR symbol of a text: byte mode (the text's UTF-8 bytes), the smallest version that fits at the
// style's level, the level never raised. Knows nothing of pages: a plain value.
class QrCodeMatrix {
public:
    // Empty (isNull) when the text does not fit any version.
    static QrCodeMatrix encode(const QString& text, QrStyle::Level level);

    bool isNull() const { return m_size == 0; }
    int size() const { return m_size; } // modules per side
    int version() const { return m_version; }
    bool dark(int x, int y) const;

    // Draws the symbol into the square target with style (background, modules, centre picture).
    void paint(QPainter& painter, const QRectF& target, const QrStyle& style) const;
    // The symbol as a side x side image (ARGB32).
    QImage render(int side, const QrStyle& style) const;

private:
    int m_size = 0;
    int m_version = 0;
    std::vector<bool> m_modules; // row-major
};

// The PNG of text's QR code at side x side pixels; empty when it cannot be encoded.
QByteArray qrPng(const QString& text, const QrStyle& style, int side);

// A QR code on screen: the text's symbol drawn over the whole widget (square: the shorter side).
// The picture is rendered once per size and text, not per paint.
class QrView : public QWidget {
    Q_OBJECT
public:
    explicit QrView(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setStyle(const QrStyle& style);
    const QrStyle& style() const { return m_style; }
    // The symbol shown (null for an empty or too long text).
    const QrCodeMatrix& matrix() const { return m_matrix; }

    QSize sizeHint() const override { return {200, 200}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reencode();

    QString m_text;
    QrStyle m_style;
    QrCodeMatrix m_matrix;
    QImage m_cache;
};
