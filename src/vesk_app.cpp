#include "vesk_app.h"

#include "bean/user_update.h"
#include "common/app_exit.h"
#include "common/const.h"
#include "common/global_data.h"
#include "common/instance_registry.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>
#include <QSystemTrayIcon>

Q_LOGGING_CATEGORY(lcApp, "vesk.app")

namespace {
VeskApp* g_app = nullptr;
}

VeskApp::VeskApp()
{
    // Registered in this order before any of their asynchronous work goes on.
    InstanceRegistry::put(std::make_unique<UserController>());
    InstanceRegistry::put(std::make_unique<LineController>());
    m_common = InstanceRegistry::put(std::make_unique<CommonController>());

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &VeskApp::onLifecycle);
    connect(m_common, &BaseController::updated, this, &VeskApp::rebuild);

    resolveFirstRunLocale(*m_common, QLocale::system().uiLanguages().isEmpty()
                                         ? std::nullopt
                                         : std::optional<QString>(QLocale(QLocale::system().uiLanguages().first())
                                                                      .name()
                                                                      .section(QLatin1Char('_'), 0, 0)));
    rebuildMainPage();
    rebuild();
}

VeskApp::~VeskApp()
{
    if (g_app == this)
        g_app = nullptr;
}

VeskApp* VeskApp::create()
{
    if (!g_app)
        g_app = new VeskApp();
    return g_app;
}

VeskApp* VeskApp::instance()
{
    return g_app;
}

void VeskApp::resolveFirstRunLocale(CommonController& common, const std::optional<QString>& preferred)
{
    if (!GlobalData::appData().currentLocale.isEmpty())
        return;
    const QString code = preferred && !preferred->isEmpty() && *preferred != QLatin1String("C")
                             ? CommonController::canonicalLanguage(*preferred)
                             : QStringLiteral("en");
    GlobalData::appData().currentLocale = code;
    GlobalData::saveAppData();
    common.initLocale();
}

QString VeskApp::lifecycleLine(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return QStringLiteral("************APP 处于前台***************");
    case Qt::ApplicationInactive:
        return QStringLiteral("************APP 可能暂停***************");
    case Qt::ApplicationHidden:
        return QStringLiteral("************APP 处于detached***************");
    case Qt::ApplicationSuspended:
        return QStringLiteral("************APP 处于后台***************");
    }
    return {};
}

void VeskApp::onLifecycle(Qt::ApplicationState state)
{
    qCInfo(lcApp).noquote() << lifecycleLine(state);
    if (state == Qt::ApplicationActive)
        GlobalData::eventBus().fire(UserUpdate{});
}

void VeskApp::rebuildMainPage()
{
    const bool visible = m_window && m_window->isVisible();
    const QPoint pos = m_window ? m_window->pos() : QPoint();
    m_window = createMainWindow();
    if (visible) {
        m_window->move(pos);
        m_window->show();
    }
}

void VeskApp::rebuild()
{
    const QString lang = GlobalData::appData().currentLocale;
    const bool rtl = lang == QLatin1String("ar") || lang == QLatin1String("fa");
    QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    initSystemTray();
}

void VeskApp::showWindow()
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void VeskApp::initSystemTray()
{
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>();
        m_tray->setIcon(QIcon(QDir(Paths::assets()).filePath(QStringLiteral("images/app_icon.ico"))));
        connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            const char* name = reason == QSystemTrayIcon::Trigger       ? "click"
                               : reason == QSystemTrayIcon::Context     ? "right-click"
                               : reason == QSystemTrayIcon::DoubleClick ? "double-click"
                               : reason == QSystemTrayIcon::MiddleClick ? "middle-click"
                                                                        : "unknown";
            qCInfo(lcApp).noquote() << QStringLiteral("eventName: ") + QString::fromLatin1(name);
            if (reason == QSystemTrayIcon::Trigger)
                showWindow();
            else if (reason == QSystemTrayIcon::Context && m_menu)
                m_menu->popup(QCursor::pos());
        });
        if (QSystemTrayIcon::isSystemTrayAvailable())
            m_tray->show();
    }
    // A fresh menu with the texts of the current language; one icon throughout.
    auto menu = std::make_unique<QMenu>();
    const S s = S::current();
    connect(menu->addAction(s.show()), &QAction::triggered, this, &VeskApp::showWindow);
    menu->addSeparator();
    connect(menu->addAction(s.exit()), &QAction::triggered, this, [this] {
        if (m_window)
            m_window->close();
        exitApp(); // not awaited
    });
    m_tray->setContextMenu(menu.get());
    m_menu = std::move(menu);
}
