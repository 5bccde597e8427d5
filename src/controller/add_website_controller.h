#pragma once

#include "controller/mode_list_controller.h"

class Presenter;

// Edits the website list of the bypass (type 1) or route (other types) mode.
class AddWebsiteController : public ModeListController {
    Q_OBJECT
public:
    explicit AddWebsiteController(Presenter& presenter, QObject* parent = nullptr)
        : ModeListController(&AppData::bypassSiteList, &AppData::routeSiteList, parent)
        , m_presenter(presenter) {}

    void addWeb(const QString& text);
    void remove(const QString& text) { removeEntry(text); }

private:
    Presenter& m_presenter;
};
