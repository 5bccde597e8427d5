#pragma once

#include "bean/vpn_line_section.h"
#include "channel/vesk_core_status.h"

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QWidget>

class CommonController;
class LineController;
class UserController;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QTimer;
class QVariantAnimation;
class QVBoxLayout;

// The pill that starts and stops the connection. Colour and width glide to a new look; the spinner
// turns only while the button is on screen.
class ConnectButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ConnectButton(QWidget* parent = nullptr);
    ~ConnectButton() override;

    void setStatus(VeskCoreStatus status);
    VeskCoreStatus status() const { return m_status; }
    QColor color() const { return m_color; }
    bool spinning() const;

    static QColor colorFor(VeskCoreStatus status);
    static int widthFor(VeskCoreStatus status);
    static QString labelFor(VeskCoreStatus status);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void updateSpinner();
    QColor shownColor() const;
    double pillWidth() const;
    QRectF pillRect() const;

    VeskCoreStatus m_status = VeskCoreStatus::none;
    QColor m_color;
    QColor m_fromColor;
    int m_width = 0;
    int m_fromWidth = 0;
    double m_progress = 1.0; // of the running change of look
    int m_angle = 0;
    QVariantAnimation* m_anim;
    QTimer* m_spin;
};

// The first tab: account, connect button, current server, rates and the sectioned line list. It keeps
// no connection state of its own and redraws from the controllers, but only while it is on screen.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);
    ~HomePage() override;

    ConnectButton* connectButton() const { return m_connect; }
    QScrollArea* lineList() const { return m_scroll; }
    int rebuildCount() const { return m_rebuilds; }

    // 5 (fast) down to 1 (slow or unmeasured); -1 for 0 ms or less.
    static int signalLevel(qint64 pingMs);
    // "12.3kb/s": one decimal, the unit right after it.
    static QString rateText(double speed, const QString& unit);
    // "Auto Select" (translated) for "auto", else the country's name in the current language only.
    static QString currentServerName(const VpnLine& line);
    static bool showsLock(const VpnLine& line);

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
    void rebuildList();
    QHash<qint64, qint64> currentPings() const;
    void applyStyles();
    QWidget* buildHeader(int index, const VpnLineSection& section);
    QWidget* buildItemCell(const VpnLine& line);
    void toggleSection(int index);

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
    QScrollArea* m_scroll;
    QWidget* m_listBody = nullptr;

    // What the list was last built from; traffic updates alone leave it as it is.
    QList<VpnLineSection> m_builtSections;
    // The sweep writes latencies into the controller's lines, not into the sections' copies: rows
    // show these, by line id.
    QHash<qint64, qint64> m_builtPings;
    VpnLine m_builtSelect;
    qint64 m_builtLevel = -1;
    bool m_listBuilt = false;
    bool m_dirty = true;
    int m_rebuilds = 0;
};
