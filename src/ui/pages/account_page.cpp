/*
 * Shows the signed-in account in three white cards inside a vertical scroll area. The first holds
 * the account facts and the upgrade button; the second holds the device count and rows leading to
 * the device and password pages; the third holds the delete and sign-out rows. Texts are set only
 * in refresh, which runs on construction, on user-controller updates, on locale changes and on
 * show when m_shown reports a pending pass. Backend actions run as detached coroutines on the user
 * controller, and both leaving actions pass through ConfirmDialog first.
 */
#include "ui/pages/account_page.h"

#include "common/detached.h"
#include "controller/common_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/dialog/confirm_dialog.h"
#include "ui/dialog/premium_dialog.h"
#include "ui/pages/account_navigator.h"
#include "ui/style/text_style.h"
#include "ui/ui_log.h"
#include "ui/widget/leading_label.h"
#include "ui/widget/list_row.h"
#include "ui/widget/picture.h"
#include "ui/widget/rounded_card.h"
#include "utils/expire_time_text.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr quint32 kPageColor = 0xFFF5F6F8;
constexpr quint32 kHeadingColor = 0xFF212121;
constexpr quint32 kTextColor = 0xDE000000;
constexpr quint32 kLineColor = 0xFFE0E0E0;
constexpr int kCardRadius = 8;

// Lines wrap and can be selected with the mouse, so long values can be read and copied.
QLabel* textLine(QWidget* parent, const char* name, const TextStyle& style) {
    QLabel* label = leadingLabel(parent, name, style); // e-mail and numbers come from the backend
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Grey rows, used for delete and sign-out, get the grey regular style and lose the chevron; the
// others keep the chevron with the medium style. Titles start empty and are set in refresh.
ListRow* actionRow(QWidget* parent, const char* name, bool grey) {
    auto* row = new ListRow(QString(), parent);
    row->setObjectName(QLatin1String(name));
    if (grey) {
        row->setTitleStyle(MyTextStyle::regular(ListRow::kGreyColor, 15));
        row->setChevronVisible(false);
    } else {
        row->setTitleStyle(MyTextStyle::medium(kTextColor, 15));
    }
    return row;
}
} // namespace

AccountPage::AccountPage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_user(view.user) {
    setObjectName(QStringLiteral("accountPage"));
    setAutoFillBackground(true);
    // The same palette goes to the scroll body, so the page colour also fills in behind the cards
    // inside the scroll area.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(kPageColor));
    setPalette(pal);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("accountScroll"));
    // Resizable, with horizontal scrolling off, the body follows the viewport's width and scrolls
    // only vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("accountBody"));
    body->setAutoFillBackground(true);
    body->setPalette(pal);
    scroll->setWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    // The account.
    auto* account = new RoundedCard(Qt::white, kCardRadius, body);
    auto* info = new QVBoxLayout(account);
    info->setContentsMargins(16, 16, 16, 16);
    info->setSpacing(10);
    const TextStyle heading = MyTextStyle::semiBold(kHeadingColor, 18);
    const TextStyle text = MyTextStyle::regular(kTextColor, 14);
    m_heading = textLine(account, "accountHeading", heading);
    info->addWidget(m_heading);
    auto* memberRow = new QHBoxLayout;
    memberRow->setSpacing(8);
    auto* vip = new PictureBox(QString::fromLatin1(kVipPicture), QSize(24, 24), account);
    vip->setObjectName(QStringLiteral("accountVipPicture"));
    memberRow->addWidget(vip);
    m_membership = textLine(account, "accountMembership", MyTextStyle::medium(kFreeColor, 15));
    memberRow->addWidget(m_membership, 1);
    info->addLayout(memberRow);
    m_id = textLine(account, "accountId", text);
    m_email = textLine(account, "accountEmail", text);
    m_expire = textLine(account, "accountExpire", text);
    info->addWidget(m_id);
    info->addWidget(m_email);
    info->addWidget(m_expire);
    // Created with an empty label; refresh sets the localised text.
    auto* upgrade = PremiumDialog::makeUpgradeButton(QString(), QStringLiteral("accountUpgrade"), account);
    m_upgrade = upgrade;
    info->addSpacing(4);
    info->addWidget(upgrade);
    column->addWidget(account);

    auto* divider = new QFrame(body);
    divider->setObjectName(QStringLiteral("accountDivider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(QColor::fromRgba(kLineColor).name()));
    column->addWidget(divider);

    // The devices.
    auto* devices = new RoundedCard(Qt::white, kCardRadius, body);
    auto* dev = new QVBoxLayout(devices);
    dev->setContentsMargins(16, 16, 16, 8);
    dev->setSpacing(10);
    m_deviceHeading = textLine(devices, "accountDeviceHeading", heading);
    m_total = textLine(devices, "accountTotalDevice", text);
    m_multiple = textLine(devices, "accountMultipleDevice", MyTextStyle::regular(ListRow::kGreyColor, 13));
    dev->addWidget(m_deviceHeading);
    dev->addWidget(m_total);
    dev->addWidget(m_multiple);
    m_deviceManage = actionRow(devices, "accountDeviceManage", false);
    m_changePassword = actionRow(devices, "accountChangePassword", false);
    // The last row of each card hides its separator.
    m_changePassword->setSeparatorVisible(false);
    dev->addWidget(m_deviceManage);
    dev->addWidget(m_changePassword);
    column->addWidget(devices);

    auto* leave = new RoundedCard(Qt::white, kCardRadius, body);
    auto* leaveColumn = new QVBoxLayout(leave);
    leaveColumn->setContentsMargins(16, 0, 16, 0);
    m_delete = actionRow(leave, "accountDelete", true);
    m_exit = actionRow(leave, "accountExit", true);
    m_exit->setSeparatorVisible(false);
    leaveColumn->addWidget(m_delete);
    leaveColumn->addWidget(m_exit);
    column->addWidget(leave);
    // The stretch keeps the cards at the top when they are shorter than the viewport.
    column->addStretch();

    // m_user is a QPointer, so a click after the controller is gone does nothing.
    connect(m_upgrade, &QAbstractButton::clicked, this, [this] {
        // Runs on its own: overlay, web token, the purchase page.
        if (m_user)
            runDetached(m_user->toRecharge(), lcUi(), "recharge");
    });
    connect(m_deviceManage, &ListRow::tapped, this, [this] {
        // When no navigator is returned for this page, the tap does nothing.
        if (Navigator* nav = Navigator::of(this))
            nav->pushNamed(AccountNavigator::kDeviceManage);
    });
    connect(m_changePassword, &ListRow::tapped, this, [this] {
        if (Navigator* nav = Navigator::of(this))
            nav->pushNamed(AccountNavigator::kChangePwd);
    });
    connect(m_delete, &ListRow::tapped, this, &AccountPage::askDelete);
    connect(m_exit, &ListRow::tapped, this, &AccountPage::askExit);

    // Without a user controller, only locale changes refresh the page, and the labels show a
    // default UserData.
    if (m_user)
        connect(m_user, &BaseController::updated, this, &AccountPage::refresh);
    if (auto* common = view.common)
        connect(common, &CommonController::localeChanged, this, &AccountPage::refresh);
    refresh();
}

void AccountPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // When m_shown reports a pending refresh, showing the page runs it.
    if (m_shown.pending())
        refresh();
}

void AccountPage::refresh() {
    // The heading is blank only until the first completed pass, so the second argument tells
    // m_shown whether the page was ever filled. If due returns false, no label changes now.
    if (!m_shown.due(this, !m_heading->text().isEmpty()))
        return;
    const S s = S::current();
    const UserData user = m_user ? m_user->userData() : UserData();
    m_heading->setText(s.accountInformation());
    // Level 0 reads as a free account in grey; level 1 or above reads as premium in green.
    const bool premium = user.level >= 1;
    m_membership->setText(premium ? s.premiumAccount() : s.freeAccount());
    MyTextStyle::medium(premium ? kPremiumColor : kFreeColor, 15).applyTo(m_membership);
    // A missing user number shows as "ID: 0", and a missing e-mail shows as an empty value after
    // the separator.
    m_id->setText(QStringLiteral("ID: ") + QString::number(user.userNumber.value_or(0)));
    m_email->setText(s.email() + L10n::labelSeparator() + user.email.value_or(QString()));
    m_expire->setText(s.expireTime() + L10n::labelSeparator() + expireTimeText(user));
    m_upgrade->setText(s.upgradeVip());
    m_deviceHeading->setText(s.device());
    // The device count is the size of the session list, or 0 without a controller.
    const qsizetype sessions = m_user ? m_user->userSession().list.size() : 0;
    m_total->setText(s.totalDevice() + L10n::labelSeparator() + QString::number(sessions));
    m_multiple->setText(s.multipleDeviceOnlineSimultaneously());
    m_deviceManage->setTitle(s.deviceManage());
    m_changePassword->setTitle(s.changePassword());
    m_delete->setTitle(s.deleteAccount());
    m_exit->setTitle(s.exitLogin());
}

void AccountPage::askDelete() {
    const S s = S::current();
    // Captured as a QPointer, so a confirmation given after the controller is gone starts nothing.
    QPointer<UserController> user = m_user;
    ConfirmDialog::ask(this, {s.tips(), s.areYouSureYouWantToDeleteYourAccount(), s.cancel(), s.ok()},
                       [user] {
                           if (user)
                               runDetached(user->loginDelete(), lcUi(),
                                           "account deletion"); // overlay, then a fresh main page on success
                       });
}

void AccountPage::askExit() {
    const S s = S::current();
    QPointer<UserController> user = m_user;
    // Unlike askDelete, the question takes the first field and the second is left empty.
    ConfirmDialog::ask(this, {s.areYouSureYouWantToExitOut(), QString(), s.cancel(), s.ok()}, [user] {
        if (user)
            runDetached(user->logout(), lcUi(), "sign-out"); // overlay, then the home tab either way
    });
}
