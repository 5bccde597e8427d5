// The log-in entry of Linux desktops: the Exec line that brings the client back at the next log-in.
#include "platform/launch_at_login.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

class TestLaunchAtLogin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void execLine_data();
    void execLine();
};

void TestLaunchAtLogin::initTestCase() {
    QStandardPaths::setTestModeEnabled(true); // the entry goes to the test configuration folder
}

void TestLaunchAtLogin::execLine_data() {
    // The installation's path, and the Exec line as the file must hold it: quoted, then the string
    // value's escapes on top (a reader unescapes the value first, then unquotes the argument).
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/opt/vesk/VeskVPN"
                           << R"(Exec="/opt/vesk/VeskVPN")";
    QTest::newRow("blank") << "/home/a b/Vesk VPN/VeskVPN"
                           << R"(Exec="/home/a b/Vesk VPN/VeskVPN")";
    QTest::newRow("percent") << "/home/a/100%/%f/VeskVPN"
                             << R"(Exec="/home/a/100%%/%%f/VeskVPN")";
    QTest::newRow("dollar") << "/home/a/$HOME/VeskVPN"
                            << R"(Exec="/home/a/\\$HOME/VeskVPN")";
    QTest::newRow("backslash") << R"(/home/a/b\c/VeskVPN)"
                               << R"(Exec="/home/a/b\\\\c/VeskVPN")";
    QTest::newRow("double quote") << R"(/home/a/"q"/VeskVPN)"
                                  << R"(Exec="/home/a/\\"q\\"/VeskVPN")";
    QTest::newRow("backquote") << "/home/a/`id`/VeskVPN"
                               << R"(Exec="/home/a/\\`id\\`/VeskVPN")";
    QTest::newRow("single quote and others") << "/home/a/it's;(x)|&<>~*?#/VeskVPN"
                                             << R"(Exec="/home/a/it's;(x)|&<>~*?#/VeskVPN")";
    QTest::newRow("line feed and tab") << "/home/a/x\ny\tz/VeskVPN"
                                       << R"(Exec="/home/a/x\ny\tz/VeskVPN")";
}

void TestLaunchAtLogin::execLine() {
    QFETCH(QString, path);
    QFETCH(QString, exec);
    auto launch = createPlatformLaunchAtLogin();
    launch->setup(QStringLiteral("VeskVPN"), path);
    QVERIFY(launch->enable());
    QVERIFY(launch->isEnabled());
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          QStringLiteral("/autostart/VeskVPN.desktop");
    QFile f(entry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Exec="))), QStringList{exec});
    QVERIFY(lines.contains(QStringLiteral("Name=VeskVPN")));
    QVERIFY(launch->disable());
    QVERIFY(!QFile::exists(entry));
}

QTEST_GUILESS_MAIN(TestLaunchAtLogin)
#include "test_launch_at_login.moc"
