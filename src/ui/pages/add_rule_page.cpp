/*
 * Shows one check-box row per rule set that the line controller lists, and turns each box click
 * into an add or a remove on the page's own rule controller. Updates from either controller ask
 * for a refresh. Refresh rebuilds the rows only when the list of tags has changed, then sets every
 * box from the controller's chosen websites. The controller is loaded kLoadDelayMs after
 * construction, with the route's "type" argument.
 */
#include "ui/pages/add_rule_page.h"

#include "controller/add_rule_controller.h"
#include "controller/line_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/widget/check_mark.h"
#include "ui/widget/list_row.h"
#include "ui/widget/navigator.h"
#include "ui/widget/picture.h"
#include "ui/widget/title_bar.h"

#include <QTimer>
#include <QVBoxLayout>

AddRulePage::AddRulePage(const ViewContext& view, QWidget* parent)
    : SubPage(view, parent)
    // Its own controller, bound to the mode it was opened with: a page of the other mode opened
    // while this one still slides out must not turn this one's list.
    , m_controller(new AddRuleController(this))
    , m_line(view.line) {
    setObjectName(QStringLiteral("addRulePage"));
    column()->addStretch();
    connect(m_controller, &BaseController::updated, this, &AddRulePage::requestRefresh);
    if (m_line)
        connect(m_line, &BaseController::updated, this, &AddRulePage::requestRefresh);
    // The route's argument is there once the page is on its navigator.
    setStarted(false);
    // The page stays marked not started until this deferred call runs. Only then are the
    // controller's data loaded for the mode given in the route.
    QTimer::singleShot(kLoadDelayMs, this, [this] {
        setStarted(true);
        m_controller->initData(Navigator::arguments(this).value(QStringLiteral("type")).toLongLong());
    });
    requestRefresh();
}

ListRow* AddRulePage::buildItemCell(int index) {
    // Called only from rebuildRows, which has just read srsList, so index is in range. The row is
    // copied so that the click handler keeps its own tag and name.
    const SrsRow row = m_line->srsList().at(index);
    auto* cell = new ListRow(row.name);
    cell->setObjectName(QStringLiteral("rule_") + row.tag);
    cell->setTappable(false);
    cell->setChevronVisible(false);
    QPixmap picture;
    if (!row.icon.isEmpty())
        picture = Picture::get(QStringLiteral("assets/images/tag/") + row.icon,
                               QSize(ListRow::kIcon, ListRow::kIcon), devicePixelRatioF());
    cell->setIcon(picture, true);
    auto* mark = new CheckMark(CheckMark::Style::Round);
    mark->setObjectName(QStringLiteral("rule_") + row.tag + QStringLiteral("Check"));
    connect(mark, &QAbstractButton::clicked, this, [this, row] {
        // Toggles by membership, not by the box's own state: a tag already in websites() is
        // removed, any other is added. The box is set again from websites() on the next refresh.
        if (m_controller->websites().contains(row.tag))
            m_controller->remove(row);
        else
            m_controller->addRule(row);
    });
    cell->setTrailing(mark);
    m_marks << mark;
    return cell;
}

void AddRulePage::rebuildRows() {
    QStringList tags;
    if (m_line)
        for (const SrsRow& row : m_line->srsList())
            tags << row.tag;
    // The same tags in the same order, with rows already built, keep the widgets, and only the
    // marks change. An empty tag list never counts as built, so it reaches the rebuild each time,
    // which then builds nothing.
    if (tags == m_builtTags && !m_rows.isEmpty())
        return;
    for (ListRow* row : std::as_const(m_rows))
        row->deleteLater();
    m_rows.clear();
    m_marks.clear();
    m_builtTags = tags;
    for (int i = 0; i < tags.size(); ++i) {
        ListRow* cell = buildItemCell(i);
        // Inserted before the last item, the stretch added in the constructor, so the rows stay
        // above it in list order.
        column()->insertWidget(column()->count() - 1, cell);
        m_rows << cell;
    }
}

void AddRulePage::refresh() {
    titleBar()->setTitle(S::current().ruleList());
    rebuildRows();
    const QList<QString> chosen = m_controller->websites();
    // m_marks and m_builtTags are filled together in order, so mark i belongs to tag i. value(i)
    // yields an empty string if their lengths ever differ.
    for (int i = 0; i < m_marks.size(); ++i)
        m_marks[i]->setChecked(chosen.contains(m_builtTags.value(i)));
}
