/*
 * Checks the shell's text styles, its window-width scale and the pill-shaped cycle button, with
 * animations turned off first. Text styles are built from an ARGB value and a size, then compared
 * field by field and again as a QFont. Each Scale tracks a shown window and is read back through
 * w, sp and px after resizes. The cycle button is built inside a holder widget, grabbed to an
 * image and probed at chosen pixels, then clicked.
 */
#include "ui/scale.h"
#include "ui/style/text_style.h"
#include "ui/widget/animations.h"
#include "ui/widget/my_btn.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestShellStyle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Turned off once before any test runs, so nothing the tests grab or click waits on an
    // animation.
    void initTestCase() { UiAnimations::setEnabled(false); }
    void styles_data();
    void styles();
    void styleInheritsFamily();
    void scale_data();
    void scale();
    void windowsScaleApart();
    void cycleButtonFill_data();
    void cycleButtonFill();
    void cycleButtonShapeAndTap();
};

void TestShellStyle::styles_data() {
    // which picks the factory in styles(): 0 is regular, 1 is medium, and any other value is
    // semiBold.
    QTest::addColumn<int>("which");
    QTest::addColumn<quint32>("argb");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    // The expected weights follow the factory: semiBold 600, medium 500, regular 400.
    QTest::newRow("semiBold black 24") << 2 << 0xFF000000u << 24.0 << 600;
    QTest::newRow("regular translucent white 12") << 0 << 0x80FFFFFFu << 12.0 << 400;
    // 15.5 tests rounding into a pixel size: the font gets qRound(15.5) = 16, while s.size keeps
    // 15.5.
    QTest::newRow("medium green 15.5") << 1 << 0xFF4CAF50u << 15.5 << 500;
}

void TestShellStyle::styles() {
    QFETCH(int, which);
    QFETCH(quint32, argb);
    QFETCH(double, size);
    QFETCH(int, weight);
    const TextStyle s = which == 0   ? MyTextStyle::regular(argb, size)
                        : which == 1 ? MyTextStyle::medium(argb, size)
                                     : MyTextStyle::semiBold(argb, size);
    QCOMPARE(s.color, QColor::fromRgba(argb));
    // The top byte of the ARGB value is the alpha, so 0x80FFFFFF must give 128.
    QCOMPARE(s.color.alpha(), int(argb >> 24));
    QCOMPARE(s.size, size); // used unchanged: callers scale
    QCOMPARE(s.weight, weight);
    const QFont f = s.font();
    QCOMPARE(f.pixelSize(), qRound(size));
    QCOMPARE(int(f.weight()), weight);
    // Only size and weight are set; the family stays open for the surrounding text.
    QVERIFY(!(f.resolveMask() & QFont::FamilyResolved));
    // Qt keeps separate resolve bits for a single family and for a family list. Neither may be
    // set, or the font would override the family it is merged into.
    QVERIFY(!(f.resolveMask() & QFont::FamiliesResolved));
}

// A label whose parent has an italic serif font keeps that family and the italic after applyTo.
// The size, weight and text colour come from the style.
void TestShellStyle::styleInheritsFamily() {
    QWidget parent;
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setItalic(true);
    parent.setFont(serif);
    auto* label = new QLabel(QStringLiteral("text"), &parent);
    MyTextStyle::semiBold(0xFF000000, 24).applyTo(label);
    QCOMPARE(label->font().family(), parent.font().family());
    QVERIFY(label->font().italic());
    QCOMPARE(label->font().pixelSize(), 24);
    QCOMPARE(int(label->font().weight()), 600);
    // The style's colour goes into the label's palette as WindowText, the role a QLabel draws its
    // text with.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestShellStyle::scale_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // The rows fit w(x) = x * width / 980: at 500 wide, 980 units fill the window, and at a width
    // of 980 the units are unchanged.
    QTest::newRow("main window, 980 units") << 500 << 980.0 << 500.0;
    // 70 * 500 / 980 is about 35.7.
    QTest::newRow("main window, 70 units") << 500 << 70.0 << 70.0 * 500 / 980;
    QTest::newRow("design size") << 980 << 15.0 << 15.0;
}

void TestShellStyle::scale() {
    QFETCH(int, width);
    QFETCH(double, x);
    QFETCH(double, expected);
    Scale scale(300); // a width no row has: the window's replaces it
    QWidget window;
    window.resize(width, 300);
    window.show(); // a hidden window hears of its resizes only when shown
    scale.track(&window);
    QCOMPARE(scale.windowWidth(), width);
    // w and sp give the same value in every row, since both scale by width over 980.
    QCOMPARE(scale.w(x), expected);
    QCOMPARE(scale.sp(x), expected);
    // The spy starts after track, so only the resize below is counted.
    QSignalSpy changed(&scale, &Scale::changed);
    window.resize(width * 2, 300);
    // Doubling the width emits changed exactly once and doubles every scaled value.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(scale.w(x), expected * 2);
}

// Two scales each track their own window. Resizing one must neither change the other's values nor
// make it emit changed.
void TestShellStyle::windowsScaleApart() {
    Scale wide(300), narrow(300);
    QWidget a, b;
    a.resize(980, 300);
    b.resize(500, 300);
    a.show();
    b.show();
    wide.track(&a);
    narrow.track(&b);
    QSignalSpy narrowChanged(&narrow, &Scale::changed);
    a.resize(1960, 300);
    // Window a is now 1960 wide: 70 * 1960 / 980 = 140.
    QCOMPARE(wide.px(70), 140);
    // Window b stays 500 wide: 70 * 500 / 980 is about 35.7, which px rounds to 36.
    QCOMPARE(narrow.px(70), 36);
    QCOMPARE(narrowChanged.count(), 0);
}

void TestShellStyle::cycleButtonFill_data() {
    QTest::addColumn<bool>("given");
    QTest::addColumn<QColor>("fill");
    // With given false the two-argument builder is used, so the painted fill must be the button's
    // default.
    QTest::newRow("default green") << false << QColor(0xFF4CAF50);
    QTest::newRow("grey 500") << true << QColor(0xFF9E9E9E);
    QTest::newRow("red") << true << QColor(0xFFFF4D56);
}

void TestShellStyle::cycleButtonFill() {
    QFETCH(bool, given);
    QFETCH(QColor, fill);
    std::unique_ptr<QWidget> holder(given ? buildCycleBtn(QStringLiteral("OK"), {}, fill)
                                          : buildCycleBtn(QStringLiteral("OK"), {}));
    // At 120 wide the pill leaves room to the left of the short OK label for the probe below.
    holder->resize(120, holder->sizeHint().height());
    const QImage img = holder->grab().toImage();
    auto* button = holder->findChild<CycleButton*>();
    QVERIFY(button);
    const QRectF pill = button->pillRect().translated(button->pos());
    // Left of the short centred label, inside the round end: pure fill.
    const QPoint probe(int(pill.left() + pill.height() / 2), int(pill.center().y()));
    // The grab is in device pixels, so the probe, taken in widget coordinates, is scaled by the
    // image's device pixel ratio.
    QCOMPARE(img.pixelColor(probe * img.devicePixelRatio()), fill);
    QCOMPARE(button->fillColor(), fill);
}

void TestShellStyle::cycleButtonShapeAndTap() {
    int taps = 0;
    std::unique_ptr<QWidget> holder(buildCycleBtn(QStringLiteral("Go Premium"), [&] { ++taps; }));
    holder->adjustSize();
    // The holder is 40 high while the pill is 36; the rest is tap area around the pill.
    QCOMPARE(holder->height(), 40);
    auto* button = holder->findChild<CycleButton*>();
    QVERIFY(button->width() >= 88);
    QCOMPARE(button->pillRect().height(), 36.0);
    // 88 x 36 is the smallest size the button allows. A longer label such as Go Premium may widen
    // it, hence the >= 88 check above.
    QCOMPARE(button->minimumSizeHint(), QSize(88, 36));
    QCOMPARE(button->font().pixelSize(), 15);
    // Fully round ends: the corner of the pill's box is not filled, the middle of its end is.
    const QImage img = holder->grab().toImage();
    const QRectF pill = button->pillRect().translated(button->pos());
    const QColor green(0xFF4CAF50);
    // Three pixels in from the pill's left at mid-height lies inside the round end. Two pixels in
    // from a corner of the box lies outside the arc.
    QCOMPARE(img.pixelColor(QPoint(int(pill.left()) + 3, int(pill.center().y()))), green);
    QVERIFY(img.pixelColor(QPoint(int(pill.left()) + 2, int(pill.top()) + 2)) != green);
    QVERIFY(img.pixelColor(QPoint(int(pill.right()) - 2, int(pill.bottom()) - 2)) != green);

    // With no position given, the click lands at the widget's centre. Only the left button counts
    // as a tap, as the right click below shows.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(taps, 1);
    // The tap target is the whole 40-high view, above the pill as well.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, 0));
    QCOMPARE(taps, 2);
    QTest::mouseClick(button, Qt::RightButton);
    QCOMPARE(taps, 2);
}

QTEST_MAIN(TestShellStyle)
#include "test_shell_style.moc"
