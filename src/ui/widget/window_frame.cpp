/*
 * Provides the custom window chrome and the desktop back handling. WindowFrame stacks a
 * WindowTitleBar above one content widget, inside a 1-pixel border it paints. The title bar holds
 * a drag area and the minimise and close WindowButtons, and is sized from a Scale and resized on
 * its changed signal. BackRequestHandler filters a page's Escape and mouse back-button presses.
 * Each request goes first to the pop hook; only if nothing pops does BackRule decide, from the
 * time of the previous request, whether to show a hint through the Presenter or run the close
 * action.
 */
#include "ui/widget/window_frame.h"

#include "controller/presenter.h"
#include "ui/scale.h"
#include "ui/widget/navigator.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>

Q_LOGGING_CATEGORY(lcWindowFrame, "vesk.ui")

namespace {
constexpr int kButtonWidth = 46;
constexpr int kGlyphSize = 18;
} // namespace

const WindowButtonColors& buttonColors() {
    // The order follows WindowButtonColors: iconNormal, mouseOver, mouseDown, iconMouseOver,
    // iconMouseDown. Hover and press use black at alpha 20 and 41 over the title bar.
    static const WindowButtonColors colors{QColor(0xFF5F6368), QColor(0, 0, 0, 20), QColor(0, 0, 0, 41),
                                           QColor(0xFF202124), QColor(0xFF202124)};
    return colors;
}

const WindowButtonColors& closeButtonColors() {
    static const WindowButtonColors colors{QColor(0xFF5F6368), QColor(0xFFD32F2F), QColor(0xFFB71C1C),
                                           QColor(Qt::white), QColor(Qt::white)};
    return colors;
}

// ---- WindowButton -----------------------------------------------------------------------------

WindowButton::WindowButton(IconName icon, const WindowButtonColors& colors, QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(Icons::icon(icon))
    , m_colors(colors) {
    // WA_Hover repaints the button when the pointer enters or leaves, so the underMouse colours
    // take effect.
    setAttribute(Qt::WA_Hover);
    // Clicking a window button does not take focus away from the page.
    setFocusPolicy(Qt::NoFocus);
}

QColor WindowButton::background() const {
    // The pressed state wins over hover.
    if (isDown())
        return m_colors.mouseDown;
    if (underMouse())
        return m_colors.mouseOver;
    return Qt::transparent;
}

QColor WindowButton::iconColor() const {
    if (isDown())
        return m_colors.iconMouseDown;
    if (underMouse())
        return m_colors.iconMouseOver;
    return m_colors.iconNormal;
}

QSize WindowButton::sizeHint() const {
    // The width is fixed at 46. The height is whatever WindowTitleBar::applyScale set, read back
    // through minimumHeight.
    return {kButtonWidth, minimumHeight()}; // the title bar gives the buttons its scaled height
}

void WindowButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background());
    // Centres the 18-pixel glyph; in a 46-wide button its x is (46 - 18) / 2 = 14.
    const QRect glyph((width() - kGlyphSize) / 2, (height() - kGlyphSize) / 2, kGlyphSize, kGlyphSize);
    p.drawPixmap(glyph.topLeft(), Icons::tinted(m_icon, glyph.size(), iconColor(), devicePixelRatioF()));
}

// ---- WindowButtons ----------------------------------------------------------------------------

WindowButtons::WindowButtons(QWidget* parent)
    : QWidget(parent)
    , m_minimize(new WindowButton(IconName::Minimize, buttonColors(), this))
    , m_close(new WindowButton(IconName::Close, closeButtonColors(), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_minimize);
    row->addWidget(m_close);
    m_minimize->setToolTip(QString());
    connect(m_minimize, &QAbstractButton::clicked, this, [this] {
        // window() returns the widget itself when it has no parent, and this guard keeps the
        // buttons from minimising themselves.
        if (QWidget* w = window(); w && w != this)
            w->showMinimized();
    });
    // Only hides: the process, the connection and the tray icon stay.
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        // The same guard applies to closing: an unparented WindowButtons is never hidden by its
        // own close button.
        if (QWidget* w = window(); w && w != this)
            w->hide();
    });
}

// ---- MoveWindowArea ---------------------------------------------------------------------------

MoveWindowArea::MoveWindowArea(QWidget* parent)
    : QWidget(parent) {}

void MoveWindowArea::mousePressEvent(QMouseEvent* event) {
    // Other buttons are ignored, so they propagate to the parent.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QWidget* win = window();
    event->accept();
    // If the window system runs the move, nothing more is needed. Otherwise the grab offset is
    // kept for mouseMoveEvent: pointer at (500,300) with the frame at (400,250) gives (100,50).
    if (QWindow* handle = win->windowHandle(); handle && handle->startSystemMove())
        return;
    m_grab = event->globalPosition().toPoint() - win->frameGeometry().topLeft();
}

void MoveWindowArea::mouseMoveEvent(QMouseEvent* event) {
    // Moves happen only during a manual grab with the left button held; a system move never sets
    // m_grab.
    if (!m_grab || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    // Subtracting the grab offset keeps the same point of the window under the pointer.
    window()->move(event->globalPosition().toPoint() - *m_grab);
    event->accept();
}

void MoveWindowArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_grab.reset();
    // The release is passed on to the parent even after the grab ends.
    event->ignore();
}

// ---- WindowTitleBar ---------------------------------------------------------------------------

WindowTitleBar::WindowTitleBar(const Scale& scale, QWidget* parent)
    : QWidget(parent)
    , m_scale(scale)
    , m_drag(new MoveWindowArea(this))
    , m_buttons(new WindowButtons(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_drag, 1);
    row->addWidget(m_buttons, 0, Qt::AlignTop);
    applyScale();
    // m_scale is held by reference, so the Scale must outlive the bar. Every change reruns
    // applyScale.
    connect(&m_scale, &Scale::changed, this, &WindowTitleBar::applyScale);
}

void WindowTitleBar::applyScale() {
    // Both buttons take the bar's scaled height, which WindowButton::sizeHint then reports.
    const int h = m_scale.px(kHeightW);
    setFixedHeight(h);
    m_buttons->minimizeButton()->setFixedSize(kButtonWidth, h);
    m_buttons->closeButton()->setFixedSize(kButtonWidth, h);
}

// ---- WindowFrame ------------------------------------------------------------------------------

WindowFrame::WindowFrame(const Scale& scale, QWidget* parent)
    : QWidget(parent)
    , m_title(new WindowTitleBar(scale, this)) {
    auto* column = new QVBoxLayout(this);
    // The 1-pixel margin leaves room for the border that paintEvent draws.
    column->setContentsMargins(1, 1, 1, 1); // the border
    column->setSpacing(0);
    column->addWidget(m_title);
    // This stretch sits at index 1 as a placeholder until the first content arrives.
    column->addStretch(1);
}

void WindowFrame::setContent(QWidget* content) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    // A previous content is removed and deleted; on the first call the placeholder stretch at
    // index 1 is taken out instead. Either way, the new content with stretch 1 fills the space
    // below the title bar.
    if (m_content) {
        column->removeWidget(m_content);
        delete m_content.data();
    } else if (QLayoutItem* stretch = column->takeAt(1)) {
        delete stretch;
    }
    m_content = content;
    if (content)
        column->addWidget(content, 1);
}

void WindowFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(QColor::fromRgba(kBorderColor));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one keeps the 1-pixel pen inside the widget's right and bottom edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- BackRule ---------------------------------------------------------------------------------

BackRule::BackRule(Presenter& presenter, Clock clock)
    : m_presenter(&presenter)
    , m_clock(clock ? std::move(clock) : systemClock()) {}

BackRule::Clock BackRule::systemClock() {
    return [] {
        using namespace std::chrono;
        // Microseconds since the epoch from the wall clock.
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    };
}

BackRule::Answer BackRule::request() {
    const qint64 now = m_clock();
    // Stores now and returns the previous time. The first request has none, so it always shows the
    // hint.
    const std::optional<qint64> previous = std::exchange(m_last, now);
    // With previous = 1,000,000, a request at 3,000,000 differs by exactly 2,000,000 and closes;
    // one at 3,000,001 shows the hint again. m_last is updated either way.
    if (previous && now - *previous <= kWindowUs)
        return Answer::CloseApplication;
    m_presenter->showToast(QStringLiteral("Press again to exit"));
    return Answer::ShowHint;
}

// ---- BackRequestHandler -----------------------------------------------------------------------

BackRequestHandler::BackRequestHandler(QWidget* page, CloseAction onClose, BackRule rule)
    : QObject(page)
    , m_page(page)
    , m_onClose(onClose ? std::move(onClose) : CloseAction([] { QCoreApplication::quit(); }))
    , m_popHook([this] { return Navigator::popInnermost(m_page); })
    , m_rule(std::move(rule)) {
    // The handler is a child of the page, so it is destroyed along with the page it filters.
    if (page)
        page->installEventFilter(this);
}

bool BackRequestHandler::handleBackRequest() {
    // A request taken by a navigator never reaches the rule, so it does not count toward the
    // double press.
    if (m_popHook && m_popHook())
        return true;
    if (m_rule.request() == BackRule::Answer::CloseApplication) {
        qCInfo(lcWindowFrame) << "second back request: closing the application";
        m_onClose();
    }
    // The result is false whether the hint was shown or the close action ran.
    return false;
}

bool BackRequestHandler::eventFilter(QObject* watched, QEvent* event) {
    Q_UNUSED(watched)
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only a plain, non-repeating Escape counts, so holding the key down is not taken as a
        // quick second request.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !key->isAutoRepeat()) {
            handleBackRequest();
            // A handled Escape is consumed; modified or auto-repeated presses pass on to the page.
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        // The mouse's back button is always consumed once handled, with no repeat check.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) {
            handleBackRequest();
            return true;
        }
        break;
    }
    default:
        break;
    }
    // All other events reach the page untouched.
    return false;
}
