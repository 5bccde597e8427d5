#pragma once

#include "controller/base_controller.h"

#include <QStringList>

// Edits the website list of the bypass (type 1) or route (other types) mode.
class AddWebsiteController : public BaseController {
    Q_OBJECT
public:
    using BaseController::BaseController;

    QList<QString> websites() const;
    void setWebsites(QList<QString> list);
    qint64 type() const { return m_type; }

    // Takes the list of the mode the page was opened with ({"type": n} route argument).
    void initData(qint64 type);

    void addWeb(const QString& text);
    void remove(const QString& text);

private:
    QList<QString>& target();
    void changed();

    qint64 m_type = 0;
    bool m_bound = false;
    QList<QString> m_unbound;
};
