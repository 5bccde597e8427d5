#pragma once

#include "controller/base_controller.h"
#include "controller/rule_sets.h"

#include <QStringList>

// Edits the rule-set tag list of the bypass (type 1) or route (other types) mode.
class AddRuleController : public BaseController {
    Q_OBJECT
public:
    using BaseController::BaseController;

    QList<QString> websites() const;
    void setWebsites(QList<QString> list);
    qint64 type() const { return m_type; }

    void initData(qint64 type);

    void addRule(const SrsRow& row);
    void remove(const SrsRow& row);

private:
    QList<QString>& target();
    void changed();

    qint64 m_type = 0;
    bool m_bound = false;
    QList<QString> m_unbound;
};
