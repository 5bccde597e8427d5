#pragma once

#include "ui/style/text_style.h"

#include "common/event_bus.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;
class Scale;
class SideBarAnimated;

// One entry of the side menu.
struct SideBarItem {
    QIcon selectedIcon;
    QIcon unselectedIcon;
    QString text;
    std::optional<bool> hasNewMsg; // the badge shows only when true
};

// The fixed looks of the side menu, as the main page sets them.
struct SideBarStyle {
    QColor panelColor{0xFF2E2E2E};
    int widthAnimationMs = 200;
    int highlightAnimationMs = 200;
    QColor selectedIconColor{Qt::white};
    QColor unselectedIconColor{0xFFBDBDBD};
    QColor dividerColor{0xFF9E9E9E};
    QColor hoverColor{0, 0, 0, 97};   // black 38 %
    QColor splashColor{0, 0, 0, 222}; // black 87 %
    QColor pressedColor{Qt::black};
    QColor unselectedTextColor{0xFFBDBDBD};
    int leastExpandWindowWidth = 85;
    double panelRadius = 20;
    int expandedWidth = 260;
    int collapsedWidth = 85;
    QString logo = QStringLiteral("assets/images/app_logo_big.png");
    bool dividerBeforeLast = true;
    QEasingCurve curve{QEasingCurve::Linear};
    QString labelFamily = QStringLiteral("SFPro");
    int labelSize = int(TextSize::kEmphasis);
    QColor labelColor{Qt::white};
    QColor highlightColor{0xFF25CE64};
};

// One row of the menu: an icon, the label when the menu is expanded, the badge dot.
class SideBarRow : public QAbstractButton {
    Q_OBJECT
public:
    SideBarRow(SideBarAnimated* menu, int index);
    int index() const { return m_index; }
    bool badgeShown() const;
    bool labelShown() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SideBarAnimated* m_menu;
    int m_index;
};

// The collapsible side menu: 85 wide with icons only, or 260 with labels; a highlight slides to the
// selected entry and lies over its row, so tapping the selected entry does nothing.
class SideBarAnimated : public QWidget {
    Q_OBJECT
public:
    using TapCallback = std::function<void(int index)>;

    static constexpr int kItemHeight = 48;
    static constexpr int kItemGap = 8;
    static constexpr int kStep = kItemHeight + kItemGap; // the highlight's top is kStep x index
    static constexpr int kEntriesHeight = 768;
    static constexpr int kLogoSize = 48;
    static constexpr int kLogoRadius = 10;
    static constexpr int kIconSize = 24;

    // Throws std::invalid_argument "Side bar Items Can't be empty" for an empty list.
    SideBarAnimated(const Scale& scale, TapCallback onTap, std::vector<SideBarItem> items,
                    double selectedIndex, QWidget* parent = nullptr, SideBarStyle style = {});
    ~SideBarAnimated() override;

    const SideBarStyle& style() const { return m_style; }
    const std::vector<SideBarItem>& items() const { return m_items; }
    double selectedIndex() const { return m_selectedIndex; }
    bool collapsed() const { return m_collapsed; }
    // 260 or 85: where the width is heading.
    int targetWidth() const;

    // New entries, selection or badge from the controllers; the collapsed flag stays as it is.
    void setItems(std::vector<SideBarItem> items);
    void setSelectedIndex(double index);
    void setNewMessage(int index, std::optional<bool> hasNewMsg);

    void setCollapsed(bool collapsed);
    void toggle() { setCollapsed(!m_collapsed); }
    // Collapse, then report the tap.
    void moveToNewIndex(int index);

    SideBarRow* row(int index) const;
    QWidget* highlight() const { return m_highlight; }
    QAbstractButton* foldButton() const { return m_fold; }
    QRectF panelRect() const;
    QRect entriesRect() const;
    QRect rowRect(int index) const;
    // Where an entry's icon and label are drawn, in the menu's coordinates.
    QRect iconRect(int index) const;
    QRect labelRect(int index) const;
    // The labels' font: the label family first, then the families the menu inherits.
    QFont labelFont() const;
    // The entry's label is wider than the room the expanded menu gives it: it ends in an ellipsis
    // and its full text shows as the row's tool tip.
    bool labelCut(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class SideBarRow;
    friend class SideBarHighlight;
    friend class SideBarFoldButton;

    void rebuildRows();
    void relayout();
    void animateWidth();
    void animateHighlight();
    double margin() const;
    // The label's width in the expanded menu, whatever the width now.
    int labelRoom(int index) const;
    // Shows the entry's full label as the tip of the widget over it, where the label is cut.
    void showLabelTip(QWidget* over, int index, const QPoint& globalPos) const;
    void paintEntry(QPainter& p, const QRect& r, int index, bool selected, bool elide) const;
    // Left edge, in the menu's coordinates, of a picture of that width centred in the icon column.
    int columnX(int size) const;
    int iconColumnX() const;
    QRect iconRectIn(const QRect& row, int rowX) const;
    QRect labelRectIn(const QRect& row, const QRect& icon) const;

    const Scale& m_scale;
    TapCallback m_onTap;
    std::vector<SideBarItem> m_items;
    double m_selectedIndex;
    SideBarStyle m_style;
    bool m_collapsed = true;
    double m_highlightPos; // in rows; follows m_selectedIndex
    std::vector<SideBarRow*> m_rows;
    QWidget* m_highlight;
    QAbstractButton* m_fold;
    QVariantAnimation* m_widthAnim;
    QVariantAnimation* m_highlightAnim;
    QPixmap m_logo;
    EventBus::Subscription m_menuClose;
};
