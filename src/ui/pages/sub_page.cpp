/*
 * Builds the shared frame of a sub-page: a white title bar sits over a scroll area, and the scroll
 * area holds a resizable body with a zero-margin column that subclasses fill. Every refresh goes
 * through requestRefresh, which calls refresh() only when m_shown.due(this) allows it; showEvent
 * calls requestRefresh again whenever m_shown reports a refresh as pending. When CommonController
 * reports a locale change, the page sets its layout direction at once and then requests a refresh.
 */
#include "ui/pages/sub_page.h"

#include "common/global_data.h"
#include "controller/common_controller.h"
#include "ui/widget/list_row.h"
#include "ui/widget/title_bar.h"

#include <QScrollArea>
#include <QVBoxLayout>

SubPage::SubPage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_common(view.common)
    , m_titleBar(new TitleBar(QString(), this))
    , m_scroll(new QScrollArea(this))
    , m_body(new QWidget)
    , m_column(new QVBoxLayout(m_body)) {
    // Fills the page with the white Window colour so the page does not show the background behind
    // it.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_titleBar);
    outer->addWidget(m_scroll, 1);

    m_scroll->setObjectName(QStringLiteral("pageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // A resizable body follows the viewport's width. With the horizontal bar off, the column only
    // ever scrolls vertically.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setObjectName(QStringLiteral("pageBody"));
    // The body gets the same white palette so the area inside the scroll area matches the page.
    m_body->setPalette(palette);
    m_body->setAutoFillBackground(true);
    // A click on the page's background takes the focus from an entry field, which then commits.
    m_body->setFocusPolicy(Qt::ClickFocus);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_scroll->setWidget(m_body);

    // The first direction comes from the stored locale; later changes arrive through
    // localeChanged. When m_common is null, no such updates ever arrive.
    setLayoutDirection(directionFor(GlobalData::appData().currentLocale));
    if (m_common)
        connect(m_common, &CommonController::localeChanged, this, &SubPage::onLocale);
}

Qt::LayoutDirection SubPage::directionFor(const QString& languageCode) {
    // The comparison is exact, so "ar-EG" or "AR" give left-to-right.
    const bool rtl = languageCode == QLatin1String("ar") || languageCode == QLatin1String("fa");
    return rtl ? Qt::RightToLeft : Qt::LeftToRight;
}

ListRow* SubPage::sectionHeader(const QString& objectName, QWidget* parent) {
    auto* header = new ListRow(QString(), parent);
    header->setObjectName(objectName);
    // The row is created with an empty title that the caller sets later. Its size of 13 goes to
    // MyTextStyle unscaled.
    header->setTappable(false);
    header->setChevronVisible(false);
    header->setTitleStyle(MyTextStyle::regular(ListRow::kGreyColor, 13));
    return header;
}

void SubPage::requestRefresh() {
    // m_refreshes counts only the refreshes that actually ran.
    if (!m_shown.due(this))
        return;
    ++m_refreshes;
    refresh();
}

void SubPage::showEvent(QShowEvent* event) {
    // The base handler runs first; a refresh that was held back while hidden runs now.
    QWidget::showEvent(event);
    if (m_shown.pending())
        requestRefresh();
}

void SubPage::onLocale(const QString& languageCode) {
    // The direction changes even while the page is hidden; only refresh() waits.
    setLayoutDirection(directionFor(languageCode));
    requestRefresh();
}

CommonController* SubPage::common() const {
    return m_common;
}
