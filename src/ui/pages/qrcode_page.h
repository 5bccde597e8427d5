#pragma once

#include "ui/view_context.h"

#include "controller/qrcode_controller.h"

#include <QPointer>
#include <QWidget>

class CommonController;
class QLabel;
class QrView;
class Scale;
class QTimer;
class TitleBar;
namespace login_ui {
class Panel;
class Pill;
} // namespace login_ui

// Three arcs turning at different speeds (white, teal, orange): the QR page's "fetching" state.
class ArcSpinner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 50;
    explicit ArcSpinner(QWidget* parent = nullptr);
    bool spinning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* m_timer;
    int m_angle = 0;
};

// QR sign-in: the login code's address as a QR code, polled until the phone confirms it. Each page
// makes and owns its QrCodeController and registers it; when the page goes, the controller and its
// polling go too, and the registration with them unless a newer page has registered its own.
class QrcodePage : public QWidget {
    Q_OBJECT
public:
    static constexpr quint32 kBackground = 0xFFEFFFF4;

    explicit QrcodePage(const ViewContext& view, QWidget* parent = nullptr);
    ~QrcodePage() override;

    QrCodeController* controller() const { return m_qr; }

    // The three states, as shown over the code.
    bool veilShown() const;
    bool spinnerShown() const;
    bool refreshShown() const;

private:
    void refresh();
    void close();
    void layoutSquare();

    const Scale& m_scale;
    QPointer<QrCodeController> m_qr;
    QPointer<CommonController> m_common;
    TitleBar* m_bar;
    login_ui::Panel* m_square;
    QrView* m_code;
    login_ui::Panel* m_veil;
    ArcSpinner* m_spinner;
    login_ui::Pill* m_refresh;
    QLabel* m_hint;
};
