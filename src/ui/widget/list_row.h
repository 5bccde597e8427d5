#pragma once

#include "ui/style/text_style.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One row of a list: an optional leading picture, a title with an optional grey caption below it,
// an optional value, a trailing widget (a switch, a check mark, a delete button), a chevron and a
// separator line below. Titles, captions and values are plain text. A tappable row reacts to a
// click anywhere (and to Space or Enter when focused) with tapped(); a trailing widget that takes
// clicks of its own keeps them. Receivers that rebuild the list delete rows with deleteLater().
class ListRow : public QWidget {
    Q_OBJECT
public:
    static constexpr quint32 kTitleColor = 0xFF000000;
    static constexpr quint32 kGreyColor = 0xFF999999;
    static constexpr quint32 kLineColor = 0xFFEEEEEE;
    static constexpr quint32 kChevronColor = 0xFFB0B0B0;
    static constexpr int kIcon = 24;
    static constexpr int kChevron = 14;

    explicit ListRow(const QString& title = {}, QWidget* parent = nullptr);

    // The title wraps when the row has no room for it on one line.
    void setTitle(const QString& text);
    QString title() const;
    // One line instead, cut with an ellipsis and the whole title as tool tip when it does not fit
    // (entries the user typed, which may hold no place to break).
    void setTitleElided(bool elided);
    bool isTitleCut() const;
    // Grey text right after the title, on its line; empty hides it.
    void setTitleNote(const QString& text);
    QString titleNote() const;
    void setCaption(const QString& text); // empty hides it
    QString caption() const;
    void setValue(const QString& text); // empty hides it
    QString value() const;
    void setTitleStyle(const TextStyle& style);

    // A picture before the title; a null pixmap leaves an empty space of the icon's size when
    // keepSpace, else nothing.
    void setIcon(const QPixmap& pixmap, bool keepSpace = false);
    // Any widget after the value (the row takes ownership and replaces an earlier one).
    void setTrailing(QWidget* widget);
    QWidget* trailing() const { return m_trailing; }

    void setChevronVisible(bool visible);
    bool isChevronVisible() const;
    void setSeparatorVisible(bool visible);
    bool isSeparatorVisible() const { return m_separator; }
    void setTappable(bool tappable);
    bool isTappable() const { return m_tappable; }

    QLabel* titleLabel() const { return m_title; }
    QLabel* titleNoteLabel() const { return m_note; }
    QLabel* captionLabel() const { return m_caption; }
    QLabel* valueLabel() const { return m_value; }
    QLabel* iconLabel() const { return m_icon; }
    QWidget* chevron() const { return m_chevron; }
    // The column of the title and caption, in the row's coordinates.
    QRect textRect() const;

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QHBoxLayout* m_row;
    QVBoxLayout* m_texts = nullptr;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_note;
    QLabel* m_caption;
    QLabel* m_value;
    QWidget* m_trailing = nullptr;
    QWidget* m_chevron;
    bool m_separator = true;
    bool m_tappable = true;
    bool m_pressed = false;
    bool m_hover = false;
};
