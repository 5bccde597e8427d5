/*
 * Edits a string list held by the controller until initData, then the app-data field chosen by a
 * member pointer. Each prepend or removal saves, refreshes and broadcasts.
 */
#include "controller/mode_list_controller.h"

#include "bean/app_update.h"
#include "common/global_data.h"

ModeListController::ModeListController(Field bypass, Field route, QObject* parent)
    : BaseController(parent)
    , m_bypass(bypass)
    , m_route(route) {}

QList<QString>& ModeListController::target() {
    if (!m_bound)
        return m_unbound;
    AppData& a = GlobalData::appData();
    return a.*(m_type == 1 ? m_bypass : m_route);
}

QList<QString> ModeListController::websites() const {
    return const_cast<ModeListController*>(this)->target();
}

// Only stores and refreshes the views; unlike prepend and removeEntry it neither saves nor fires
// AppUpdate.
void ModeListController::setWebsites(QList<QString> list) {
    target() = std::move(list);
    update();
}

void ModeListController::initData(qint64 type) {
    m_type = type;
    m_bound = true;
    update();
}

void ModeListController::prepend(const QString& entry) {
    target().prepend(entry);
    changed();
}

void ModeListController::removeEntry(const QString& entry) {
    target().removeOne(entry);
    changed();
}

void ModeListController::changed() {
    GlobalData::saveAppData();
    update();
    GlobalData::eventBus().fire(AppUpdate{});
}
