/*
 * Turns a TextStyle into a font (pixel size and weight only) and into the text colour roles of a
 * palette, or both at once for a widget. The MyTextStyle factories fix the weights at 400, 500 and
 * 600. leftToRightIsolate wraps a string in Unicode directional isolate marks.
 */
#include "ui/style/text_style.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
// argb is read as 0xAARRGGBB, so the alpha byte comes from the top eight bits.
TextStyle make(quint32 argb, double size, int weight) {
    return TextStyle{QColor::fromRgba(argb), size, weight};
}
} // namespace

QFont TextStyle::font(const QFont& base) const {
    QFont f = base;
    applyTo(f);
    return f;
}

void TextStyle::applyTo(QFont& font) const {
    // Pixel sizes: the system's text-size setting must not change them.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    // Qt 6's QFont::Weight uses the same CSS numbers, so 400, 500 and 600 map directly.
    font.setWeight(static_cast<QFont::Weight>(weight));
}

void TextStyle::applyTo(QPalette& palette) const {
    // Setting all three roles colours labels, line edits and buttons alike.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
}

void TextStyle::applyTo(QWidget* widget) const {
    if (!widget)
        return;
    // font() starts from a default QFont, so only the size and weight are set on the widget.
    widget->setFont(font());
    QPalette palette = widget->palette();
    applyTo(palette);
    widget->setPalette(palette);
}

TextStyle MyTextStyle::regular(quint32 argb, double size) {
    return make(argb, size, 400);
}

TextStyle MyTextStyle::medium(quint32 argb, double size) {
    return make(argb, size, 500);
}

TextStyle MyTextStyle::semiBold(quint32 argb, double size) {
    return make(argb, size, 600);
}

QString leftToRightIsolate(const QString& text) {
    // U+2066 LEFT-TO-RIGHT ISOLATE opens the run and U+2069 POP DIRECTIONAL ISOLATE closes it.
    constexpr char16_t kLeftToRightIsolate = 0x2066, kPopDirectionalIsolate = 0x2069;
    return QChar(kLeftToRightIsolate) + text + QChar(kPopDirectionalIsolate);
}
