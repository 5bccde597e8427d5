#pragma once

#include "ui/style/icons.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class Presenter;
class Scale;

// The window draws its own frame: a 1-pixel border, a 70 w title bar with a drag area and the
// minimise and close buttons. Closing only hides the window; the tray brings it back.

struct WindowButtonColors {
    QColor iconNormal;
    QColor mouseOver;
    QColor mouseDown;
    QColor iconMouseOver;
    QColor iconMouseDown;
};

// Minimise: grey shades under the pointer. Close: red under the pointer.
const WindowButtonColors& buttonColors();
const WindowButtonColors& closeButtonColors();

class WindowButton : public QAbstractButton {
    Q_OBJECT
public:
    WindowButton(IconName icon, const WindowButtonColors& colors, QWidget* parent = nullptr);
    // The fill and icon colour for the current pointer state.
    QColor background() const;
    QColor iconColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    WindowButtonColors m_colors;
};

class WindowButtons : public QWidget {
    Q_OBJECT
public:
    explicit WindowButtons(QWidget* parent = nullptr);
    WindowButton* minimizeButton() const { return m_minimize; }
    WindowButton* closeButton() const { return m_close; }

private:
    WindowButton* m_minimize;
    WindowButton* m_close;
};

// Pressing and dragging here moves the top-level window: through the window system where it offers
// that, by hand otherwise.
class MoveWindowArea : public QWidget {
    Q_OBJECT
public:
    explicit MoveWindowArea(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QPoint> m_grab; // pointer position relative to the window while dragging by hand
};

class WindowTitleBar : public QWidget {
    Q_OBJECT
public:
    static constexpr double kHeightW = 70;
    explicit WindowTitleBar(const Scale& scale, QWidget* parent = nullptr);
    MoveWindowArea* dragArea() const { return m_drag; }
    WindowButtons* buttons() const { return m_buttons; }

private:
    void applyScale();
    const Scale& m_scale;
    MoveWindowArea* m_drag;
    WindowButtons* m_buttons;
};

// The whole frame: border, title bar and the content below it.
class WindowFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr quint32 kBorderColor = 0xFFD5D5D5;
    explicit WindowFrame(const Scale& scale, QWidget* parent = nullptr);
    WindowTitleBar* titleBar() const { return m_title; }
    // Takes ownership of content and shows it below the title bar (a previous content is deleted).
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowTitleBar* m_title;
    QPointer<QWidget> m_content;
};

// The rule of the desktop's back request: a second request within two seconds of the previous one
// (2,000,000 µs, inclusive) closes the application; otherwise the hint toast is shown.
class BackRule {
public:
    using Clock = std::function<qint64()>; // microseconds
    enum class Answer { ShowHint, CloseApplication };

    static constexpr qint64 kWindowUs = 2'000'000;

    explicit BackRule(Presenter& presenter, Clock clock = systemClock());
    // Records the time; shows "Press again to exit" through the presenter when it answers ShowHint.
    Answer request();
    std::optional<qint64> lastRequest() const { return m_last; }

    static Clock systemClock();

private:
    Presenter* m_presenter; // a pointer: a test puts a rule with its own clock in place
    Clock m_clock;
    std::optional<qint64> m_last;
};

// Turns Escape and the mouse's back button on a page into back requests. Nested navigators that can
// pop get the request first (the pop hook); only when none pops does the back rule decide.
class BackRequestHandler : public QObject {
    Q_OBJECT
public:
    using PopHook = std::function<bool()>;
    using CloseAction = std::function<void()>;

    // By default the hook pops the innermost shown navigator under page and closing quits the
    // application (the core is not stopped on this road).
    BackRequestHandler(QWidget* page, CloseAction onClose, BackRule rule);

    void setPopHook(PopHook hook) { m_popHook = std::move(hook); }
    BackRule& rule() { return m_rule; }
    // One back request; answers whether a navigator took it.
    bool handleBackRequest();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_page;
    CloseAction m_onClose;
    PopHook m_popHook;
    BackRule m_rule;
};
