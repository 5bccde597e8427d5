#pragma once

#include "ui/dialog/dialog_route.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;

// The texts of the free-time reward dialog, in the current language.
struct RewardTexts {
    QString title;           // "Free VIP"
    QString congratulations; // "Congratulations, you have received Free VIP time today:"
    QString duration;        // number, one blank, unit
    QString activate;        // "Activate Premium VIP to enjoy a better service experience."
    QString close;           // "Close"
    QString goPremium;       // "Go Premium"
};

// The catalog's texts for a grant of that many milliseconds.
RewardTexts rewardTextsFor(qint64 millis);

// The free-time reward dialog: a 350 x 500 card over the window; a press beside it closes it.
class RewardDialog : public RouteCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;
    static constexpr int kHeight = 500;
    static constexpr int kRadius = 10;
    static constexpr int kTextSize = 16;
    static constexpr int kPictureBand = 170;
    static constexpr quint32 kCloseColor = 0xFF9E9E9E; // grey 500
    static constexpr quint32 kTextColor = 0xDD000000;

    // Opens the dialog over context's window; goPremium closes it and then runs onGoPremium.
    static RewardDialog* showReward(QWidget* context, const RewardTexts& texts,
                                    std::function<void()> onGoPremium);

    RewardDialog(const RewardTexts& texts, std::function<void()> onGoPremium, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* durationLabel() const { return m_duration; }
    QAbstractButton* closeIcon() const { return m_closeIcon; }
    QAbstractButton* closeButton() const { return m_closeButton; }
    QAbstractButton* goPremiumButton() const { return m_goPremium; }

private:
    std::function<void()> m_onGoPremium;
    QLabel* m_title;
    QLabel* m_duration;
    QAbstractButton* m_closeIcon;
    QAbstractButton* m_closeButton = nullptr;
    QAbstractButton* m_goPremium = nullptr;
};
