#pragma once

#include "ui/scale.h"
#include "ui/view_context.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class MainPage;

// The client's one top-level window: frameless, fixed 500 x 700, showing one MainPage.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 700;

    explicit MainWindow(const ViewContext& view, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainPage* mainPage() const;
    // A fresh main page in place of the current one (every tab starts afresh).
    void replaceMainPage();

    // Paint events the window and its children received (the idle check counts them).
    int paintCount() const { return m_paints; }

Q_SIGNALS:
    // Once, queued after the first paint of the window or a child has begun.
    void firstFramePainted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Scale m_scale{kWidth}; // the pages lay out by it; it follows the window's width
    ViewContext m_view;
    QPointer<MainPage> m_page;
    int m_paints = 0;
    bool m_firstFrameReported = false;
};

// The main window with its page and scaling; its presenter plugged into the view's.
std::unique_ptr<QWidget> createMainWindow(const ViewContext& view);
