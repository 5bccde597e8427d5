#pragma once

#include "model/message_data.h"

#include <QObject>

#include <qcoro/qcorotask.h>

class AppApi;

// The account's messages and which of them the user has read (kept in the record by id).
class UserMessages : public QObject {
    Q_OBJECT
public:
    explicit UserMessages(AppApi& api, QObject* parent = nullptr)
        : QObject(parent)
        , m_api(api) {}

    const QList<MessageItem>& list() const { return m_list; }
    bool hasNew() const { return m_hasNew; }
    void setList(QList<MessageItem> list);
    void setHasNew(bool value);

    QCoro::Task<> load();
    void read(qint64 id);

Q_SIGNALS:
    void changed();

private:
    AppApi& m_api;
    QList<MessageItem> m_list;
    bool m_hasNew = false;
};
