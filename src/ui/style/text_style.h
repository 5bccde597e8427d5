#pragma once

#include <QColor>
#include <QFont>

class QWidget;
class QPalette;

// A text style sets colour, pixel size and weight only; family, line height and decoration come
// from the surrounding text (the widget's parent font), so it carries no family at all.
struct TextStyle {
    QColor color;
    double size = 14;
    int weight = 400; // CSS-like: 400 regular, 500 medium, 600 semi-bold

    // base with this style's size and weight; nothing else of base is touched. Applied to a default
    // QFont, only the size and weight are resolved, so a widget still inherits its parent's family.
    QFont font(const QFont& base = QFont()) const;
    void applyTo(QFont& font) const;
    void applyTo(QPalette& palette) const;
    // Font and foreground colour of a label (or any widget that draws text with WindowText/Text).
    void applyTo(QWidget* widget) const;

    bool operator==(const TextStyle&) const = default;
};

// Text sizes in logical pixels. The design sizes scaled to the 500-px window would give 7-10 px, too
// small to read (worst in Arabic and CJK scripts), so pages take their sizes from here; no text is
// smaller than kMin.
namespace TextSize {
inline constexpr double kMin = 11;      // the floor: tags, footnotes
inline constexpr double kSmall = 12;    // second lines: descriptions, hints
inline constexpr double kBody = 14;     // labels, list rows, values
inline constexpr double kEmphasis = 16; // what leads a row or block: names, menu entries
inline constexpr double kButton = 18;   // the label of a page's main action
inline constexpr double kTitle = 20;    // page titles
} // namespace TextSize

class MyTextStyle {
public:
    MyTextStyle() = delete;

    // argb: 0xAARRGGBB. size: already scaled (sp), used unchanged.
    static TextStyle regular(quint32 argb, double size);
    static TextStyle medium(quint32 argb, double size);
    static TextStyle semiBold(quint32 argb, double size);
};

// Text that reads left to right in any paragraph (a file path, an address), isolated from the
// text around it: in a right-to-left line a leading "/" would otherwise move to the far end.
QString leftToRightIsolate(const QString& text);
