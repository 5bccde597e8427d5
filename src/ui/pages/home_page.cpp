#include "ui/pages/home_page.h"

#include "common/global_data.h"
#include "common/instance_registry.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "platform/country_table.h"
#include "ui/scale.h"
#include "ui/style/text_style.h"
#include "ui/widget/drawn.h"
#include "ui/widget/picture.h"
#include "ui/widget/tappable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>
#include <functional>

namespace {
constexpr quint32 kButtonGreen = 0xFF25CE64;
constexpr quint32 kButtonRed = 0xFFFF4D56;
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kRed(0xF4, 0x43, 0x36, 128);
const QColor kOrange(0xFF, 0x98, 0x00, 128);
const QColor kGrey(0, 0, 0, 51);
constexpr int kButtonHeight = 53;
constexpr int kExpireGap = 4;
constexpr int kRateIcon = 14;
constexpr int kRateGap = 4;
constexpr int kAnimMs = 500;
constexpr double kSpinner = 35;
constexpr double kSpinnerStroke = 3.5;

// The area's flag, or null when there is no flag for it (nor for "auto" and no area).
QWidget* flagBox(const QString& area) {
    const QString asset = Picture::flagAsset(area);
    if (asset.isEmpty())
        return nullptr;
    auto* flag = new PictureBox(asset, QSize(20, 16));
    flag->setObjectName(QStringLiteral("flag"));
    flag->setCover(true, 2);
    flag->setOutline(QColor(0, 0, 0, 48)); // white flags (Japan, Singapore) on white rows
    return flag;
}

QWidget* lockBox() {
    auto* lock = new PictureBox(QStringLiteral("assets/images/icon_lock.png"), QSize(14, 14));
    lock->setObjectName(QStringLiteral("lock"));
    return lock;
}

QColor barColor(int level, int bar) {
    if (level >= 2 && level >= bar)
        return kGreen;
    if (bar == 1)
        return kRed;
    return level < 0 ? kOrange : kGrey;
}

QWidget* buildSigView(int level) {
    auto* box = new PaintBox(QSize(30, 12), [level](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        for (int k = 1; k <= 5; ++k) {
            const int h = 2 + 2 * k;
            p.setBrush(barColor(level, k));
            p.drawRect(QRectF(r.left() + (k - 1) * 3, r.bottom() + 1 - h, 2, h));
        }
    });
    box->setObjectName(QStringLiteral("signalBars"));
    box->setProperty("level", level);
    return box;
}

QWidget* emptyBars() {
    auto* gap = new QWidget;
    gap->setFixedSize(30, 12);
    gap->setObjectName(QStringLiteral("noSignal"));
    return gap;
}

QWidget* buildRadio(const QColor& color) {
    return new PaintBox(QSize(18, 18), [color](QPainter& p, const QRectF& r) {
        p.setPen(QPen(color, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(r.center(), 4, 4);
    });
}

QWidget* arrowBox(bool up) {
    return new PictureBox(up ? QStringLiteral("assets/images/icon_limit_up@2x.png")
                             : QStringLiteral("assets/images/icon_limit_down@2x.png"),
                          QSize(kRateIcon, kRateIcon));
}

QWidget* vipBox() {
    return new PictureBox(QStringLiteral("assets/images/icon_vip@2x.png"), QSize(16, 14));
}

QLabel* textLabel(QWidget* parent = nullptr) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // line and section names come from the backend as they are
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The name with its lock (or a gap) and, under it, the description when there is one.
QVBoxLayout* nameBlock(QLabel* name, bool lock, const QString& desc, const TextStyle& descStyle) {
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(6);
    nameRow->addWidget(name);
    if (lock)
        nameRow->addWidget(lockBox());
    else
        nameRow->addSpacing(6);
    nameRow->addStretch();
    texts->addLayout(nameRow);
    if (!desc.isEmpty()) {
        QLabel* label = textLabel(name->parentWidget());
        label->setText(desc);
        descStyle.applyTo(label);
        texts->addWidget(label, 0, Qt::AlignLeading);
    }
    return texts;
}

QColor faded(QColor c, double opacity) {
    c.setAlphaF(float(c.alphaF() * opacity));
    return c;
}

// The upper area's backdrop: its picture, aligned to the top centre and covering the whole area (cut
// at the sides when the area is taller than the picture at its width, as in scripts with tall lines).
class TopArea : public QWidget {
public:
    using QWidget::QWidget;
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
        p.drawPixmap(QPointF((width() - picture.deviceIndependentSize().width()) / 2, 0), picture);
    }
};

// The white panel under the list, rounded at its upper corners.
class ListPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = Scale::w(20);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, r), r, r);
        p.fillPath(path, Qt::white);
    }
};
} // namespace

// ---------------------------------------------------------------------------------------------------

ConnectButton::ConnectButton(QWidget* parent)
    : QAbstractButton(parent)
    , m_color(colorFor(VeskCoreStatus::none))
    , m_fromColor(m_color)
    , m_width(widthFor(VeskCoreStatus::none))
    , m_fromWidth(m_width)
    , m_anim(new QVariantAnimation(this))
    , m_spin(new QTimer(this)) {
    setObjectName(QStringLiteral("connectButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kButtonHeight);
    // As wide as the widest look allows; the pill is drawn inside, and never wider than the page.
    setMaximumWidth(widthFor(VeskCoreStatus::connected));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setText(labelFor(VeskCoreStatus::none));
    m_anim->setDuration(kAnimMs);
    m_anim->setStartValue(0.0);
    m_anim->setEndValue(1.0);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_progress = v.toDouble();
        update();
    });
    m_spin->setInterval(40);
    connect(m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

ConnectButton::~ConnectButton() = default;

QColor ConnectButton::colorFor(VeskCoreStatus status) {
    return QColor::fromRgba(status == VeskCoreStatus::connected ? kButtonRed : kButtonGreen);
}

int ConnectButton::widthFor(VeskCoreStatus status) {
    return status == VeskCoreStatus::connecting ? 300 : 400;
}

QString ConnectButton::labelFor(VeskCoreStatus status) {
    const S s = S::current();
    switch (status) {
    case VeskCoreStatus::connecting:
        return s.connecting();
    case VeskCoreStatus::connected:
        return s.stopConnect();
    default:
        return s.startConnect();
    }
}

void ConnectButton::setStatus(VeskCoreStatus status) {
    setText(labelFor(status));
    if (status == m_status)
        return;
    // The look of the moment becomes the start of the next change.
    m_fromColor = shownColor();
    m_fromWidth = int(std::lround(pillWidth()));
    m_status = status;
    m_color = colorFor(status);
    m_width = widthFor(status);
    m_anim->stop();
    if (isVisible()) {
        m_progress = 0;
        m_anim->start();
    } else {
        m_progress = 1; // nothing on screen to glide
    }
    updateSpinner();
    update();
}

bool ConnectButton::spinning() const {
    return m_spin->isActive();
}

void ConnectButton::updateSpinner() {
    if (m_status == VeskCoreStatus::connecting && isVisible())
        m_spin->start();
    else
        m_spin->stop();
}

void ConnectButton::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    updateSpinner();
}

void ConnectButton::hideEvent(QHideEvent* event) {
    QAbstractButton::hideEvent(event);
    m_spin->stop();
    if (m_anim->state() == QAbstractAnimation::Running) {
        m_anim->stop();
        m_progress = 1;
    }
}

QColor ConnectButton::shownColor() const {
    const auto mix = [t = m_progress](double a, double b) { return float(a + (b - a) * t); };
    return QColor::fromRgbF(mix(m_fromColor.redF(), m_color.redF()),
                            mix(m_fromColor.greenF(), m_color.greenF()),
                            mix(m_fromColor.blueF(), m_color.blueF()));
}

double ConnectButton::pillWidth() const {
    return m_fromWidth + (m_width - m_fromWidth) * m_progress;
}

QRectF ConnectButton::pillRect() const {
    // Narrower than the widest look, every look shrinks alike, so "Connecting" still looks shorter.
    const double fit = qMin(1.0, width() / double(widthFor(VeskCoreStatus::connected)));
    const double w = pillWidth() * fit;
    return {(width() - w) / 2, 0, w, double(height())};
}

bool ConnectButton::hitButton(const QPoint& pos) const {
    return pillRect().contains(pos);
}

QSize ConnectButton::sizeHint() const {
    return {m_width, kButtonHeight};
}

void ConnectButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = m_progress;
    const QColor c = shownColor();
    const QRectF pill = pillRect();
    const double radius = qMin(Scale::w(60), pill.height() / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(pill, radius, radius);

    // The label fades out during the change of colour and back in at its end.
    const double opacity = t >= 1.0 ? 1.0 : std::abs(2 * t - 1);
    p.setOpacity(opacity);
    TextStyle style = MyTextStyle::medium(0xFFFFFFFF, TextSize::kButton);
    p.setFont(style.font(font()));
    p.setPen(Qt::white);
    const QFontMetricsF fm(p.font());
    const double textW = fm.horizontalAdvance(text());
    const bool spin = m_status == VeskCoreStatus::connecting;
    const double spinW = spin ? kSpinner + 8 : 0;
    const double left = pill.center().x() - (textW + spinW) / 2;
    if (spin) {
        // A 35 x 35 spinner: the ring's stroke lies inside that box.
        const double boxX = isRightToLeft() ? left + textW + 8 : left;
        const QRectF box(boxX, (height() - kSpinner) / 2.0, kSpinner, kSpinner);
        p.setPen(QPen(Qt::white, kSpinnerStroke, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(
            box.adjusted(kSpinnerStroke / 2, kSpinnerStroke / 2, -kSpinnerStroke / 2, -kSpinnerStroke / 2),
            -m_angle * 16, 270 * 16);
        p.setPen(Qt::white);
    }
    const double textX = isRightToLeft() ? left : left + spinW;
    p.drawText(QRectF(textX, 0, textW + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

// ---------------------------------------------------------------------------------------------------

HomePage::HomePage(QWidget* parent)
    : QWidget(parent)
    , m_line(InstanceRegistry::find<LineController>())
    , m_user(InstanceRegistry::find<UserController>())
    , m_common(InstanceRegistry::find<CommonController>()) {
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
    topLayout->setContentsMargins(Scale::px(30), Scale::px(20), Scale::px(30), Scale::px(16));

    auto* accountRow = new QHBoxLayout;
    m_accountRow = accountRow;
    auto* accountCol = new QVBoxLayout;
    auto* account = new TapLabel(top);
    account->setTextFormat(Qt::PlainText); // the e-mail the user signed in with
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
    m_expireTitle = textLabel(top);
    m_expireTitle->setObjectName(QStringLiteral("expireTitle"));
    m_expire = textLabel(top);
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
            m_user->toRecharge(); // not awaited; it reports its own failures
    });
    accountRow->addWidget(m_renewal, 0, Qt::AlignVCenter);
    topLayout->addLayout(accountRow);

    m_connect = new ConnectButton(top);
    connect(m_connect, &QAbstractButton::clicked, this, [this] {
        if (m_line)
            m_line->startOrStop();
    });
    topLayout->addSpacing(Scale::px(14));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_connect, 100);
    buttonRow->addStretch();
    topLayout->addLayout(buttonRow);
    topLayout->addSpacing(Scale::px(14));

    auto* bottomRow = new QHBoxLayout;
    auto* serverCol = new QVBoxLayout;
    m_serverTitle = textLabel(top);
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
    m_up = textLabel(top);
    m_up->setObjectName(QStringLiteral("uploadRate"));
    m_down = textLabel(top);
    m_down->setObjectName(QStringLiteral("downloadRate"));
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

    auto* panel = new ListPanel(this);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, Scale::px(12), 0, 0);
    m_scroll = new QScrollArea(panel);
    m_scroll->setObjectName(QStringLiteral("lineList"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette white = m_scroll->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_scroll->setPalette(white);
    m_scroll->viewport()->setPalette(white);
    m_scroll->viewport()->setAutoFillBackground(true);
    panelLayout->addWidget(m_scroll);
    outer->addWidget(panel, 1);

    if (m_line)
        connect(m_line, &BaseController::updated, this, &HomePage::refresh);
    if (m_user)
        connect(m_user, &BaseController::updated, this, &HomePage::refresh);
    if (m_common)
        connect(m_common, &CommonController::localeChanged, this, [this] {
            m_listBuilt = false;
            refresh();
        });
    connect(&Scale::instance(), &Scale::changed, this, [this] {
        m_listBuilt = false;
        refresh();
    });
    refresh();
}

HomePage::~HomePage() = default;

int HomePage::signalLevel(qint64 p) {
    if (p <= 0)
        return -1;
    if (p < 150)
        return 5;
    if (p < 250)
        return 4;
    if (p < 350)
        return 3;
    if (p < 500)
        return 2;
    return 1;
}

QString HomePage::rateText(double speed, const QString& unit) {
    return QString::number(speed, 'f', 1) + unit;
}

QString HomePage::currentServerName(const VpnLine& line) {
    if (line.area == QLatin1String("auto"))
        return S::current().autoSelect();
    // An unknown area leaves the line empty.
    return CountryTable::shortName(line.area.toUpper(), GlobalData::appData().currentLocale)
        .value_or(QString());
}

bool HomePage::showsLock(const VpnLine& line) {
    return line.level == 3 && GlobalData::appData().userData.level < 2;
}

void HomePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        m_listBuilt = false;
        refresh();
    }
}

void HomePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_dirty)
        refresh();
}

void HomePage::refresh() {
    // Nothing is redrawn for a hidden window; the first showing catches up.
    if (!isVisible() && m_listBuilt) {
        m_dirty = true;
        return;
    }
    m_dirty = false;
    applyStyles();
    refreshUser();
    refreshLine();
}

void HomePage::applyStyles() {
    const TextStyle white = MyTextStyle::regular(0xFFFFFFFF, TextSize::kBody);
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
        m_accountText = s.email() + L10n::labelSeparator() + m_user->userData().email.value_or(QString());
        m_account->setToolTip(m_accountText);
        m_account->setCursor(Qt::ArrowCursor);
    } else {
        m_accountText.clear();
        m_account->setText(s.signInSignUp());
        m_account->setToolTip(QString());
        m_account->setCursor(Qt::PointingHandCursor);
    }
    m_expireTitle->setText(s.expireTime() + L10n::labelSeparator());
    m_expire->setText(m_user ? m_user->userData().getExpireTime() : QString());
    m_renewal->setText(s.renewal());
    // The pill grows with a longer translation rather than clipping it.
    const QFontMetrics renewalMetrics(MyTextStyle::medium(0xFF5A3E00, TextSize::kBody).font(font()));
    m_renewal->setFixedWidth(qMax(110, renewalMetrics.horizontalAdvance(m_renewal->text()) + 28));
    m_renewal->update();
    fitAccountLines();
}

void HomePage::fitAccountLines() {
    // The room beside the renewal pill, from the top area's own width: the labels themselves are
    // only as wide as the texts they showed before.
    const QMargins margins = m_top->layout()->contentsMargins();
    const int room = m_top->width() - margins.left() - margins.right() - m_renewal->width() -
                     qMax(0, m_accountRow->spacing());
    const int oneLine = m_expireTitle->sizeHint().width() + kExpireGap + m_expireIcon->width() + kExpireGap +
                        m_expire->sizeHint().width();
    const bool twoLines = oneLine > room;
    m_expireRow->setDirection(twoLines ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_expireRow->setSpacing(twoLines ? 0 : kExpireGap);
    if (!m_accountText.isEmpty())
        m_account->setText(
            m_account->fontMetrics().elidedText(m_accountText, Qt::ElideRight, qMax(Scale::px(200), room)));
}

void HomePage::fitServer() {
    // The room the rates leave beside the name, from the top area's own width and the rates' new
    // texts (the layout places them later).
    const QMargins margins = m_top->layout()->contentsMargins();
    const int rates = qMax(m_up->sizeHint().width(), m_down->sizeHint().width()) + kRateIcon + kRateGap;
    const int room = m_top->width() - margins.left() - margins.right() - rates - qMax(0, m_bottomRow->spacing());
    const QString shown = m_server->fontMetrics().elidedText(m_serverText, Qt::ElideRight, qMax(0, room));
    m_server->setText(shown);
    m_server->setToolTip(shown == m_serverText ? QString() : m_serverText);
}

void HomePage::refreshLine() {
    const S s = S::current();
    m_serverTitle->setText(s.currentServer());
    if (!m_line) {
        m_connect->setStatus(VeskCoreStatus::none);
        return;
    }
    m_connect->setStatus(m_line->vpnStatus());
    m_serverText = currentServerName(m_line->selectLine());
    const Traffic& t = m_line->traffic();
    m_up->setText(s.upload() + QLatin1Char(' ') + rateText(t.upSpeed, t.upUnit));
    m_down->setText(s.download() + QLatin1Char(' ') + rateText(t.downSpeed, t.downUnit));
    fitServer();

    const qint64 level = GlobalData::appData().userData.level;
    if (!m_listBuilt || m_builtSections != m_line->sectionList() ||
        !(m_builtSelect == m_line->selectLine()) || m_builtLevel != level || m_builtPings != currentPings())
        rebuildList();
}

QHash<qint64, qint64> HomePage::currentPings() const {
    QHash<qint64, qint64> pings;
    for (const VpnLine& l : m_line->list())
        pings.insert(l.id, l.pingValue);
    return pings;
}

void HomePage::rebuildList() {
    m_builtSections = m_line->sectionList();
    m_builtPings = currentPings();
    m_builtSelect = m_line->selectLine();
    m_builtLevel = GlobalData::appData().userData.level;
    m_listBuilt = true;
    ++m_rebuilds;

    const int scroll = m_scroll->verticalScrollBar()->value();
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("lineListBody"));
    body->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < m_builtSections.size(); ++i) {
        const VpnLineSection& section = m_builtSections.at(i);
        column->addWidget(buildHeader(i, section));
        if (section.expand)
            for (const VpnLine& line : section.lines)
                column->addWidget(buildItemCell(line));
    }
    column->addStretch();
    m_scroll->setWidget(body); // deletes the previous body
    m_listBody = body;
    m_scroll->verticalScrollBar()->setValue(scroll);
}

QWidget* HomePage::buildHeader(int index, const VpnLineSection& section) {
    const VpnLine header = section.header;
    auto* row = new Tappable([this, header] {
        if (m_line)
            m_line->selectVpnLine(header);
    });
    row->setObjectName(QStringLiteral("sectionHeader"));
    row->setProperty("section", index);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(Scale::px(30), Scale::px(10), Scale::px(30), Scale::px(10));
    layout->setSpacing(8);
    if (QWidget* flag = flagBox(header.area))
        layout->addWidget(flag);

    const bool chosen = m_builtSelect.area == header.area;
    const QColor hue = chosen ? QColor::fromRgba(kButtonGreen) : QColor(0, 0, 0);
    QLabel* name = textLabel(row);
    name->setObjectName(QStringLiteral("sectionName"));
    name->setText(section.name);
    MyTextStyle::semiBold(chosen ? hue.rgba() : 0x8A000000, TextSize::kEmphasis).applyTo(name);
    QVBoxLayout* texts = nameBlock(name, showsLock(header), header.desc,
                                   MyTextStyle::regular(faded(hue, 0.7).rgba(), TextSize::kSmall));
    layout->addLayout(texts, 1);

    if (section.lines.size() >= 2) {
        const bool open = section.expand;
        auto* expander = new PictureButton(open ? QStringLiteral("assets/images/icon_expand_yes.svg")
                                                : QStringLiteral("assets/images/icon_expand_no.svg"),
                                           QSize(24, 24), row);
        expander->setObjectName(QStringLiteral("expander"));
        expander->setProperty("expanded", open);
        connect(expander, &QAbstractButton::clicked, this,
                [this, index] { QTimer::singleShot(0, this, [this, index] { toggleSection(index); }); });
        layout->addWidget(expander);
    }
    layout->addWidget(header.id < 0 ? emptyBars() : buildSigView(signalLevel(section.minPing)));
    return row;
}

QWidget* HomePage::buildItemCell(const VpnLine& line) {
    auto* row = new Tappable([this, line] {
        if (m_line)
            m_line->selectVpnLine(line);
    });
    row->setObjectName(QStringLiteral("lineRow"));
    row->setProperty("lineId", line.id);
    row->setAutoFillBackground(true);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Window, QColor(0xFFF5F6F8));
    row->setPalette(palette);
    auto* layout = new QHBoxLayout(row);
    // Layout margins are not mirrored by the toolkit: the indent goes on the reading side.
    const int indent = Scale::px(50), end = Scale::px(30);
    layout->setContentsMargins(isRightToLeft() ? end : indent, Scale::px(8), isRightToLeft() ? indent : end,
                               Scale::px(8));
    layout->setSpacing(8);
    const bool isAuto = line.area == QLatin1String("auto");
    if (QWidget* flag = flagBox(line.area))
        layout->addWidget(flag);
    QLabel* name = textLabel(row);
    name->setObjectName(QStringLiteral("lineName"));
    name->setText(isAuto ? QStringLiteral("Auto Select") : line.name);
    MyTextStyle::medium(0xDE000000, TextSize::kBody).applyTo(name);
    QVBoxLayout* texts =
        nameBlock(name, showsLock(line), line.desc, MyTextStyle::regular(0x80000000, TextSize::kSmall));
    layout->addLayout(texts, 1);
    const qint64 ping = m_builtPings.value(line.id, line.pingValue);
    layout->addWidget(line.id < 0 ? emptyBars() : buildSigView(signalLevel(ping)));
    const bool chosen = line.id == m_builtSelect.id;
    QWidget* radio = buildRadio(chosen ? QColor::fromRgba(kButtonGreen) : kGrey);
    radio->setObjectName(chosen ? QStringLiteral("radioOn") : QStringLiteral("radioOff"));
    layout->addWidget(radio);
    return row;
}

void HomePage::toggleSection(int index) {
    if (!m_line)
        return;
    QList<VpnLineSection> sections = m_line->sectionList();
    if (index < 0 || index >= sections.size())
        return;
    sections[index].expand = !sections[index].expand;
    m_line->setSectionList(std::move(sections)); // notifies the views, so the list rebuilds
}
