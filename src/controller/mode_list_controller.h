#pragma once

#include "controller/base_controller.h"
#include "model/app_data.h"

#include <QStringList>

// Edits one of the record's lists of the bypass (type 1) or route (other types) mode. Until
// initData the edits go to a list of its own; after it, to AppData's, so the record sees every
// change at once.
class ModeListController : public BaseController {
    Q_OBJECT
public:
    QList<QString> websites() const;
    void setWebsites(QList<QString> list);
    qint64 type() const { return m_type; }

    // Takes the list of the mode the page was opened with ({"type": n} route argument).
    void initData(qint64 type);

protected:
    using Field = QList<QString> AppData::*;
    ModeListController(Field bypass, Field route, QObject* parent);

    QList<QString>& target();
    void prepend(const QString& entry);
    void removeEntry(const QString& entry);

private:
    // Saves the record and tells the views and the rest of the client.
    void changed();

    Field m_bypass;
    Field m_route;
    qint64 m_type = 0;
    bool m_bound = false;
    QList<QString> m_unbound;
};
