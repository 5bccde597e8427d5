/*
 * Holds the account's message list and an unread flag for display. load fetches messages from the
 * backend and works out each item's read state from readMsgIds in GlobalData's app data. read adds
 * an id to that persisted list, saves it and starts a detached reload. changed fires on every
 * setter, so one load emits it twice.
 */
#include "controller/user_messages.h"

#include "common/detached.h"
#include "common/global_data.h"
#include "controller/user_log.h"
#include "http/app_api.h"
#include "utils/error_text.h"

#include <QPointer>

void UserMessages::setList(QList<MessageItem> list) {
    m_list = std::move(list);
    Q_EMIT changed();
}

void UserMessages::setHasNew(bool value) {
    m_hasNew = value;
    Q_EMIT changed();
}

QCoro::Task<> UserMessages::load() {
    QPointer<UserMessages> self(this);
    try {
        const MessageData answer = co_await m_api.getMessage();
        // The QPointer catches the object being destroyed during the await. A reply with no list
        // leaves the current list and flag as they are.
        if (!self || !answer.list)
            co_return;
        QList<MessageItem> list = *answer.list;
        const QList<qint64>& readIds = GlobalData::appData().readMsgIds;
        bool unread = false;
        for (MessageItem& item : list) {
            // An item without an id always counts as unread, so it alone keeps hasNew true.
            item.isRead = item.id && readIds.contains(*item.id);
            unread = unread || !*item.isRead;
        }
        setHasNew(unread);
        setList(std::move(list));
    } catch (const std::exception& e) {
        qCInfo(lcUser).noquote() << "message refresh failed:" << errorText(e);
    }
}

void UserMessages::read(qint64 id) {
    if (id == 0)
        return;
    QList<qint64>& ids = GlobalData::appData().readMsgIds;
    // The new id is appended and then deduplicated, keeping first occurrences: [3,5] plus 3 gives
    // [3,5,3], then [3,5].
    ids.push_back(id);
    QList<qint64> unique;
    for (qint64 v : ids)
        if (!unique.contains(v))
            unique.push_back(v);
    ids = unique;
    GlobalData::saveAppData();
    // The reload finishes later. changed is emitted now so views reflect the saved ids at once,
    // and again when load sets the new list.
    runDetached(load(), lcUser(), "message refresh");
    Q_EMIT changed();
}
