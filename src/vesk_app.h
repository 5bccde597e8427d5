#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class CommonController;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// The root application: creates and registers the long-lived controllers, follows the application's
// lifecycle, applies the language (and its writing direction), and owns the main window and the tray.
class VeskApp : public QObject {
    Q_OBJECT
public:
    static VeskApp* create();
    static VeskApp* instance();
    ~VeskApp() override;

    QWidget* window() const { return m_window.get(); }
    QSystemTrayIcon* tray() const { return m_tray.get(); }
    QMenu* trayMenu() const { return m_menu.get(); }

    // The first-run language: the language of the system's preferred locale tag ("es-ES", "in"), in
    // its canonical code; "en" when there is none.
    static void resolveFirstRunLocale(CommonController& common, const std::optional<QString>& preferred);
    // The console line of a lifecycle state.
    static QString lifecycleLine(Qt::ApplicationState state);

    // Builds the window anew (after an account deletion every tab starts afresh).
    void rebuildMainPage();

private:
    VeskApp();
    void onLifecycle(Qt::ApplicationState state);
    void rebuild();
    void initSystemTray();
    void showWindow();

    CommonController* m_common = nullptr;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QMenu> m_menu;
};
