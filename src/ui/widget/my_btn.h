#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

class QVariantAnimation;

// The pill-shaped button: fully round ends, a slight shadow, a white label. Its tap target is the
// whole height of its 40-high holder; the pill itself is 36 high.
class CycleButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr quint32 kDefaultColor = 0xFF4CAF50; // green 500
    static constexpr int kPillHeight = 36;
    static constexpr int kMinWidth = 88;
    static constexpr int kPadding = 5;
    static constexpr int kFontSize = 15;

    explicit CycleButton(const QString& text, QColor fill, QWidget* parent = nullptr);

    QColor fillColor() const { return m_fill; }
    // The pill's rectangle inside the button.
    QRectF pillRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void animateOverlay();
    QColor m_fill;
    double m_overlay = 0;         // 0..1: how far the hover/press tint is shown
    bool m_keyboardFocus = false; // the focus ring is for keyboard users only
    QVariantAnimation* m_anim = nullptr;
};

// A view 40 high holding one CycleButton; a tap calls onTap. Without a colour the pill is green 500.
QWidget* buildCycleBtn(const QString& text, std::function<void()> onTap,
                       std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);
