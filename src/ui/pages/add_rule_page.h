#pragma once

#include "ui/view_context.h"

#include "ui/pages/sub_page.h"

#include <QList>
#include <QPointer>

class AddRuleController;
class CheckMark;
class LineController;
class ListRow;

// The ready-made rule sets of one split-tunnelling mode (route argument {"type": 1 or 2}): one row per
// rule set with its picture and a round check box; only the check box reacts.
class AddRulePage : public SubPage {
    Q_OBJECT
public:
    static constexpr int kLoadDelayMs = 10;

    explicit AddRulePage(const ViewContext& view, QWidget* parent = nullptr);

    AddRuleController* controller() const { return m_controller; }
    const QList<ListRow*>& rows() const { return m_rows; }

protected:
    void refresh() override;

private:
    void rebuildRows();
    ListRow* buildItemCell(int index);

    AddRuleController* m_controller;
    QPointer<LineController> m_line;
    QList<ListRow*> m_rows;
    QList<CheckMark*> m_marks;
    QStringList m_builtTags;
};
