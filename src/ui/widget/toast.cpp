/*
 * Implements the transient overlays of one window. ToastLayer watches the window's events and
 * queues texts, showing one TextToast at a time. Each toast fades in, waits, emits finished (which
 * makes the layer show the next text) and then fades out and deletes itself. Loading overlays are
 * full-window LoadingOverlay children that swallow input and hold focus until dismissLoading
 * deletes them, restoring the earlier focus. On a window resize the layer re-places everything;
 * after a child is added it raises its overlays and the current toast again.
 */
#include "ui/widget/toast.h"

#include "ui/style/text_style.h"
#include "ui/widget/animations.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

namespace {
constexpr int kFadeMs = 150;
constexpr int kHPad = 14;
constexpr int kVPad = 9;
constexpr int kRadius = 8;
const QColor kBubble(0, 0, 0, 200);
const QColor kDim(0, 0, 0, 70);
const QColor kSpinnerBox(0, 0, 0, 180);
constexpr int kSpinnerBoxSize = 84;
} // namespace

// ---- TextToast --------------------------------------------------------------------------------

TextToast::TextToast(const QString& text, QWidget* window)
    : QWidget(window)
    , m_text(text)
    , m_fade(new QVariantAnimation(this)) {
    // Clicks pass through the toast to the page below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setFont(MyTextStyle::regular(0xFFFFFFFF, 14).font(font()));
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_opacity = v.toDouble();
        update();
    });
    place();
}

void TextToast::place() {
    const QWidget* host = parentWidget();
    if (!host)
        return;
    // Text wraps at 80% of the host width minus padding, and never narrower than 40. For example,
    // a 400-wide window gives 400 * 4 / 5 - 28 = 292.
    const int maxText = std::max(40, host->width() * 4 / 5 - 2 * kHPad);
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, maxText, 10000), Qt::TextWordWrap, m_text);
    const QSize size(bounds.width() + 2 * kHPad, bounds.height() + 2 * kVPad);
    // The gap from the bottom is at least 48, or a tenth of the host height when that is larger,
    // e.g. 60 for a 600-high window.
    const int bottomGap = std::max(48, host->height() / 10);
    setGeometry((host->width() - size.width()) / 2, host->height() - bottomGap - size.height(), size.width(),
                size.height());
}

void TextToast::run(int durationMs) {
    show();
    raise();
    fadeTo(1.0, kFadeMs);
    // finished is emitted before the fade-out starts, so the layer can show the next toast while
    // this one fades away.
    QTimer::singleShot(durationMs, this, [this] {
        Q_EMIT finished();
        const int ms = UiAnimations::duration(kFadeMs);
        // With animations off, fadeTo would only set the opacity, and m_fade would never emit
        // finished. Deleting directly here keeps the toast from staying forever.
        if (ms == 0) {
            deleteLater();
            return;
        }
        // Connected only now, so the fade-in's finished does not delete the toast.
        connect(m_fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
        fadeTo(0.0, ms);
    });
}

void TextToast::fadeTo(double target, int ms) {
    m_fade->stop();
    // A zero duration from UiAnimations sets the opacity directly and repaints.
    ms = UiAnimations::duration(ms);
    if (ms == 0) {
        m_opacity = target;
        update();
        return;
    }
    m_fade->setDuration(ms);
    // Fading from the current opacity means a fade that interrupts another continues smoothly.
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(target);
    m_fade->start();
}

void TextToast::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The opacity applies to both the bubble and its text.
    p.setOpacity(m_opacity);
    p.setPen(Qt::NoPen);
    p.setBrush(kBubble);
    p.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(kHPad, kVPad, -kHPad, -kVPad), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

// ---- LoadingOverlay ---------------------------------------------------------------------------

LoadingOverlay::LoadingOverlay(QWidget* window)
    : QWidget(window)
    , m_spin(new QVariantAnimation(this))
    , m_previousFocus(QApplication::focusWidget()) {
    setAttribute(Qt::WA_NoSystemBackground);
    // The overlay must be able to hold keyboard focus so that key presses reach it and are
    // swallowed instead of reaching the page.
    setFocusPolicy(Qt::StrongFocus);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(1000);
    // A loop count of -1 repeats without end, one full turn per second.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_angle = v.toDouble();
        update();
    });
    place();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // With animations off the spinner stays drawn at angle 0.
    if (UiAnimations::enabled())
        m_spin->start();
}

LoadingOverlay::~LoadingOverlay() {
    // The QPointer is null if the earlier focus widget was deleted meanwhile, and then focus is
    // left alone.
    if (m_previousFocus)
        m_previousFocus->setFocus(Qt::OtherFocusReason);
}

void LoadingOverlay::place() {
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void LoadingOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kDim);
    // A square box of 84 centred in the window; shrinking it by 24 on each side gives a 36-wide
    // ring.
    const QRectF box(QPointF(width() / 2.0 - kSpinnerBoxSize / 2.0, height() / 2.0 - kSpinnerBoxSize / 2.0),
                     QSizeF(kSpinnerBoxSize, kSpinnerBoxSize));
    p.setPen(Qt::NoPen);
    p.setBrush(kSpinnerBox);
    p.drawRoundedRect(box, 12, 12);

    const QRectF ring = box.adjusted(24, 24, -24, -24);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(ring);
    // A faint full ring is drawn first, then a white 100-degree arc over it. At m_angle 90 the arc
    // starts at 0 degrees (three o'clock) and sweeps clockwise to -100.
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    // Qt angles: 1/16 degree, counter-clockwise; turn clockwise.
    p.drawArc(ring, static_cast<int>((90 - m_angle) * 16), -100 * 16);
}

// Each mouse, wheel and key handler accepts its event, so none propagates to the window under the
// overlay.
void LoadingOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void LoadingOverlay::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void LoadingOverlay::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void LoadingOverlay::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void LoadingOverlay::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void LoadingOverlay::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

void LoadingOverlay::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

bool LoadingOverlay::focusNextPrevChild(bool) {
    return false; // Tab must not walk to the controls underneath
}

// ---- ToastLayer -------------------------------------------------------------------------------

ToastLayer::ToastLayer(QWidget* window)
    : QObject(window)
    , m_window(window) {
    // The filter lets the layer follow resizes and new children of the window.
    if (window)
        window->installEventFilter(this);
}

ToastLayer::~ToastLayer() {
    // m_window is null if the window is already gone.
    if (m_window)
        m_window->removeEventFilter(this);
}

void ToastLayer::showText(const QString& text) {
    // Without a window the text is dropped rather than queued.
    if (!m_window)
        return;
    m_queue << text;
    // Only when no toast is on screen does this start one; otherwise the text waits in m_queue.
    if (!m_current)
        showNext();
}

void ToastLayer::showNext() {
    if (!m_window || m_queue.isEmpty())
        return;
    auto* toast = new TextToast(m_queue.takeFirst(), m_window);
    m_current = toast;
    // The check guards against clearing a newer current toast. m_current may also already be null,
    // because the QPointer clears if the toast was deleted.
    connect(toast, &TextToast::finished, this, [this, toast] {
        if (m_current == toast)
            m_current = nullptr;
        showNext();
    });
    toast->run(m_textDurationMs);
}

void ToastLayer::showLoading() {
    if (!m_window)
        return;
    // Each call stacks another overlay. Toasts are raised again so a text toast stays above the
    // new overlay.
    m_overlays << QPointer<LoadingOverlay>(new LoadingOverlay(m_window));
    raiseToasts();
}

void ToastLayer::dismissLoading() {
    // m_overlays is emptied before any deletion, so the list is never read while half deleted.
    // Deleting an entry whose overlay is already gone deletes a null pointer, which does nothing.
    const auto overlays = std::exchange(m_overlays, {});
    // Newest first, so that focus goes back the way it came.
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
        delete it->data();
}

int ToastLayer::loadingCount() const {
    // Only overlays still alive are counted; entries whose overlay was deleted elsewhere are null.
    return static_cast<int>(
        std::count_if(m_overlays.begin(), m_overlays.end(), [](const auto& o) { return !o.isNull(); }));
}

QString ToastLayer::currentText() const {
    return m_current ? m_current->text() : QString();
}

void ToastLayer::raiseToasts() {
    if (m_current)
        m_current->raise();
}

void ToastLayer::placeAll() {
    for (const auto& overlay : std::as_const(m_overlays))
        if (overlay)
            overlay->place();
    if (m_current)
        m_current->place();
}

bool ToastLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        placeAll();
    // A page added later must not end up above the layer.
    if (watched == m_window && event->type() == QEvent::ChildAdded) {
        // Deferred to a later loop turn so the raise happens after the code that added the child
        // has returned. This also fires for the layer's own toasts and overlays.
        QTimer::singleShot(0, this, [this] {
            for (const auto& overlay : std::as_const(m_overlays))
                if (overlay)
                    overlay->raise();
            // Text toasts are raised last so they sit above the loading overlays.
            raiseToasts();
        });
    }
    // Events are only observed here, never consumed.
    return QObject::eventFilter(watched, event);
}
