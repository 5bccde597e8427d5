/*
 * Builds the signed-in window's content: a window frame around a row holding a fixed-width strip
 * and a stack of tab pages, with an animated side bar laid over the strip by hand.
 * CommonController drives which tab is shown. A side bar tap turns its index into a page key for
 * toPage, and pageChanged comes back to showPosition. Tab pages are built at their first visit in
 * place of empty widgets, and the message page is rebuilt each time it is entered. Locale and
 * scale changes are applied to the side bar and strip.
 */
#include "ui/pages/main_page.h"

#include "bean/menu_close.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "controller/common_controller.h"
#include "controller/presenter.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/pages/home_page.h"
#include "ui/pages/placeholder_page.h"
#include "ui/scale.h"
#include "ui/style/icons.h"
#include "ui/ui_log.h"
#include "ui/widget/sidebar_with_animation.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTimer>

namespace {
// The update check and daily reward start this many ms after construction, from the event loop
// rather than inside the constructor.
constexpr int kStartDelayMs = 10;
const QString kMsgKey = QStringLiteral("msg");
} // namespace

// Any press on the content area broadcasts MenuClose and is accepted, so it goes no further up the
// widget tree.
void MainContentArea::mousePressEvent(QMouseEvent* event) {
    GlobalData::eventBus().fire(MenuClose{});
    event->accept();
}

MainPage::MainPage(const ViewContext& view, QWidget* parent, BackRequestHandler::CloseAction onClose)
    : QWidget(parent)
    , m_view(view)
    , m_common(view.common)
    , m_user(view.user)
    , m_frame(new WindowFrame(*view.scale, this))
    , m_content(new MainContentArea)
    , m_strip(new QWidget(m_content))
    , m_pages(new QStackedWidget(m_content)) {
    setObjectName(QStringLiteral("mainPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame);

    m_content->setObjectName(QStringLiteral("mainContent"));
    m_strip->setObjectName(QStringLiteral("menuStrip"));
    m_pages->setObjectName(QStringLiteral("pageView"));
    auto* row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_strip);
    row->addWidget(m_pages, 1);
    // A tab page is built at its first visit; until then an empty widget keeps its position.
    for (qsizetype i = 0; i < CommonController::pages().size(); ++i)
        m_pages->addWidget(new QWidget);
    // m_built runs parallel to the stack: entry i says whether position i still holds an empty
    // widget.
    m_built.resize(CommonController::pages().size(), false);
    m_frame->setContent(m_content);

    const bool hasNewMsg = m_user && m_user->hasNewMsg();
    // The side bar is a child of m_content but is not in its layout. placeSideBar sizes and places
    // it, raise keeps it above the strip and pages, and the strip reserves its width.
    m_sideBar = new SideBarAnimated(
        *view.scale,
        [this](int index) {
            // Whether the user is signed in is read at tap time, so entry 1 opens the account page
            // or the login page as it stands then.
            if (m_common)
                m_common->toPage(keyForEntry(index, m_user && m_user->isLogin()));
        },
        menuItems(hasNewMsg), m_common ? m_common->itemIndex() : 0, m_content);
    m_sideBar->setObjectName(QStringLiteral("sideBar"));
    // Both filters route resizes and direction changes to placeSideBar.
    m_sideBar->installEventFilter(this);
    m_content->installEventFilter(this);
    m_sideBar->raise();

    if (m_common) {
        connect(m_common, &BaseController::updated, this,
                [this] { m_sideBar->setSelectedIndex(m_common->itemIndex()); });
        connect(m_common, &CommonController::pageChanged, this, &MainPage::showPosition);
        connect(m_common, &CommonController::localeChanged, this, &MainPage::retranslate);
    }
    // The page shown first is complete on the first frame.
    showPosition(m_common ? m_common->currentPage() : 0);
    if (m_user)
        connect(m_user, &BaseController::updated, this,
                [this] { m_sideBar->setNewMessage(kMsgIndex, m_user->hasNewMsg()); });

    m_back = new BackRequestHandler(this, std::move(onClose), BackRule(*m_view.presenter));
    connect(m_view.scale, &Scale::changed, this, &MainPage::applyScale);
    applyScale();

    // m_user is checked again inside the delayed call because it may have gone in the meantime.
    QTimer::singleShot(kStartDelayMs, this, [this] {
        if (!m_user)
            return;
        runDetached(m_user->checkUpdate(false), lcUi(),
                    "update check"); // silent unless there is a new version; not awaited
        runDetached(m_user->getFreeTime(), lcUi(), "daily reward"); // the daily reward; not awaited
    });
}

MainPage::~MainPage() = default;

// The order must match keyForEntry: index 3 is the message entry, and only it gets a badge flag.
std::vector<SideBarItem> MainPage::menuItems(bool hasNewMsg) {
    const S s = S::current();
    return {
        {Icons::icon(IconName::Home), Icons::icon(IconName::HomeOutlined), s.home(), std::nullopt},
        {Icons::icon(IconName::ManageAccounts), Icons::icon(IconName::ManageAccountsOutlined), s.myAccount(),
         std::nullopt},
        {Icons::icon(IconName::Share), Icons::icon(IconName::ShareOutlined), s.referFriendsEarn(),
         std::nullopt},
        {Icons::icon(IconName::Message), Icons::icon(IconName::MessageOutlined), s.messageCenter(),
         hasNewMsg},
        {Icons::icon(IconName::Settings), Icons::icon(IconName::SettingsOutlined), s.settings(),
         std::nullopt},
    };
}

// Any index outside 0-4 gives an empty key.
QString MainPage::keyForEntry(int index, bool signedIn) {
    switch (index) {
    case 0:
        return QStringLiteral("home");
    case 1:
        return signedIn ? QStringLiteral("account") : QStringLiteral("login");
    case 2:
        return QStringLiteral("share");
    case 3:
        return kMsgKey;
    case 4:
        return QStringLiteral("setting");
    }
    return {};
}

// A key not in the page list gives null; a known key builds its page if it has not been built yet.
QWidget* MainPage::page(const QString& key) const {
    const auto position = CommonController::pages().indexOf(key);
    return position < 0 ? nullptr : builtPage(static_cast<int>(position));
}

// The real page is inserted at the same position, which pushes the placeholder one place on, and
// then the placeholder is removed and deleted. Every other page keeps its index this way.
QWidget* MainPage::builtPage(int position) const {
    if (!m_built[position]) {
        const QString key = CommonController::pages().value(position);
        QWidget* empty = m_pages->widget(position);
        m_pages->insertWidget(position, key == QLatin1String("home") ? new HomePage(m_view)
                                                                     : createTabPage(key, m_view));
        m_pages->removeWidget(empty);
        delete empty;
        m_built[position] = true;
    }
    return m_pages->widget(position);
}

QWidget* MainPage::currentPage() const {
    return m_pages->currentWidget();
}

// Out-of-range positions are ignored. Showing the message page while it is already current does
// not rebuild it.
void MainPage::showPosition(int position) {
    if (position < 0 || position >= m_pages->count())
        return;
    if (!m_built[position]) {
        builtPage(position);
    } else if (CommonController::pages().value(position) == kMsgKey && m_pages->currentIndex() != position) {
        // The message page starts afresh at every visit; the others keep their state.
        QWidget* old = m_pages->widget(position);
        m_pages->insertWidget(position, createTabPage(kMsgKey, m_view));
        m_pages->removeWidget(old);
        // Deletion is deferred to the event loop here, while the empty placeholder in builtPage is
        // deleted at once.
        old->deleteLater();
    }
    m_pages->setCurrentIndex(position);
}

// The menu is rebuilt with the new strings and the current badge; among the pages, only the
// placeholders are retranslated here.
void MainPage::retranslate() {
    m_sideBar->setItems(menuItems(m_user && m_user->hasNewMsg()));
    for (int i = 0; i < m_pages->count(); ++i)
        if (auto* placeholder = qobject_cast<PlaceholderPage*>(m_pages->widget(i)))
            placeholder->retranslate();
}

void MainPage::applyScale() {
    m_strip->setFixedWidth(m_view.scale->px(kStripW));
    placeSideBar();
}

// The side bar keeps its own width and spans the content's full height. For example, in
// right-to-left with content 800 px wide and a 72 px bar, x is 728.
void MainPage::placeSideBar() {
    // Laid over the leading edge of the content (the right one for right-to-left languages).
    const int x = isRightToLeft() ? m_content->width() - m_sideBar->width() : 0;
    m_sideBar->setGeometry(x, 0, m_sideBar->width(), m_content->height());
    m_sideBar->raise();
}

// The side bar's own resizes count as well as the content's. The event is still passed on, so the
// watched widgets handle it as usual.
bool MainPage::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_sideBar || watched == m_content) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        placeSideBar();
    return QWidget::eventFilter(watched, event);
}

// Covers a direction change on the page itself, in addition to the ones seen through the event
// filter.
void MainPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        placeSideBar();
    QWidget::changeEvent(event);
}
