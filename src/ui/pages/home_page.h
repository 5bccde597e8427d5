#pragma once

#include "bean/vpn_line_section.h"
#include "ui/pages/connect_button.h"
#include "ui/pages/line_list_view.h"
#include "ui/view_context.h"
#include "ui/widget/shown_refresh.h"

#include <QPointer>
#include <QWidget>

class CommonController;
class LineController;
class UserController;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class Scale;

// The first tab: account, connect button, current server, rates and the sectioned line list. It keeps
// no connection state of its own and redraws from the controllers, but only while it is on screen.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(const ViewContext& view, QWidget* parent = nullptr);
    ~HomePage() override;

    ConnectButton* connectButton() const { return m_connect; }
    QScrollArea* lineList() const { return m_list; }
    int rebuildCount() const { return m_list->rebuildCount(); }

    // 5 (fast) down to 1 (slow or unmeasured); -1 for 0 ms or less.
    static int signalLevel(qint64 pingMs) { return LineListView::signalLevel(pingMs); }
    // "12.3kb/s": one decimal, the unit right after it.
    static QString rateText(double speed, const QString& unit);
    // "Auto Select" (translated) for "auto", else the country's name in the current language only.
    static QString currentServerName(const VpnLine& line);
    static bool showsLock(const VpnLine& line) { return LineListView::showsLock(line); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void refreshUser();
    // The account line elided and the expiry line on one or two lines, to the room beside the pill.
    void fitAccountLines();
    void fitServer();
    void refreshLine();
    void applyStyles();
    // The list builds anew on the next refresh.
    void relayoutList();

    const Scale& m_scale;
    QPointer<LineController> m_line;
    QPointer<UserController> m_user;
    QPointer<CommonController> m_common;

    QWidget* m_top = nullptr;
    QHBoxLayout* m_accountRow = nullptr;
    QBoxLayout* m_expireRow = nullptr;
    QWidget* m_expireIcon = nullptr;
    QHBoxLayout* m_bottomRow = nullptr;
    QLabel* m_account;
    QString m_accountText; // a member's full account line, elided to the room it has
    QLabel* m_expireTitle;
    QLabel* m_expire;
    QAbstractButton* m_renewal;
    ConnectButton* m_connect;
    QLabel* m_serverTitle;
    QLabel* m_server;
    QString m_serverText; // the whole name, elided to the room the rates leave
    QLabel* m_up;
    QLabel* m_down;
    LineListView* m_list;
    ShownRefresh m_shown;
};
