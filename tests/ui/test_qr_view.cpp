#include "ui/widget/qr_view.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kLink = QStringLiteral("http://127.0.0.1:9/share?code=1234567");

// What zbarimg reads from a PNG; empty when it finds no code (or the tool is missing).
QString decode(const QByteArray& png) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qr.png"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(png) != png.size())
        return {};
    out.close();
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0)
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QImage centrePicture() {
    QImage pic(64, 64, QImage::Format_ARGB32);
    pic.fill(QColor(255, 0, 0));
    return pic;
}
} // namespace

class TestQrView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void levelIsNeverRaised();
    void tooLongIsNull();
    void pngDecodes_data();
    void pngDecodes();
    void centreLeavesModulesLight();
    void smoothRoundsOuterCorners();
    void transparentBackground();
    void viewRendersOncePerSize();
};

void TestQrView::levelIsNeverRaised() {
    // A short link fits version 1 at level L with room to spare; qrcodegen would boost it to H
    // unless told not to, which would change the symbol the user scans.
    const QrCodeMatrix low = QrCodeMatrix::encode(QStringLiteral("abc"), QrStyle::Level::Low);
    const QrCodeMatrix high = QrCodeMatrix::encode(QStringLiteral("abc"), QrStyle::Level::High);
    QCOMPARE(low.version(), 1);
    QCOMPARE(high.version(), 1);
    QVERIFY(low.dark(0, 0) && high.dark(0, 0)); // finder pattern
    bool differ = false;
    for (int y = 0; y < low.size() && !differ; ++y)
        for (int x = 0; x < low.size() && !differ; ++x)
            differ = low.dark(x, y) != high.dark(x, y);
    QVERIFY2(differ, "the two levels must give different symbols");
    // The smallest version that fits: the link needs more than version 1 at H.
    const QrCodeMatrix link = QrCodeMatrix::encode(kLink, QrStyle::Level::High);
    QVERIFY(link.version() > 1);
    QVERIFY(QrCodeMatrix::encode(kLink, QrStyle::Level::Low).version() <= link.version());
}

void TestQrView::tooLongIsNull() {
    const QrCodeMatrix m = QrCodeMatrix::encode(QString(4000, QLatin1Char('x')), QrStyle::Level::High);
    QVERIFY(m.isNull());
    QVERIFY(qrPng(QString(4000, QLatin1Char('x')), QrStyle(), 100).isEmpty());
}

void TestQrView::pngDecodes_data() {
    QTest::addColumn<int>("modules");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("withCentre");
    QTest::addColumn<int>("side");
    QTest::newRow("smooth H centre 1200")
        << int(QrStyle::Modules::Smooth) << int(QrStyle::Level::High) << true << 1200;
    QTest::newRow("smooth H centre 300")
        << int(QrStyle::Modules::Smooth) << int(QrStyle::Level::High) << true << 300;
    QTest::newRow("square L 150") << int(QrStyle::Modules::Square) << int(QrStyle::Level::Low) << false
                                  << 150;
}

void TestQrView::pngDecodes() {
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        QSKIP("zbarimg is not installed");
    QFETCH(int, modules);
    QFETCH(int, level);
    QFETCH(bool, withCentre);
    QFETCH(int, side);
    QrStyle style;
    style.modules = QrStyle::Modules(modules);
    style.level = QrStyle::Level(level);
    style.background = Qt::white;
    if (withCentre)
        style.centre = centrePicture();
    const QByteArray png = qrPng(kLink, style, side);
    QImage image;
    QVERIFY(image.loadFromData(png, "PNG"));
    QCOMPARE(image.size(), QSize(side, side));
    // A white border stands in for the page's margin; the symbol itself must read.
    QImage framed(side + 40, side + 40, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter(&framed).drawImage(20, 20, image);
    QByteArray framedPng;
    QBuffer buffer(&framedPng);
    buffer.open(QIODevice::WriteOnly);
    framed.save(&buffer, "PNG");
    QCOMPARE(decode(framedPng), kLink);
}

void TestQrView::centreLeavesModulesLight() {
    QrStyle style;
    style.background = Qt::white;
    style.centre = QImage(); // no picture: the centre keeps its modules
    const QrCodeMatrix m = QrCodeMatrix::encode(kLink, QrStyle::Level::High);
    const int side = m.size() * 20;
    const QImage plain = m.render(side, style);
    style.centre = centrePicture();
    style.centreFraction = 0.2;
    const QImage withPic = m.render(side, style);
    // The picture's square is red in its middle; just outside it (but inside the cleared modules'
    // band) nothing dark remains, whatever the plain symbol had there.
    QCOMPARE(withPic.pixelColor(side / 2, side / 2), QColor(255, 0, 0));
    const int hole = qRound(side * 0.2);
    int darkAround = 0;
    for (int x = side / 2 - hole / 2 + 1; x < side / 2 + hole / 2 - 1; ++x) {
        const QColor c = withPic.pixelColor(x, side / 2 - hole / 2 + 1);
        darkAround += c == QColor(Qt::black) ? 1 : 0;
    }
    QCOMPARE(darkAround, 0);
    QVERIFY(plain != withPic);
}

void TestQrView::smoothRoundsOuterCorners() {
    const QrCodeMatrix m = QrCodeMatrix::encode(kLink, QrStyle::Level::High);
    const int cell = 20;
    QrStyle style;
    style.background = Qt::white;
    style.modules = QrStyle::Modules::Square;
    const QImage square = m.render(m.size() * cell, style);
    style.modules = QrStyle::Modules::Smooth;
    const QImage smooth = m.render(m.size() * cell, style);
    // The finder pattern's outer corner: dark in squares, rounded away when smooth.
    QCOMPARE(square.pixelColor(1, 1), QColor(Qt::black));
    QCOMPARE(smooth.pixelColor(1, 1), QColor(Qt::white));
    // Joined: between two dark neighbours of the finder's top edge there is no gap.
    QCOMPARE(smooth.pixelColor(cell, cell / 2), QColor(Qt::black));
    QCOMPARE(smooth.pixelColor(cell * 3, 1), QColor(Qt::black));
}

void TestQrView::transparentBackground() {
    QrStyle style;
    style.modules = QrStyle::Modules::Square;
    style.level = QrStyle::Level::Low;
    QImage image;
    QVERIFY(image.loadFromData(qrPng(kLink, style, 150), "PNG"));
    QVERIFY(image.hasAlphaChannel());
    int transparent = 0;
    for (int x = 0; x < 150; ++x)
        transparent += qAlpha(image.pixel(x, 75)) == 0 ? 1 : 0;
    QVERIFY(transparent > 0);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 255); // a dark finder module
}

void TestQrView::viewRendersOncePerSize() {
    QrView view;
    view.resize(200, 240); // square: the shorter side, centred
    QVERIFY(view.matrix().isNull());
    view.setText(kLink);
    QrStyle style;
    style.background = Qt::white;
    view.setStyle(style);
    QVERIFY(!view.matrix().isNull());
    QCOMPARE(view.heightForWidth(123), 123);
    const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = view.matrix().render(200, style).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.copy(0, 20, 200, 200), expected);
    view.setText(QString());
    QVERIFY(view.matrix().isNull());
}

QTEST_MAIN(TestQrView)
#include "test_qr_view.moc"
