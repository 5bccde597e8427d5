#include "controller/add_website_controller.h"

#include "bean/app_update.h"
#include "common/global_data.h"
#include "controller/presenter.h"

// After initData the controller edits AppData's own list, so the record sees every change at once.
QList<QString>& AddWebsiteController::target()
{
    if (!m_bound)
        return m_unbound;
    AppData& a = GlobalData::appData();
    return m_type == 1 ? a.bypassSiteList : a.routeSiteList;
}

QList<QString> AddWebsiteController::websites() const
{
    return const_cast<AddWebsiteController*>(this)->target();
}

void AddWebsiteController::setWebsites(QList<QString> list)
{
    target() = std::move(list);
    update();
}

void AddWebsiteController::initData(qint64 type)
{
    m_type = type;
    m_bound = true;
    update();
}

void AddWebsiteController::addWeb(const QString& text)
{
    QList<QString>& list = target();
    if (list.contains(text)) {
        Presenter::instance().showToast(QStringLiteral("The record already exists."));
        return;
    }
    if (text.trimmed().isEmpty()) {
        Presenter::instance().showToast(QStringLiteral("The website cannot be empty."));
        return;
    }
    list.prepend(text);
    changed();
}

void AddWebsiteController::remove(const QString& text)
{
    target().removeOne(text);
    changed();
}

void AddWebsiteController::changed()
{
    GlobalData::saveAppData();
    update();
    GlobalData::eventBus().fire(AppUpdate{});
}
