// A task nobody awaits: what it raises is written once, under the starter's category and name, and
// the program goes on.
#include "common/detached.h"

#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcDetachedTest, "vesk.test.detached")

namespace {

// One warning caught by record: its category name and its text.
struct Logged {
    QString category;
    QString text;
};

// Set only between init and cleanup.
QList<Logged>* g_logged = nullptr;
QtMessageHandler g_previous = nullptr;

// Keeps only warnings that carry a category, since the failure line is expected as a categorized
// warning. Every message still goes on to the previous handler.
void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (g_logged && type == QtWarningMsg && context.category)
        g_logged->append({QString::fromLatin1(context.category), text});
    g_previous(type, context, text);
}

enum class Failure { none, standard, other, valueTask };

// With suspend false the body reaches its throw before runDetached returns. With suspend true it
// first waits a millisecond on the event loop. ended is set before any throw, so the test can tell
// when the body has finished.
QCoro::Task<> failing(Failure failure, bool suspend, bool* ended) {
    if (suspend)
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    *ended = true;
    if (failure == Failure::standard)
        throw std::runtime_error("refused");
    // Throws a value that is not an exception; the expected line then has no ": text" part.
    if (failure == Failure::other)
        throw 42;
}

QCoro::Task<int> failingValue(bool suspend, bool* ended) {
    if (suspend)
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    *ended = true;
    throw std::runtime_error("no value");
    co_return 1;
}

} // namespace

class TestDetached : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Installs record before each row and keeps the handler it replaced, which cleanup puts back.
    void init() {
        m_logged.clear();
        g_logged = &m_logged;
        g_previous = qInstallMessageHandler(record);
    }
    void cleanup() {
        qInstallMessageHandler(g_previous);
        g_logged = nullptr;
    }
    void failureIsLoggedOnce_data();
    void failureIsLoggedOnce();

private:
    QList<Logged> m_logged;
};

void TestDetached::failureIsLoggedOnce_data() {
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("suspend");
    QTest::addColumn<QString>("logged"); // empty: nothing
    QTest::newRow("exception, at once") << int(Failure::standard) << false << "token write failed: refused";
    QTest::newRow("exception, after a wait")
        << int(Failure::standard) << true << "token write failed: refused";
    QTest::newRow("anything else thrown") << int(Failure::other) << true << "token write failed";
    QTest::newRow("task with a value") << int(Failure::valueTask) << true << "token write failed: no value";
    QTest::newRow("no failure, no line") << int(Failure::none) << true << QString();
}

void TestDetached::failureIsLoggedOnce() {
    QFETCH(int, failure);
    QFETCH(bool, suspend);
    QFETCH(QString, logged);
    bool ended = false;
    if (Failure(failure) == Failure::valueTask)
        runDetached(failingValue(suspend, &ended), lcDetachedTest(), "token write");
    else
        runDetached(failing(Failure(failure), suspend, &ended), lcDetachedTest(), "token write");
    // The caller goes on before a suspended task ends.
    QCOMPARE(ended, !suspend);
    // Turns the loop until a suspended task resumes and reaches its end.
    QTRY_VERIFY(ended);
    // Whatever else the ended task had to write would be out after one more turn of the loop.
    QCoreApplication::processEvents();
    if (logged.isEmpty()) {
        QCOMPARE(m_logged.size(), 0);
        return;
    }
    // Exactly one line: a failure must not be written twice.
    QCOMPARE(m_logged.size(), 1);
    QCOMPARE(m_logged[0].category, QStringLiteral("vesk.test.detached"));
    QCOMPARE(m_logged[0].text, logged);
}

QTEST_GUILESS_MAIN(TestDetached)
#include "test_detached.moc"
