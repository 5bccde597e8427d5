#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class HelperChannel;
class QWebEngineProfile;
class QWebEngineView;
class HookedPage;

struct HelperWindowOptions {
    QString title;
    QSize size{1280, 720};
    int titleBarHeight = 40;
    bool maximized = false;
};

// The helper's one window: a bar to drag it by, with the title and a close button, over the page.
// Every address the page is about to load goes to the client first.
class HelperWindow : public QWidget {
    Q_OBJECT
public:
    HelperWindow(HelperChannel& channel, QWebEngineProfile* profile, const HelperWindowOptions& options);
    ~HelperWindow() override;

    void load(const QString& address);

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HelperChannel& m_channel;
    QWidget* m_bar;
    QWebEngineView* m_view;
    HookedPage* m_page;
    bool m_shownReported = false;
    bool m_loadedOnce = false;
    bool m_paintReported = false;
};
