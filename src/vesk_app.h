#pragma once

#include "ui/view_context.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class CommonController;
class UserController;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// The root application: follows the application's lifecycle, applies the language (and its writing
// direction), and owns the main window and the tray, over the controllers of the application context.
class VeskApp : public QObject {
    Q_OBJECT
public:
    // view names at least the shell and the account controllers.
    explicit VeskApp(const ViewContext& view);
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

Q_SIGNALS:
    // The tray's exit was chosen (the window is closed already): the owner ends the client.
    void exitRequested();

private:
    void onLifecycle(Qt::ApplicationState state);
    void rebuild();
    void initSystemTray();
    void showWindow();

    ViewContext m_view;
    CommonController* m_common = nullptr;
    UserController* m_user = nullptr;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QMenu> m_menu;
};
