/*
 * Table-driven test of how WindowsPingLines reads Windows ping output. Each row holds a whole
 * output in one interface language plus the time the first request should yield. firstResult feeds
 * the output to the parser line by line and stops at the first line classed as a result. The rows
 * cover replies, a lost first request, sub-millisecond times, unreachable hosts, expired TTLs,
 * unknown hosts and a console read in the wrong code page.
 */
#include "platform/windows_ping_lines.h"

#include <QtTest>

namespace {

// The first request's result in a whole output, read line by line as the client reads the tool:
// the first line that is a result decides; -1 when it carried no time or no result came.
double firstResult(const QString& output) {
    // A single parser reads every line of one output, in order, as the client reads the tool's
    // stream.
    WindowsPingLines lines;
    // Splitting on '\n' leaves the '\r' of each CRLF on the line, and the blank lines of a leading
    // CRLF are parsed too, so the parser must cope with both.
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const PingTool::ParsedLine parsed = lines.parse(line);
        // Banner, statistics and blank lines are NotAResult and are skipped. Any other kind ends
        // the scan, so later replies never replace the first request's outcome. A result with no
        // time, such as a timeout, yields -1 through value_or.
        if (parsed.kind != PingTool::LineKind::NotAResult)
            return parsed.millis.value_or(-1.0);
    }
    // Reached only when no line counts as a result, as in the unknown-host rows.
    return -1.0;
}

} // namespace

// Windows' ping as it prints in several interface languages (CRLF line ends, as it writes them).
class TestWindowsPing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstRequestOnly_data();
    void firstRequestOnly();
};

void TestWindowsPing::firstRequestOnly_data() {
    QTest::addColumn<QString>("output");
    // The expected first result in milliseconds, or -1 when that result had no time or no result
    // came.
    QTest::addColumn<double>("millis");

    const auto add = [](const char* name, const QString& output, double millis) {
        QTest::newRow(name) << output << millis;
    };
    // A shared tail for two English rows. In both, the first reply or timeout ends the scan before
    // these lines are reached.
    const QString englishStats =
        QStringLiteral("\r\nPing statistics for 10.1.1.1:\r\n"
                       "    Packets: Sent = 3, Received = 2, Lost = 1 (33% loss),\r\n"
                       "Approximate round trip times in milli-seconds:\r\n"
                       "    Minimum = 13ms, Maximum = 15ms, Average = 14ms\r\n");
    add("English reply",
        "\r\nPinging 10.1.1.1 with 32 bytes of data:\r\n"
        "Reply from 10.1.1.1: bytes=32 time=14ms TTL=55\r\n"
        "Reply from 10.1.1.1: bytes=32 time=13ms TTL=55\r\n"
        "Reply from 10.1.1.1: bytes=32 time=15ms TTL=55\r\n" +
            englishStats,
        14.0);
    // The first request timed out, so the answer is -1 even though the 13ms and 15ms replies
    // follow.
    add("English first lost, later replies",
        "\r\nPinging 10.1.1.1 with 32 bytes of data:\r\n"
        "Request timed out.\r\n"
        "Reply from 10.1.1.1: bytes=32 time=13ms TTL=55\r\n"
        "Reply from 10.1.1.1: bytes=32 time=15ms TTL=55\r\n" +
            englishStats,
        -1.0);
    // "time<1ms" is expected to read as 0, a real time, not as -1.
    add("English sub-millisecond",
        "\r\nPinging 127.0.0.1 with 32 bytes of data:\r\n"
        "Reply from 127.0.0.1: bytes=32 time<1ms TTL=128\r\n",
        0.0);
    // A router's unreachable reply counts as the first result without a time, and the 15ms reply
    // after it is never read.
    add("English unreachable, then a reply",
        "\r\nPinging 10.1.1.1 with 32 bytes of data:\r\n"
        "Reply from 192.168.1.1: Destination host unreachable.\r\n"
        "Reply from 10.1.1.1: bytes=32 time=15ms TTL=55\r\n",
        -1.0);
    add("English TTL expired",
        "\r\nPinging 10.1.1.1 with 32 bytes of data:\r\n"
        "Reply from 192.168.1.1: TTL expired in transit.\r\n",
        -1.0);
    add("English unknown host",
        "Ping request could not find host nowhere.invalid. Please check the name and try again.\r\n", -1.0);

    add("German reply",
        QString::fromUtf8("\r\nPing wird ausgeführt für 10.1.1.1 mit 32 Bytes Daten:\r\n"
                          "Antwort von 10.1.1.1: Bytes=32 Zeit=14ms TTL=55\r\n"
                          "Antwort von 10.1.1.1: Bytes=32 Zeit=13ms TTL=55\r\n"
                          "\r\nPing-Statistik für 10.1.1.1:\r\n"
                          "    Pakete: Gesendet = 3, Empfangen = 3, Verloren = 0\r\n"
                          "    (0% Verlust),\r\n"),
        14.0);
    add("German first lost, later replies",
        QString::fromUtf8("\r\nPing wird ausgeführt für 10.1.1.1 mit 32 Bytes Daten:\r\n"
                          "Zeitüberschreitung der Anforderung.\r\n"
                          "Antwort von 10.1.1.1: Bytes=32 Zeit=13ms TTL=55\r\n"
                          "Antwort von 10.1.1.1: Bytes=32 Zeit<1ms TTL=55\r\n"),
        -1.0);
    add("German unreachable",
        QString::fromUtf8("\r\nPing wird ausgeführt für 10.1.1.1 mit 32 Bytes Daten:\r\n"
                          "Antwort von 192.168.1.1: Zielhost nicht erreichbar.\r\n"),
        -1.0);
    add("German unknown host",
        QString::fromUtf8("Ping-Anforderung konnte Host \"nirgends\" nicht finden. Überprüfen Sie den Namen, "
                          "und versuchen Sie es erneut.\r\n"),
        -1.0);
    // Read in the wrong code page (the console's is not the system's): the letters are lost, the
    // layout and the numbers are not.
    add("German, letters garbled",
        QString::fromUtf8("\r\nPing wird ausgef\uFFFDhrt f\uFFFDr 10.1.1.1 mit 32 Bytes Daten:\r\n"
                          "Zeit\uFFFDberschreitung der Anforderung.\r\n"
                          "Antwort von 10.1.1.1: Bytes=32 Zeit=13ms TTL=55\r\n"),
        -1.0);

    // French writes a space before the unit ("temps=14 ms"), and the expected value is still 14.
    add("French reply",
        QString::fromUtf8("\r\nEnvoi d’une requête 'Ping'  10.1.1.1 avec 32 octets de données :\r\n"
                          "Réponse de 10.1.1.1 : octets=32 temps=14 ms TTL=55\r\n"
                          "Réponse de 10.1.1.1 : octets=32 temps=13 ms TTL=55\r\n"),
        14.0);
    add("French first lost",
        QString::fromUtf8("\r\nEnvoi d’une requête 'Ping'  10.1.1.1 avec 32 octets de données :\r\n"
                          "Délai d’attente de la demande dépassé.\r\n"
                          "Réponse de 10.1.1.1 : octets=32 temps<1ms TTL=55\r\n"),
        -1.0);

    // The Japanese layout puts a space before '=' ("時間 =14ms").
    add("Japanese reply",
        QString::fromUtf8("\r\n10.1.1.1 に ping を送信しています 32 バイトのデータ:\r\n"
                          "10.1.1.1 からの応答: バイト数 =32 時間 =14ms TTL=55\r\n"),
        14.0);
    // The Russian unit is "мс", and 27 is taken from the first and only reply.
    add("Russian reply",
        QString::fromUtf8("\r\nОбмен пакетами с 10.1.1.1 по с 32 байтами данных:\r\n"
                          "Ответ от 10.1.1.1: число байт=32 время=27мс TTL=55\r\n"),
        27.0);
}

void TestWindowsPing::firstRequestOnly() {
    QFETCH(QString, output);
    QFETCH(double, millis);
    // Each row's whole output goes through firstResult on a fresh parser, so no row depends on
    // another.
    QCOMPARE(firstResult(output), millis);
}

QTEST_GUILESS_MAIN(TestWindowsPing)
#include "test_windows_ping.moc"
