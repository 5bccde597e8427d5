#pragma once

#include "ui/dialog/dialog_route.h"
#include <QString>

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

// An alert in the iOS look: a light rounded card with a centred title and message over a row of
// buttons split by hairlines (stacked when a label does not fit half the card). It closes only
// through its buttons: a press beside it and the window's close do nothing, and Escape presses its
// cancel (the first button that is not the default one, or its only button). Each button closes the
// alert, then runs its action. Knows nothing of controllers.
class IosAlert : public RouteCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 270;
    static constexpr int kRadius = 14;
    static constexpr int kButtonHeight = 44;
    static constexpr quint32 kCardColor = 0xFFF6F6F6;
    static constexpr quint32 kTextColor = 0xFF000000;
    static constexpr quint32 kActionColor = 0xFF007AFF; // the system blue
    static constexpr quint32 kHairlineColor = 0x4A3C3C43;

    struct Action {
        QString label;
        std::function<void()> onTap; // may be empty: the button only closes
        bool isDefault = false;      // drawn bold
        QString objectName;          // for tests and journeys; "alertButton<i>" when empty
    };

    // Opens the alert over context's window.
    static IosAlert* showAlert(QWidget* context, const QString& title, const QString& message,
                               std::vector<Action> actions);

    IosAlert(const QString& title, const QString& message, std::vector<Action> actions,
             QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* messageLabel() const { return m_message; }
    const std::vector<QPushButton*>& buttons() const { return m_buttons; }
    bool isStacked() const { return m_stacked; }

    // The toolkit's own localized button texts (from its installed catalog, qtbase_<lang>.qm).
    static QString toolkitOk();
    // Its cancel text with a capital first letter and the rest in lower case.
    static QString toolkitCancel();

Q_SIGNALS:
    // Closed through the button at index.
    void closed(int index);

private:
    void tapped(int index);

    std::vector<Action> m_actions;
    std::vector<QPushButton*> m_buttons;
    QLabel* m_title;
    QLabel* m_message;
    bool m_stacked = false;
    bool m_done = false;
};
