#pragma once

#include "ui/view_context.h"

#include "ui/pages/sub_page.h"

#include <QList>

class CheckMark;
class ListRow;

// The interface language: one row per offered language, the current one ticked; a tap applies it.
class LanguagePage : public SubPage {
    Q_OBJECT
public:
    explicit LanguagePage(const ViewContext& view, QWidget* parent = nullptr);

    const QList<ListRow*>& rows() const { return m_rows; }

protected:
    void refresh() override;

private:
    QList<ListRow*> m_rows;
    QList<CheckMark*> m_marks;
};
