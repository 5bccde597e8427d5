#pragma once

#include "channel/vesk_core_status.h"

#include <QAbstractButton>
#include <QColor>

class QTimer;
class Scale;
class QVariantAnimation;

// The pill that starts and stops the connection. Colour and width glide to a new look; the spinner
// turns only while the button is on screen.
class ConnectButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ConnectButton(const Scale& scale, QWidget* parent = nullptr);
    ~ConnectButton() override;

    void setStatus(VeskCoreStatus status);
    VeskCoreStatus status() const { return m_status; }
    QColor color() const { return m_color; }
    bool spinning() const;

    static QColor colorFor(VeskCoreStatus status);
    static int widthFor(VeskCoreStatus status);
    static QString labelFor(VeskCoreStatus status);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void updateSpinner();
    QColor shownColor() const;
    double pillWidth() const;
    QRectF pillRect() const;

    const Scale& m_scale;
    VeskCoreStatus m_status = VeskCoreStatus::none;
    QColor m_color;
    QColor m_fromColor;
    int m_width = 0;
    int m_fromWidth = 0;
    double m_progress = 1.0; // of the running change of look
    int m_angle = 0;
    QVariantAnimation* m_anim;
    QTimer* m_spin;
};
