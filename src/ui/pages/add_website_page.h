#pragma once

#include "ui/view_context.h"

#include "ui/pages/sub_page.h"

#include <QList>

class AddWebsiteController;
class ListRow;
class QLineEdit;
class QVBoxLayout;

// The website list of one split-tunnelling mode (route argument {"type": 1 or 2}): an entry field with
// "Confirm" (which always empties the field) and the list, newest first, each with a delete icon.
class AddWebsitePage : public SubPage {
    Q_OBJECT
public:
    static constexpr int kLoadDelayMs = 10;

    explicit AddWebsitePage(const ViewContext& view, QWidget* parent = nullptr);

    AddWebsiteController* controller() const { return m_controller; }
    QLineEdit* websiteField() const { return m_websiteController; }
    const QList<ListRow*>& rows() const { return m_rows; }

protected:
    void refresh() override;

private:
    void confirm();
    ListRow* buildItemCell(int index, const QString& site);

    AddWebsiteController* m_controller;
    ListRow* m_addHeader;
    QLineEdit* m_websiteController;
    QWidget* m_confirm;
    ListRow* m_allHeader;
    QVBoxLayout* m_list;
    QList<ListRow*> m_rows;
    QList<QString> m_built;
    bool m_builtOnce = false;
};
