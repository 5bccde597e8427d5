#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;

// The pieces the sign-in tab's pages share: the green panel they sit on, their pill buttons, text
// links and inputs.
namespace login_ui {

constexpr quint32 kPanelGreen = 0xFF24CE64;
constexpr int kPanelRadius = 20;
constexpr int kPanelMargin = 8;
constexpr int kColumnWidth = 360; // the controls' column inside the panel
constexpr int kPillHeight = 44;
constexpr int kInputHeight = 44;
constexpr int kInputPadding = 14; // between an input's ends and its text

// A rounded rectangle of one colour: the green panel the pages sit on (kPanelMargin from the page's
// edges), and the QR page's square and veil.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr, QColor color = QColor::fromRgba(kPanelGreen),
                   double radius = kPanelRadius);
    void setRadius(double radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    double m_radius;
};

// A pill: fill, optional outline, label colour and an optional picture before the label.
class Pill : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        QColor fill;
        QColor text;
        QColor outline = Qt::transparent;
    };

    Pill(const Look& look, QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return m_look; }
    // Shown at the label's start, pictureSize high.
    void setPicture(const QPixmap& picture);
    // Room between each end and the label; half the height (the round end) unless set.
    void setEndPadding(int px);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int endPadding() const { return m_endPadding >= 0 ? m_endPadding : height() / 2; }
    Look m_look;
    QPixmap m_picture;
    int m_endPadding = -1;
};

// An underlined text that acts like a button.
class TextLink : public QAbstractButton {
    Q_OBJECT
public:
    explicit TextLink(QColor color, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

// A white rounded text input with a hint; obscured ones show "•" for every character.
QLineEdit* input(QWidget* parent, const char* objectName, bool obscured = false);

// The logo picture of the sign-in pages, at the column's scale.
QWidget* logo(QWidget* parent);

// The page's frame: the panel over the whole page and, centred in it, the column of controls.
// A top bar, when the page has one, goes first into panelLayout.
struct PanelPage {
    Panel* panel;
    QVBoxLayout* panelLayout;
    QVBoxLayout* column;
};
// The transparent bar at the top of a sub-page: its back arrow pops the page.
QWidget* topBar(QWidget* parent);
PanelPage buildPanel(QWidget* page, QColor color = QColor::fromRgba(kPanelGreen));

} // namespace login_ui
