/*
 * Builds the home tab: a painted top area holding the account line, the expiry, the renewal pill,
 * the connect button, the current server and the rates, above a rounded white panel that holds a
 * LineListView. Update signals from the line and user controllers call refresh, which m_shown
 * gates until the page is on screen; it then restyles the labels and refreshes the user and line
 * parts. Locale, scale and layout-direction changes go through relayoutList, which invalidates the
 * list before refreshing. The width-dependent fitting in fitAccountLines and fitServer runs after
 * text changes and again on every resize of the top area.
 */
#include "ui/pages/home_page.h"

#include "common/detached.h"
#include "common/global_data.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "platform/country_table.h"
#include "ui/scale.h"
#include "ui/style/text_style.h"
#include "ui/ui_log.h"
#include "ui/widget/drawn.h"
#include "ui/widget/picture.h"
#include "ui/widget/plain_label.h"
#include "ui/widget/tappable.h"
#include "utils/expire_time_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {
// Used both as the spacing in the expiry row and in fitAccountLines' width sum, so the two must
// match.
constexpr int kExpireGap = 4;
// The size of the arrow pictures and part of the rates' width in fitServer.
constexpr int kRateIcon = 14;
constexpr int kRateGap = 4;

// The upload or download arrow picture, kRateIcon pixels square.
QWidget* arrowBox(bool up) {
    return new PictureBox(up ? QStringLiteral("assets/images/icon_limit_up@2x.png")
                             : QStringLiteral("assets/images/icon_limit_down@2x.png"),
                          QSize(kRateIcon, kRateIcon));
}

QWidget* vipBox() {
    return new PictureBox(QStringLiteral("assets/images/icon_vip@2x.png"), QSize(16, 14));
}

// The upper area's backdrop: its picture, aligned to the top centre and covering the whole area (cut
// at the sides when the area is taller than the picture at its width, as in scripts with tall lines).
class TopArea : public QWidget {
public:
    using QWidget::QWidget;
    // Set by HomePage to refit the elided lines whenever the area changes size.
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (onResize)
            onResize();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xFF0E8F5A)); // until the picture is there
        const QPixmap picture = Picture::get(QStringLiteral("assets/images/bg_top.png"), size(),
                                             devicePixelRatioF(), QColor(), Qt::KeepAspectRatioByExpanding);
        // The expanded picture may be wider than the area; a 500 px picture in a 400 px area
        // starts at x = −50, so equal amounts are cut on both sides.
        p.drawPixmap(QPointF((width() - picture.deviceIndependentSize().width()) / 2, 0), picture);
    }
};

// The white panel under the list, rounded at its upper corners.
class ListPanel : public QWidget {
public:
    ListPanel(const Scale& scale, QWidget* parent)
        : QWidget(parent)
        , m_scale(scale) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = m_scale.w(20);
        QPainterPath path;
        // Extending the rectangle r below the widget pushes the lower rounded corners out of view,
        // leaving only the upper ones rounded.
        path.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, r), r, r);
        p.fillPath(path, Qt::white);
    }

private:
    // Held by reference, so the Scale must outlive the panel.
    const Scale& m_scale;
};
} // namespace

HomePage::HomePage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_scale(*view.scale)
    , m_line(view.line)
    , m_user(view.user)
    , m_common(view.common) {
    setObjectName(QStringLiteral("home"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* top = new TopArea(this);
    top->setObjectName(QStringLiteral("homeTop"));
    top->onResize = [this] {
        fitAccountLines();
        fitServer();
    };
    m_top = top;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(m_scale.px(30), m_scale.px(20), m_scale.px(30), m_scale.px(16));

    auto* accountRow = new QHBoxLayout;
    m_accountRow = accountRow;
    auto* accountCol = new QVBoxLayout;
    auto* account = new TapLabel(top);
    account->setTextFormat(Qt::PlainText); // the e-mail the user signed in with
    // A signed-in user goes to the account page and a guest to login; nothing happens without a
    // common controller.
    account->onTap = [this] {
        if (m_common)
            m_common->toPage(m_user && m_user->isLogin() ? QStringLiteral("account")
                                                         : QStringLiteral("login"));
    };
    m_account = account;
    m_account->setObjectName(QStringLiteral("accountLine"));
    accountCol->addWidget(m_account, 0, Qt::AlignLeading);
    // The title, then the picture and the date; the two go below the title when the line has not
    // the room for all three.
    m_expireRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_expireRow->setSpacing(kExpireGap);
    m_expireTitle = plainLabel(top);
    m_expireTitle->setObjectName(QStringLiteral("expireTitle"));
    m_expire = plainLabel(top);
    m_expire->setObjectName(QStringLiteral("expireTime"));
    m_expireRow->addWidget(m_expireTitle);
    auto* expireValue = new QHBoxLayout;
    expireValue->setSpacing(kExpireGap);
    m_expireIcon = vipBox();
    expireValue->addWidget(m_expireIcon);
    expireValue->addWidget(m_expire);
    expireValue->addStretch();
    m_expireRow->addLayout(expireValue);
    m_expireRow->addStretch();
    accountCol->addLayout(m_expireRow);
    accountRow->addLayout(accountCol, 1);
    // The painter reads m_renewal->text(), which refreshUser sets. The lambda runs only when the
    // button paints, after m_renewal has been assigned.
    m_renewal = new DrawnButton(
        QSize(110, 34),
        [this](QPainter& p, const QRectF& r) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xFFFFC93C));
            p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
            p.setFont(MyTextStyle::medium(0xFF5A3E00, TextSize::kBody).font(font()));
            p.setPen(QColor(0xFF5A3E00));
            p.drawText(r, Qt::AlignCenter, m_renewal->text());
        },
        top);
    m_renewal->setObjectName(QStringLiteral("renewal"));
    connect(m_renewal, &QAbstractButton::clicked, this, [this] {
        if (m_user)
            runDetached(m_user->toRecharge(), lcUi(), "recharge"); // not awaited; it reports its own failures
    });
    accountRow->addWidget(m_renewal, 0, Qt::AlignVCenter);
    topLayout->addLayout(accountRow);

    m_connect = new ConnectButton(m_scale, top);
    // The click is handed to the line controller; it does nothing once that controller is gone.
    connect(m_connect, &QAbstractButton::clicked, this, [this] {
        if (m_line)
            m_line->startOrStop();
    });
    topLayout->addSpacing(m_scale.px(14));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_connect, 100);
    buttonRow->addStretch();
    topLayout->addLayout(buttonRow);
    topLayout->addSpacing(m_scale.px(14));

    auto* bottomRow = new QHBoxLayout;
    auto* serverCol = new QVBoxLayout;
    m_serverTitle = plainLabel(top);
    m_serverTitle->setObjectName(QStringLiteral("currentServerTitle"));
    // A long name gives way to the rates: cut with an ellipsis, whole in its tool tip (so the label
    // takes the pointer).
    m_server = new QLabel(top);
    m_server->setTextFormat(Qt::PlainText);
    m_server->setObjectName(QStringLiteral("currentServer"));
    serverCol->addWidget(m_serverTitle, 0, Qt::AlignLeading);
    serverCol->addWidget(m_server, 0, Qt::AlignLeading);
    bottomRow->addLayout(serverCol, 1);
    auto* rateCol = new QVBoxLayout;
    m_bottomRow = bottomRow;
    m_up = plainLabel(top);
    m_up->setObjectName(QStringLiteral("uploadRate"));
    m_down = plainLabel(top);
    m_down->setObjectName(QStringLiteral("downloadRate"));
    // Each rate row starts with a stretch, so the arrow and its text sit at the trailing edge of
    // the column.
    for (auto [label, up] : {std::pair{m_up, true}, std::pair{m_down, false}}) {
        auto* rate = new QHBoxLayout;
        rate->setSpacing(kRateGap);
        rate->addStretch();
        rate->addWidget(arrowBox(up));
        rate->addWidget(label);
        rateCol->addLayout(rate);
    }
    bottomRow->addLayout(rateCol);
    topLayout->addLayout(bottomRow);
    outer->addWidget(top);

    auto* panel = new ListPanel(m_scale, this);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, m_scale.px(12), 0, 0);
    // The list receives the line controller even when it is null.
    m_list = new LineListView(m_line, m_scale, panel);
    panelLayout->addWidget(m_list);
    outer->addWidget(panel, 1);

    if (m_line)
        connect(m_line, &BaseController::updated, this, &HomePage::refresh);
    if (m_user)
        connect(m_user, &BaseController::updated, this, &HomePage::refresh);
    if (m_common)
        connect(m_common, &CommonController::localeChanged, this, &HomePage::relayoutList);
    // A scale change resizes everything, so the list is rebuilt as well.
    connect(&m_scale, &Scale::changed, this, &HomePage::relayoutList);
    // The first refresh still passes through the shown gate and is caught up on showing.
    refresh();
}

HomePage::~HomePage() = default;

QString HomePage::rateText(double speed, const QString& unit) {
    // For example, rateText(12.345, "kb/s") gives "12.3kb/s": fixed notation, rounded to one
    // decimal.
    return QString::number(speed, 'f', 1) + unit;
}

QString HomePage::currentServerName(const VpnLine& line) {
    // Only the exact lowercase "auto" is special; any other area is uppercased before the lookup,
    // so "us" is looked up as "US".
    if (line.area == QLatin1String("auto"))
        return S::current().autoSelect();
    // An unknown area leaves the line empty.
    return CountryTable::shortName(line.area.toUpper(), GlobalData::appData().currentLocale)
        .value_or(QString());
}

void HomePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Mirrored rows need a fresh build, not only a repaint.
    if (event->type() == QEvent::LayoutDirectionChange)
        relayoutList();
}

void HomePage::relayoutList() {
    m_list->invalidate();
    refresh();
}

void HomePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Catches up only when m_shown reports that a refresh was skipped while the page was hidden.
    if (m_shown.pending())
        refresh();
}

void HomePage::refresh() {
    // Nothing is redrawn for a hidden window; the first showing catches up.
    if (!m_shown.due(this, m_list->built()))
        return;
    applyStyles();
    refreshUser();
    refreshLine();
}

void HomePage::applyStyles() {
    const TextStyle white = MyTextStyle::regular(0xFFFFFFFF, TextSize::kBody);
    // All six labels share the white body style; the server name alone is set bolder and larger.
    for (QLabel* label : {m_account, m_expireTitle, m_expire, m_serverTitle, m_up, m_down})
        white.applyTo(label);
    MyTextStyle::semiBold(0xFFFFFFFF, TextSize::kEmphasis).applyTo(m_server);
}

void HomePage::refreshUser() {
    const S s = S::current();
    const bool signedIn = m_user && m_user->isLogin();
    // The guest's line is a link, underlined by its font: the label shows plain text only.
    QFont accountFont = m_account->font();
    accountFont.setUnderline(!signedIn);
    m_account->setFont(accountFont);
    if (signedIn) {
        // Only the full text is kept here; fitAccountLines sets the elided text on the label.
        m_accountText = s.email() + L10n::labelSeparator() + m_user->userData().email.value_or(QString());
        m_account->setToolTip(m_accountText);
        m_account->setCursor(Qt::ArrowCursor);
    } else {
        // Clearing the stored text stops fitAccountLines from overwriting the guest's sign-in
        // text.
        m_accountText.clear();
        m_account->setText(s.signInSignUp());
        m_account->setToolTip(QString());
        m_account->setCursor(Qt::PointingHandCursor);
    }
    m_expireTitle->setText(s.expireTime() + L10n::labelSeparator());
    m_expire->setText(m_user ? expireTimeText(m_user->userData()) : QString());
    m_renewal->setText(s.renewal());
    // The pill grows with a longer translation rather than clipping it.
    const QFontMetrics renewalMetrics(MyTextStyle::medium(0xFF5A3E00, TextSize::kBody).font(font()));
    // The text's width plus 14 px on each side, at least 110: a 96 px text gives 124, a 60 px text
    // gives 110.
    m_renewal->setFixedWidth(qMax(110, renewalMetrics.horizontalAdvance(m_renewal->text()) + 28));
    m_renewal->update();
    // The new texts change the widths the fitting depends on.
    fitAccountLines();
}

void HomePage::fitAccountLines() {
    // The room beside the renewal pill, from the top area's own width: the labels themselves are
    // only as wide as the texts they showed before.
    const QMargins margins = m_top->layout()->contentsMargins();
    // The top area's width less its side margins, the pill and the row spacing. With a 400 px
    // area, margins of 30 each, a 110 px pill and 6 px spacing, the room is 224.
    const int room = m_top->width() - margins.left() - margins.right() - m_renewal->width() -
                     qMax(0, m_accountRow->spacing());
    const int oneLine = m_expireTitle->sizeHint().width() + kExpireGap + m_expireIcon->width() + kExpireGap +
                        m_expire->sizeHint().width();
    // The title, icon and date go onto separate lines when their summed widths exceed the room,
    // and the spacing drops to 0 in that vertical arrangement.
    const bool twoLines = oneLine > room;
    m_expireRow->setDirection(twoLines ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_expireRow->setSpacing(twoLines ? 0 : kExpireGap);
    if (!m_accountText.isEmpty())
        m_account->setText(
            m_account->fontMetrics().elidedText(m_accountText, Qt::ElideRight, qMax(m_scale.px(200), room)));
}

void HomePage::fitServer() {
    // The room the rates leave beside the name, from the top area's own width and the rates' new
    // texts (the layout places them later).
    const QMargins margins = m_top->layout()->contentsMargins();
    // The wider of the two rate texts plus one arrow and its gap, which is what each rate row
    // occupies.
    const int rates = qMax(m_up->sizeHint().width(), m_down->sizeHint().width()) + kRateIcon + kRateGap;
    const int room =
        m_top->width() - margins.left() - margins.right() - rates - qMax(0, m_bottomRow->spacing());
    const QString shown = m_server->fontMetrics().elidedText(m_serverText, Qt::ElideRight, qMax(0, room));
    m_server->setText(shown);
    // A tool tip appears only when the name was cut, and it holds the whole name.
    m_server->setToolTip(shown == m_serverText ? QString() : m_serverText);
}

void HomePage::refreshLine() {
    const S s = S::current();
    m_serverTitle->setText(s.currentServer());
    if (!m_line) {
        // Without a line controller the server name, the rates and the list keep their previous
        // contents.
        m_connect->setStatus(VeskCoreStatus::none);
        return;
    }
    m_connect->setStatus(m_line->vpnStatus());
    m_serverText = currentServerName(m_line->selectLine());
    const Traffic& t = m_line->traffic();
    m_up->setText(s.upload() + QLatin1Char(' ') + rateText(t.upSpeed, t.upUnit));
    m_down->setText(s.download() + QLatin1Char(' ') + rateText(t.downSpeed, t.downUnit));
    // Runs after the rates are set, because their new size hints decide the room left for the
    // name.
    fitServer();

    // The list refreshes last, after the header texts.
    m_list->refresh();
}
