/*
 * A collapsible side menu whose panel holds one SideBarRow button per item, a highlight box over
 * the selected entry and a fold button at the bottom, all child widgets of SideBarAnimated.
 * relayout places them from panelRect and entriesRect; it runs on resize, on scale change and at
 * each step of the highlight animation, while the width animation only sets the fixed width and
 * reaches the children through resizeEvent. Rows and highlight delegate their drawing to
 * paintEntry, so the icon column and label geometry are worked out in one place. A row click folds
 * the menu and reports the index to the tap callback; the selection moves only when
 * setSelectedIndex is called.
 */
#include "ui/widget/sidebar_with_animation.h"

#include "bean/menu_close.h"
#include "common/global_data.h"
#include "ui/scale.h"
#include "ui/style/icons.h"
#include "ui/widget/animations.h"
#include "ui/widget/picture.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// Pixel distances inside the panel: the logo sits kPadTop below its top, the entries start
// kLogoGap under the logo, rows are inset kRowInset on both sides, labels stand kLabelGap from the
// icon, and the fold button ends kFoldGap above the panel's bottom.
constexpr int kPadTop = 18;
constexpr int kLogoGap = 22;
constexpr int kRowInset = 6;
constexpr int kRowRadius = 12;
constexpr int kLabelGap = 14;
constexpr int kFoldGap = 12;
const QColor kBadge(0xFFFF4D56);

// Used by the constructor and setItems, so m_items is never empty; the highlight's clamp to n - 1
// relies on that.
std::vector<SideBarItem> checked(std::vector<SideBarItem> items) {
    if (items.empty())
        throw std::invalid_argument("Side bar Items Can't be empty");
    return items;
}

// While pressed, a button still under the pointer gets the splash colour and one dragged off it
// the pressed colour; otherwise hover, or nothing.
QColor rowShade(const QAbstractButton* b, const SideBarStyle& s) {
    if (b->isDown())
        return b->underMouse() ? s.splashColor : s.pressedColor;
    if (b->underMouse())
        return s.hoverColor;
    return Qt::transparent;
}
} // namespace

// The selection box over the entries: draws the selected entry and takes the taps meant for its row.
class SideBarHighlight : public QWidget {
public:
    explicit SideBarHighlight(SideBarAnimated* menu)
        : QWidget(menu)
        , m_menu(menu) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_menu->m_style.highlightColor);
        p.drawRoundedRect(QRectF(rect()), kRowRadius, kRowRadius);
        const int n = static_cast<int>(m_menu->m_items.size());
        // The selected index may be fractional or past the end: 2.6 with three items rounds to 3
        // and clamps to entry 2.
        const int index = std::clamp(static_cast<int>(std::lround(m_menu->m_selectedIndex)), 0, n - 1);
        // Drawn as selected and elided within the current label rect, so while the menu unfolds
        // the selected label ends in an ellipsis that moves outwards.
        m_menu->paintEntry(p, rect(), index, true, true);
    }
    bool event(QEvent* e) override {
        if (e->type() != QEvent::ToolTip)
            return QWidget::event(e);
        // The index is rounded but not clamped; labelCut returns false for an out-of-range one and
        // the tip is hidden.
        m_menu->showLabelTip(this, static_cast<int>(std::lround(m_menu->m_selectedIndex)),
                             static_cast<QHelpEvent*>(e)->globalPos());
        return true;
    }
    // Accepting these keeps them from propagating to the menu and the page; as the highlight
    // covers the selected row, that row gets no click.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }

private:
    SideBarAnimated* m_menu;
};

// Folds and unfolds the menu: an arrow to the right while folded, the dashboard mark while open.
class SideBarFoldButton : public QAbstractButton {
public:
    explicit SideBarFoldButton(SideBarAnimated* menu)
        : QAbstractButton(menu)
        , m_menu(menu)
        , m_arrow(Icons::icon(IconName::ArrowForward))
        , m_dashboard(Icons::icon(IconName::Dashboard)) {
        // The hover attribute makes Qt repaint on pointer enter and leave, so rowShade's hover
        // colour shows.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SideBarStyle& s = m_menu->m_style;
        p.setPen(Qt::NoPen);
        p.setBrush(rowShade(this, s));
        p.drawRoundedRect(QRectF(rect()), kRowRadius, kRowRadius);
        const QIcon& icon = m_menu->collapsed() ? m_arrow : m_dashboard;
        const int size = SideBarAnimated::kIconSize;
        // The icon column is given in menu coordinates; subtracting this button's x lines the icon
        // up with the entries' icons at any menu width.
        const QPoint at(m_menu->iconColumnX() - x(), (height() - size) / 2);
        QPixmap picture = Icons::tinted(icon, QSize(size, size), s.unselectedIconColor, devicePixelRatioF());
        if (m_menu->collapsed() && layoutDirection() == Qt::RightToLeft)
            picture = picture.transformed(QTransform().scale(-1, 1)); // "unfold" points into the page
        p.drawPixmap(at, picture);
    }

private:
    SideBarAnimated* m_menu;
    QIcon m_arrow;
    QIcon m_dashboard;
};

// ---- SideBarRow -------------------------------------------------------------------------------

SideBarRow::SideBarRow(SideBarAnimated* menu, int index)
    : QAbstractButton(menu)
    , m_menu(menu)
    , m_index(index) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Guards against an index past the list, which leaves the button without text.
    if (index < static_cast<int>(menu->items().size()))
        setText(menu->items()[static_cast<size_t>(index)].text);
    // A click does not move the highlight: moveToNewIndex folds the menu and reports the index,
    // leaving the selection to setSelectedIndex.
    connect(this, &QAbstractButton::clicked, menu, [menu, index] { menu->moveToNewIndex(index); });
}

bool SideBarRow::badgeShown() const {
    const auto& items = m_menu->items();
    return m_index < static_cast<int>(items.size()) &&
           items[static_cast<size_t>(m_index)].hasNewMsg.value_or(false);
}

bool SideBarRow::labelShown() const {
    return !m_menu->collapsed();
}

bool SideBarRow::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QAbstractButton::event(event);
    // Handles the tool tip itself and returns true, so the button's default tip handling never
    // runs.
    m_menu->showLabelTip(this, m_index, static_cast<QHelpEvent*>(event)->globalPos());
    return true;
}

void SideBarRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(rowShade(this, m_menu->style()));
    p.drawRoundedRect(QRectF(rect()), kRowRadius, kRowRadius);
    // Drawn unselected and not elided, so the label is clipped at the current width but cut with
    // an ellipsis at the expanded room.
    m_menu->paintEntry(p, rect(), m_index, false, false);
}

// ---- SideBarAnimated --------------------------------------------------------------------------

SideBarAnimated::SideBarAnimated(const Scale& scale, TapCallback onTap, std::vector<SideBarItem> items,
                                 double selectedIndex, QWidget* parent, SideBarStyle style)
    : QWidget(parent)
    , m_scale(scale)
    , m_onTap(std::move(onTap))
    , m_items(checked(std::move(items)))
    , m_selectedIndex(selectedIndex)
    , m_style(std::move(style))
    , m_highlightPos(selectedIndex)
    , m_highlight(nullptr)
    , m_fold(nullptr)
    , m_widthAnim(new QVariantAnimation(this))
    , m_highlightAnim(new QVariantAnimation(this)) {
    // No background is painted for the widget; paintEvent draws only the rounded panel inside the
    // margin.
    setAttribute(Qt::WA_NoSystemBackground);
    // Starts folded, matching m_collapsed's initial true.
    setFixedWidth(m_style.collapsedWidth);

    // Rows come first: rebuildRows skips raising the not-yet-made highlight, and the highlight
    // created afterwards stacks above them.
    rebuildRows();
    m_highlight = new SideBarHighlight(this);
    m_fold = new SideBarFoldButton(this);
    connect(m_fold, &QAbstractButton::clicked, this, &SideBarAnimated::toggle);

    m_widthAnim->setEasingCurve(m_style.curve);
    // Each animated value becomes the fixed width; the resulting resizeEvent relays out the
    // children.
    connect(m_widthAnim, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setFixedWidth(v.toInt()); });
    m_highlightAnim->setEasingCurve(QEasingCurve::InOutCubic);
    // The highlight's position moves through fractional rows; relayout places it at kStep times
    // that value.
    connect(m_highlightAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_highlightPos = v.toDouble();
        relayout();
    });

    m_menuClose =
        GlobalData::eventBus().on<MenuClose>(this, [this](const MenuClose&) { setCollapsed(true); });
    // A new scale changes the margin, so all child geometry and the panel are redone.
    connect(&m_scale, &Scale::changed, this, [this] {
        relayout();
        update();
    });
    relayout();
}

SideBarAnimated::~SideBarAnimated() = default;

int SideBarAnimated::targetWidth() const {
    const QWidget* win = window();
    // With the default 85, a window 80 wide keeps the menu at 85 even when unfolded.
    const bool roomy = !win || win->width() >= m_style.leastExpandWindowWidth;
    return (roomy && !m_collapsed) ? m_style.expandedWidth : m_style.collapsedWidth;
}

// Old rows are deleted and new ones made and shown; the highlight is raised again because the new
// rows would otherwise stack above it.
void SideBarAnimated::rebuildRows() {
    for (SideBarRow* r : m_rows)
        delete r;
    m_rows.clear();
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        auto* r = new SideBarRow(this, i);
        r->show();
        m_rows.push_back(r);
    }
    if (m_highlight)
        m_highlight->raise();
}

void SideBarAnimated::setItems(std::vector<SideBarItem> items) {
    // The selection and highlight position stay as they are; the highlight's paint clamps the
    // index if the new list is shorter.
    m_items = checked(std::move(items));
    rebuildRows();
    relayout();
    update();
}

void SideBarAnimated::setSelectedIndex(double index) {
    // An exact match does nothing; otherwise the slide starts from m_highlightPos, so a change
    // mid-slide continues from where the box is.
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    animateHighlight();
}

void SideBarAnimated::setNewMessage(int index, std::optional<bool> hasNewMsg) {
    // Indexes outside the list are ignored.
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    m_items[static_cast<size_t>(index)].hasNewMsg = hasNewMsg;
    if (SideBarRow* r = row(index))
        r->update();
    m_highlight->update();
}

void SideBarAnimated::setCollapsed(bool collapsed) {
    // Unchanged state does nothing; otherwise the width animates and every child repaints, as
    // icons and labels depend on m_collapsed.
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    animateWidth();
    update();
    for (SideBarRow* r : m_rows)
        r->update();
    m_highlight->update();
    m_fold->update();
}

void SideBarAnimated::moveToNewIndex(int index) {
    // Folding first means the callback already sees the menu folded.
    setCollapsed(true);
    if (m_onTap)
        m_onTap(index);
}

void SideBarAnimated::animateWidth() {
    const int target = targetWidth();
    // Stopping first lets a toggle mid-animation restart from the current width: folding at 170
    // while unfolding runs 170 to 85.
    m_widthAnim->stop();
    const int ms = UiAnimations::duration(m_style.widthAnimationMs);
    // A zero duration or a width already at the target sets the width at once.
    if (ms == 0 || width() == target) {
        setFixedWidth(target);
        return;
    }
    m_widthAnim->setDuration(ms);
    m_widthAnim->setStartValue(width());
    m_widthAnim->setEndValue(target);
    m_widthAnim->start();
}

void SideBarAnimated::animateHighlight() {
    m_highlightAnim->stop();
    const int ms = UiAnimations::duration(m_style.highlightAnimationMs);
    // Without animation the highlight jumps straight to the selected position.
    if (ms == 0) {
        m_highlightPos = m_selectedIndex;
        relayout();
        m_highlight->update();
        return;
    }
    m_highlightAnim->setDuration(ms);
    m_highlightAnim->setStartValue(m_highlightPos);
    m_highlightAnim->setEndValue(m_selectedIndex);
    m_highlightAnim->start();
    m_highlight->update(); // it shows the new entry while it slides
}

double SideBarAnimated::margin() const {
    return m_scale.w(15);
}

QRectF SideBarAnimated::panelRect() const {
    const double m = margin();
    // The panel is inset by the scaled margin on every side; its size never goes below zero.
    return QRectF(m, m, std::max(0.0, width() - 2 * m), std::max(0.0, height() - 2 * m));
}

QRect SideBarAnimated::entriesRect() const {
    const QRectF panel = panelRect();
    const int top = static_cast<int>(std::lround(panel.top())) + kPadTop + kLogoSize + kLogoGap;
    // The fold button keeps its place at the bottom; the entries take what is left, up to 768.
    const int foldTop = static_cast<int>(std::floor(panel.bottom())) - kFoldGap - kItemHeight;
    // With margin 15 and height 700: top is 15 + 88 = 103, foldTop 685 - 60 = 625, so height 625 -
    // 8 - 103 = 514.
    const int h = std::clamp(foldTop - kItemGap - top, 0, kEntriesHeight);
    const int left = static_cast<int>(std::lround(panel.left())) + kRowInset;
    return QRect(left, top, std::max(0, static_cast<int>(panel.width()) - 2 * kRowInset), h);
}

QRect SideBarAnimated::rowRect(int index) const {
    const QRect area = entriesRect();
    // Rows stand kStep apart, index 2 at top + 112; they are not cut to the area, relayout hides
    // those beyond it.
    return QRect(area.left(), area.top() + kStep * index, area.width(), kItemHeight);
}

SideBarRow* SideBarAnimated::row(int index) const {
    // Null for an index outside the rows.
    return (index >= 0 && index < static_cast<int>(m_rows.size())) ? m_rows[static_cast<size_t>(index)]
                                                                   : nullptr;
}

void SideBarAnimated::relayout() {
    const QRect area = entriesRect();
    for (SideBarRow* r : m_rows) {
        const QRect rr = rowRect(r->index());
        r->setGeometry(rr);
        // With the area 514 high, rows with 56 x index + 47 up to 513 show, so indexes 0 to 8.
        r->setVisible(rr.bottom() <= area.bottom()); // the entries area does not scroll
    }
    // The fractional position is rounded to whole pixels.
    const int top = area.top() + static_cast<int>(std::lround(kStep * m_highlightPos));
    m_highlight->setGeometry(area.left(), top, area.width(), kItemHeight);
    m_highlight->raise();
    const QRectF panel = panelRect();
    const QWidget* win = window();
    // The fold button is hidden whenever the window is too narrow for targetWidth to ever unfold
    // the menu.
    m_fold->setVisible(!win || win->width() >= m_style.leastExpandWindowWidth);
    m_fold->setGeometry(area.left(), static_cast<int>(std::floor(panel.bottom())) - kFoldGap - kItemHeight,
                        area.width(), kItemHeight);
}

int SideBarAnimated::columnX(int size) const {
    // The icon column stays centred in the folded width, whatever the menu's width now; in a
    // right-to-left layout the folded width is at the menu's right edge.
    const int ltr = static_cast<int>(std::lround(m_style.collapsedWidth / 2.0 - size / 2.0));
    return isRightToLeft() ? width() - ltr - size : ltr;
}

int SideBarAnimated::iconColumnX() const {
    return columnX(kIconSize);
}

QRect SideBarAnimated::iconRectIn(const QRect& r, int rowX) const {
    // rowX turns the menu-wide column into row coordinates; vertically the icon is centred, (48 -
    // 24) / 2 = 12 down.
    return QRect(iconColumnX() - rowX, r.top() + (r.height() - kIconSize) / 2, kIconSize, kIconSize);
}

QRect SideBarAnimated::labelRectIn(const QRect& r, const QRect& icon) const {
    // The label follows the icon on the reading side; its alignment flips with the painter's direction.
    if (isRightToLeft())
        return QRect(r.left() + 8, r.top(), icon.left() - kLabelGap - r.left() - 8, r.height());
    // At width 260 with margin 15 the row is 218 wide at x 21: icon right edge 33, label from 48,
    // width 217 - 33 - 14 - 8 = 162.
    return QRect(icon.right() + 1 + kLabelGap, r.top(), r.right() - icon.right() - kLabelGap - 8, r.height());
}

QRect SideBarAnimated::iconRect(int index) const {
    const QRect rr = rowRect(index);
    // Built in row-local coordinates, then moved by the row's top-left into the menu's.
    return iconRectIn(QRect(QPoint(), rr.size()), rr.x()).translated(rr.topLeft());
}

QRect SideBarAnimated::labelRect(int index) const {
    const QRect rr = rowRect(index);
    const QRect local(QPoint(), rr.size());
    return labelRectIn(local, iconRectIn(local, rr.x())).translated(rr.topLeft());
}

QFont SideBarAnimated::labelFont() const {
    QFont f = font();
    // The whole inherited list stays behind the label family: it holds the fallbacks for the scripts
    // the language needs (Arabic, Devanagari, CJK).
    QStringList families = f.families();
    if (families.isEmpty())
        families << f.family();
    // Removing it first keeps the label family from appearing twice.
    families.removeAll(m_style.labelFamily);
    families.prepend(m_style.labelFamily);
    f.setFamilies(families);
    f.setPixelSize(m_style.labelSize);
    return f;
}

int SideBarAnimated::labelRoom(int index) const {
    // The rows widen with the menu while the icon column keeps its place, so the label gains exactly
    // what the menu gains.
    return labelRect(index).width() + m_style.expandedWidth - width();
}

bool SideBarAnimated::labelCut(int index) const {
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return false;
    // Measured against labelRoom, so the answer does not change as the menu widens or narrows.
    return QFontMetrics(labelFont()).horizontalAdvance(m_items[static_cast<size_t>(index)].text) >
           labelRoom(index);
}

void SideBarAnimated::showLabelTip(QWidget* over, int index, const QPoint& globalPos) const {
    // Only an unfolded menu with a cut label shows the tip; in every other case any tip showing is
    // hidden.
    if (!m_collapsed && labelCut(index))
        QToolTip::showText(globalPos, m_items[static_cast<size_t>(index)].text, over);
    else
        QToolTip::hideText();
}

void SideBarAnimated::paintEntry(QPainter& p, const QRect& r, int index, bool selected, bool elide) const {
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    const SideBarItem& item = m_items[static_cast<size_t>(index)];
    // The highlight and the row sit at different x, so each passes its own to place the icon in
    // the shared column.
    const QRect iconRect = iconRectIn(r, selected ? m_highlight->x() : row(index)->x());
    const QIcon& icon = selected ? item.selectedIcon : item.unselectedIcon;
    const QColor iconColor = selected ? m_style.selectedIconColor : m_style.unselectedIconColor;
    p.drawPixmap(iconRect.topLeft(),
                 Icons::tinted(icon, iconRect.size(), iconColor, p.device()->devicePixelRatioF()));

    // The badge never shows on the selected entry; it sits at the icon's top corner on the
    // reading-end side, outlined in the panel colour.
    if (!selected && item.hasNewMsg.value_or(false)) {
        p.setPen(QPen(m_style.panelColor, 1.5));
        p.setBrush(kBadge);
        const double badgeX = isRightToLeft() ? iconRect.left() + 0.5 : iconRect.right() + 0.5;
        p.drawEllipse(QPointF(badgeX, iconRect.top() + 2.5), 4.5, 4.5);
    }

    // Folded, only icon and badge are drawn.
    if (m_collapsed)
        return;
    const QRect textRect = labelRectIn(r, iconRect);
    // While the menu is still narrow the label rect can be empty or negative; nothing is drawn
    // then.
    if (textRect.width() <= 0)
        return;
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    p.setFont(font);
    p.setPen(selected ? m_style.labelColor : m_style.unselectedTextColor);
    if (elide) {
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                   metrics.elidedText(item.text, Qt::ElideRight, textRect.width()));
    } else {
        // Cut at the edge while the menu unfolds; a label too long for the unfolded menu ends in an
        // ellipsis there, never silently.
        p.save();
        p.setClipRect(textRect);
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   metrics.elidedText(item.text, Qt::ElideRight, labelRoom(index)));
        p.restore();
    }
}

void SideBarAnimated::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = panelRect();
    p.setPen(Qt::NoPen);
    p.setBrush(m_style.panelColor);
    p.drawRoundedRect(panel, m_style.panelRadius, m_style.panelRadius);

    const QRect logo(columnX(kLogoSize), static_cast<int>(std::lround(panel.top())) + kPadTop, kLogoSize,
                     kLogoSize);
    // The logo is fetched once and again only when the device pixel ratio changes, as when the
    // window moves to another screen.
    if (m_logo.isNull() || !qFuzzyCompare(m_logo.devicePixelRatio(), devicePixelRatioF()))
        m_logo = Picture::get(m_style.logo, logo.size(), devicePixelRatioF());
    // The logo is cut to a rounded square of radius kLogoRadius.
    QPainterPath clip;
    clip.addRoundedRect(QRectF(logo), kLogoRadius, kLogoRadius);
    p.save();
    p.setClipPath(clip);
    p.drawPixmap(logo, m_logo);
    p.restore();

    const int n = static_cast<int>(m_items.size());
    if (m_style.dividerBeforeLast && n >= 2) {
        // A hairline in the gap before the last entry sets it apart.
        const QRect last = rowRect(n - 1);
        // Halfway up the gap above the last row: with three items the last row's top is top + 112
        // and the line lies at top + 108, inset 8 px each side.
        const double y = last.top() - kItemGap / 2.0;
        QPen pen(m_style.dividerColor, 0.6);
        p.setPen(pen);
        p.drawLine(QPointF(last.left() + 8, y), QPointF(last.right() - 8, y));
    }
}

void SideBarAnimated::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each width animation step arrives here, which is how the children follow the width.
    relayout();
}

void SideBarAnimated::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window may have been resized while the menu was hidden; unless the width is animating,
    // it snaps to the current target.
    if (m_widthAnim->state() != QAbstractAnimation::Running && width() != targetWidth())
        setFixedWidth(targetWidth());
    relayout();
}

void SideBarAnimated::mousePressEvent(QMouseEvent* event) {
    // Taps on the panel stay here; taps on the margin around it reach the page beneath.
    if (panelRect().contains(event->position()))
        event->accept();
    else
        event->ignore();
}
