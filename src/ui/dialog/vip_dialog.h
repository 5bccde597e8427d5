#pragma once

#include "ui/dialog/dialog_route.h"

#include <functional>

class QAbstractButton;
class QLabel;

// The membership-expired dialog: a white rounded card as wide as the window less 40, with the title
// and a close icon, the message, and the pill buttons Close and Renew; as tall as its wrapped texts
// need. A press beside it closes it.
class VipDialog : public RouteCard {
    Q_OBJECT
public:
    static constexpr int kSideGap = 40;
    static constexpr int kRadius = 10;
    static constexpr quint32 kCloseColor = 0xFF9E9E9E; // grey 500
    static constexpr quint32 kTextColor = 0xDD000000;

    // Opens the dialog over context's window; Renew closes it and then runs onRenew.
    static VipDialog* showVip(QWidget* context, std::function<void()> onRenew);

    VipDialog(int width, std::function<void()> onRenew, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* messageLabel() const { return m_message; }
    QAbstractButton* closeIcon() const { return m_closeIcon; }
    QAbstractButton* closeButton() const { return m_closeButton; }
    QAbstractButton* renewButton() const { return m_renewButton; }

private:
    std::function<void()> m_onRenew;
    QLabel* m_title;
    QLabel* m_message;
    QAbstractButton* m_closeIcon;
    QAbstractButton* m_closeButton = nullptr;
    QAbstractButton* m_renewButton = nullptr;
};

// A close cross drawn in one colour, for a dialog's title row.
QAbstractButton* makeCloseIconButton(QColor color, int size, QWidget* parent);
