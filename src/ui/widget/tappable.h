#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>

// A widget that reports a left click released inside it. The callback runs on a later loop turn,
// so it may rebuild the list the widget belongs to; it is kept by `keeper` (what it works on), not by
// the widget, so a list rebuilt before that turn does not lose the tap.
class Tappable : public QWidget {
public:
    Tappable(QObject* keeper, std::function<void()> onTap, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QObject> m_keeper;
    std::function<void()> m_onTap;
};

// A label that reports a left click released on it, at once.
class TapLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
