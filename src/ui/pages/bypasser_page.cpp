/*
 * Shows the line controller's split-tunnelling mode as two switches. Below each switch are two
 * rows that count and open that mode's website and rule lists. Mode 1 belongs to the bypass block,
 * mode 2 to the route block, and 0 means neither. A switch click writes the mode to the line
 * controller. Refresh reads the mode back, sets both switches and shows only the active mode's
 * rows, with counts taken from the global app data. A refresh is requested on each line update, on
 * each AppUpdate on the event bus and after each switch click.
 */
#include "ui/pages/bypasser_page.h"

#include "bean/app_update.h"
#include "common/global_data.h"
#include "controller/line_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/widget/list_row.h"
#include "ui/widget/navigator.h"
#include "ui/widget/switch_button.h"
#include "ui/widget/title_bar.h"

#include <QVBoxLayout>

BypasserPage::BypasserPage(const ViewContext& view, QWidget* parent)
    : SubPage(view, parent)
    , m_line(view.line) {
    setObjectName(QStringLiteral("bypasserPage"));
    // The order of these calls is the order of the blocks on the page, because each builder adds
    // its widget to the column.
    m_bypass = buildSwitchBlock("bypassBlock", &m_bypassSwitch, 1);
    m_bypassSites = buildItemView("bypassSitesRow", QStringLiteral("/addWebsite"), 1);
    m_bypassRules = buildItemView("bypassRulesRow", QStringLiteral("/addRule"), 1);
    m_route = buildSwitchBlock("routeBlock", &m_routeSwitch, 2);
    m_routeSites = buildItemView("routeSitesRow", QStringLiteral("/addWebsite"), 2);
    m_routeRules = buildItemView("routeRulesRow", QStringLiteral("/addRule"), 2);
    column()->addStretch();

    if (m_line)
        connect(m_line, &BaseController::updated, this, &BypasserPage::requestRefresh);
    // The list pages above this one change the lists; recount on each change. Cancelled with the page.
    m_appUpdateSubscription =
        GlobalData::eventBus().on<AppUpdate>(this, [this](const AppUpdate&) { requestRefresh(); });
    requestRefresh();
}

ListRow* BypasserPage::buildSwitchBlock(const char* name, SwitchButton** toggle, qint64 mode) {
    auto* block = new ListRow;
    block->setObjectName(QLatin1String(name));
    block->setTappable(false);
    block->setChevronVisible(false);
    *toggle = new SwitchButton;
    (*toggle)->setObjectName(QLatin1String(name) + QStringLiteral("Switch"));
    block->setTrailing(*toggle);
    // A user's change only: the refresh that mirrors the mode must not set it again.
    connect(*toggle, &QAbstractButton::clicked, this, [this, mode](bool on) {
        if (m_line)
            m_line->setBypasserType(on ? mode : 0);
        // Requested even without a line controller, so the switch falls back to the shown mode (0,
        // both off).
        requestRefresh();
    });
    column()->addWidget(block);
    return block;
}

ListRow* BypasserPage::buildItemView(const char* name, const QString& route, qint64 listType) {
    auto* row = new ListRow;
    row->setObjectName(QLatin1String(name));
    connect(row, &ListRow::tapped, this, [this, route, listType] {
        if (Navigator* nav = Navigator::of(this))
            nav->pushNamed(route, {{QStringLiteral("type"), listType}});
    });
    column()->addWidget(row);
    return row;
}

void BypasserPage::refresh() {
    const S s = S::current();
    titleBar()->setTitle(s.bypasser());
    const qint64 mode = m_line ? m_line->bypasserType() : 0;
    const AppData& data = GlobalData::appData();

    m_bypass->setTitle(s.bypassVpn());
    m_bypass->setCaption(s.selectAppsAndSiteThatWillConnectToTheInternet());
    m_bypassSwitch->setChecked(mode == 1);
    m_route->setTitle(s.routeViaVpn());
    m_route->setCaption(s.selectAppsAndSiteThatWillExclusivelyGoThroughThe());
    m_routeSwitch->setChecked(mode == 2);

    const auto count = [](const QList<QString>& list, const QString& text) -> QString {
        // Example: a list of 3 entries and the websites text give "3 " followed by that text.
        return QString::number(list.size()) + QLatin1Char(' ') + text;
    };
    m_bypassSites->setTitle(count(data.bypassSiteList, s.websitesSelected()));
    m_bypassRules->setTitle(count(data.bypassSubList, s.rulesSelected()));
    m_routeSites->setTitle(count(data.routeSiteList, s.websitesSelected()));
    m_routeRules->setTitle(count(data.routeSubList, s.rulesSelected()));
    // The inactive mode's rows are hidden, not removed; with mode 0 all four are hidden.
    m_bypassSites->setVisible(mode == 1);
    m_bypassRules->setVisible(mode == 1);
    m_routeSites->setVisible(mode == 2);
    m_routeRules->setVisible(mode == 2);
}
