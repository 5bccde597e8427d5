/*
 * Lists the user's login sessions as cards, or shows an empty state with a refresh button when
 * there are none. Refresh runs on user updates and locale changes, and again at show when m_shown
 * reports one pending. m_shown.due is asked first, and the call ends when it says no. The whole
 * scroll body is rebuilt only when the session list, the user's eid or the locale changed since
 * the last build. The current device's card carries a badge. Every other card has a kick-out
 * button that asks for confirmation before calling the user controller.
 */
#include "ui/pages/device_page.h"

#include "common/detached.h"
#include "common/global_data.h"
#include "controller/common_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/dialog/confirm_dialog.h"
#include "ui/style/text_style.h"
#include "ui/ui_log.h"
#include "ui/widget/leading_label.h"
#include "ui/widget/my_btn.h"
#include "ui/widget/page_scroll_area.h"
#include "ui/widget/picture.h"
#include "ui/widget/rounded_card.h"
#include "ui/widget/title_bar.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr quint32 kPageColor = 0xFFF5F6F8;
constexpr quint32 kNameColor = 0xDE000000;
constexpr quint32 kGreyColor = 0x8A000000;
constexpr quint32 kKickColor = 0xFFFF4D56;
constexpr int kCardRadius = 8;

QLabel* plain(const QString& text, const char* name, const TextStyle& style, QWidget* parent) {
    QLabel* label = leadingLabel(parent, name, style); // device names come from other devices
    label->setText(text);
    return label;
}
} // namespace

DevicePage::DevicePage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_user(view.user) {
    setObjectName(QStringLiteral("devicePage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(kPageColor));
    setPalette(pal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Left untitled here; refresh sets the title along with every other translated text.
    m_title = new TitleBar(QString(), this);
    column->addWidget(m_title);
    // Empty state or list, one at a time; not a stacked layout: a scroll area resized while hidden
    // keeps a bar it no longer needs.
    m_stack = new QVBoxLayout;
    m_stack->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_stack, 1);

    m_empty = new QWidget(this);
    m_empty->setObjectName(QStringLiteral("deviceEmpty"));
    auto* empty = new QVBoxLayout(m_empty);
    empty->setContentsMargins(32, 32, 32, 32);
    empty->setSpacing(16);
    empty->addStretch();
    auto* picture = new PictureBox(QString::fromLatin1(kEmptyPicture), QSize(96, 96), m_empty);
    picture->setObjectName(QStringLiteral("deviceEmptyPicture"));
    empty->addWidget(picture, 0, Qt::AlignHCenter);
    m_emptyText = plain(QString(), "deviceEmptyText", MyTextStyle::regular(kGreyColor, 14), m_empty);
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setWordWrap(true);
    empty->addWidget(m_emptyText);
    // The callback holds a guarded copy, so a click after the controller is gone does nothing.
    QPointer<UserController> user = m_user;
    m_refresh = buildCycleBtn(
        QString(),
        [user] {
            if (user)
                runDetached(user->getUserSession(), lcUi(),
                            "session list"); // the page rebuilds when the answer arrives
        },
        std::nullopt, m_empty);
    m_refresh->findChild<QAbstractButton*>()->setObjectName(QStringLiteral("deviceRefresh"));
    empty->addWidget(m_refresh);
    empty->addStretch(2);
    // The empty state and the scroll area both take stretch 1 in the same layout. Only one is
    // shown at a time, so the visible one takes all the room.
    m_stack->addWidget(m_empty, 1);

    m_scroll = new PageScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("deviceList"));
    m_stack->addWidget(m_scroll, 1);
    // Hidden at first; the constructor's refresh decides which of the two shows.
    m_scroll->hide();

    // Connected straight to refresh, which itself asks m_shown whether work is due.
    if (m_user)
        connect(m_user, &BaseController::updated, this, &DevicePage::refresh);
    if (auto* common = view.common)
        connect(common, &CommonController::localeChanged, this, &DevicePage::refresh);
    refresh();
}

QString DevicePage::iconFor(const std::optional<QString>& osType) {
    static const QHash<QString, QString> icons{
        {QStringLiteral("iOS"), QStringLiteral("assets/images/apple-filled.png")},
        {QStringLiteral("Android"), QStringLiteral("assets/images/android.png")},
        {QStringLiteral("Macos"), QStringLiteral("assets/images/os_mac.png")},
        {QStringLiteral("Windows"), QStringLiteral("assets/images/os_windows.png")},
        {QStringLiteral("Linux"), QStringLiteral("assets/images/os_linux.png")},
    };
    // No OS type, or one outside these five exact spellings, gives an empty path. Example: "macOS"
    // differs from "Macos" and gets none.
    return osType ? icons.value(*osType) : QString();
}

bool DevicePage::isOwnSession(const UserSessionItem& item, const std::optional<qint64>& userEid) {
    const std::optional<qint64> eid = item.device ? item.device->eid : std::nullopt;
    // Two absent values compare equal, so a session without a device eid counts as own when the
    // user's eid is absent too. A present value and an absent one never match.
    return eid == userEid;
}

void DevicePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a refresh that was held back while the page was hidden runs again here.
    if (m_shown.pending())
        refresh();
}

void DevicePage::refresh() {
    if (!m_shown.due(this, m_builtOnce))
        return;
    const S s = S::current();
    m_title->setTitle(s.deviceManage());
    m_emptyText->setText(s.noDevicePleaseRefreshAndTryAgain());
    m_refresh->findChild<QAbstractButton*>()->setText(s.refresh());

    const QList<UserSessionItem> list = m_user ? m_user->userSession().list : QList<UserSessionItem>();
    const std::optional<qint64> eid = GlobalData::appData().userData.eid;
    const QString locale = GlobalData::appData().currentLocale;
    // The locale is part of the key because the cards hold translated texts, the kick-out label
    // and the badge. The eid decides which card is own.
    if (m_builtOnce && list == m_built && eid == m_builtEid && locale == m_builtLocale)
        return;
    m_builtOnce = true;
    m_built = list;
    m_builtEid = eid;
    m_builtLocale = locale;
    // On an empty list the previous body stays inside the hidden scroll area until a non-empty
    // list replaces it.
    if (list.isEmpty()) {
        m_scroll->hide();
        m_empty->show();
        return;
    }
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("deviceBody"));
    auto* cards = new QVBoxLayout(body);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(12);
    for (int i = 0; i < list.size(); ++i)
        cards->addWidget(buildCard(list[i], i));
    cards->addStretch();
    // setWidget puts the freshly built body in the scroll area in place of the previous one.
    m_scroll->setWidget(body);
    m_empty->hide();
    m_scroll->show();
}

QWidget* DevicePage::buildCard(const UserSessionItem& item, int index) {
    const S s = S::current();
    // Own is judged against the eid at build time; a change of eid reaches here through the
    // rebuild check in refresh.
    const bool own = isOwnSession(item, GlobalData::appData().userData.eid);
    // The card and, over its top trailing corner, the badge: one grid cell for both.
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("deviceCard"));
    holder->setProperty("sessionIndex", index);
    holder->setProperty("own", own);
    auto* stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* card = new RoundedCard(Qt::white, kCardRadius, holder);
    stack->addWidget(card, 0, 0);

    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    auto* icon = new PictureBox(iconFor(item.device ? item.device->osType : std::nullopt),
                                QSize(kIconSize, kIconSize), card);
    icon->setObjectName(QStringLiteral("deviceIcon"));
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // With value_or(QString()) below, each missing device field gives an empty line rather than no
    // line.
    const SessionDevice device = item.device.value_or(SessionDevice());
    QLabel* name =
        plain(device.deviceName.value_or(QString()), "deviceName", MyTextStyle::medium(kNameColor, 15), card);
    QLabel* os =
        plain(device.osType.value_or(QString()), "deviceOs", MyTextStyle::regular(kGreyColor, 13), card);
    QLabel* date = plain(item.getLoginTime(), "deviceDate", MyTextStyle::regular(kGreyColor, 13), card);
    // An empty line keeps its height, so every card has the same three lines.
    for (QLabel* line : {name, os, date}) {
        line->setMinimumHeight(line->fontMetrics().height());
        // A minimum width of 0 lets long names from other devices shrink with the card instead of
        // widening it.
        line->setMinimumWidth(0);
        texts->addWidget(line);
    }
    row->addLayout(texts, 1);

    if (!own) {
        auto* kick = new QPushButton(s.kickOut(), card);
        kick->setObjectName(QStringLiteral("deviceKickOut"));
        kick->setCursor(Qt::PointingHandCursor);
        kick->setMinimumHeight(32);
        kick->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %1;"
                           " border-radius: 16px; padding: 0 14px; font-size: 13px; }"
                           "QPushButton:pressed { background: rgba(255, 77, 86, 30); }")
                .arg(QColor::fromRgba(kKickColor).name()));
        row->addWidget(kick, 0, Qt::AlignVCenter);
        // Copied so the click handler keeps the session after the list it came from is rebuilt.
        const UserSessionItem copy = item;
        connect(kick, &QPushButton::clicked, this, [this, copy] { askKickOut(copy); });
    } else {
        // Parented to the holder and placed in its grid, not in the card's row, so it lies over
        // the card's corner.
        auto* badge = plain(s.localDevice(), "deviceLocalBadge", MyTextStyle::medium(0xFFFFFFFF, 11), holder);
        badge->setContentsMargins(8, 2, 8, 2);
        // Style sheets do not mirror: the rounded corner is the card's own, on its trailing side.
        const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        // %1 is the colour, %2 the rounded top corner, %3 the rounded bottom corner and %4 the
        // radius. The first arg call fills %1 to %3 and the second fills %4. Example:
        // left-to-right rounds the top-right and bottom-left corners.
        badge->setStyleSheet(QStringLiteral("background: %1; border-top-%2-radius: %4px;"
                                            " border-bottom-%3-radius: %4px;")
                                 .arg(QColor::fromRgba(kBadgeColor).name(),
                                      rtl ? QStringLiteral("left") : QStringLiteral("right"),
                                      rtl ? QStringLiteral("right") : QStringLiteral("left"))
                                 .arg(kCardRadius));
        // AlignTrailing puts the badge at the top right in left-to-right and at the top left in
        // right-to-left.
        stack->addWidget(badge, 0, 0, Qt::AlignTop | Qt::AlignTrailing);
    }
    return holder;
}

void DevicePage::askKickOut(const UserSessionItem& item) {
    const S s = S::current();
    QPointer<UserController> user = m_user;
    ConfirmDialog::ask(
        this, {s.tips(), s.areYouSureYouWantToKickOutThisDevice(), s.cancel(), s.ok()}, [user, item] {
            if (user)
                runDetached(user->kickOut(item), lcUi(),
                            "device sign-out"); // refreshes the sessions, or toasts the failure
        });
}
