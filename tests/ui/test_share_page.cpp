/*
 * Qt Test suite that drives SharePage through a PageFixture supplying controllers, scaling, a
 * scripted HTTP server and a presenter whose calls are recorded as strings. Each test builds its
 * page with makePage, which hands the page a RecordingShareSheet that logs every share request
 * into m_shared and answers with a flag the test can flip. init runs before every test: it points
 * web/base at a local address, clears the log, replaces the sheet and deletes any saved picture.
 * cleanup stops the fixture after every test. The tests check earnings text, labels, link and QR
 * code, code submission, clipboard copies, the saved share picture, symlink handling, kept state
 * and screenshots.
 */
#include "common/app_config.h"
#include "common/const.h"
#include "controller/common_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "http/app_http.h"
#include "page_fixture.h"
#include "platform/share_sheet.h"
#include "ui/main_window.h"
#include "ui/pages/share_page.h"
#include "ui/scale.h"
#include "ui/widget/animations.h"
#include "ui/widget/elided_label.h"
#include "ui/widget/qr_view.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// One recorded share request, holding the four arguments passed to shareFile.
struct Shared {
    QString path, mime, text;
    QRect origin;
};

// Logs every request whatever it returns, so a failed share still counts; the returned flag lets a
// test act as a platform with or without a share sheet, and false makes the page fall back to a
// toast.
class RecordingShareSheet : public ShareSheet {
public:
    // The log is not owned; it points at the test object's m_shared, which outlives every sheet.
    explicit RecordingShareSheet(QList<Shared>* log, bool available)
        : available(available)
        , m_log(log) {}
    bool shareFile(const QString& path, const QString& mime, const QString& text,
                   const QRect& origin) override {
        m_log->append({path, mime, text, origin});
        return available;
    }

    bool available;

private:
    QList<Shared>* m_log;
};

// Decodes the QR code in an image with zbarimg and returns its payload trimmed, or an empty string
// when the tool cannot start, runs past 60 seconds or exits non-zero. A broken picture therefore
// fails the comparison instead of hanging the test.
QString zbar(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class TestSharePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void earnText_data();
    void earnText();
    void figuresAndCode_data();
    void figuresAndCode();
    void submitSends_data();
    void submitSends();
    void submitFailureToasts();
    void copies();
    void shareWritesTheBigPicture();
    void firstOpeningWritesTheSmallPicture();
    void linkAtThePictureIsReplaced_data();
    void linkAtThePictureIsReplaced();
    void keepsStateAcrossTabs();
    void screenshots_data();
    void screenshots();

private:
    SharePage* makePage();

    Paths m_assets{QStringLiteral(VESK_BUILT_ASSETS)}; // the pictures
    PageFixture m_page;
    QList<Shared> m_shared;
    // Replaced in every init, after cleanup has stopped the previous test's page that held a raw
    // pointer to it.
    std::unique_ptr<RecordingShareSheet> m_sheet;
    QTemporaryDir m_docs;
};

void TestSharePage::initTestCase() {
    // Runs once, before any test, so every page in the run is built with animations off.
    UiAnimations::setEnabled(false);
}

void TestSharePage::init() {
    m_page.start();
    m_page.controllers.config->setValue(QStringLiteral("web/base"), QStringLiteral("http://127.0.0.1:9"));
    m_shared.clear();
    m_sheet = std::make_unique<RecordingShareSheet>(&m_shared, false);
    // Each test starts with no picture on disk; tests that need an existing file create it after
    // this.
    QFile::remove(SharePage::imagePath());
}

void TestSharePage::cleanup() {
    m_page.stop();
}

SharePage* TestSharePage::makePage() {
    // The page is built from the fixture's controllers, its scale and the current recording sheet,
    // and the fixture shows it.
    return m_page.show(new SharePage(viewOf(m_page.controllers, &m_page.scale, m_sheet.get())));
}

void TestSharePage::earnText_data() {
    QTest::addColumn<double>("earn");
    QTest::addColumn<QString>("text");
    // Text keeps at least one decimal and otherwise the shortest digits that round-trip: 20 gives
    // "20.0", while 0.1 + 0.2 keeps all of "0.30000000000000004".
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("twenty") << 20.0 << "20.0";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("shortest") << 12.345 << "12.345";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("negative") << -3.0 << "-3.0";
}

void TestSharePage::earnText() {
    QFETCH(double, earn);
    QFETCH(QString, text);
    QCOMPARE(SharePage::earnText(earn), text);
}

void TestSharePage::figuresAndCode_data() {
    QTest::addColumn<qint64>("agents");
    QTest::addColumn<double>("earn");
    QTest::addColumn<std::optional<qint64>>("number");
    QTest::addColumn<QString>("referred");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("code");
    // Without a user number the code label ends after the colon, and the link ends after "code="
    // (see the expected link below).
    QTest::newRow("none") << qint64(0) << 0.0 << std::optional<qint64>() << "0"
                          << "0.0"
                          << "My Invitation Code: ";
    QTest::newRow("twenty") << qint64(3) << 20.0 << std::optional<qint64>(88001234) << "3"
                            << "20.0"
                            << "My Invitation Code: 88001234";
}

void TestSharePage::figuresAndCode() {
    QFETCH(qint64, agents);
    QFETCH(double, earn);
    QFETCH(std::optional<qint64>, number);
    QFETCH(QString, referred);
    QFETCH(QString, bonus);
    QFETCH(QString, code);
    UserData user;
    user.agentNum = agents;
    user.earn = earn;
    user.userNumber = number;
    // The same record goes into the global app data and the user controller before makePage, so
    // the page has it at construction.
    GlobalData::appData().userData = user;
    m_page.user->setUserData(user);
    SharePage* page = makePage();
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("shareReferred"))->text(), referred);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("shareBonus"))->text(), bonus);
    QCOMPARE(page->findChild<QLabel*>(QStringLiteral("shareCode"))->text(), code);
    const QString link =
        QStringLiteral("http://127.0.0.1:9/share?code=") + (number ? QString::number(*number) : QString());
    QCOMPARE(SharePage::shareLink(), link);
    QCOMPARE(page->findChild<ElidedLabel*>(QStringLiteral("shareLink"))->text(), link);
    QCOMPARE(page->qrView()->text(), link);
    // The QR view's width is kQrDesign converted through the fixture's scale.
    QCOMPARE(page->qrView()->width(), m_page.scale.px(SharePage::kQrDesign));
    QCOMPARE(page->qrView()->style().level, QrStyle::Level::High);
    QCOMPARE(page->qrView()->style().modules, QrStyle::Modules::Smooth);
    QVERIFY(!page->qrView()->style().centre.isNull());
    QCOMPARE(page->scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void TestSharePage::submitSends_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("number") << "88001234" << QByteArray("{\"userNumber\":88001234}");
    // Blanks around the text and a leading '+' are accepted and a '-' is kept. Anything
    // unparsable, including letters, empty text, a decimal or 2^63 (one past the 64-bit maximum),
    // is sent as 0 instead of blocking the request.
    QTest::newRow("blanks and sign") << "  +42 " << QByteArray("{\"userNumber\":42}");
    QTest::newRow("negative") << "-5" << QByteArray("{\"userNumber\":-5}");
    QTest::newRow("letters") << "abc" << QByteArray("{\"userNumber\":0}");
    QTest::newRow("empty") << "" << QByteArray("{\"userNumber\":0}");
    QTest::newRow("beyond 64 bits") << "9223372036854775808" << QByteArray("{\"userNumber\":0}");
    QTest::newRow("largest") << "9223372036854775807" << QByteArray("{\"userNumber\":9223372036854775807}");
    QTest::newRow("decimal") << "12.5" << QByteArray("{\"userNumber\":0}");
}

void TestSharePage::submitSends() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, body);
    SharePage* page = makePage();
    QTest::keyClicks(page->codeInput(), typed);
    // The reply is queued before the click, so the request the click sends receives it.
    m_page.server->push(ScriptedResponse::json(200, PageFixture::ok()));
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("shareSubmit")), Qt::LeftButton);
    // QTRY spins the event loop until the reply is handled; the call order must then be loading
    // first, the success toast, and dismiss last.
    QTRY_VERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("dismiss")));
    const auto calls = m_page.controllers.presenter->calls;
    QCOMPARE(calls.first(), QStringLiteral("loading"));
    QVERIFY(calls.contains(QStringLiteral("toast:Submit Successful!")));
    QCOMPARE(calls.last(), QStringLiteral("dismiss"));
    QCOMPARE(m_page.server->requests.last().path, QByteArray("/v2/user/enter_share_code"));
    QCOMPARE(m_page.server->requests.last().body, body);
    QCOMPARE(page->codeInput()->text(), typed); // the field keeps its text
}

void TestSharePage::submitFailureToasts() {
    SharePage* page = makePage();
    QTest::keyClicks(page->codeInput(), QStringLiteral("1"));
    // A reply with HTTP 200 but a non-zero code shows the server's msg verbatim as the toast.
    m_page.server->push(ScriptedResponse::json(200, "{\"code\":3,\"msg\":\"Invalid invitation code\"}"));
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("shareSubmit")), Qt::LeftButton);
    QTRY_VERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("dismiss")));
    QVERIFY(m_page.controllers.presenter->calls.contains(QStringLiteral("toast:Invalid invitation code")));
}

void TestSharePage::copies() {
    // Under German the code copy toasts a translated text, while the link copy, checked at the
    // end, still toasts the English "Copy successful".
    GlobalData::appData().currentLocale = QStringLiteral("de");
    S::load(Locale(QStringLiteral("de")));
    SharePage* page = makePage();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard starts non-empty, so reading back an empty string proves the copy overwrote
    // it.
    clipboard->setText(QStringLiteral("earlier"));
    // Without a user number the code copy is an empty text.
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("shareCopyCode")), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QString());
    UserData user;
    user.userNumber = 777;
    // The number is set after the page exists, so the copy must read the user data at click time.
    m_page.user->setUserData(user);
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("shareCopyCode")), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("777"));
    const QString german = S::current().copySuccessful();
    QVERIFY(german != QStringLiteral("Copy successful"));
    QCOMPARE(m_page.controllers.presenter->calls.last(), QStringLiteral("toast:") + german);
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("shareCopyLink")), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("http://127.0.0.1:9/share?code=777"));
    QCOMPARE(m_page.controllers.presenter->calls.last(), QStringLiteral("toast:Copy successful"));
}

void TestSharePage::shareWritesTheBigPicture() {
    UserData user;
    user.userNumber = 88001234;
    GlobalData::appData().userData = user;
    m_page.user->setUserData(user);
    SharePage* page = makePage();
    QTest::mouseClick(page->findChild<QAbstractButton*>(QStringLiteral("shareQrButton")), Qt::LeftButton);
    // QTRY because the share request may arrive only after the event loop has run.
    QTRY_COMPARE(m_shared.size(), 1);
    QCOMPARE(m_shared[0].path, SharePage::imagePath());
    QVERIFY(SharePage::imagePath().endsWith(QStringLiteral("/VeskVPN_QR.png")));
    QCOMPARE(m_shared[0].mime, QStringLiteral("image/png"));
    QCOMPARE(m_shared[0].text, QStringLiteral("VeskVPN"));
    const QSize window = page->window()->size();
    // The origin is the window's left two thirds at full height; a 900x600 window gives QRect(0,
    // 0, 600, 600).
    QCOMPARE(m_shared[0].origin, QRect(0, 0, window.width() * 2 / 3, window.height()));
    // No share sheet here: a toast says where the picture is.
    const QString path = QDir::toNativeSeparators(SharePage::imagePath());
    // Removes the "toast:" prefix that the presenter records before each toast text.
    const QString toast = m_page.controllers.presenter->calls.last().mid(int(qstrlen("toast:")));
    QVERIFY2(toast.contains(path), qPrintable(toast));
    // In a right-to-left toast the path still reads left to right: its leading "/" stays first.
    QTextLayout layout(toast, page->font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // One 10000-wide line keeps the whole toast on a single line, so x positions of its characters
    // can be compared.
    line.setLineWidth(10000);
    layout.endLayout();
    const int slash = int(toast.indexOf(path));
    // Two cursor positions inside the path must increase from left to right even though the
    // paragraph is right-to-left.
    QVERIFY2(line.cursorToX(slash + 1) < line.cursorToX(slash + 2),
             qPrintable(QStringLiteral("\"/\" drawn at %1, the next letter at %2")
                            .arg(line.cursorToX(slash + 1))
                            .arg(line.cursorToX(slash + 2))));
    QImage image(SharePage::imagePath());
    // The shared picture is a fixed 4000x4000, and the pixel near the corner is expected to be
    // white.
    QCOMPARE(image.size(), QSize(4000, 4000));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    // QSKIP ends the test here, so without zbarimg the share-sheet part below does not run either.
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        QSKIP("zbarimg is not installed");
    QCOMPARE(zbar(SharePage::imagePath()), QStringLiteral("http://127.0.0.1:9/share?code=88001234"));

    // With a share sheet there is no toast.
    m_page.controllers.presenter->calls.clear();
    m_sheet->available = true;
    // Called directly on the page; the log grows to two and the presenter records no call at all.
    page->shareCode2();
    QCOMPARE(m_shared.size(), 2);
    QVERIFY(m_page.controllers.presenter->calls.isEmpty());
}

void TestSharePage::firstOpeningWritesTheSmallPicture() {
    UserData user;
    user.userNumber = 5;
    GlobalData::appData().userData = user;
    // A picture from an earlier share is replaced at the first opening of the run.
    QDir().mkpath(QFileInfo(SharePage::imagePath()).absolutePath());
    QImage(4000, 4000, QImage::Format_RGB32).save(SharePage::imagePath());
    SharePage* page = makePage();
    // The expected side is the scaled width of kCreationDesign, truncated to an int.
    const int side = static_cast<int>(m_page.scale.w(SharePage::kCreationDesign));
    QImage image(SharePage::imagePath());
    QCOMPARE(image.size(), QSize(side, side));
    // The preexisting RGB32 file had no alpha, so an alpha channel proves it was rewritten; the
    // pixel near the top centre must be fully clear or fully opaque.
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(side / 2, 1)) == 0 || qAlpha(image.pixel(side / 2, 1)) == 255, true);
    // Only once per life of the page.
    QImage(10, 10, QImage::Format_RGB32).save(SharePage::imagePath());
    page->hide();
    page->show();
    QCOMPARE(QImage(SharePage::imagePath()).size(), QSize(10, 10));
}

void TestSharePage::linkAtThePictureIsReplaced_data() {
    QTest::addColumn<bool>("targetExists");
    // Both rows put a symlink at the picture's path: one to an existing file, one to a file that
    // does not exist yet.
    QTest::newRow("link to a file elsewhere") << true;
    QTest::newRow("dangling link out of the folder") << false;
}

// A link at the picture's name is replaced by the picture: the file it points to, or the file it
// would create outside the documents folder, is never written.
void TestSharePage::linkAtThePictureIsReplaced() {
    QFETCH(bool, targetExists);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
    if (targetExists) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    const QString path = SharePage::imagePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The test fails if the symlink cannot be made, rather than passing without checking anything.
    QVERIFY(QFile::link(target, path));
    makePage(); // the first opening writes the picture

    const QFileInfo written(path);
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    QVERIFY(!QImage(path).isNull());
    if (targetExists) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep me"));
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
    // The other folder must hold only the original target, or nothing when there was none.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).size(), targetExists ? 1 : 0);
    // Nothing left beside it either.
    QCOMPARE(written.dir().entryList({QStringLiteral("VeskVPN_QR.png*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("VeskVPN_QR.png")});
}

void TestSharePage::keepsStateAcrossTabs() {
    SharePage* page = makePage();
    QTest::keyClicks(page->codeInput(), QStringLiteral("123"));
    QScrollBar* bar = page->scrollArea()->verticalScrollBar();
    // Scrolled to the bottom, then hidden, given fresh user data and shown again; both the typed
    // text and the scroll position must be unchanged.
    bar->setValue(bar->maximum());
    const int at = bar->value();
    page->hide();
    m_page.user->setUserData(UserData());
    page->show();
    QCOMPARE(page->codeInput()->text(), QStringLiteral("123"));
    QCOMPARE(bar->value(), at);
}

void TestSharePage::screenshots_data() {
    // One row per locale, including the right-to-left "ar".
    PageFixture::screenshotLocales({"en", "ar", "ru"});
}

void TestSharePage::screenshots() {
    // Skipped when the fixture is not ready to take screenshots; the message names the environment
    // variable it expects.
    if (!m_page.prepareScreenshots())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    UserData user;
    user.userNumber = 88001234;
    user.agentNum = 20;
    user.earn = 12.5;
    GlobalData::appData().userData = user;
    m_page.user->setUserData(user);
    SharePage* page = makePage();
    m_page.screenshot(QStringLiteral("share_top"));
    QScrollBar* bar = page->scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    m_page.screenshot(QStringLiteral("share_bottom"));
}

// Creates the application and runs the slots: initTestCase once, init and cleanup around each
// test, and each _data slot supplying its test's rows.
QTEST_MAIN(TestSharePage)
#include "test_share_page.moc"
