#include "ui/dialog/dialog_route.h"

#include "ui/widget/animations.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

DialogRoute::DialogRoute(QWidget* context, QWidget* content, bool dismissible)
    : QDialog(context ? context->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_window(context ? context->window() : nullptr)
    , m_content(content)
    , m_dismissible(dismissible) {
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::WindowModal);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(content, 0, Qt::AlignHCenter);
    layout->addStretch();
    content->show();
    if (m_window)
        m_window->installEventFilter(this);
}

bool DialogRoute::openRoute() {
    if (m_window && !m_window->isVisible()) {
        // Nothing pops up on its own while the window is hidden (started in the background, or
        // closed to the tray): the route waits and opens over the window when it is next shown.
        m_waiting = true;
        return true;
    }
    m_waiting = false;
    followContext();
    show();
    raise();
    activateWindow();
    if (m_fadeMs > 0)
        startFade();
    return isVisible();
}

bool DialogRoute::closeRoute() {
    if ((!isVisible() && !m_waiting) || m_closing)
        return false;
    m_closing = true;
    m_waiting = false;
    hide();
    deleteLater();
    return true;
}

void DialogRoute::fadeIn(int ms) {
    m_fadeMs = ms;
    if (isVisible())
        startFade();
}

void DialogRoute::startFade() {
    const int ms = UiAnimations::duration(m_fadeMs);
    if (ms <= 0)
        return;
    // The whole scene fades: the barrier through m_opacity, the content through an effect that is
    // dropped at the end so text stays crisp and no offscreen pass stays on.
    auto* effect = new QGraphicsOpacityEffect(m_content);
    effect->setOpacity(0);
    if (m_content)
        m_content->setGraphicsEffect(effect);
    auto* anim = new QVariantAnimation(this);
    anim->setDuration(ms);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    m_opacity = 0;
    connect(anim, &QVariantAnimation::valueChanged, this, [this, effect](const QVariant& v) {
        m_opacity = v.toDouble();
        if (m_content && m_content->graphicsEffect() == effect)
            effect->setOpacity(m_opacity);
        update();
    });
    connect(anim, &QVariantAnimation::finished, this, [this, effect] {
        m_opacity = 1;
        if (m_content && m_content->graphicsEffect() == effect)
            m_content->setGraphicsEffect(nullptr);
        update();
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void DialogRoute::followContext() {
    if (m_window) {
        setGeometry(m_window->geometry());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
}

bool DialogRoute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            followContext();
            break;
        case QEvent::Show:
            if (m_waiting)
                QTimer::singleShot(0, this, [this] {
                    if (m_waiting && !m_closing)
                        openRoute();
                });
            break;
        case QEvent::UpdateRequest:
            // Something in the window repainted: so does its picture under the barrier.
            if (isVisible())
                update();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogRoute::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Without a compositor a translucent window shows black: paint the window beneath ourselves,
    // as it is now, so the page under the barrier stays live.
    if (m_window && m_window->isVisible()) {
        p.save();
        p.scale(double(width()) / qMax(1, m_window->width()), double(height()) / qMax(1, m_window->height()));
        m_window->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        p.restore();
    }
    QColor barrier = QColor::fromRgba(kBarrierColor);
    barrier.setAlphaF(float(barrier.alphaF() * m_opacity));
    p.fillRect(rect(), barrier);
}

void DialogRoute::mousePressEvent(QMouseEvent* event) {
    // Presses on the content are taken by its widgets; what arrives here hit the barrier.
    const bool onContent = m_content && m_content->geometry().contains(event->position().toPoint());
    if (!onContent && m_dismissible && closeRoute())
        Q_EMIT dismissed();
    event->accept();
}

void DialogRoute::reject() {
    // Escape: a back request.
    if (m_dismissible) {
        if (closeRoute())
            Q_EMIT dismissed();
    } else if (m_escape && !m_closing) {
        m_escape();
    }
}

void DialogRoute::closeEvent(QCloseEvent* event) {
    // The window system's close is a back request too; closeRoute() itself only hides.
    if (m_dismissible && !m_closing) {
        event->accept();
        if (closeRoute())
            Q_EMIT dismissed();
        return;
    }
    event->setAccepted(m_closing);
}

DialogRoute* RouteCard::route() const {
    return qobject_cast<DialogRoute*>(parentWidget());
}

bool RouteCard::dismiss() {
    DialogRoute* r = route();
    return r && r->closeRoute();
}

void RouteCard::fitWidth(int w) {
    setFixedWidth(w);
    if (layout())
        layout()->activate();
    const int h = heightForWidth(w);
    setFixedHeight(h > 0 ? h : sizeHint().height());
}
