// The messages the client lists: seeded once with the database, read as they are.
#include "service_store.h"

#include "store_values.h"

#include <QDateTime>
#include <QSqlQuery>

using nlohmann::ordered_json;
using store_values::toJson;

namespace {

// One seed row; each field fills the messages column of the same name, and a null url becomes SQL
// NULL rather than an empty text.
struct SeedMessage {
    const char* title;
    const char* content;
    const char* url; // a path of this service, or none
    int type;
};

// The order here sets the ids: the first entry gets id 1, the next id 2, and so on, and each is
// dated one hour earlier than the one before it.
constexpr SeedMessage firstMessages[] = {
    {"Welcome to VeskVPN", "Pick a line on the home page and connect. Members reach every area.", nullptr, 0},
    {"Invite friends, earn rewards",
     "Share your invitation code: every friend who enters it counts towards your bonus.", "/help", 1},
    {"Service notice", "Lines in five areas are available. Premium lines need a premium membership.", nullptr,
     0},
};

} // namespace

// Seeded once, when the database is new.
void ServiceStore::seedMessages() {
    QSqlQuery count = run(QStringLiteral("SELECT COUNT(*) FROM messages"));
    // Only an empty table is seeded, so calling this on every start never inserts the rows twice.
    // If the count query returns no row, nothing is inserted.
    if (count.next() && count.value(0).toLongLong() == 0) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        qint64 id = 1;
        for (const SeedMessage& m : firstMessages) {
            // create_time is now minus id hours: with three rows, id 1 is one hour old and id 3 is
            // three hours old. A null url binds as an invalid QVariant, which is stored as NULL.
            run(QStringLiteral("INSERT INTO messages (id, title, content, url, type, create_time) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {id, QString::fromUtf8(m.title), QString::fromUtf8(m.content),
                 m.url ? QVariant(QString::fromLatin1(m.url)) : QVariant(), m.type, now - id * 3600 * 1000});
            ++id;
        }
    }
}

// Rows come back in id order, which is seed order. url goes through toJson, so a NULL column
// becomes JSON null. The snake_case columns are renamed to the client's camelCase keys.
ordered_json ServiceStore::messages() {
    QSqlQuery q =
        run(QStringLiteral("SELECT id, title, content, url, type, create_time FROM messages ORDER BY id"));
    ordered_json list = ordered_json::array();
    while (q.next()) {
        list.push_back({{"id", q.value(0).toLongLong()},
                        {"title", q.value(1).toString().toStdString()},
                        {"content", q.value(2).toString().toStdString()},
                        {"url", toJson(q.value(3))},
                        {"type", q.value(4).toLongLong()},
                        {"createTime", q.value(5).toLongLong()}});
    }
    return list;
}
