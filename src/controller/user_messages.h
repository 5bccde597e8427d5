#pragma once

#include "model/message_data.h"

#include <QObject>

#include <qcoro/qcorotask.h>

// The account's messages and which of them the user has read (kept in the record by id).
class UserMessages : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<MessageItem>& list() const { return m_list; }
    bool hasNew() const { return m_hasNew; }
    void setList(QList<MessageItem> list);
    void setHasNew(bool value);

    QCoro::Task<> load();
    void read(qint64 id);

Q_SIGNALS:
    void changed();

private:
    QList<MessageItem> m_list;
    bool m_hasNew = false;
};
