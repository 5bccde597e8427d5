#pragma once

#include "ui/view_context.h"
#include "ui/widget/window_frame.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CommonController;
class QStackedWidget;
class SideBarAnimated;
struct SideBarItem;
class UserController;

// The content below the title bar: the strip under the folded menu and the page view. A press that no
// control takes folds the side menu.
class MainContentArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The window's only page: its own frame (border, title bar with drag area and window buttons), the six
// tab pages of the common controller and the side menu laid over their left edge.
class MainPage : public QWidget {
    Q_OBJECT
public:
    static constexpr double kStripW = 200;
    static constexpr int kMsgIndex = 3; // the side-menu entry with the badge

    // onClose runs when two back requests come within two seconds (by default the application quits).
    explicit MainPage(const ViewContext& view, QWidget* parent = nullptr,
                      BackRequestHandler::CloseAction onClose = {});
    ~MainPage() override;

    WindowFrame* frame() const { return m_frame; }
    MainContentArea* contentArea() const { return m_content; }
    QWidget* strip() const { return m_strip; }
    QStackedWidget* pageView() const { return m_pages; }
    SideBarAnimated* sideBar() const { return m_sideBar; }
    BackRequestHandler* backHandler() const { return m_back; }
    // The tab page of a page key as it is now (the message page is a new one after each visit).
    QWidget* page(const QString& key) const;
    QWidget* currentPage() const;

    // The side menu's entries from the current language and the account's badge.
    static std::vector<SideBarItem> menuItems(bool hasNewMsg);
    // The page key a tap on entry index opens.
    static QString keyForEntry(int index, bool signedIn);

    // Texts of the current language everywhere on the page; page stacks stay.
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPosition(int position);
    void placeSideBar();
    void applyScale();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The tab page at position, built now when it has not been shown or asked for before.
    QWidget* builtPage(int position) const;

    ViewContext m_view;
    QPointer<CommonController> m_common;
    QPointer<UserController> m_user;
    WindowFrame* m_frame;
    MainContentArea* m_content;
    QWidget* m_strip;
    QStackedWidget* m_pages;
    SideBarAnimated* m_sideBar;
    BackRequestHandler* m_back;
    mutable std::vector<bool> m_built;
};
