#pragma once

#include "ui/view_context.h"
#include "ui/widget/shown_refresh.h"

#include <QPointer>
#include <QWidget>

class CommonController;
class ListRow;
class QScrollArea;
class QVBoxLayout;
class TitleBar;

// The frame of a sub-page of a tab: a title bar with back control over a vertically scrolling column.
// refresh() runs on every change the page observes, but only while the page is on screen; a hidden page
// is marked and catches up when it is shown. Texts and the writing direction follow the language.
class SubPage : public QWidget {
    Q_OBJECT
public:
    explicit SubPage(const ViewContext& view, QWidget* parent = nullptr);

    TitleBar* titleBar() const { return m_titleBar; }
    QScrollArea* scrollArea() const { return m_scroll; }
    int refreshCount() const { return m_refreshes; }
    // Whether the page's start callback (10 ms after opening, for the pages that have one) has run.
    bool hasStarted() const { return m_started; }

    // Right-to-left for Arabic and Persian.
    static Qt::LayoutDirection directionFor(const QString& languageCode);
    // A grey, untappable section header row.
    static ListRow* sectionHeader(const QString& objectName, QWidget* parent = nullptr);

protected:
    // The column inside the scroll area; pages add their elements to it.
    QVBoxLayout* column() const { return m_column; }
    QWidget* body() const { return m_body; }
    CommonController* common() const;

    // Sets texts and states from the controllers.
    virtual void refresh() = 0;
    // Calls refresh() now when shown, else at the next showing.
    void requestRefresh();
    // A page with a start callback: not started until markStarted().
    void setStarted(bool started) { m_started = started; }

    void showEvent(QShowEvent* event) override;

private:
    void onLocale(const QString& languageCode);

    QPointer<CommonController> m_common;
    TitleBar* m_titleBar;
    QScrollArea* m_scroll;
    QWidget* m_body;
    QVBoxLayout* m_column;
    ShownRefresh m_shown;
    int m_refreshes = 0;
    bool m_started = true;
};
