#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class DialogRoute;
class UpdateWidget;

// The new-version dialog. Modal over its context's window; neither a press beside it nor a back
// request closes it: only its close button (absent when the update is forced) or the caller.
class UpdateDialog : public QObject {
    Q_OBJECT
public:
    UpdateDialog(QWidget* context, bool forced, std::function<void()> onUpdate, const QString& title,
                 const QString& topPicture, const QString& buttonText, const QString& notes);
    ~UpdateDialog() override;

    // Creates the dialog, shows it and hands it over.
    static std::unique_ptr<UpdateDialog> showUpdate(QWidget* context, bool forced,
                                                    std::function<void()> onUpdate, const QString& title,
                                                    const QString& topPicture, const QString& buttonText,
                                                    const QString& notes);

    // Opens the dialog. False when it is showing already (nothing else happens) or could not be opened.
    bool show();
    // Closes it. False when it is not showing or could not be closed.
    bool dismiss();

    bool isShowing() const { return m_showing; }
    UpdateWidget* widget() const { return m_widget; }
    DialogRoute* route() const { return m_route; }

private:
    QPointer<QWidget> m_context;
    QPointer<UpdateWidget> m_widget; // built once; owned here while not showing
    QPointer<DialogRoute> m_route;
    bool m_showing = false;
};
