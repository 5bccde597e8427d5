#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QAbstractButton;

// The new-version dialog's content: the top picture, a white card with the title, the release notes
// and the update button, and, unless the update is forced, a line and the close button below it.
class UpdateWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr int kTitleSize = 14;
    static constexpr int kNotesSize = 12;
    static constexpr int kButtonTextSize = 12;
    static constexpr int kCardRadius = 8;
    static constexpr int kButtonRadius = 5;
    static constexpr quint32 kButtonColor = 0xFF25CE64; // the client's accent green
    static constexpr quint32 kNotesColor = 0xFF616161;  // dark grey
    static constexpr int kCloseSize = 30;
    static constexpr double kLineWidth = 1.5;
    static constexpr int kLineHeight = 50;

    struct Options {
        QString title;
        QString notes;
        QString topPicture; // asset path
        QString buttonText;
        bool forced = false;
        std::function<void()> onUpdate;
        std::function<void()> onClose;
    };

    explicit UpdateWidget(Options options, QWidget* parent = nullptr);

    bool isForced() const { return m_options.forced; }
    QLabel* picture() const { return m_picture; }
    QWidget* card() const { return m_card; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* notesLabel() const { return m_notes; }
    QAbstractButton* updateButton() const { return m_update; }
    QAbstractButton* closeButton() const { return m_close; } // null when forced

private:
    Options m_options;
    QLabel* m_picture;
    QWidget* m_card;
    QLabel* m_title;
    QLabel* m_notes;
    QAbstractButton* m_update;
    QAbstractButton* m_close = nullptr;
};
