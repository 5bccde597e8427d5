#pragma once

#include "ui/widget/picture.h" // assetPicture and PictureButton, for the dialogs
#include "ui/widget/rounded_card.h"

#include <QDialog>
#include <QPixmap>
#include <QPointer>

#include <functional>

// A dialog opened over a window, as a route: a frameless window-modal layer that covers the
// context's window, dims it (the barrier) and centres its content. It opens at once (no nested event
// loop). A dismissible route closes on a press on the barrier and on a back request (Escape, the
// window's close); a non-dismissible one only through closeRoute().
class DialogRoute : public QDialog {
    Q_OBJECT
public:
    static constexpr quint32 kBarrierColor = 0x8A000000; // black at 54 %

    // content is reparented into the route; context may be null (then the route covers the screen).
    DialogRoute(QWidget* context, QWidget* content, bool dismissible);

    // Shows the route over its context's window; false when it could not be shown. While that window
    // is hidden the route waits (not visible) and opens when the window is next shown.
    bool openRoute();
    // The whole scene, barrier and content, fades in over ms when the route opens.
    void fadeIn(int ms);
    bool isWaiting() const { return m_waiting; }
    // Closes the route (whatever `dismissible` says) and deletes it later. False when it was not open.
    bool closeRoute();

    QWidget* content() const { return m_content; }
    bool isDismissible() const { return m_dismissible; }
    // What Escape does on a route that is not dismissible: the press of one of its own buttons (an
    // alert's cancel). Without one, Escape does nothing there.
    void setEscapeAction(std::function<void()> action) { m_escape = std::move(action); }

Q_SIGNALS:
    // Closed by the barrier or a back request (never by closeRoute()).
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followContext();
    void startFade();

    QPointer<QWidget> m_window; // the context's window
    QPointer<QWidget> m_content;
    bool m_dismissible;
    bool m_closing = false;
    bool m_waiting = false;
    std::function<void()> m_escape;
    int m_fadeMs = 0;
    double m_opacity = 1; // of the barrier, while fading in
};

// The content of a route drawn as one rounded card of a single colour; it knows the route it sits
// in and closes it.
class RouteCard : public RoundedCard {
public:
    RouteCard(QColor color, int radius, QWidget* parent = nullptr)
        : RoundedCard(color, radius, parent) {}

    // The route holding this card; null before it is shown in one.
    DialogRoute* route() const;
    // Closes the route; false when it was not open.
    bool dismiss();
    // Fixes the card at width w and at the height its content needs there (wrapped labels grow it:
    // the route centres its content at its size hint, which ignores height-for-width).
    void fitWidth(int w);
};
