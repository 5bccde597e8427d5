#include "ui/dialog/dialog_route.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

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
    // Without a compositor a translucent window shows black: paint the window beneath ourselves.
    if (m_window)
        m_backdrop = m_window->grab();
    followContext();
    show();
    raise();
    activateWindow();
    return isVisible();
}

bool DialogRoute::closeRoute() {
    if (!isVisible() || m_closing)
        return false;
    m_closing = true;
    hide();
    deleteLater();
    return true;
}

void DialogRoute::followContext() {
    if (m_window) {
        setGeometry(m_window->geometry());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
}

bool DialogRoute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        followContext();
    return QDialog::eventFilter(watched, event);
}

void DialogRoute::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_backdrop.isNull())
        p.drawPixmap(rect(), m_backdrop);
    p.fillRect(rect(), QColor::fromRgba(kBarrierColor));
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
    if (m_dismissible && closeRoute())
        Q_EMIT dismissed();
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

RouteCard::RouteCard(QColor color, int radius, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
    , m_radius(radius) {
    setAttribute(Qt::WA_TranslucentBackground);
}

DialogRoute* RouteCard::route() const {
    return qobject_cast<DialogRoute*>(parentWidget());
}

bool RouteCard::dismiss() {
    DialogRoute* r = route();
    return r && r->closeRoute();
}

void RouteCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
}
