/*
 * Checks how Picture loads, sizes, caches, tints and finds flags, and how PictureBox draws, using
 * files written into a temporary folder. initTestCase writes one 2:1 SVG twice, once as a plain
 * picture and once as a flag, and writes a blue PNG with @2x in its name. Only after that does it
 * fill m_assets, and the tests rely on that live Paths to make "assets/..." names resolve under
 * the folder. init empties the cache before each test function, so cache sizes and cache keys
 * start fresh every time. builtPictures briefly swaps in the build's folder for a single lookup.
 */
#include "common/const.h"
#include "support/log_capture.h"
#include "ui/widget/picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// A 40 x 20 view box: left half red, right half transparent.
constexpr char kSvg[] = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20'>"
                        "<rect width='20' height='20' fill='#ff0000'/></svg>";
} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // mkpath creates images/flags and its parent images in one call, so both writes below have
        // somewhere to go.
        QDir(m_dir.path()).mkpath(QStringLiteral("images/flags"));
        write(QStringLiteral("images/half.svg"), kSvg);
        write(QStringLiteral("images/flags/jp.svg"), kSvg);
        // A 60 x 30 PNG at 2:1. The @2x name goes with the size rows, which expect it at half its
        // pixel size: 30 wide gives a logical 30 x 15.
        QImage png(60, 30, QImage::Format_ARGB32);
        png.fill(QColor(0, 0, 255));
        QVERIFY(png.save(m_dir.filePath(QStringLiteral("images/blue@2x.png"))));
        m_assets.emplace(m_dir.path());
    }
    // Runs before every test function, so pixmaps rendered in one test never count toward another
    // test's cacheSize or share its cache keys.
    void init() { Picture::clearCache(); }

    void sizes_data();
    void sizes();
    void cachedNotReloaded();
    void missingFileGivesNullAndOneLine();
    void tint();
    void flags_data();
    void flags();
    void widgetsShowNothingWithoutFile();
    void builtPictures_data();
    void builtPictures();

private:
    void write(const QString& name, const QByteArray& data) {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QTemporaryDir m_dir;
    // Stays empty until initTestCase has written every file. Emplacing it last means no lookup
    // through it can run before the files exist.
    std::optional<Paths> m_assets; // m_dir, once written
};

// A zero side in box leaves that side free; otherwise the picture fits inside the box and keeps
// its aspect. With the SVG's 2:1 view box, width 80 gives 80 x 40, a 20 x 20 box gives 20 x 10 and
// height 10 gives 20 x 10. The 2:1 PNG in a 100 x 10 box is bound by the height: 20 x 10.
void TestPictures::sizes_data() {
    QTest::addColumn<QString>("asset");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("logical");
    QTest::newRow("svg by width") << "assets/images/half.svg" << QSize(80, 0) << 1.0 << QSize(80, 40);
    QTest::newRow("svg in a box keeps aspect")
        << "assets/images/half.svg" << QSize(20, 20) << 2.0 << QSize(20, 10);
    QTest::newRow("svg by height") << "assets/images/half.svg" << QSize(0, 10) << 1.5 << QSize(20, 10);
    QTest::newRow("png by width") << "assets/images/blue@2x.png" << QSize(30, 0) << 2.0 << QSize(30, 15);
    QTest::newRow("png in a box") << "assets/images/blue@2x.png" << QSize(100, 10) << 1.0 << QSize(20, 10);
}

// The pixmap is held in device pixels, which are the logical size times dpr. For example, 20 x 10
// at 1.5 is 30 x 15 pixels, and devicePixelRatio is set so deviceIndependentSize gives back 20 x
// 10.
void TestPictures::sizes() {
    QFETCH(QString, asset);
    QFETCH(QSize, box);
    QFETCH(qreal, dpr);
    QFETCH(QSize, logical);
    const QPixmap pm = Picture::get(asset, box, dpr);
    QVERIFY(!pm.isNull());
    QCOMPARE(pm.devicePixelRatio(), dpr);
    QCOMPARE(pm.deviceIndependentSize().toSize(), logical);
    QCOMPARE(pm.size(), (QSizeF(logical) * dpr).toSize());
}

void TestPictures::cachedNotReloaded() {
    // Copy the picture, render it once, then remove the file: the same size still comes from memory.
    const QString copy = m_dir.filePath(QStringLiteral("images/once.svg"));
    QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("images/half.svg")), copy));
    const QPixmap first = Picture::get(QStringLiteral("assets/images/once.svg"), {40, 0}, 2.0);
    QVERIFY(!first.isNull());
    QVERIFY(QFile::remove(copy));
    const QPixmap again = Picture::get(QStringLiteral("assets/images/once.svg"), {40, 0}, 2.0);
    // Equal cache keys mean the very pixmap from the first call came back, not a fresh render,
    // since the file no longer exists.
    QCOMPARE(again.cacheKey(), first.cacheKey());
    // A single entry: the repeat call added nothing to the cache.
    QCOMPARE(Picture::cacheSize(), 1);
    // Another size or density is rendered anew, so it needs the file.
    QVERIFY(Picture::get(QStringLiteral("assets/images/once.svg"), {40, 0}, 1.0).isNull());
    // assetPicture reaches the same cache. Another path must give another key even at the same
    // width and density.
    QVERIFY(assetPicture(QStringLiteral("assets/images/half.svg"), 40, 2.0).cacheKey() !=
            first.cacheKey()); // a different file, same size
}

// A missing file is logged once per path, not once per call or per size. Three calls at 20 x 20
// and one at 30 x 30 leave one vesk.ui line that names the file and says it is missing.
void TestPictures::missingFileGivesNullAndOneLine() {
    LogCapture logs;
    for (int i = 0; i < 3; ++i)
        QVERIFY(Picture::get(QStringLiteral("assets/images/nothing.png"), {20, 20}, 1.0).isNull());
    QVERIFY(Picture::get(QStringLiteral("assets/images/nothing.png"), {30, 30}, 2.0).isNull());
    const QStringList lines = logs.lines("vesk.ui").filter(QStringLiteral("nothing.png"));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QStringLiteral("missing")));
    QVERIFY(Picture::get(QString(), {20, 20}, 1.0).isNull()); // no picture asked for: nothing to log
    // Still one line in the whole category: the empty path added none.
    QCOMPARE(logs.lines("vesk.ui").size(), 1);
}

// At 40 wide the 40 x 20 view box maps one to one, so x 5 falls in the red rect and x 35 falls in
// the empty half. The tint repaints the opaque pixels in its colour and keeps alpha as it was.
void TestPictures::tint() {
    const QImage plain = Picture::get(QStringLiteral("assets/images/half.svg"), {40, 0}, 1.0).toImage();
    const QImage white =
        Picture::get(QStringLiteral("assets/images/half.svg"), {40, 0}, 1.0, Qt::white).toImage();
    QCOMPARE(QColor(plain.pixel(5, 10)), QColor(Qt::red));
    QCOMPARE(QColor(white.pixel(5, 10)), QColor(Qt::white));
    QCOMPARE(qAlpha(white.pixel(35, 10)), 0); // transparent stays transparent
}

// The rows expect flagAsset to trim and lower-case the area code and to return a path only when
// that flag file exists. "zz" has no file, and "auto", the empty code and "../" all give an empty
// string.
void TestPictures::flags_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("asset");
    QTest::newRow("known, upper case") << "JP"
                                       << "assets/images/flags/jp.svg";
    QTest::newRow("known, spaces") << " jp "
                                   << "assets/images/flags/jp.svg";
    QTest::newRow("no flag file") << "zz"
                                  << "";
    QTest::newRow("auto") << "auto"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("path tricks") << "../"
                                 << "";
}

void TestPictures::flags() {
    QFETCH(QString, area);
    QFETCH(QString, asset);
    QCOMPARE(Picture::flagAsset(area), asset);
}

// A box whose file is missing must paint exactly like a plain widget of the same size. After
// setPicture, the 2:1 SVG fits 20 x 16 as 20 x 10, three rows down, so (2, 8) lies in its red left
// half.
void TestPictures::widgetsShowNothingWithoutFile() {
    PictureBox box(QStringLiteral("assets/images/gone.svg"), {20, 16});
    QVERIFY(!box.hasPicture());
    QWidget plain;
    plain.setFixedSize(20, 16);
    QCOMPARE(box.grab().toImage(), plain.grab().toImage()); // no stand-in drawn
    box.setPicture(QStringLiteral("assets/images/half.svg"));
    QVERIFY(box.hasPicture());
    // The picture is centred in its box: 20 x 10 inside 20 x 16, red on the left half.
    const QImage shown = box.grab().toImage();
    QCOMPARE(QColor(shown.pixel(2, 8)), QColor(Qt::red));
}

// One row per picture the pages use, given by its path under assets/images. The row is named after
// the file, so a failure names the picture.
void TestPictures::builtPictures_data() {
    QTest::addColumn<QString>("asset");
    const char* names[] = {"bg_top.png",
                           "icon_vip@2x.png",
                           "icon_limit_up@2x.png",
                           "icon_limit_down@2x.png",
                           "icon_lock.png",
                           "icon_expand_yes.svg",
                           "icon_expand_no.svg",
                           "img_logo@2x.png",
                           "icon_apple@2x.png",
                           "icon_google@2x.png",
                           "devices_other.png",
                           "apple-filled.png",
                           "android.png",
                           "os_mac.png",
                           "os_windows.png",
                           "os_linux.png",
                           "no_message.png",
                           "img_share@2x.png",
                           "icon_copy@2x.png",
                           "app_icon.png",
                           "app_icon.ico",
                           "app_logo_big.png",
                           "update_ic_close.png",
                           "icon_vip_dialog.png",
                           "update_bg_app_top.png",
                           "img_growup@2x.png",
                           "close.png",
                           "tag/microsoft.png",
                           "tag/Apple.png",
                           "tag/google.png",
                           "tag/Games.png",
                           "tag/gf.png",
                           "tag/netflix.png",
                           "tag/Disney.png",
                           "tag/maxcdn.png",
                           "tag/prime_video.png",
                           "tag/appletv.png",
                           "tag/youtube.png",
                           "tag/tiktok.png",
                           "tag/bilibili.png",
                           "tag/AI.png",
                           "tag/tg.png",
                           "icons/back.svg",
                           "icons/chevron.svg",
                           "icons/check_round_on.svg",
                           "icons/check_round_off.svg",
                           "icons/radio_on.svg",
                           "icons/radio_off.svg",
                           "icons/tick.svg",
                           "icons/delete.svg",
                           "icons/copy.svg",
                           "icons/refresh.svg",
                           "flags/jp.svg",
                           "flags/us.svg",
                           "flags/de.svg"};
    // QLatin1String suffices because every name in the table is plain ASCII.
    for (const char* name : names)
        QTest::newRow(name) << QStringLiteral("assets/images/") + QLatin1String(name);
}

void TestPictures::builtPictures() {
    // What the build rendered beside the test executables, readable at a page's sizes.
    QFETCH(QString, asset);
    QPixmap pm;
    {
        // This Paths lives only inside the block and is relied on to send the one lookup below to
        // the build's folder. Once it goes, m_assets' folder applies again.
        const Paths built(QStringLiteral(VESK_BUILT_ASSETS));
        // 48 x 48 at 2.0 is at most 96 device pixels a side.
        pm = Picture::get(asset, {48, 48}, 2.0);
    }
    QVERIFY2(!pm.isNull(), qPrintable(asset));
    const QImage image = pm.toImage();
    // The scan stops at the first pixel with any alpha. A picture that loads but is fully
    // transparent fails with its own message.
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; ++y)
        for (int x = 0; x < image.width() && !painted; ++x)
            painted = qAlpha(image.pixel(x, y)) > 0;
    QVERIFY2(painted, "an empty picture");
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
