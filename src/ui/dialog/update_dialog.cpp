#include "ui/dialog/update_dialog.h"

#include "ui/dialog/dialog_route.h"
#include "ui/dialog/update_widget.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUpdateDialog, "vesk.ui.update")

UpdateDialog::UpdateDialog(QWidget* context, bool forced, std::function<void()> onUpdate,
                           const QString& title, const QString& topPicture, const QString& buttonText,
                           const QString& notes)
    : m_context(context) {
    UpdateWidget::Options options;
    options.title = title;
    options.notes = notes;
    options.topPicture = topPicture;
    options.buttonText = buttonText;
    options.forced = forced;
    options.onUpdate = std::move(onUpdate);
    options.onClose = [this] { dismiss(); };
    m_widget = new UpdateWidget(std::move(options));
}

UpdateDialog::~UpdateDialog() {
    if (m_route)
        m_route->closeRoute();
    delete m_widget.data(); // inside the route or on its own: it is ours either way
}

std::unique_ptr<UpdateDialog> UpdateDialog::showUpdate(QWidget* context, bool forced,
                                                       std::function<void()> onUpdate, const QString& title,
                                                       const QString& topPicture, const QString& buttonText,
                                                       const QString& notes) {
    auto dialog = std::make_unique<UpdateDialog>(context, forced, std::move(onUpdate), title, topPicture,
                                                 buttonText, notes);
    dialog->show();
    return dialog;
}

bool UpdateDialog::show() {
    if (m_showing)
        return false;
    if (!m_widget) {
        // The content went down with a window it was shown over.
        qCWarning(lcUpdateDialog) << "update dialog content is gone; not shown";
        return false;
    }
    auto* route = new DialogRoute(m_context, m_widget, false);
    // Should the window below go away with the route, the dialog is no longer showing.
    connect(route, &QObject::destroyed, this, [this, route] {
        if (m_route == route || !m_route)
            m_showing = false;
    });
    if (!route->openRoute()) {
        m_widget->setParent(nullptr);
        delete route;
        m_showing = false;
        return false;
    }
    m_route = route;
    m_showing = true;
    return true;
}

bool UpdateDialog::dismiss() {
    if (!m_showing)
        return false;
    m_showing = false;
    if (!m_route)
        return false;
    // Keep the content for the next show(): take it out before the route goes.
    if (m_widget) {
        m_widget->hide();
        m_widget->setParent(nullptr);
    }
    DialogRoute* route = m_route;
    m_route = nullptr;
    return route->closeRoute();
}
