#include "ui/main_window.h"

#include "controller/common_controller.h"
#include "ui/pages/main_page.h"
#include "ui/ui_presenter.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QVBoxLayout>

#include <cstdio>

MainWindow::MainWindow(const ViewContext& view, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_view(view) {
    setObjectName(QStringLiteral("mainWindow"));
    setFixedSize(kWidth, kHeight);
    m_scale.track(this);
    m_view.scale = &m_scale;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Counted for the whole tree; a filter on the application sees every child's paint.
    qApp->installEventFilter(this);
    replaceMainPage();
}

MainWindow::~MainWindow() {
    // The pages lay out by m_scale: they go first, as the members end before QWidget deletes children.
    qDeleteAll(findChildren<MainPage*>(Qt::FindDirectChildrenOnly));
}

MainPage* MainWindow::mainPage() const {
    return m_page;
}

void MainWindow::replaceMainPage() {
    MainPage* old = m_page;
    // A fresh page starts at Home: after an account deletion the guest must not land on the account tab.
    if (old && m_view.common)
        m_view.common->resetToHome();
    m_page = new MainPage(m_view, this);
    layout()->addWidget(m_page);
    if (old) {
        layout()->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        ++m_paints;
        if (!m_firstFrameReported) {
            m_firstFrameReported = true;
            QMetaObject::invokeMethod(this, &MainWindow::firstFramePainted, Qt::QueuedConnection);
            if (qEnvironmentVariableIntValue("VESK_REPORT_FIRST_FRAME") == 1) {
                // Wall-clock milliseconds, so a launcher can subtract its own start time.
                std::printf("VESK_FIRST_FRAME %lld\n",
                            static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::unique_ptr<QWidget> createMainWindow(const ViewContext& view) {
    auto window = std::make_unique<MainWindow>(view);
    UiPresenter::plugInto(*view.presenter, window.get(), view.user);
    return window;
}
