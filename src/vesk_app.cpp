#include "vesk_app.h"

#include "bean/user_update.h"
#include "common/app_config.h"
#include "common/const.h"
#include "common/global_data.h"
#include "controller/common_controller.h"
#include "controller/presenter.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "platform/updater.h"
#include "ui/dialog/updater_ui.h"
#include "ui/main_window.h"
#include "ui/style/file_icon.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>
#include <QSystemTrayIcon>

Q_LOGGING_CATEGORY(lcApp, "vesk.app")

namespace {
// The Noto families of the sixteen languages; the CJK face of the current language goes first so
// shared ideographs take its regional forms.
QStringList fontFamiliesFor(const QString& lang) {
    QStringList cjk{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR"),
                    QStringLiteral("Noto Sans CJK SC")};
    if (lang == QLatin1String("ko"))
        cjk.move(1, 0);
    QStringList families{QStringLiteral("Noto Sans")};
    if (lang == QLatin1String("ar") || lang == QLatin1String("fa"))
        families << QStringLiteral("Noto Sans Arabic");
    families << cjk;
    families << QStringLiteral("Noto Sans Arabic") << QStringLiteral("Noto Sans Devanagari");
    families.removeDuplicates();
    return families;
}
} // namespace

VeskApp::VeskApp(const ViewContext& view)
    : m_view(view)
    , m_common(view.common)
    , m_user(view.user) {

    connect(qApp, &QGuiApplication::applicationStateChanged, this, &VeskApp::onLifecycle);
    connect(m_common, &BaseController::updated, this, &VeskApp::rebuild);

    // The raw tag: going through QLocale would turn a retired code such as "in" into "C".
    const QStringList preferred = QLocale::system().uiLanguages();
    resolveFirstRunLocale(*m_common,
                          preferred.isEmpty() ? std::nullopt : std::optional<QString>(preferred.first()));
    rebuildMainPage();
    rebuild();
}

VeskApp::~VeskApp() = default;

void VeskApp::resolveFirstRunLocale(CommonController& common, const std::optional<QString>& preferred) {
    if (!GlobalData::appData().currentLocale.isEmpty())
        return;
    // Only the language subtag of "es-ES" or "pt_BR"; "C" is the system's way of saying none.
    const QString language =
        preferred ? preferred->section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).trimmed()
                  : QString();
    const bool none = language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("c");
    GlobalData::appData().currentLocale =
        none ? QStringLiteral("en") : CommonController::canonicalLanguage(language);
    GlobalData::saveAppData();
    common.initLocale();
}

QString VeskApp::lifecycleLine(Qt::ApplicationState state) {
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

void VeskApp::onLifecycle(Qt::ApplicationState state) {
    qCInfo(lcApp).noquote() << lifecycleLine(state);
    if (state == Qt::ApplicationActive)
        GlobalData::eventBus().fire(UserUpdate{});
}

void VeskApp::rebuildMainPage() {
    if (auto* window = qobject_cast<MainWindow*>(m_window.get())) {
        window->replaceMainPage(); // same window, tray and presenter; every tab starts afresh
        return;
    }
    m_window = createMainWindow(m_view);
    auto updater = std::make_unique<QtAppUpdater>(AppConfig::updatePublicKey());
    updater->setUi(makeUpdaterUi(m_window.get(), *m_view.presenter));
    m_user->setUpdater(std::move(updater));
}

void VeskApp::rebuild() {
    const QString lang = GlobalData::appData().currentLocale;
    const bool rtl = lang == QLatin1String("ar") || lang == QLatin1String("fa");
    QGuiApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const QStringList families = fontFamiliesFor(lang);
    if (QApplication::font().families() != families) {
        QFont font = QApplication::font();
        font.setFamilies(families);
        QApplication::setFont(font);
    }
    initSystemTray();
}

void VeskApp::showWindow() {
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void VeskApp::initSystemTray() {
    if (!m_tray) {
        m_tray = std::make_unique<QSystemTrayIcon>();
        // Decoded once a tray asks for it: where none runs (offscreen, or before one starts), never.
        m_tray->setIcon(
            fileIconReadOnFirstUse(QDir(Paths::assets()).filePath(QStringLiteral("images/app_icon.ico"))));
        connect(m_tray.get(), &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    const char* name = reason == QSystemTrayIcon::Trigger       ? "click"
                                       : reason == QSystemTrayIcon::Context     ? "right-click"
                                       : reason == QSystemTrayIcon::DoubleClick ? "double-click"
                                       : reason == QSystemTrayIcon::MiddleClick ? "middle-click"
                                                                                : "unknown";
                    qCInfo(lcApp).noquote() << QStringLiteral("eventName: ") + QString::fromLatin1(name);
                    // A right click opens the context menu by itself (setContextMenu below).
                    if (reason == QSystemTrayIcon::Trigger)
                        showWindow();
                });
        // Shown whether or not a tray runs now: the toolkit adds the icon when a tray appears later,
        // which is the only way back to a window started hidden.
        m_tray->show();
    }
    // A fresh menu with the texts of the current language; one icon throughout.
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("trayMenu"));
    const S s = S::current();
    QAction* show = menu->addAction(s.show());
    show->setObjectName(QStringLiteral("trayShow"));
    connect(show, &QAction::triggered, this, &VeskApp::showWindow);
    menu->addSeparator();
    QAction* exit = menu->addAction(s.exit());
    exit->setObjectName(QStringLiteral("trayExit"));
    connect(exit, &QAction::triggered, this, [this] {
        if (m_window)
            m_window->close();
        Q_EMIT exitRequested();
    });
    m_tray->setContextMenu(menu.get());
    m_menu = std::move(menu);
}
