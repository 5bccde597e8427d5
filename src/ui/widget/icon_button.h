#pragma once

#include "ui/style/icons.h"

#include <QAbstractButton>
#include <QColor>

#include <optional>

// A round, flat button showing one icon of the shell's set; with a mirrored icon it shows that one in
// right-to-left layouts (a back arrow points to the leading edge).
class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSize = 40;
    static constexpr int kIcon = 20;

    explicit IconButton(IconName icon, QColor color = QColor(0xFF212121), QWidget* parent = nullptr,
                        std::optional<IconName> mirrored = std::nullopt);

    IconName shownIcon() const;
    void setIconSize(int px);
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_keyboardFocus = false; // the focus disc is for keyboard users only
    IconName m_icon;
    std::optional<IconName> m_mirrored;
    QColor m_color;
    int m_iconSize = kIcon;
};
