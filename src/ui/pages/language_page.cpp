/*
 * Shows one row for each language the common controller offers, each with a box check mark and no
 * chevron; tapping a row asks the controller to switch locale. refresh runs through requestRefresh
 * at construction and on every controller update. It sets each row's title from its language label
 * and checks the row whose type equals the current locale. Without a common controller the page
 * shows only its title.
 */
#include "ui/pages/language_page.h"

#include "controller/common_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/widget/check_mark.h"
#include "ui/widget/list_row.h"
#include "ui/widget/title_bar.h"

#include <QVBoxLayout>

LanguagePage::LanguagePage(const ViewContext& view, QWidget* parent)
    : SubPage(view, parent) {
    setObjectName(QStringLiteral("languagePage"));
    if (common()) {
        for (const CommonController::Language& language : common()->languageList()) {
            auto* row = new ListRow;
            row->setObjectName(QStringLiteral("language_") + language.type);
            row->setProperty("languageCode", language.type);
            row->setChevronVisible(false);
            auto* mark = new CheckMark(CheckMark::Style::Box);
            mark->setPassive(true);
            row->setTrailing(mark);
            // A language with an empty type is applied as "en".
            const QString code = language.type.isEmpty() ? QStringLiteral("en") : language.type;
            connect(row, &ListRow::tapped, this, [this, code] {
                if (common())
                    common()->setLocale(code); // applies, saves and rebuilds every page at once
            });
            column()->addWidget(row);
            m_rows << row;
            m_marks << mark;
        }
        connect(common(), &BaseController::updated, this, &LanguagePage::requestRefresh);
    }
    column()->addStretch();
    requestRefresh();
}

void LanguagePage::refresh() {
    titleBar()->setTitle(S::current().language());
    if (!common())
        return;
    const QList<CommonController::Language>& languages = common()->languageList();
    // Rows and languages are matched by index, bounded by both counts in case the list changed
    // length after the rows were built.
    for (int i = 0; i < m_rows.size() && i < languages.size(); ++i) {
        m_rows[i]->setTitle(languages[i].label);
        m_marks[i]->setChecked(languages[i].type == common()->locale());
    }
}
