#pragma once

#include "ui/view_context.h"

#include "common/event_bus.h"
#include "ui/pages/sub_page.h"

#include <QPointer>

class LineController;
class ListRow;
class SwitchButton;

// Split tunnelling: the two mode switches (they share one mode, so at most one is on) and, for the
// active mode, how many websites and rule sets its lists hold.
class BypasserPage : public SubPage {
    Q_OBJECT
public:
    explicit BypasserPage(const ViewContext& view, QWidget* parent = nullptr);

    SwitchButton* bypassSwitch() const { return m_bypassSwitch; }
    SwitchButton* routeSwitch() const { return m_routeSwitch; }

protected:
    void refresh() override;

private:
    ListRow* buildSwitchBlock(const char* name, SwitchButton** toggle, qint64 mode);
    ListRow* buildItemView(const char* name, const QString& route, qint64 listType);

    QPointer<LineController> m_line;
    EventBus::Subscription m_appUpdateSubscription;
    ListRow* m_bypass;
    SwitchButton* m_bypassSwitch = nullptr;
    ListRow* m_bypassSites;
    ListRow* m_bypassRules;
    ListRow* m_route;
    SwitchButton* m_routeSwitch = nullptr;
    ListRow* m_routeSites;
    ListRow* m_routeRules;
};
