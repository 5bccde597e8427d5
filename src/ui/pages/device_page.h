#pragma once

#include "ui/view_context.h"

#include "model/user_session.h"
#include "ui/widget/shown_refresh.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TitleBar;
class UserController;

// The signed-in sessions of the account, one card each: the system's icon, device name, system and
// sign-in date, "Kick Out" for other devices and the "Local Device" badge for this installation's
// own; without sessions a picture and "Refresh".
class DevicePage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kEmptyPicture = "assets/images/devices_other.png";
    static constexpr int kIconSize = 40;
    static constexpr quint32 kBadgeColor = 0xFF25CE64;

    explicit DevicePage(const ViewContext& view, QWidget* parent = nullptr);

    // The icon of an operating system name, compared exactly; empty for any other (or none).
    static QString iconFor(const std::optional<QString>& osType);
    // Whether a session is this installation's own: its device id equals the user's, both optional
    // (no device, or no id, matches a user without one).
    static bool isOwnSession(const UserSessionItem& item, const std::optional<qint64>& userEid);

    TitleBar* titleBar() const { return m_title; }
    QScrollArea* list() const { return m_scroll; }
    QWidget* emptyState() const { return m_empty; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    QWidget* buildCard(const UserSessionItem& item, int index);
    void askKickOut(const UserSessionItem& item);

    QPointer<UserController> m_user;
    TitleBar* m_title;
    QVBoxLayout* m_stack;
    QWidget* m_empty;
    QLabel* m_emptyText;
    QWidget* m_refresh;
    QScrollArea* m_scroll;
    QList<UserSessionItem> m_built;
    std::optional<qint64> m_builtEid;
    QString m_builtLocale;
    bool m_builtOnce = false;
    ShownRefresh m_shown;
};
