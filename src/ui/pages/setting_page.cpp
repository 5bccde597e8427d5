/*
 * Builds the settings list on a SubPage column: section headers, rows, three check rows for
 * CommonController flags, the proxy port field, and an about block with logo, version and update
 * button. A tap does one of three things: it flips a flag on the common controller, pushes a named
 * route on the enclosing navigator, or starts a detached user-controller task. Titles and check
 * states are written in refresh. refresh is requested once at construction and again on each
 * updated signal from the common or line controller. The port text is written only at construction
 * and when takeOverPort rejects a typed value.
 */
#include "ui/pages/setting_page.h"

#include "common/detached.h"
#include "common/global_data.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/presenter.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/style/text_style.h"
#include "ui/ui_log.h"
#include "ui/widget/check_mark.h"
#include "ui/widget/list_row.h"
#include "ui/widget/my_btn.h"
#include "ui/widget/navigator.h"
#include "ui/widget/picture.h"
#include "ui/widget/title_bar.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kPortFieldWidth = 110;
constexpr int kLogoSize = 64;
} // namespace

// view.presenter is dereferenced, so the context must carry one. The line and user controllers are
// held through QPointer, and every use checks them because they may be absent or destroyed.
SettingPage::SettingPage(const ViewContext& view, QWidget* parent)
    : SubPage(view, parent)
    , m_presenter(*view.presenter)
    , m_line(view.line)
    , m_user(view.user) {
    setObjectName(QStringLiteral("settingPage"));
    // This page is the navigator's "/" route, so there is no page behind it to go back to.
    titleBar()->setBackVisible(false);
    scrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_supportHeader = sectionHeader(QStringLiteral("supportHeader"));
    column()->addWidget(m_supportHeader);
    m_support = addRow("getSupportRow");
    connect(m_support, &ListRow::tapped, this, [this] {
        // The controller shows the overlay.
        if (m_user)
            runDetached(m_user->toSupport(), lcUi(), "support");
    });

    m_languageHeader = sectionHeader(QStringLiteral("languageHeader"));
    column()->addWidget(m_languageHeader);
    m_language = addRow("languageRow");
    // push resolves "/language" on the nearest enclosing Navigator, whose route table creates a
    // new LanguagePage.
    connect(m_language, &ListRow::tapped, this, [this] { push(QStringLiteral("/language")); });

    m_generalHeader = sectionHeader(QStringLiteral("generalHeader"));
    column()->addWidget(m_generalHeader);
    m_autoConnect = addCheckRow("autoConnectRow", &m_autoConnectMark);
    // Each check row reads the controller's current flag and writes its negation. The mark itself
    // changes only when the controller's updated signal brings refresh round.
    connect(m_autoConnect, &ListRow::tapped, this, [this] {
        if (common())
            common()->setAutoConnect(!common()->autoConnect());
    });
    m_startUp = addCheckRow("startUpRow", &m_startUpMark);
    connect(m_startUp, &ListRow::tapped, this, [this] {
        if (common())
            common()->setStartUp(!common()->startUp());
    });
    m_background = addCheckRow("backgroundRow", &m_backgroundMark);
    connect(m_background, &ListRow::tapped, this, [this] {
        if (common())
            common()->setBackground(!common()->background());
    });

    m_advancedHeader = sectionHeader(QStringLiteral("advancedHeader"));
    column()->addWidget(m_advancedHeader);
    m_portRow = addRow("proxyPortRow");
    m_portRow->setChevronVisible(false);
    m_port = new QLineEdit;
    m_port->setObjectName(QStringLiteral("proxyPortField"));
    m_port->setFrame(false);
    m_port->setAlignment(Qt::AlignCenter);
    m_port->setInputMethodHints(Qt::ImhDigitsOnly); // a numeric keyboard where there is one; no filter
    m_port->setFixedWidth(kPortFieldWidth);
    MyTextStyle::regular(0xFF000000, 15).applyTo(m_port);
    // The line controller's port is preferred. Without one, the port stored in the app data is
    // shown, the same fallback takeOverPort uses.
    m_port->setText(m_line ? m_line->proxyPort() : GlobalData::appData().proxyPort);
    // The page watches the field's own events so that leaving it or pressing Enter commits the
    // text (see eventFilter).
    m_port->installEventFilter(this);
    m_portRow->setTrailing(m_port);
    // The field is the connection's context, so the connection ends with the field. A tap anywhere
    // on the row focuses it.
    connect(m_portRow, &ListRow::tapped, m_port, [this] { m_port->setFocus(Qt::MouseFocusReason); });

    m_protocol = addRow("protocolRow");
    connect(m_protocol, &ListRow::tapped, this, [this] { push(QStringLiteral("/protocol")); });
    m_bypasser = addRow("bypasserRow");
    connect(m_bypasser, &ListRow::tapped, this, [this] { push(QStringLiteral("/bypasser")); });

    m_aboutHeader = sectionHeader(QStringLiteral("aboutHeader"));
    m_aboutHeader->setSeparatorVisible(false);
    column()->addWidget(m_aboutHeader);
    // The about row is a plain caption: it has no separator, does not react to taps and shows no
    // chevron.
    m_about = addRow("aboutRow", false);
    m_about->setTappable(false);
    m_about->setChevronVisible(false);

    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("appLogo"));
    logo->setAlignment(Qt::AlignCenter);
    // The device pixel ratio is passed so the 64-unit logo is loaded sharp on high-density
    // screens.
    logo->setPixmap(Picture::get(QStringLiteral("assets/images/app_logo_big.png"), {kLogoSize, kLogoSize},
                                 devicePixelRatioF()));
    column()->addSpacing(8);
    column()->addWidget(logo);
    auto* product = new QLabel(QStringLiteral("VeskVPN"));
    product->setObjectName(QStringLiteral("productName"));
    product->setAlignment(Qt::AlignCenter);
    MyTextStyle::semiBold(0xFF000000, 17).applyTo(product);
    column()->addSpacing(8);
    column()->addWidget(product);
    m_version = new QLabel;
    m_version->setObjectName(QStringLiteral("versionLine"));
    m_version->setTextFormat(Qt::PlainText);
    m_version->setAlignment(Qt::AlignCenter);
    MyTextStyle::regular(ListRow::kGreyColor, 13).applyTo(m_version);
    // The version line is set only here. It does not change with locale, so refresh leaves it
    // alone.
    m_version->setText(versionLine());
    column()->addSpacing(4);
    column()->addWidget(m_version);
    column()->addSpacing(12);
    // The button starts with an empty label. refresh later finds the CycleButton inside the
    // returned holder and sets its translated text.
    m_checkUpdate = buildCycleBtn(QString(), [this] {
        if (m_user)
            runDetached(m_user->checkUpdate(true), lcUi(), "update check"); // not awaited
    });
    m_checkUpdate->setObjectName(QStringLiteral("checkUpdateButton"));
    column()->addWidget(m_checkUpdate, 0, Qt::AlignHCenter);
    column()->addSpacing(16);
    column()->addStretch();

    if (common())
        connect(common(), &BaseController::updated, this, &SettingPage::requestRefresh);
    if (m_line)
        connect(m_line, &BaseController::updated, this, &SettingPage::requestRefresh);
    // This fills every title and mark once at construction. Later fills follow the controllers'
    // updated signals connected above.
    requestRefresh();
}

// Appends a named row to the column. The separator defaults to on, so only callers passing false,
// here the about row, lose it.
ListRow* SettingPage::addRow(const char* name, bool separator) {
    auto* row = new ListRow;
    row->setObjectName(QLatin1String(name));
    row->setSeparatorVisible(separator);
    column()->addWidget(row);
    return row;
}

// The new mark is returned through the pointer so the caller's member is set before any refresh
// reads it.
ListRow* SettingPage::addCheckRow(const char* name, CheckMark** mark) {
    ListRow* row = addRow(name);
    row->setChevronVisible(false);
    *mark = new CheckMark(CheckMark::Style::Box);
    (*mark)->setObjectName(QLatin1String(name) + QStringLiteral("Mark"));
    (*mark)->setPassive(true); // the whole row takes the tap
    row->setTrailing(*mark);
    return row;
}

// Example: version name "2.1" and code 5 give "V 2.1.5". A missing name gives "V .5" and a missing
// code gives "V 2.1.0".
QString SettingPage::versionLine() {
    const UserDevice& device = GlobalData::appData().userDevice;
    return QStringLiteral("V ") + device.appVersionName.value_or(QString()) + QLatin1Char('.') +
           QString::number(device.appVersionCode.value_or(0));
}

// Outside a navigator, Navigator::of finds none and the tap does nothing.
void SettingPage::push(const QString& route) {
    if (Navigator* nav = Navigator::of(this))
        nav->pushNamed(route);
}

bool SettingPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_port) {
        if (event->type() == QEvent::FocusOut) {
            // Switching windows or opening a menu keeps the field's focus: nothing was left.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Any other reason commits the text, including Tab, a click elsewhere and the
            // clearFocus below, which sends FocusOut with Qt::OtherFocusReason.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                takeOverPort();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Both the main Return key and the keypad Enter key count. Returning true consumes the
            // key, so the field's own handling never sees it.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_port->clearFocus(); // Enter finishes the entry like leaving the field
                return true;
            }
        }
    }
    return SubPage::eventFilter(watched, event);
}

// LineController::isPortText alone decides validity. A valid text is stored when a line controller
// exists. An invalid one brings a toast and puts back the stored port, so the field never keeps a
// rejected value.
void SettingPage::takeOverPort() {
    const QString text = m_port->text();
    if (LineController::isPortText(text)) {
        if (m_line)
            m_line->setProxyPort(text); // also an unchanged text: saved again
        return;
    }
    m_presenter.showToast(S::current().invalidPortNumberpleaseCheck());
    m_port->setText(m_line ? m_line->proxyPort() : GlobalData::appData().proxyPort);
}

void SettingPage::refresh() {
    const S s = S::current();
    titleBar()->setTitle(s.settings());
    m_supportHeader->setTitle(s.support());
    m_support->setTitle(s.getSupport());
    m_languageHeader->setTitle(s.language());
    m_language->setTitle(s.language());
    m_generalHeader->setTitle(s.general());
    m_autoConnect->setTitle(s.autoConnect());
    m_startUp->setTitle(s.runOnSystemStartup());
    m_background->setTitle(s.startInBackground());
    // Without a common controller the marks keep whatever state they had.
    if (common()) {
        m_autoConnectMark->setChecked(common()->autoConnect());
        m_startUpMark->setChecked(common()->startUp());
        m_backgroundMark->setChecked(common()->background());
    }
    m_advancedHeader->setTitle(s.advanced());
    m_portRow->setTitle(s.proxyPort());
    m_portRow->setCaption(s.otherDevicesConnectToTheCurrentDevicesProxyPort());
    m_port->setPlaceholderText(s.enterProxyPort());
    // The field's text is the user's until the next focus loss: notifications never touch it.
    m_protocol->setTitle(s.protocol());
    // The protocol row's value is filled only when the line controller's protocol is a JSON object
    // whose "title" is a string. For example, {"title":"Auto"} shows Auto. Any other shape, or no
    // line controller, shows an empty value.
    QString protocolTitle;
    if (m_line) {
        const Json& protocol = m_line->protocol();
        if (protocol.is_object() && protocol.contains("title") && protocol["title"].is_string())
            protocolTitle = QString::fromStdString(protocol["title"].get<std::string>());
    }
    m_protocol->setValue(protocolTitle);
    m_protocol->setCaption(s.autoProtocolContinuouslyChoosesTheFastestAndMostStableOption());
    m_bypasser->setTitle(s.bypasser());
    m_bypasser->setCaption(s.selectWhichAppsWillGoThroughTheVpnConnection());
    // The about header keeps an empty title; only its row below carries the text.
    m_aboutHeader->setTitle(QString());
    m_about->setTitle(s.aboutUs());

    // The button's text exists only here. findChild expects the holder built by buildCycleBtn to
    // contain a CycleButton.
    m_checkUpdate->findChild<CycleButton*>()->setText(s.checkUpdate());
}
