/*
 * Exercises HomePage inside a holder the size of the main window, over the controllers from
 * ControllerFixture, and checks what it shows as LineController's state changes. Covered are the
 * connect button's label, colour and spinner, the rate labels, the current server name in several
 * languages, section headers and rows with their flags and signal bars, lock marks, taps, deferred
 * updates while hidden, plain-text display of outside strings, and trimming of the account line.
 * The static helpers signalLevel and showsLock are checked directly against tables. init rebuilds
 * the fixture in English before each test, makePage builds a fresh page, and cleanup deletes the
 * holder and restores the left-to-right direction.
 */
#include "bean/traffic.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "platform/ping_tool.h"
#include "support/fixture_view.h"
#include "support/screenshot_dir.h"
#include "ui/main_window.h"
#include "ui/pages/home_page.h"
#include "ui/pages/line_list_view.h"
#include "ui/scale.h"
#include "ui/widget/animations.h"
#include "ui/widget/picture.h"
#include "unit/controller_fixture.h"
#include "utils/tcp_ping_utils.h"

#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

// Registering these types lets them serve as data-table columns through QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(VeskCoreStatus)
Q_DECLARE_METATYPE(Traffic)
Q_DECLARE_METATYPE(Qt::LayoutDirection)

namespace {
// Builds a line named from its area and id, so line(7, "jp") is "jp-7"; the default ping of 10000
// ms maps to signal level 1 in the signalLevel table.
VpnLine line(qint64 id, const QString& area, qint64 ping = 10000, qint64 level = 0) {
    VpnLine l;
    l.id = id;
    l.area = area;
    l.name = QStringLiteral("%1-%2").arg(area).arg(id);
    l.pingValue = ping;
    l.level = level;
    return l;
}

// header is read before lines is moved from; in the other order the header would come from an
// already emptied list. An empty list gives a default VpnLine as header.
VpnLineSection section(const QString& name, QList<VpnLine> lines, qint64 minPing = 100) {
    VpnLineSection s;
    s.name = name;
    s.header = lines.value(0);
    s.lines = std::move(lines);
    s.minPing = minPing;
    return s;
}

// findChildren searches the whole subtree, so matches nested at any depth under root are returned.
template <typename T = QWidget> QList<T*> named(QWidget* root, const char* name) {
    return root->findChildren<T*>(QString::fromLatin1(name));
}
} // namespace

// The page over controllers registered as the application registers them; every address of the
// client points at a closed loopback port, so a tap that would reach out gets refused locally.
class TestHomePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test starts in English with the strings loaded, so label texts can be compared with
    // English literals; lines keeps the line controller the tests drive.
    void init();
    void cleanup();

    void buttonLook_data();
    void buttonLook();
    void tapStartsOrStops_data();
    void tapStartsOrStops();
    void signalLevel_data();
    void signalLevel();
    void rates_data();
    void rates();
    void currentServer_data();
    void currentServer();
    void sections();
    void flags();
    void topPictureCovers();
    void rowsShowTheSweep();
    void rowIndentMirrored_data();
    void rowIndentMirrored();
    void locks_data();
    void locks();
    void taps();
    void hiddenPageWaits();
    void sweepRedrawsRows();
    void markupShowsAsText();
    void accountLine_data();
    void accountLine();
    void screenshots_data();
    void screenshots();

private:
    HomePage* makePage();

    ControllerFixture fixture;
    LineController* lines = nullptr;
    // rowIndentMirrored uses this same scale to compute the expected indent in pixels.
    Scale scale{MainWindow::kWidth}; // the holder's
    // The holder owns the page through Qt parenting, so resetting it deletes the page as well.
    std::unique_ptr<QWidget> holder;
};

void TestHomePage::init() {
    fixture.start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    GlobalData::appData().currentLocale = QStringLiteral("en");
    S::load(Locale(QStringLiteral("en")));
    fixture.makeUser();
    lines = fixture.makeLine();
    fixture.makeCommon();
}

void TestHomePage::cleanup() {
    holder.reset();
    // screenshots switches the whole application to right-to-left for Arabic and Farsi; this
    // restores it for the next test.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// The pointer it returns stays valid only until the next makePage or cleanup. The call waits for
// exposure because a hidden page defers its updates, as hiddenPageWaits shows.
HomePage* TestHomePage::makePage() {
    holder = std::make_unique<QWidget>();
    holder->resize(MainWindow::kWidth, MainWindow::kHeight);
    auto* layout = new QVBoxLayout(holder.get());
    // With zero margins the page fills the holder, so its width equals MainWindow::kWidth.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new HomePage(viewOf(fixture, &scale), holder.get());
    layout->addWidget(page);
    holder->show();
    if (!QTest::qWaitForWindowExposed(holder.get()))
        qWarning() << "window not exposed";
    return page;
}

void TestHomePage::buttonLook_data() {
    QTest::addColumn<VeskCoreStatus>("status");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("color");
    // Only the connected state shows red with "Stop Connect"; every other state shows green with a
    // start or connecting label.
    const QColor green = QColor::fromRgba(0xFF25CE64), red = QColor::fromRgba(0xFFFF4D56);
    QTest::newRow("none") << VeskCoreStatus::none << "Start Connect" << green;
    QTest::newRow("connecting") << VeskCoreStatus::connecting << "Connecting" << green;
    QTest::newRow("connected") << VeskCoreStatus::connected << "Stop Connect" << red;
    QTest::newRow("disconnecting") << VeskCoreStatus::disconnecting << "Start Connect" << green;
    QTest::newRow("disconnected") << VeskCoreStatus::disconnected << "Start Connect" << green;
    QTest::newRow("connectError") << VeskCoreStatus::connectError << "Start Connect" << green;
}

void TestHomePage::buttonLook() {
    QFETCH(VeskCoreStatus, status);
    QFETCH(QString, label);
    QFETCH(QColor, color);
    HomePage* page = makePage();
    // The connected look is drawn first, so each row checks that its status replaces it; in the
    // connected row the second call repeats the same status.
    lines->setVpnStatus(VeskCoreStatus::connected); // a change of look from somewhere else
    lines->setVpnStatus(status);
    QCOMPARE(page->connectButton()->text(), label);
    QCOMPARE(page->connectButton()->color(), color);
    QVERIFY(page->connectButton()->isEnabled());
    // The spinner runs only while connecting; disconnecting shows no spinner.
    QCOMPARE(page->connectButton()->spinning(), status == VeskCoreStatus::connecting);
}

void TestHomePage::tapStartsOrStops_data() {
    QTest::addColumn<VeskCoreStatus>("status");
    // A guest's start ends at the membership check, which the presenter records.
    QTest::newRow("none") << VeskCoreStatus::none;
    QTest::newRow("disconnected") << VeskCoreStatus::disconnected;
    QTest::newRow("connectError") << VeskCoreStatus::connectError;
}

void TestHomePage::tapStartsOrStops() {
    QFETCH(VeskCoreStatus, status);
    HomePage* page = makePage();
    lines->setVpnStatus(status);
    QTest::mouseClick(page->connectButton(), Qt::LeftButton, {}, page->connectButton()->rect().center());
    // Exactly one presenter call is expected, so a tap that also started a connection or opened
    // another dialog would fail.
    QCOMPARE(fixture.presenter->calls, QStringList{QStringLiteral("vipDialog")});
}

void TestHomePage::signalLevel_data() {
    QTest::addColumn<qint64>("ping");
    QTest::addColumn<int>("level");
    // Zero or negative pings give -1 (no bars). Below 150 gives 5, then one bar less at each step:
    // 150 to 249 gives 4, 250 to 349 gives 3, 350 to 499 gives 2, and 500 or more gives 1. Both
    // edges of every band are listed.
    const std::pair<qint64, int> cases[] = {{-5, -1}, {0, -1},  {1, 5},   {149, 5}, {150, 4}, {249, 4},
                                            {250, 3}, {349, 3}, {350, 2}, {499, 2}, {500, 1}, {10000, 1}};
    for (auto [ping, level] : cases)
        QTest::addRow("%lld ms", static_cast<long long>(ping)) << ping << level;
}

void TestHomePage::signalLevel() {
    QFETCH(qint64, ping);
    QFETCH(int, level);
    QCOMPARE(HomePage::signalLevel(ping), level);
}

void TestHomePage::rates_data() {
    QTest::addColumn<Traffic>("traffic");
    QTest::addColumn<QString>("up");
    QTest::addColumn<QString>("down");
    // The first two numbers are the upload and download rates and the last two their units. A
    // default Traffic shows 0.0 in kb/s. Rates show one decimal, so 12.34 becomes 12.3, 0.05
    // becomes 0.1 and 999.96 becomes 1000.0.
    QTest::newRow("before statistics") << Traffic{} << "Upload: 0.0kb/s"
                                       << "Download: 0.0kb/s";
    QTest::newRow("one decimal") << Traffic{12.34, 0.05, QStringLiteral("kb/s"), QStringLiteral("Mb/s")}
                                 << "Upload: 12.3kb/s"
                                 << "Download: 0.1Mb/s";
    QTest::newRow("rounding up") << Traffic{999.96, 1, QStringLiteral("kb/s"), QStringLiteral("kb/s")}
                                 << "Upload: 1000.0kb/s"
                                 << "Download: 1.0kb/s";
}

void TestHomePage::rates() {
    QFETCH(Traffic, traffic);
    QFETCH(QString, up);
    QFETCH(QString, down);
    HomePage* page = makePage();
    lines->setTraffic(traffic);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("uploadRate"))->text(), up);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("downloadRate"))->text(), down);
    // The last figures stay after the connection has ended.
    lines->setVpnStatus(VeskCoreStatus::disconnected);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("uploadRate"))->text(), up);
}

void TestHomePage::currentServer_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("label");
    // Area codes match in either case ("DE", "HK"), and "auto" shows the localised "Auto Select".
    QTest::newRow("auto en") << "en"
                             << "auto"
                             << "Auto Select";
    QTest::newRow("country en") << "en"
                                << "de"
                                << "Germany";
    QTest::newRow("country in German") << "de"
                                       << "DE"
                                       << "Deutschland";
    // Every client language names the area: the line is never left empty for a known country.
    QTest::newRow("country in Hindi") << "hi"
                                      << "de"
                                      << "जर्मनी";
    QTest::newRow("country in Russian") << "ru"
                                        << "de"
                                        << "Германия";
    // The special administrative regions by their short names; every other country by its full one.
    QTest::newRow("Hong Kong in German") << "de"
                                         << "hk"
                                         << "Hongkong";
    QTest::newRow("Macao in Japanese") << "ja"
                                       << "mo"
                                       << "マカオ";
    QTest::newRow("Hong Kong in Dutch") << "af"
                                        << "HK"
                                        << "Hongkong";
    QTest::newRow("United States in German") << "de"
                                             << "us"
                                             << "Vereinigte Staaten";
    QTest::newRow("United Kingdom en") << "en"
                                       << "gb"
                                       << "United Kingdom";
    // An unknown code and an empty area both leave the label empty.
    QTest::newRow("unknown area") << "en"
                                  << "zz" << QString();
    QTest::newRow("empty area") << "en" << QString() << QString();
}

void TestHomePage::currentServer() {
    QFETCH(QString, locale);
    QFETCH(QString, area);
    QFETCH(QString, label);
    // The locale is set and the strings loaded before the page is built, so the texts it builds
    // use that language.
    GlobalData::appData().currentLocale = locale;
    S::load(Locale(locale));
    HomePage* page = makePage();
    lines->setSelectLine(line(7, area));
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("currentServer"))->text(), label);
}

// A collapsed section draws only its header. Header bars come from the section's minPing, not from
// its lines' pings: Japan's 120 gives level 5 and France's 400 gives level 2.
void TestHomePage::sections() {
    HomePage* page = makePage();
    QList<VpnLineSection> list = {
        section(QStringLiteral("Auto"), {line(-1, QStringLiteral("auto"))}, 0),
        section(QStringLiteral("Japan"), {line(1, QStringLiteral("jp")), line(2, QStringLiteral("jp"), 0)},
                120),
        section(QStringLiteral("France"), {line(3, QStringLiteral("fr"))}, 400),
    };
    lines->setSectionList(list);
    QWidget* body = page->lineList()->widget();
    const auto headers = named(body, "sectionHeader");
    QCOMPARE(headers.size(), 3);
    QStringList names;
    for (QWidget* h : headers)
        names << h->findChild<QLabel*>(QStringLiteral("sectionName"))->text();
    QCOMPARE(names, (QStringList{"Auto", "Japan", "France"}));
    // A negative id keeps the bars' room but draws none; one line gives no expander.
    QCOMPARE(named(headers[0], "signalBars").size(), 0);
    // A header whose line has a negative id gets a "noSignal" placeholder instead of bars.
    QCOMPARE(named(headers[0], "noSignal").size(), 1);
    QCOMPARE(named(headers[0], "expander").size(), 0);
    QCOMPARE(named(headers[1], "signalBars").value(0)->property("level").toInt(), 5);
    QCOMPARE(named(headers[1], "expander").size(), 1);
    QCOMPARE(named(headers[2], "signalBars").value(0)->property("level").toInt(), 2);
    QCOMPARE(named(body, "lineRow").size(), 0);

    // Rows follow an expanded section; a traffic update alone leaves the list as it is.
    list[1].expand = true;
    lines->setSectionList(list);
    body = page->lineList()->widget();
    const auto rows = named(body, "lineRow");
    QCOMPARE(rows.size(), 2);
    QCOMPARE(named(rows[1], "signalBars").value(0)->property("level").toInt(), -1);
    const int built = page->rebuildCount();
    lines->setTraffic(Traffic{1, 2, QStringLiteral("kb/s"), QStringLiteral("kb/s")});
    // rebuildCount lets the test prove that a traffic update leaves the list widgets as they are.
    QCOMPARE(page->rebuildCount(), built);

    lines->setSectionList({});
    QCOMPARE(named(page->lineList()->widget(), "sectionHeader").size(), 0);
}

void TestHomePage::flags() {
    HomePage* page = makePage();
    QList<VpnLineSection> list = {
        section(QStringLiteral("Auto"), {line(-1, QStringLiteral("auto"))}, 0),
        section(QStringLiteral("Japan"), {line(1, QStringLiteral("JP")), line(2, QStringLiteral("jp"))}),
        section(QStringLiteral("Nowhere"), {line(3, QStringLiteral("zz"))}),
    };
    list[1].expand = true;
    lines->setSectionList(list);
    QWidget* body = page->lineList()->widget();
    const auto headers = named(body, "sectionHeader");
    QCOMPARE(headers.size(), 3);
    // A known area shows its flag from the flag set; "auto" and an area without a flag show none.
    QCOMPARE(named<PictureBox>(headers[0], "flag").size(), 0);
    const auto japan = named<PictureBox>(headers[1], "flag");
    QCOMPARE(japan.size(), 1);
    QCOMPARE(japan[0]->picture(), QStringLiteral("assets/images/flags/jp.svg"));
    QVERIFY(japan[0]->hasPicture());
    QCOMPARE(japan[0]->size(), QSize(20, 16));
    QCOMPARE(named<PictureBox>(headers[2], "flag").size(), 0);
    for (QWidget* row : named(body, "lineRow"))
        QCOMPARE(named<PictureBox>(row, "flag").value(0)->picture(),
                 QStringLiteral("assets/images/flags/jp.svg"));
    // The flag covers its box: no transparent pixel left in it.
    const QImage shot = japan[0]->grab().toImage();
    // The middle of the top edge and of the left edge are sampled, and both must be fully opaque.
    QVERIFY(qAlpha(shot.pixel(10, 1)) == 255 && qAlpha(shot.pixel(1, 8)) == 255);
    // A mostly white flag keeps its shape on a white row: a hairline runs along its edge.
    QImage onWhite(japan[0]->size(), QImage::Format_ARGB32);
    onWhite.fill(Qt::white);
    japan[0]->render(&onWhite);
    // The box is drawn over white and the middle of each edge is sampled; a grey value below 230
    // means something darker than near-white is drawn there.
    for (const QPoint edge : {QPoint(10, 0), QPoint(0, 8), QPoint(19, 8), QPoint(10, 15)})
        QVERIFY2(qGray(onWhite.pixel(edge)) < 230, qPrintable(QStringLiteral("edge at %1,%2 is %3")
                                                                  .arg(edge.x())
                                                                  .arg(edge.y())
                                                                  .arg(QColor(onWhite.pixel(edge)).name())));
}

// Taller lines (Arabic) make the upper area taller than its picture at that width: the picture still
// covers all of it, so no band of the plain green under it shows.
void TestHomePage::topPictureCovers() {
    HomePage* page = makePage();
    auto* top = page->findChild<QWidget*>(QStringLiteral("homeTop"));
    const QSize natural = QImageReader(Picture::file(QStringLiteral("assets/images/bg_top.png"))).size();
    QVERIFY(!natural.isEmpty());
    // The picture is scaled to the area's width with its aspect ratio kept; for example a 360 px
    // width and a 720×400 image give a 200 px height.
    const int pictureHeight = top->width() * natural.height() / natural.width();
    // Forces the area 20 px taller than the scaled picture, which is the case the test is about.
    top->setMinimumHeight(pictureHeight + 20);
    QTRY_VERIFY(top->height() >= pictureHeight + 20);
    const QImage shot = top->grab().toImage();
    int plain = 0;
    // Scans from two rows above the scaled picture's bottom to the bottom of the area; a pixel
    // exactly equal to the plain green 0xFF0E8F5A would mean the background shows through.
    for (int y = pictureHeight - 2; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            plain += shot.pixel(x, y) == 0xFF0E8F5A;
    QCOMPARE(plain, 0);
}

void TestHomePage::rowsShowTheSweep() {
    HomePage* page = makePage();
    lines->setList({line(1, QStringLiteral("jp")), line(2, QStringLiteral("jp"))});
    // The section is built from the controller's own lines, so edits made to GlobalData's lineList
    // reach the rows.
    QList<VpnLineSection> list = {section(QStringLiteral("Japan"), lines->list(), 10000)};
    list[0].expand = true;
    lines->setSectionList(list);
    const auto levels = [&] {
        QList<int> out;
        for (QWidget* row : named(page->lineList()->widget(), "lineRow"))
            out << named(row, "signalBars").value(0)->property("level").toInt();
        return out;
    };
    QCOMPARE(levels(), (QList<int>{1, 1}));

    // A sweep writes into the controller's lines and notifies once; the sections stay as built.
    GlobalData::appData().lineList[0].pingValue = 42;
    GlobalData::appData().lineList[1].pingValue = 600;
    lines->update();
    // Pings of 42 and 600 give levels 5 and 1; later 200 gives 4.
    QCOMPARE(levels(), (QList<int>{5, 1}));
    GlobalData::appData().lineList[1].pingValue = 200;
    lines->update();
    QCOMPARE(levels(), (QList<int>{5, 4}));
    const auto header = named(page->lineList()->widget(), "sectionHeader").value(0);
    QCOMPARE(named(header, "signalBars").value(0)->property("level").toInt(), 1); // the section's own minPing
}

void TestHomePage::rowIndentMirrored_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("en") << Qt::LeftToRight;
    QTest::newRow("ar") << Qt::RightToLeft;
}

// Both flags are mapped into page coordinates. Left-to-right compares their left edges and
// right-to-left their right edges, so the same indent is expected on either reading side.
void TestHomePage::rowIndentMirrored() {
    // A row's flag sits further in than its header's, from the reading side.
    QFETCH(Qt::LayoutDirection, direction);
    HomePage* page = makePage();
    QList<VpnLineSection> list = {
        section(QStringLiteral("Japan"), {line(1, QStringLiteral("jp")), line(2, QStringLiteral("jp"))})};
    list[0].expand = true;
    lines->setSectionList(list);
    holder->setLayoutDirection(direction);
    // Lets the layout run again in the new direction before the positions are read.
    QCoreApplication::processEvents();
    QWidget* body = page->lineList()->widget();
    QWidget* headerFlag = named(body, "sectionHeader").value(0)->findChild<QWidget*>(QStringLiteral("flag"));
    QWidget* rowFlag = named(body, "lineRow").value(0)->findChild<QWidget*>(QStringLiteral("flag"));
    QVERIFY(headerFlag && rowFlag);
    const QRect h(headerFlag->mapTo(page, QPoint()), headerFlag->size());
    const QRect r(rowFlag->mapTo(page, QPoint()), rowFlag->size());
    const int indent = direction == Qt::RightToLeft ? h.right() - r.right() : r.left() - h.left();
    QCOMPARE(indent, scale.px(50) - scale.px(30));
}

void TestHomePage::locks_data() {
    QTest::addColumn<qint64>("lineLevel");
    QTest::addColumn<qint64>("userLevel");
    QTest::addColumn<bool>("lock");
    // Only level-3 lines show a lock, and only for users below level 2; a level-2 or level-4 line
    // is open even to level 0.
    QTest::newRow("level 3, user 0") << qint64(3) << qint64(0) << true;
    QTest::newRow("level 3, user 1") << qint64(3) << qint64(1) << true;
    QTest::newRow("level 3, user 2") << qint64(3) << qint64(2) << false;
    QTest::newRow("level 3, user 3") << qint64(3) << qint64(3) << false;
    QTest::newRow("level 2, user 0") << qint64(2) << qint64(0) << false;
    QTest::newRow("level 4, user 0") << qint64(4) << qint64(0) << false;
}

void TestHomePage::locks() {
    QFETCH(qint64, lineLevel);
    QFETCH(qint64, userLevel);
    QFETCH(bool, lock);
    // showsLock reads the user's level from the global app data, so it has to be set before the
    // call.
    GlobalData::appData().userData.level = userLevel;
    QCOMPARE(HomePage::showsLock(line(1, QStringLiteral("us"), 100, lineLevel)), lock);
}

void TestHomePage::taps() {
    HomePage* page = makePage();
    lines->setSelectLine(line(-1, QStringLiteral("auto")));
    lines->setSectionList(
        {section(QStringLiteral("Japan"), {line(1, QStringLiteral("jp")), line(2, QStringLiteral("jp"))})});
    auto header = [&] { return named(page->lineList()->widget(), "sectionHeader").value(0); };

    // The expander only opens and closes.
    auto* expander = named<QAbstractButton>(header(), "expander").value(0);
    QVERIFY(expander);
    QTest::mouseClick(expander, Qt::LeftButton);
    QTRY_VERIFY(lines->sectionList().value(0).expand);
    // The selection stays on the auto line (id -1): the expander does not select anything.
    QCOMPARE(lines->selectLine().id, -1);
    QCOMPARE(named(page->lineList()->widget(), "lineRow").size(), 2);

    // A row selects its line (a guest then meets the membership dialog).
    QWidget* second = named(page->lineList()->widget(), "lineRow").value(1);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
    // QTRY because the selection can be applied after the click returns.
    QTRY_COMPARE(lines->selectLine().id, qint64(2));
    QCOMPARE(fixture.presenter->calls.value(0), QStringLiteral("vipDialog"));
    // The selected row shows a "radioOn" mark.
    QCOMPARE(named(named(page->lineList()->widget(), "lineRow").value(1), "radioOn").size(), 1);

    // The rest of the header selects the header line.
    QTest::mouseClick(header(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_COMPARE(lines->selectLine().id, qint64(1));
    // Selecting the header line leaves the section expanded.
    QVERIFY(lines->sectionList().value(0).expand);

    // A tap counts though the list is rebuilt (a sweep ending, say) before the tap's turn comes.
    QPointer<QWidget> tapped = named(page->lineList()->widget(), "lineRow").value(1);
    QTest::mouseClick(tapped, Qt::LeftButton, {}, QPoint(5, 5));
    auto* list = qobject_cast<LineListView*>(page->lineList());
    QVERIFY(list);
    list->invalidate();
    list->refresh();
    QVERIFY(tapped.isNull());
    QTRY_COMPARE(lines->selectLine().id, qint64(2));
}

void TestHomePage::hiddenPageWaits() {
    HomePage* page = makePage();
    holder->hide();
    const int built = page->rebuildCount();
    lines->setVpnStatus(VeskCoreStatus::connecting);
    lines->setSectionList({section(QStringLiteral("Japan"), {line(1, QStringLiteral("jp"))})});
    lines->setTraffic(Traffic{3, 4, QStringLiteral("kb/s"), QStringLiteral("kb/s")});
    // While the holder is hidden, status, section and traffic changes cause no rebuild and the
    // labels keep their old values.
    QCOMPARE(page->rebuildCount(), built);
    QVERIFY(!page->connectButton()->spinning());
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("uploadRate"))->text(),
             QStringLiteral("Upload: 0.0kb/s"));

    holder->show();
    QVERIFY(QTest::qWaitForWindowExposed(holder.get()));
    // Showing the page applies everything that was held back in exactly one rebuild.
    QCOMPARE(page->rebuildCount(), built + 1);
    QVERIFY(page->connectButton()->spinning());
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("uploadRate"))->text(),
             QStringLiteral("Upload: 3.0kb/s"));
}

void TestHomePage::screenshots_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"en", "ar", "fa", "ja", "hi", "ru", "de"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Pictures for a person to look at: VESK_SCREENSHOT_DIR=<folder> saves the page with a few sections.
void TestHomePage::screenshots() {
    // An empty result means VESK_SCREENSHOT_DIR is not set, and the test is skipped.
    const QString dir = screenshotDir();
    if (dir.isEmpty())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    QFETCH(QString, locale);
    GlobalData::appData().currentLocale = locale;
    S::load(Locale(locale));
    if (locale == QLatin1String("ar") || locale == QLatin1String("fa"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Each animation at its end at once (the connect button's, the list's): the picture shows the page
    // at rest.
    UiAnimations::setEnabled(false);
    HomePage* page = makePage();
    // At user level 1, Japan's level-3 line shows a lock, per the locks table.
    GlobalData::appData().userData.level = 1;
    VpnLine jp1 = line(1, QStringLiteral("jp"), 80);
    jp1.desc = QStringLiteral("Tokyo");
    QList<VpnLineSection> list = {
        section(QStringLiteral("Auto Select"), {line(-1, QStringLiteral("auto"))}, 0),
        section(QStringLiteral("Japan"), {jp1, line(2, QStringLiteral("jp"), 300, 3)}, 80),
        section(QStringLiteral("France"), {line(3, QStringLiteral("fr"), 10000)}, 10000),
        section(QStringLiteral("Germany"), {line(4, QStringLiteral("de"), 0)}, 0),
    };
    list[1].expand = true;
    lines->setSelectLine(jp1);
    lines->setSectionList(list);
    lines->setTraffic(Traffic{12.34, 256.0, QStringLiteral("kb/s"), QStringLiteral("kb/s")});
    lines->setVpnStatus(VeskCoreStatus::connected);
    QCoreApplication::processEvents();
    QVERIFY(page->grab().save(dir + QStringLiteral("/home_%1.png").arg(locale)));
    // Animations are turned back on because the setting is global and would carry over into later
    // tests.
    UiAnimations::setEnabled(true);
}

namespace {
// Every probe answers 42 ms at once, so a sweep gives each line level 5.
class FixedPing final : public PingTool {
public:
    QCoro::Task<std::optional<double>> firstReply(QString) override { co_return 42.0; }
};
} // namespace

// A finished sweep alone brings the new latencies to the headers, the rows and the selection.
void TestHomePage::sweepRedrawsRows() {
    FixedPing ping;
    // The ping tool is installed globally; the end of the test restores the fixture's own tool.
    TcpPingUtils::usePingTool(&ping);
    QList<VpnLine> list;
    for (qint64 id = 1; id <= 2; ++id) {
        VpnLine l = line(id, QStringLiteral("jp"));
        l.type = 3;
        l.connAddress = QStringLiteral("127.0.0.1");
        list << l;
    }
    lines->setList(list);
    lines->setSelectLine(list[1]);
    // initSection builds the sections from the list, here a single Japan section. The page is made
    // afterwards, so its first build already shows them.
    lines->initSection();
    QList<VpnLineSection> sections = lines->sectionList();
    sections[0].expand = true;
    lines->setSectionList(sections);
    HomePage* page = makePage();
    const auto levels = [page](const char* name) {
        QList<int> out;
        for (QWidget* w : named(page->lineList()->widget(), name))
            for (QWidget* bars : named(w, "signalBars"))
                out << bars->property("level").toInt();
        return out;
    };
    QCOMPARE(levels("sectionHeader"), QList<int>{1});
    QCOMPARE(levels("lineRow"), (QList<int>{1, 1}));
    // The sweep finishes asynchronously, so QTRY waits. Afterwards the header, both rows and the
    // selected line all carry the new 42 ms.
    lines->ping();
    QTRY_COMPARE(levels("lineRow"), (QList<int>{5, 5}));
    QCOMPARE(levels("sectionHeader"), QList<int>{5});
    QCOMPARE(lines->selectLine().pingValue, 42);
    TcpPingUtils::usePingTool(fixture.platform.ping.get());
}

// Names, descriptions and the e-mail come from outside: shown as they are, never as markup.
void TestHomePage::markupShowsAsText() {
    VpnLine marked = line(1, QStringLiteral("jp"));
    marked.name = QStringLiteral("<b>x</b>");
    marked.desc = QStringLiteral("<i>fast</i> &amp; <a href='http://127.0.0.1:9/'>cheap</a>");
    VpnLineSection s = section(QStringLiteral("<h1>Japan</h1>"), {marked, line(2, QStringLiteral("jp"))});
    s.header = marked;
    s.expand = true;
    GlobalData::appData().userData.email = QStringLiteral("<u>me</u>@example.com");
    GlobalData::appData().userData.role = QStringLiteral("user");
    HomePage* page = makePage();
    lines->setSectionList({s});
    QWidget* body = page->lineList()->widget();
    QStringList shown;
    // Any label whose text contains '<' must use PlainText, and its text is collected so the raw
    // strings can be found verbatim.
    for (QLabel* label : body->findChildren<QLabel*>()) {
        if (label->text().contains(QLatin1Char('<'))) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            shown << label->text();
        }
    }
    QVERIFY(shown.contains(QStringLiteral("<h1>Japan</h1>")));
    QVERIFY(shown.contains(QStringLiteral("<b>x</b>")));
    QVERIFY(shown.contains(marked.desc));
    auto* account = page->findChild<QLabel*>(QStringLiteral("accountLine"));
    QCOMPARE(account->textFormat(), Qt::PlainText);
    // The tooltip shows the raw address, and a member's account line is not underlined.
    QCOMPARE(account->toolTip(), QStringLiteral("Email: <u>me</u>@example.com"));
    QVERIFY(!account->font().underline());
    // A guest's line: the link text itself, underlined by the font rather than by markup.
    fixture.user()->setUserData(UserData());
    QCOMPARE(account->text(), S::current().signInSignUp());
    QVERIFY(account->font().underline());
}

void TestHomePage::accountLine_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short address") << "me@example.com" << false;
    QTest::newRow("long address") << "someone.with.a.very.long.name.that.goes.on.and.on@mail.example.com"
                                  << true;
}

// A member's line is cut only where it does not fit beside the renewal pill, not to the width the
// label had for its previous text.
void TestHomePage::accountLine() {
    QFETCH(QString, email);
    QFETCH(bool, elided);
    GlobalData::appData().userData.email = email;
    GlobalData::appData().userData.role = QStringLiteral("user");
    HomePage* page = makePage();
    auto* account = page->findChild<QLabel*>(QStringLiteral("accountLine"));
    // The tooltip always shows the full text, while the label text differs only when it was
    // trimmed, and then it ends with an ellipsis (U+2026).
    const QString full = S::current().email() + QStringLiteral(": ") + email;
    QCOMPARE(account->toolTip(), full);
    QCOMPARE(account->text() != full, elided);
    if (elided)
        QVERIFY(account->text().endsWith(QChar(0x2026)));
}

// QTEST_MAIN creates a full QApplication, which the shown widgets need.
QTEST_MAIN(TestHomePage)
#include "test_home_page.moc"
