#include "ui/style/file_icon.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The tray's icon file is read when the icon is first used, not when it is made.
class TestFileIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readAtFirstUse();
};

void TestFileIcon::readAtFirstUse() {
    const QString source =
        qEnvironmentVariable("VESK_BUILD_DIR") + QStringLiteral("/data/assets/images/app_icon.ico");
    QVERIFY2(QFile::exists(source), qPrintable(source));
    const QIcon whole(source);
    QVERIFY(!whole.availableSizes().isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("app_icon.ico"));
    // Made while the file is not there yet: read at once, it would stay empty.
    const QIcon icon = fileIconReadOnFirstUse(path);
    const QIcon copy = icon;
    QVERIFY(icon.isNull());
    QVERIFY(QFile::copy(source, path));
    // The tray asks whether there is an icon when it is shown; that reads no picture yet, so the icon
    // shows the file as it is at its first real use.
    QVERIFY(!copy.isNull());
    QImage later(40, 40, QImage::Format_ARGB32);
    later.fill(Qt::red);
    QVERIFY(QFile::remove(path));
    QVERIFY(later.save(path, "ICO"));
    QCOMPARE(copy.availableSizes(), QList<QSize>{QSize(40, 40)});
    QCOMPARE(icon.pixmap(40).toImage().pixelColor(20, 20), QColor(Qt::red));

    // Once read, the same pictures as an icon made of the file at once.
    const QIcon tray = fileIconReadOnFirstUse(source);
    QCOMPARE(tray.availableSizes(), whole.availableSizes());
    for (const QSize& size : whole.availableSizes())
        QCOMPARE(tray.pixmap(size).toImage(), whole.pixmap(size).toImage());
}

QTEST_MAIN(TestFileIcon)
#include "test_file_icon.moc"
