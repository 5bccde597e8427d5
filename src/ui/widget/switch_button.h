#pragma once

#include <QAbstractButton>

class QVariantAnimation;

// An on/off toggle switch: a rounded track with a sliding knob, green when on. Mirrored in
// right-to-left layouts (the knob rests at the left when on).
class SwitchButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr quint32 kOnColor = 0xFF4CAF50;
    static constexpr quint32 kOffColor = 0xFFBDBDBD;
    static constexpr int kWidth = 44;
    static constexpr int kHeight = 24;
    static constexpr int kSlideMs = 150;

    explicit SwitchButton(QWidget* parent = nullptr);

    // 0 off .. 1 on: where the knob is now (1 at once without animations).
    double knobPosition() const { return m_position; }
    // The knob's rectangle, already mirrored for the layout direction.
    QRectF knobRect() const;

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;

private:
    void slideTo(double target);

    double m_position = 0;
    QVariantAnimation* m_anim = nullptr;
};
