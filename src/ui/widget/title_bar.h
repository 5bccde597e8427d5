#pragma once

#include <QColor>
#include <QWidget>

class IconButton;
class QHBoxLayout;
class QLabel;

// The bar at the top of a sub-page: a back arrow (pointing to the leading edge), the page's title (plain
// text) and an optional trailing widget. Pressing back pops the nearest navigator unless auto-pop is off;
// backClicked is emitted either way.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 52;
    static constexpr quint32 kLineColor = 0xFFEEEEEE;

    explicit TitleBar(const QString& title = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    QLabel* titleLabel() const { return m_title; }
    IconButton* backButton() const { return m_back; }

    void setBackVisible(bool visible);
    void setAutoPop(bool on) { m_autoPop = on; }
    bool autoPop() const { return m_autoPop; }
    // A widget at the trailing end (replaces an earlier one; the bar takes ownership).
    void setTrailing(QWidget* widget);
    // White with a line below by default; a page on a coloured ground gives its own colour (transparent:
    // nothing painted) and drops the line.
    void setBackground(const QColor& color, bool bottomLine = false);

Q_SIGNALS:
    void backClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onBack();

    QHBoxLayout* m_row;
    IconButton* m_back;
    QLabel* m_title;
    QWidget* m_trailing = nullptr;
    bool m_autoPop = true;
    QColor m_background = Qt::white;
    bool m_bottomLine = true;
};
