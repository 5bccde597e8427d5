#pragma once

#include "controller/mode_list_controller.h"

// Edits the website list of the bypass (type 1) or route (other types) mode.
class AddWebsiteController : public ModeListController {
    Q_OBJECT
public:
    explicit AddWebsiteController(QObject* parent = nullptr)
        : ModeListController(&AppData::bypassSiteList, &AppData::routeSiteList, parent) {}

    void addWeb(const QString& text);
    void remove(const QString& text) { removeEntry(text); }
};
