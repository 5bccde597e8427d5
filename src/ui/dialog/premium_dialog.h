#pragma once

#include "ui/dialog/dialog_route.h"

#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;

// The prompt for a premium line without a paid membership: a white card with a picture, the
// explanation and the yellow upgrade button, and a close picture below it. A press beside it closes it.
class QPushButton;

class PremiumDialog : public RouteCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;
    static constexpr int kRadius = 12;
    static constexpr int kFadeMs = 300;
    static constexpr int kCloseSize = 36;
    static constexpr quint32 kButtonColor = 0xFFFFD54F;     // yellow, as the account page's upgrade button
    static constexpr quint32 kButtonTextColor = 0xFF5D4037; // dark brown
    static constexpr quint32 kTextColor = 0xDD000000;

    // The yellow upgrade pill, shared with the account page.
    static QPushButton* makeUpgradeButton(const QString& text, const QString& objectName, QWidget* parent);

    // Opens it over context's window; the upgrade button runs onUpgrade and closes the dialog.
    static PremiumDialog* showPremium(QWidget* context, std::function<void()> onUpgrade);

    explicit PremiumDialog(std::function<void()> onUpgrade, QWidget* parent = nullptr);

    QWidget* card() const { return m_card; }
    QLabel* textLabel() const { return m_text; }
    QAbstractButton* upgradeButton() const { return m_upgrade; }
    QAbstractButton* closeButton() const { return m_close; }

private:
    std::function<void()> m_onUpgrade;
    QWidget* m_card;
    QLabel* m_text;
    QAbstractButton* m_upgrade;
    QAbstractButton* m_close;
};
