/*
 * Points edits at the bypass (type 1) or route rule-set tag list in AppData once initData() has
 * run, and at a private list before that.
 */
#include "controller/add_rule_controller.h"

#include "bean/app_update.h"
#include "common/global_data.h"

QList<QString>& AddRuleController::target()
{
    if (!m_bound)
        return m_unbound;
    AppData& a = GlobalData::appData();
    return m_type == 1 ? a.bypassSubList : a.routeSubList;
}

QList<QString> AddRuleController::websites() const
{
    // The const_cast lets the const getter reuse target(), so both choose the same list.
    return const_cast<AddRuleController*>(this)->target();
}

void AddRuleController::setWebsites(QList<QString> list)
{
    target() = std::move(list);
    update();
}

void AddRuleController::initData(qint64 type)
{
    m_type = type;
    m_bound = true;
    update();
}

void AddRuleController::addRule(const SrsRow& row)
{
    // New tags go to the front of the list.
    target().prepend(row.tag);
    changed();
}

void AddRuleController::remove(const SrsRow& row)
{
    target().removeOne(row.tag);
    changed();
}

void AddRuleController::changed()
{
    GlobalData::saveAppData();
    update();
    GlobalData::eventBus().fire(AppUpdate{});
}
