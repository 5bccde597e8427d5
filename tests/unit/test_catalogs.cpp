/*
 * Tests the generated Intl message catalogs against their .ts translation sources. Each language's
 * catalog must hold exactly the source's ids, in file order and with the same texts, and the
 * shared key table must match them. Chosen texts, the texts left equal to English, the spelling of
 * the product name and the argument order of the two-argument message are also pinned. Every test
 * runs one row per language code and is skipped for a language whose source file does not exist
 * yet. readSource parses a source with QXmlStreamReader; textOf looks a key up, giving an empty
 * string when it is missing.
 */
#include "generated/intl/messages_all.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The sixteen language codes; addCodeRows and twoArgumentMessage_data make one row for each.
const QStringList kCodes{u"af"_s, u"ar"_s, u"de"_s, u"el"_s, u"en"_s, u"es"_s, u"fa"_s, u"fr"_s,
                         u"hi"_s, u"id"_s, u"it"_s, u"ja"_s, u"ko"_s, u"ms"_s, u"pt"_s, u"ru"_s};

QString sourcePath(const QString& code) {
    // VESK_INTL_SOURCE_DIR comes from the build; "de", for example, gives <dir>/messages_de.ts.
    return QStringLiteral(VESK_INTL_SOURCE_DIR "/messages_") + code + u".ts"_s;
}

// (id, translation) in file order, as a translator wrote them.
std::optional<QList<std::pair<QString, QString>>> readSource(const QString& code) {
    QFile file(sourcePath(code));
    // An unreadable or malformed file gives nullopt, which catalogMatchesItsSource fails on.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<std::pair<QString, QString>> out;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A message start appends its id with an empty text. The next translation element fills
        // that last entry, so a message without a translation keeps an empty text, and a
        // translation before any message is ignored.
        if (xml.name() == u"message")
            out.append({xml.attributes().value(QLatin1String("id")).toString(), QString()});
        else if (xml.name() == u"translation" && !out.isEmpty())
            out.last().second = xml.readElementText();
    }
    if (xml.hasError())
        return std::nullopt;
    return out;
}

// Calls the message with no arguments. A missing key gives an empty string, so a comparison fails
// with a readable difference.
QString textOf(const Intl::MessageLookup& catalog, const QString& key) {
    const auto it = catalog.messages().find(key);
    return it == catalog.messages().end() ? QString() : it->second();
}

// Row names are the codes themselves.
void addCodeRows() {
    QTest::addColumn<QString>("code");
    for (const QString& code : kCodes)
        QTest::newRow(qPrintable(code)) << code;
}

// Expands to an unbraced if, so it must stand as a statement of its own, and it must come before
// any lookup in a test.
#define SKIP_WITHOUT_SOURCE(code)                                                                            \
    if (!QFile::exists(sourcePath(code)))                                                                    \
    QSKIP("this language's catalog is not written yet")
} // namespace

class TestCatalogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogMatchesItsSource_data() { addCodeRows(); }
    void catalogMatchesItsSource() {
        QFETCH(QString, code);
        SKIP_WITHOUT_SOURCE(code);
        const auto source = readSource(code);
        QVERIFY(source);
        const Intl::MessageLookup* catalog = Intl::detail::findExact(code);
        QVERIFY(catalog);
        // findExact matches the code exactly, and the catalog reports that same name.
        QCOMPARE(catalog->localeName(), code);

        QStringList sourceIds, catalogKeys, tableKeys;
        for (const auto& [id, text] : *source)
            sourceIds << id;
        for (const auto& entry : catalog->messages())
            catalogKeys << entry.first;
        for (const QStringView key : Intl::messageKeys())
            tableKeys << key.toString();
        // The source must hold exactly 153 messages.
        QCOMPARE(sourceIds.size(), 153);
        // The shared key table lists the source's ids in file order.
        QCOMPARE(sourceIds, tableKeys);
        // The catalog's own iteration order must also follow the file.
        QCOMPARE(catalogKeys, sourceIds);
        // Every text must match, including any empty translation.
        for (const auto& [id, text] : *source)
            QCOMPARE(textOf(*catalog, id), text);
    }

    void fixedTexts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // Each row is a code followed by its texts for veskvpnApp, bypasser and startConnect, in
        // that order.
        const QList<QStringList> rows{
            {u"en"_s, u"VeskVPN APP"_s, u"Split Tunneling"_s, u"Start Connect"_s},
            {u"af"_s, u"VeskVPN APP"_s, u"Gesplitste tunneling"_s, u"Start Verbinding"_s},
            {u"ar"_s, u"تطبيق VeskVPN"_s, u"تقسيم النفق"_s, u"بدء الاتصال"_s},
            {u"de"_s, u"VeskVPN-App"_s, u"Aufteilen der Tunnelverbindung"_s, u"Verbindung starten"_s},
            {u"el"_s, u"Εφαρμογή VeskVPN"_s, u"Διαίρεση τούνελ"_s, u"Έναρξη Σύνδεσης"_s},
            {u"es"_s, u"Aplicación VeskVPN"_s, u"División de túnel"_s, u"Iniciar Conexión"_s},
            {u"fa"_s, u"اپلیکیشن VeskVPN"_s, u"تقسیم تونل"_s, u"شروع اتصال"_s},
            {u"fr"_s, u"Application VeskVPN"_s, u"Fractionnement du tunnel"_s, u"Démarrer la connexion"_s},
            {u"hi"_s, u"वेस्कवीपीएन ऐप"_s, u"स्प्लिट टनलिंग"_s, u"कनेक्शन शुरू करें"_s},
            {u"id"_s, u"Aplikasi VeskVPN"_s, u"Pemisahan Tunnel"_s, u"Mulai Menghubungkan"_s},
            {u"it"_s, u"App VeskVPN"_s, u"Split Tunneling"_s, u"Avvia Connessione"_s},
            {u"ja"_s, u"VeskVPNアプリ"_s, u"スプリットトンネリング"_s, u"接続を開始"_s},
            {u"ko"_s, u"VeskVPN 앱"_s, u"분할 터널링"_s, u"연결 시작"_s},
            {u"ms"_s, u"Apl VeskVPN"_s, u"Pemisahan Terowong"_s, u"Mula Sambungan"_s},
            {u"pt"_s, u"Aplicativo VeskVPN"_s, u"Divisão de Túnel"_s, u"Iniciar Conexão"_s},
            {u"ru"_s, u"Приложение VeskVPN"_s, u"Разделение туннеля"_s, u"Начать подключение"_s},
        };
        const QStringList keys{u"veskvpnApp"_s, u"bypasser"_s, u"startConnect"_s};
        for (const QStringList& row : rows) {
            // Key i takes the row's element i+1, because element 0 is the code; rows are named
            // "<code> <key>".
            for (int i = 0; i < keys.size(); ++i)
                QTest::addRow("%s %s", qPrintable(row[0]), qPrintable(keys[i]))
                    << row[0] << keys[i] << row[i + 1];
        }
        // The catalog "af" holds Dutch.
        QTest::newRow("af autoSelect") << u"af"_s << u"autoSelect"_s << u"Automatische Selectie"_s;
        QTest::newRow("af show") << u"af"_s << u"show"_s << u"Weergeven"_s;
        QTest::newRow("af premium") << u"af"_s << u"premium"_s << u"Premium"_s;
    }
    void fixedTexts() {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, text);
        SKIP_WITHOUT_SOURCE(code);
        const Intl::MessageLookup* catalog = Intl::detail::findExact(code);
        QVERIFY(catalog);
        QCOMPARE(textOf(*catalog, key), text);
    }

    // Exactly these fixed texts equal the English ones.
    void stayEnglish_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("es") << u"es"_s << QStringList{u"auto"_s, u"general"_s, u"premium"_s};
        QTest::newRow("fr") << u"fr"_s
                            << QStringList{u"auto"_s, u"minute"_s, u"minutes"_s, u"premium"_s, u"support"_s};
        QTest::newRow("de") << u"de"_s
                            << QStringList{u"download"_s, u"minute"_s, u"premium"_s, u"support"_s,
                                           u"upload"_s};
        QTest::newRow("it") << u"it"_s
                            << QStringList{u"bypasser"_s, u"download"_s, u"email"_s,   u"home"_s,
                                           u"ok"_s,       u"password"_s, u"premium"_s, u"upload"_s};
        QTest::newRow("pt") << u"pt"_s << QStringList{u"download"_s, u"ok"_s, u"premium"_s, u"upload"_s};
        QTest::newRow("af") << u"af"_s << QStringList{u"auto"_s,           u"home"_s,       u"premium"_s,
                                                      u"premiumAccount"_s, u"protocol"_s,   u"routeViaVpn"_s,
                                                      u"tips"_s,           u"veskvpnApp"_s, u"websites"_s};
        QTest::newRow("el") << u"el"_s << QStringList{u"email"_s};
        QTest::newRow("id") << u"id"_s << QStringList{u"email"_s, u"premium"_s, u"upgradeVip"_s};
        QTest::newRow("ms") << u"ms"_s << QStringList{u"auto"_s, u"ok"_s, u"premium"_s};
        for (const QString& code : {u"ja"_s, u"ko"_s, u"ru"_s, u"ar"_s, u"fa"_s, u"hi"_s})
            QTest::newRow(qPrintable(code)) << code << QStringList();
    }
    void stayEnglish() {
        QFETCH(QString, code);
        QFETCH(QStringList, keys);
        SKIP_WITHOUT_SOURCE(code);
        const Intl::MessageLookup* catalog = Intl::detail::findExact(code);
        const Intl::MessageLookup* english = Intl::detail::findExact(u"en"_s);
        QVERIFY(catalog && english);
        QStringList same;
        for (const auto& [key, message] : catalog->messages()) {
            // Only messages with no arguments are compared. The whole list must match, so one
            // extra equal text or one missing text fails the row.
            if (message.arity() == 0 && message() == textOf(*english, key))
                same << key;
        }
        keys.sort();
        QCOMPARE(same, keys);
    }

    void productNameInLatinLetters_data() { addCodeRows(); }
    void productNameInLatinLetters() {
        QFETCH(QString, code);
        SKIP_WITHOUT_SOURCE(code);
        const Intl::MessageLookup* catalog = Intl::detail::findExact(code);
        QVERIFY(catalog);
        // These keys must contain the Latin spelling; hi is exempt for veskvpnApp because its
        // fixed text writes the name in Devanagari.
        QStringList keys{u"afterYourFriend"_s, u"veskvpnWillSelectProtocolThatIsMostAppropriateForYour"_s};
        if (code != u"hi")
            keys << u"veskvpnApp"_s;
        for (const QString& key : keys)
            QVERIFY2(textOf(*catalog, key).contains(u"VeskVPN"), qPrintable(key));
    }

    void twoArgumentMessage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("args");
        // One generic row per language, plus exact rows for en, de and ja.
        QTest::addColumn<QString>("expected"); // empty: only the order of the arguments is checked
        for (const QString& code : kCodes)
            QTest::newRow(qPrintable(code)) << code << QStringList{u"7"_s, u"$9.99"_s} << QString();
        QTest::newRow("en exact") << u"en"_s << QStringList{u"7"_s, u"$9.99"_s}
                                  << u"First 7 days free · Then $9.99"_s;
        QTest::newRow("de exact") << u"de"_s << QStringList{u"7"_s, u"$9.99"_s}
                                  << u"Die ersten 7 Tage kostenlos · Dann $9.99"_s;
        QTest::newRow("ja exact") << u"ja"_s << QStringList{u"7"_s, u"$9.99"_s}
                                  << u"最初7日間無料・その後$9.99"_s;
        // An argument is inserted as it is, never substituted again.
        QTest::newRow("en placeholder in argument")
            << u"en"_s << QStringList{u"%2"_s, u"x"_s} << u"First %2 days free · Then x"_s;
    }
    void twoArgumentMessage() {
        QFETCH(QString, code);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        SKIP_WITHOUT_SOURCE(code);
        const Intl::MessageLookup* catalog = Intl::detail::findExact(code);
        QVERIFY(catalog);
        const auto it = catalog->messages().find(u"first0DaysFreeThen1"_s);
        QVERIFY(it != catalog->messages().end());
        // The message must take exactly two arguments in every language.
        QCOMPARE(it->second.arity(), 2);
        const QString text = it->second(args);
        if (!expected.isEmpty()) {
            QCOMPARE(text, expected);
            return;
        }
        // No '%' may remain in the text, since the generic rows' arguments contain none; one left
        // behind would be an unfilled placeholder.
        QVERIFY2(!text.contains(u'%'), qPrintable(text));
        const qsizetype first = text.indexOf(args[0]);
        // The first argument must occur, and the second must come after it. For en, "7" appears in
        // "First 7 days" and "$9.99" comes later.
        QVERIFY2(first >= 0 && text.indexOf(args[1], first + 1) > first, qPrintable(text));
    }
};

// Builds a main around a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestCatalogs)
#include "test_catalogs.moc"
