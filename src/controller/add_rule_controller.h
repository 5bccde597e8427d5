#pragma once

#include "controller/mode_list_controller.h"
#include "controller/rule_sets.h"

// Edits the rule-set tag list of the bypass (type 1) or route (other types) mode.
class AddRuleController : public ModeListController {
    Q_OBJECT
public:
    explicit AddRuleController(QObject* parent = nullptr)
        : ModeListController(&AppData::bypassSubList, &AppData::routeSubList, parent) {}

    void addRule(const SrsRow& row) { prepend(row.tag); }
    void remove(const SrsRow& row) { removeEntry(row.tag); }
};
