#pragma once

#include "ui/style/icons.h"

#include <QAbstractButton>

#include <optional>

// A checkable mark drawn from an icon: a square check box, a round check box, a radio or a bare tick.
// On a row that reacts as a whole, make it passive so that taps go through to the row.
class CheckMark : public QAbstractButton {
    Q_OBJECT
public:
    enum class Style { Box, Round, Radio, Tick };
    static constexpr quint32 kOnColor = 0xFF4CAF50;  // green 500
    static constexpr quint32 kOffColor = 0xFFBDBDBD; // grey 400
    static constexpr int kSize = 24;

    explicit CheckMark(Style style, QWidget* parent = nullptr);

    Style markStyle() const { return m_style; }
    // A picture only: it takes no clicks or focus, its holder decides.
    void setPassive(bool passive);
    bool isPassive() const;
    // The icon shown now; nothing for an unticked Tick.
    std::optional<IconName> shownIcon() const;

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A radio, like the toolkit's own, stays selected when tapped again.
    void nextCheckState() override;

private:
    Style m_style;
};
