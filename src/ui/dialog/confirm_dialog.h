#pragma once

#include "ui/dialog/dialog_route.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// A two-button confirmation in the Material look: a white card with a title, an optional message and
// the text buttons Cancel and OK (in that order, labels in capitals). Only OK runs the action; Cancel,
// a press beside the card and a back request (Escape) close it without effect. Knows nothing of
// controllers: the caller hands the texts and the action.
class ConfirmDialog : public RouteCard {
    Q_OBJECT
public:
    static constexpr int kRadius = 4;
    static constexpr int kMinWidth = 280;
    static constexpr int kMaxWidth = 480;
    static constexpr quint32 kTitleColor = 0xDD000000;
    static constexpr quint32 kMessageColor = 0x99000000;
    static constexpr quint32 kButtonColor = 0xFF4CAF50; // the client's green

    struct Texts {
        QString title;
        QString message; // none when empty
        QString cancel;
        QString ok;
    };

    // Opens the dialog over context's window; onOk runs after it has closed through OK.
    static ConfirmDialog* ask(QWidget* context, const Texts& texts, std::function<void()> onOk);

    ConfirmDialog(const Texts& texts, std::function<void()> onOk, int maxWidth, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    QLabel* messageLabel() const { return m_message; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    // A Material button label: the text in capitals, by the rules of the texts' language.
    static QString buttonLabel(const QString& text);

Q_SIGNALS:
    void accepted();
    // Closed by Cancel, the barrier or a back request.
    void cancelled();

private:
    std::function<void()> m_onOk;
    QLabel* m_title;
    QLabel* m_message;
    QPushButton* m_cancel;
    QPushButton* m_ok;
};
