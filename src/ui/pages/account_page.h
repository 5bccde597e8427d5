#pragma once

#include "ui/view_context.h"
#include "ui/widget/shown_refresh.h"

#include <QPointer>
#include <QWidget>

class ListRow;
class QAbstractButton;
class QLabel;
class UserController;

// The account tab's first page: membership, user number, e-mail and expiry with the upgrade button;
// the number of signed-in devices with the way to the device and password pages; account deletion
// and sign-out, each behind a confirmation.
class AccountPage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kVipPicture = "assets/images/icon_vip@2x.png";
    static constexpr quint32 kFreeColor = 0xFF9E9E9E;    // grey
    static constexpr quint32 kPremiumColor = 0xFF25CE64; // the client's green

    explicit AccountPage(const ViewContext& view, QWidget* parent = nullptr);

    QLabel* membershipLabel() const { return m_membership; }
    QLabel* idLabel() const { return m_id; }
    QLabel* emailLabel() const { return m_email; }
    QLabel* expireLabel() const { return m_expire; }
    QLabel* totalDeviceLabel() const { return m_total; }
    QAbstractButton* upgradeButton() const { return m_upgrade; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void retranslate();
    void askDelete();
    void askExit();

    QPointer<UserController> m_user;
    QLabel* m_heading;
    QLabel* m_membership;
    QLabel* m_id;
    QLabel* m_email;
    QLabel* m_expire;
    QAbstractButton* m_upgrade;
    QLabel* m_deviceHeading;
    QLabel* m_total;
    QLabel* m_multiple;
    ListRow* m_deviceManage;
    ListRow* m_changePassword;
    ListRow* m_delete;
    ListRow* m_exit;
    ShownRefresh m_shown;
};
