/*
 * Lets the user type websites into one list of the page's AddWebsiteController and delete them
 * again. The constructor lays out a header strip, the entry field, a confirm button, a second
 * strip and an inner layout for the rows. It loads the controller after kLoadDelayMs with the
 * route's "type" argument. Each controller update requests a refresh. Refresh sets all texts from
 * the current language and rebuilds the rows only when the controller's website list has changed.
 * Confirm and each row's delete icon call the controller directly and leave the visible list to
 * that refresh.
 */
#include "ui/pages/add_website_page.h"

#include "controller/add_website_controller.h"
#include "controller/presenter.h"
#include "generated/l10n/l10n.h"
#include "ui/widget/form_keys.h"
#include "ui/widget/icon_button.h"
#include "ui/widget/list_row.h"
#include "ui/widget/my_btn.h"
#include "ui/widget/navigator.h"
#include "ui/widget/title_bar.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr quint32 kStrip = 0xFFF5F6F8;
constexpr quint32 kFieldBox = 0xFFF0F1F3;

// Turns a section header into a filled strip: no separator, and because autoFillBackground is on,
// the palette's window colour is painted behind it.
ListRow* strip(const QString& name) {
    ListRow* header = SubPage::sectionHeader(name);
    header->setSeparatorVisible(false);
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, QColor(kStrip));
    header->setPalette(palette);
    return header;
}
} // namespace

AddWebsitePage::AddWebsitePage(const ViewContext& view, QWidget* parent)
    : SubPage(view, parent)
    // Its own controller, bound to the mode it was opened with: a page of the other mode opened
    // while this one still slides out must not turn this one's list.
    , m_controller(new AddWebsiteController(*view.presenter, this))
    , m_addHeader(strip(QStringLiteral("addWebsiteHeader")))
    , m_websiteController(new QLineEdit)
    , m_allHeader(strip(QStringLiteral("allWebsitesHeader")))
    , m_list(new QVBoxLayout) {
    setObjectName(QStringLiteral("addWebsitePage"));
    column()->addWidget(m_addHeader);

    auto* fieldBox = new QWidget;
    auto* fieldRow = new QVBoxLayout(fieldBox);
    fieldRow->setContentsMargins(16, 12, 16, 8);
    m_websiteController->setObjectName(QStringLiteral("websiteField"));
    m_websiteController->setFrame(false);
    m_websiteController->setMinimumHeight(40);
    m_websiteController->setTextMargins(12, 0, 12, 0);
    m_websiteController->setStyleSheet(
        QStringLiteral("QLineEdit#websiteField { background: #%1; border-radius: 8px; }")
            .arg(kFieldBox & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    MyTextStyle::regular(0xFF000000, 15).applyTo(m_websiteController);
    fieldRow->addWidget(m_websiteController);
    column()->addWidget(fieldBox);

    m_confirm = buildCycleBtn(QString(), [this] { confirm(); });
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    // The CycleButton found inside what buildCycleBtn returned is the widget that gets the name,
    // the key handling below and, on each refresh, its text.
    auto* confirmPill = m_confirm->findChild<CycleButton*>();
    confirmPill->setObjectName(QStringLiteral("websiteConfirm"));
    FormKeys::install({m_websiteController, confirmPill}, confirmPill);
    column()->addWidget(m_confirm, 0, Qt::AlignHCenter);
    column()->addSpacing(12);
    column()->addWidget(m_allHeader);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    // Rows go into m_list rather than the column, so refresh can swap them without touching the
    // field or the headers. The stretch added after it keeps them at the top.
    column()->addLayout(m_list);
    column()->addStretch();

    connect(m_controller, &BaseController::updated, this, &AddWebsitePage::requestRefresh);
    setStarted(false);
    QTimer::singleShot(kLoadDelayMs, this, [this] {
        setStarted(true);
        m_controller->initData(Navigator::arguments(this).value(QStringLiteral("type")).toLongLong());
    });
    requestRefresh();
}

void AddWebsitePage::confirm() {
    const QString text = m_websiteController->text(); // exactly as typed, blanks included
    m_websiteController->clear();                     // accepted or not
    // The controller gets the raw text and decides whether to accept it. The page shows the
    // outcome only through the refresh that the controller's update brings.
    m_controller->addWeb(text);
}

ListRow* AddWebsitePage::buildItemCell(int index, const QString& site) {
    auto* cell = new ListRow;
    // A typed address may hold no place to break: one line, cut at the row's room, so the delete
    // icon and the page stay in view.
    cell->setTitleElided(true);
    cell->setTitle(site);
    cell->setObjectName(QStringLiteral("websiteRow"));
    // The row's position in the list as built, readable as a property. The delete button
    // identifies its entry by the site text, not by this index.
    cell->setProperty("index", index);
    cell->setTappable(false);
    cell->setChevronVisible(false);
    auto* remove = new IconButton(IconName::DeleteOutlined, QColor(0xFF9E9E9E));
    remove->setObjectName(QStringLiteral("deleteWebsite"));
    remove->setToolTip(site);
    // At once, without a question; the rebuilt list drops this row later (deleteLater).
    connect(remove, &QAbstractButton::clicked, this, [this, site] { m_controller->remove(site); });
    cell->setTrailing(remove);
    return cell;
}

void AddWebsitePage::refresh() {
    const S s = S::current();
    titleBar()->setTitle(s.websites());
    m_addHeader->setTitle(s.addWebsite());
    m_websiteController->setPlaceholderText(s.enterWebsite());
    m_confirm->findChild<CycleButton*>()->setText(s.confirm());
    m_allHeader->setTitle(s.allWebsites());

    const QList<QString> sites = m_controller->websites();
    // m_builtOnce makes the first refresh build even when the list is empty and would otherwise
    // equal the empty m_built. The texts above are set every time, so a language change reaches
    // them even when the rows stay.
    if (m_builtOnce && sites == m_built)
        return;
    m_builtOnce = true;
    m_built = sites;
    for (ListRow* row : std::as_const(m_rows)) {
        // Taken out of the layout at once, because deleteLater frees the row only once the event
        // loop runs. Without this, the old and new rows would share the layout in the meantime.
        m_list->removeWidget(row);
        row->deleteLater();
    }
    m_rows.clear();
    for (int i = 0; i < sites.size(); ++i) {
        ListRow* cell = buildItemCell(i, sites.at(i));
        m_list->addWidget(cell);
        m_rows << cell;
    }
}
