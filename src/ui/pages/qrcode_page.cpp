/*
 * Shows a login QR code with its own QrCodeController. The controller's updates and locale changes
 * both run refresh, which picks one of three states from the controller's url: empty shows the
 * dark veil with a spinning ArcSpinner, kError shows the veil with a refresh button, and anything
 * else shows the code. The square and everything on it are sized from Scale and laid out again
 * when the scale changes. A closePage request pops the page only while it is the navigator's
 * current page.
 */
#include "ui/pages/qrcode_page.h"

#include "common/detached.h"
#include "controller/common_controller.h"
#include "controller/qrcode_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/pages/login_widgets.h"
#include "ui/scale.h"
#include "ui/style/text_style.h"
#include "ui/ui_log.h"
#include "ui/widget/navigator.h"
#include "ui/widget/qr_view.h"
#include "ui/widget/title_bar.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr quint32 kTeal = 0xFF009688;
constexpr quint32 kOrange = 0xFFFF9800;
constexpr quint32 kTextGreen = 0xFF24CE64;
constexpr double kSquareW = 500;
constexpr double kRadiusW = 60;
constexpr double kInsetW = 20;
constexpr double kHintSp = 30;
constexpr int kSpinMs = 16;
} // namespace

// The spinner ignores the mouse, so presses go to the widget beneath it.
ArcSpinner::ArcSpinner(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("qrSpinner"));
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setInterval(kSpinMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // Six degrees per 16 ms tick, so the outer arc makes a full turn every 60 ticks, about
        // 0.96 s.
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

bool ArcSpinner::spinning() const {
    return m_timer->isActive();
}

void ArcSpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The timer runs only while the spinner is shown, and hideEvent stops it.
    m_timer->start();
}

void ArcSpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer->stop();
}

void ArcSpinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const struct {
        quint32 color;
        double inset;
        int speed; // turns relative to the outer arc, the inner ones against it
    } arcs[] = {{0xFFFFFFFF, 2, 1}, {kTeal, 9, -2}, {kOrange, 16, 3}};
    for (const auto& arc : arcs) {
        p.setPen(QPen(QColor::fromRgba(arc.color), 3, Qt::SolidLine, Qt::RoundCap));
        const QRectF box = QRectF(rect()).adjusted(arc.inset, arc.inset, -arc.inset, -arc.inset);
        // drawArc takes sixteenths of a degree, and each arc spans 240 degrees. With m_angle 100
        // the outer arc starts at 100, the middle one at -200 (the sign survives %) and the inner
        // one at 300.
        p.drawArc(box, (m_angle * arc.speed % 360) * 16, 240 * 16);
    }
}

QrcodePage::QrcodePage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_scale(*view.scale)
    // Its own controller: a page opened again while the last one still slides out must not share it.
    , m_qr(new QrCodeController(*view.api, view.user, this))
    , m_common(view.common) {
    setObjectName(QStringLiteral("qrcodePage"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(kBackground));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bar = new TitleBar(QString(), this);
    m_bar->setBackground(QColor::fromRgba(kBackground));
    column->addWidget(m_bar);
    // The two stretches share the free space 1:2, which puts the square about a third of the way
    // down.
    column->addStretch(1);

    // The white square; the QR code, the veil (black at 60 %, same corners) and what lies on it fill it.
    m_square = new login_ui::Panel(this, Qt::white);
    m_square->setObjectName(QStringLiteral("qrSquare"));
    m_code = new QrView(m_square);
    m_code->setObjectName(QStringLiteral("qrCode"));
    m_veil = new login_ui::Panel(m_square, QColor(0, 0, 0, 153));
    m_veil->setObjectName(QStringLiteral("qrVeil"));
    m_spinner = new ArcSpinner(m_veil);
    m_refresh = new login_ui::Pill({QColor::fromRgba(kBackground), Qt::black}, m_veil);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    // Only requests new data; the new url arrives through the controller's updated signal.
    connect(m_refresh, &QAbstractButton::clicked, this, [this] {
        if (m_qr)
            runDetached(m_qr->getData(), lcUi(), "QR code"); // not awaited
    });
    column->addWidget(m_square, 0, Qt::AlignHCenter);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("qrHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    // Rich text is needed for the coloured spans that refresh builds.
    m_hint->setTextFormat(Qt::RichText);
    column->addSpacing(16);
    column->addWidget(m_hint);
    column->addStretch(2);

    if (m_qr) {
        connect(m_qr, &BaseController::updated, this, &QrcodePage::refresh);
        // This connects to the page's own close, which checks the navigator, not to
        // QWidget::close.
        connect(m_qr, &QrCodeController::closePage, this, &QrcodePage::close);
    }
    if (m_common)
        connect(m_common, &CommonController::localeChanged, this, &QrcodePage::refresh);
    // Every scale change lays out the square again at the new size.
    connect(&m_scale, &Scale::changed, this, &QrcodePage::layoutSquare);
    layoutSquare();
    refresh();
    if (m_qr)
        runDetached(m_qr->getData(), lcUi(), "QR code"); // not awaited
}

// The controller goes with the page (its child), and its polling with it.
QrcodePage::~QrcodePage() = default;

void QrcodePage::close() {
    Navigator* nav = Navigator::of(this);
    // A page that is no longer on top, such as one already sliding out, is not popped a second
    // time.
    if (nav && nav->currentPage() == this)
        nav->pop();
}

void QrcodePage::layoutSquare() {
    const int side = m_scale.px(kSquareW);
    const int inset = m_scale.px(kInsetW);
    m_square->setFixedSize(side, side);
    m_square->setRadius(m_scale.w(kRadiusW));
    m_veil->setRadius(m_scale.w(kRadiusW));
    // The code is inset on every side, while the veil covers the whole square.
    m_code->setGeometry(inset, inset, side - 2 * inset, side - 2 * inset);
    m_veil->setGeometry(0, 0, side, side);
    // The spinner has a fixed size and is only centred.
    m_spinner->move((side - m_spinner->width()) / 2, (side - m_spinner->height()) / 2);
    // The button keeps its natural size but never grows wider than the inner square or taller than
    // a pill.
    const QSize button = m_refresh->sizeHint().boundedTo(QSize(side - 2 * inset, login_ui::kPillHeight));
    m_refresh->setGeometry((side - button.width()) / 2, (side - button.height()) / 2, button.width(),
                           button.height());
}

void QrcodePage::refresh() {
    const S s = S::current();
    m_bar->setTitle(s.scanToLogIn());
    m_refresh->setText(s.refresh());
    const QString url = m_qr ? m_qr->url() : QString();
    // kError is a marker value in the url, not an address.
    const bool error = url == QrCodeController::kError;
    m_code->setText(url.isEmpty() || error ? QString() : url);
    // Empty: veil and spinner. Error: veil and refresh button. Otherwise only the code.
    m_veil->setVisible(url.isEmpty() || error);
    m_spinner->setVisible(url.isEmpty());
    m_refresh->setVisible(error);
    // Laid out again because the button's new text can change its size hint.
    layoutSquare();

    const double size = m_scale.sp(kHintSp);
    const auto span = [size](const QString& text, quint32 color) {
        // Only the low 24 bits are used, padded to six hex digits: 0xFF000000 gives "000000". The
        // font size is never below 11 px, and the text is HTML-escaped.
        return QStringLiteral("<span style=\"color:#%1; font-size:%2px\">%3</span>")
            .arg(QString::number(color & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')))
            .arg(qMax(11, qRound(size)))
            .arg(text.toHtmlEscaped());
    };
    m_hint->setText(span(s.open() + QLatin1Char(' '), 0xFF000000) + span(s.veskvpnApp(), kTextGreen) +
                    span(QLatin1Char(' ') + s.scanQrCodeToLogIn(), 0xFF000000));
}

bool QrcodePage::veilShown() const {
    // Checked relative to the page, so the answer holds even while the page itself is hidden.
    return m_veil->isVisibleTo(this);
}

bool QrcodePage::spinnerShown() const {
    return m_spinner->isVisibleTo(this);
}

bool QrcodePage::refreshShown() const {
    return m_refresh->isVisibleTo(this);
}
