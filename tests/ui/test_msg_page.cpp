/*
 * Tests the message page: cards built from UserController's message list, an empty-state picture,
 * unread dots, clipped text, and a tap that opens an IosAlert. PageFixture is started in init and
 * stopped in cleanup, and makePage shows a new MsgPage over its controllers. A type 1 message
 * offers a link whose address gets the session token through MsgPage::linkWithToken. A tap marks
 * the message read and asks the server for messages again. Animations are off for the whole run,
 * and the client's log mask sits in front of a log capture.
 */
#include "common/app_config.h"
#include "common/const.h"
#include "common/log_mask.h"
#include "controller/common_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "http/app_http.h"
#include "page_fixture.h"
#include "support/log_capture.h"
#include "ui/dialog/dialog_route.h"
#include "ui/dialog/ios_alert.h"
#include "ui/main_window.h"
#include "ui/pages/msg_page.h"
#include "ui/ui_presenter.h"
#include "ui/widget/animations.h"
#include "ui/widget/elided_label.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// The title is "Title <id>", using 0 when the id is missing. url is assigned only when non-empty,
// so an empty argument leaves the field at its default.
MessageItem message(std::optional<qint64> id, std::optional<qint64> type, std::optional<bool> isRead,
                    const QString& url = {}) {
    MessageItem m;
    m.id = id;
    m.type = type;
    m.isRead = isRead;
    m.title = QStringLiteral("Title %1").arg(id.value_or(0));
    m.content = QStringLiteral("Content of the message");
    if (!url.isEmpty())
        m.url = url;
    return m;
}

// Returns the first IosAlert whose route exists and is visible, or null when no alert is open.
IosAlert* openAlert(QWidget* window) {
    for (auto* a : window->findChildren<IosAlert*>())
        if (a->route() && a->route()->isVisible())
            return a;
    return nullptr;
}

QList<QWidget*> cards(QWidget* page) {
    return page->findChildren<QWidget*>(QStringLiteral("msgCard"));
}
} // namespace

class TestMsgPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void emptyShowsOnlyThePicture();
    void cardsAndDots();
    void longContentIsCut();
    void linkWithToken_data();
    void linkWithToken();
    void typeOneOffersTheLink();
    void linkWithoutBrowserLogsNoToken();
    void otherTypesHaveOneButton_data();
    void otherTypesHaveOneButton();
    void readOnceWithoutDuplicates();
    void withoutIdNeverMarked();
    void screenshots_data();
    void screenshots();

private:
    MsgPage* makePage();

    Paths m_assets{QStringLiteral(VESK_BUILT_ASSETS)}; // the pictures
    PageFixture m_page;
    // Created once in initTestCase and cleared by tests that read it.
    std::unique_ptr<LogCapture> m_log;
};

void TestMsgPage::initTestCase() {
    UiAnimations::setEnabled(false);
    // The client's handler in front of the capture, as in front of the console in the client.
    m_log = std::make_unique<LogCapture>();
    log_mask::install();
}

void TestMsgPage::init() {
    m_page.start();
}

void TestMsgPage::cleanup() {
    m_page.stop();
}

MsgPage* TestMsgPage::makePage() {
    return m_page.show(new MsgPage(viewOf(m_page.controllers)));
}

void TestMsgPage::emptyShowsOnlyThePicture() {
    MsgPage* page = makePage();
    // With no messages only the picture shows. Setting a list switches to the list, and clearing
    // it brings the picture back, all on the same page.
    QVERIFY(page->emptyPicture()->isVisible());
    QVERIFY(!page->emptyPicture()->pixmap().isNull());
    QVERIFY(!page->list()->isVisible());
    QVERIFY(cards(page).isEmpty());
    m_page.user->setMessageList({message(1, 0, false)});
    QVERIFY(page->list()->isVisible());
    QVERIFY(!page->emptyPicture()->isVisible());
    m_page.user->setMessageList({});
    QVERIFY(page->emptyPicture()->isVisible());
}

void TestMsgPage::cardsAndDots() {
    // Id 3, type 1, with no read flag and no title. Its content keeps its markup characters as
    // given.
    MessageItem noTitle = message(3, 1, std::nullopt);
    noTitle.title.reset();
    noTitle.content = QStringLiteral("<b>not bold</b>");
    m_page.user->setMessageList({message(1, 0, false), message(2, 0, true), noTitle});
    MsgPage* page = makePage();
    const QList<QWidget*> shown = cards(page);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0]->property("unread").toBool(), true);
    QCOMPARE(shown[1]->property("unread").toBool(), false);
    QCOMPARE(shown[2]->property("unread").toBool(), false); // no isRead: no dot
    QCOMPARE(shown[0]->findChild<ElidedLabel*>(QStringLiteral("msgTitle"))->text(),
             QStringLiteral("Title 1"));
    QCOMPARE(shown[2]->findChild<ElidedLabel*>(QStringLiteral("msgTitle"))->text(), QString());
    QCOMPARE(shown[2]->findChild<ElidedLabel*>(QStringLiteral("msgContent"))->text(),
             QStringLiteral("<b>not bold</b>"));
    // The dot is red in the trailing top corner of an unread card only.
    const QImage unread = shown[0]->grab().toImage();
    const QImage read = shown[1]->grab().toImage();
    // The probe sits 12 px in from the right and top edges; on a 400 px wide card that is (388,
    // 12).
    const QPoint dot(unread.width() - 12, 12);
    QCOMPARE(unread.pixelColor(dot), QColor::fromRgba(MsgPage::kDotColor));
    QVERIFY(read.pixelColor(dot) != QColor::fromRgba(MsgPage::kDotColor));
}

void TestMsgPage::longContentIsCut() {
    MessageItem long_ = message(1, 0, true);
    // An 81-character title must fit one line. The 120-word content is cut to two lines, and the
    // last ends in U+2026.
    long_.title = QString(40, QLatin1Char('T')) + QStringLiteral(" ") + QString(40, QLatin1Char('U'));
    QStringList words;
    for (int i = 0; i < 120; ++i)
        words << QStringLiteral("word%1").arg(i);
    long_.content = words.join(QLatin1Char(' '));
    m_page.user->setMessageList({long_});
    MsgPage* page = makePage();
    auto* title = cards(page)[0]->findChild<ElidedLabel*>(QStringLiteral("msgTitle"));
    auto* content = cards(page)[0]->findChild<ElidedLabel*>(QStringLiteral("msgContent"));
    QCOMPARE(title->shownLines().size(), 1);
    QCOMPARE(content->shownLines().size(), 2);
    QVERIFY(content->isElided());
    QVERIFY(content->shownLines().last().endsWith(QChar(0x2026)));
    QVERIFY(content->shownLines().first().startsWith(QStringLiteral("word0 word1")));
}

void TestMsgPage::linkWithToken_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<std::optional<QString>>("token");
    // Each row traces one rule. Repeated names keep one value in the first position with the last
    // value, so a=1&b=2&a=3 becomes a=3&b=2. The token is percent-encoded, so a+b&c becomes
    // a%2Bb%26c. A missing token adds the bare name, and an empty one adds "token=". Empty or
    // malformed links and non-http schemes give no link at all.
    QTest::addColumn<QString>("opened"); // empty: nothing opens
    const std::optional<QString> tok(QStringLiteral("T0k"));
    QTest::newRow("a=1 then token") << "http://127.0.0.1:9/p?a=1" << tok
                                    << "http://127.0.0.1:9/p?a=1&token=T0k";
    QTest::newRow("own token replaced in place")
        << "http://127.0.0.1:9/p?token=old&b=2" << tok << "http://127.0.0.1:9/p?token=T0k&b=2";
    QTest::newRow("no query") << "https://127.0.0.1/x" << tok << "https://127.0.0.1/x?token=T0k";
    QTest::newRow("fragment kept") << "http://127.0.0.1/x?a=1#top" << tok
                                   << "http://127.0.0.1/x?a=1&token=T0k#top";
    QTest::newRow("one value per name, first place")
        << "http://127.0.0.1/x?a=1&b=2&a=3" << tok << "http://127.0.0.1/x?a=3&b=2&token=T0k";
    QTest::newRow("encoded values kept")
        << "http://127.0.0.1/x?q=a%20b%26c" << tok << "http://127.0.0.1/x?q=a%20b%26c&token=T0k";
    QTest::newRow("token encoded") << "http://127.0.0.1/x" << std::optional<QString>(QStringLiteral("a+b&c"))
                                   << "http://127.0.0.1/x?token=a%2Bb%26c";
    QTest::newRow("no token: the name alone")
        << "http://127.0.0.1/x?a=1" << std::optional<QString>() << "http://127.0.0.1/x?a=1&token";
    QTest::newRow("empty token") << "http://127.0.0.1/x" << std::optional<QString>(QString())
                                 << "http://127.0.0.1/x?token=";
    QTest::newRow("empty link") << "" << tok << "";
    QTest::newRow("not a uri") << "http://[::1" << tok << "";
    QTest::newRow("other scheme") << "file:///etc/passwd" << tok << "";
    QTest::newRow("script") << "javascript:alert(1)" << tok << "";
}

void TestMsgPage::linkWithToken() {
    QFETCH(QString, url);
    QFETCH(std::optional<QString>, token);
    QFETCH(QString, opened);
    const std::optional<QString> link = MsgPage::linkWithToken(url, token);
    // No value and an empty string compare alike, so empty rows expect no link.
    QCOMPARE(link.value_or(QString()), opened);
}

void TestMsgPage::typeOneOffersTheLink() {
    // The token read by linkWithToken when the alert's link is followed.
    GlobalData::appData().token = QStringLiteral("T0k");
    m_page.user->setMessageList({message(5, 1, false, QStringLiteral("http://127.0.0.1:9/news?a=1"))});
    MsgPage* page = makePage();
    QTest::mouseClick(cards(page)[0], Qt::LeftButton);
    IosAlert* alert = nullptr;
    QTRY_VERIFY((alert = openAlert(m_page.window.get())));
    QCOMPARE(alert->titleLabel()->text(), QStringLiteral("Title 5"));
    QCOMPARE(alert->messageLabel()->text(), QStringLiteral("Content of the message"));
    QCOMPARE(alert->buttons().size(), size_t(2));
    QCOMPARE(alert->buttons()[0]->text(), QStringLiteral("Cancel"));
    QCOMPARE(alert->buttons()[1]->text(), QStringLiteral("Learn More"));
    // Cancel comes first, and Learn More is the default button.
    QVERIFY(alert->buttons()[1]->isDefault());
    // Marked read at once, before any answer.
    QCOMPARE(GlobalData::appData().readMsgIds, QList<qint64>{5});
    // A press beside it does nothing.
    QTest::mouseClick(alert->route(), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(openAlert(m_page.window.get()));
    QTest::mouseClick(alert->buttons()[1], Qt::LeftButton);
    // The recording presenter logs opened links as "open:<url>", here with the token appended
    // after a=1.
    QTRY_VERIFY(m_page.controllers.presenter->calls.contains(
        QStringLiteral("open:http://127.0.0.1:9/news?a=1&token=T0k")));
    QVERIFY(!openAlert(m_page.window.get()));
}

// With no browser to open it, the toolkit writes the whole address it was given, the session
// token included; the client's log handler masks it.
void TestMsgPage::linkWithoutBrowserLogsNoToken() {
    const QString token = QStringLiteral("sess-4f1d9c2e7b");
    GlobalData::appData().token = token;
    m_page.user->setMessageList({message(5, 1, false, QStringLiteral("http://127.0.0.1:9/news?a=1"))});
    MsgPage* page = makePage();
    // A real presenter replaces the recording one so the link really goes to the toolkit.
    UiPresenter::plugInto(m_page.controllers.presenters, m_page.window.get());
    // Nothing to launch, on any platform plugin: no browser on the search path.
    QTemporaryDir empty;
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", empty.path().toLocal8Bit());
    qunsetenv("BROWSER");
    // Restores PATH, the presenter and BROWSER even if a check fails. BROWSER is set again only
    // when it was non-empty before.
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
        m_page.controllers.presenter = RecordingPresenter::plugInto(m_page.controllers.presenters);
    });
    m_log->clear();
    QTest::mouseClick(cards(page)[0], Qt::LeftButton);
    IosAlert* alert = nullptr;
    QTRY_VERIFY((alert = openAlert(m_page.window.get())));
    QTest::mouseClick(alert->buttons()[1], Qt::LeftButton);
    // The toolkit's line is there, with the address but not the token.
    QTRY_VERIFY2(m_log->anyContains(QStringLiteral("http://127.0.0.1:9/news?a=1&token=***")),
                 qPrintable(m_log->lines().join(QLatin1Char('\n'))));
    QVERIFY(!m_log->anyContains(token));
}

void TestMsgPage::otherTypesHaveOneButton_data() {
    QTest::addColumn<std::optional<qint64>>("type");
    QTest::newRow("0") << std::optional<qint64>(0);
    QTest::newRow("2") << std::optional<qint64>(2);
    QTest::newRow("missing") << std::optional<qint64>();
}

void TestMsgPage::otherTypesHaveOneButton() {
    QFETCH(std::optional<qint64>, type);
    // German toolkit translations, so the single button must carry the toolkit's own translated OK
    // text. English is put back at the end.
    L10n::installToolkitTranslations(QStringLiteral("de"));
    m_page.user->setMessageList({message(6, type, false, QStringLiteral("http://127.0.0.1:9/x"))});
    MsgPage* page = makePage();
    QTest::mouseClick(cards(page)[0], Qt::LeftButton);
    IosAlert* alert = nullptr;
    QTRY_VERIFY((alert = openAlert(m_page.window.get())));
    QCOMPARE(alert->buttons().size(), size_t(1));
    QCOMPARE(alert->buttons()[0]->text(), IosAlert::toolkitOk());
    QTest::mouseClick(alert->buttons()[0], Qt::LeftButton);
    QVERIFY(!openAlert(m_page.window.get()));
    QTest::qWait(20); // quiet period: nothing is opened
    // None of the recorded presenter calls may be an open.
    for (const QString& call : m_page.controllers.presenter->calls)
        QVERIFY2(!call.startsWith(QStringLiteral("open:")), qPrintable(call));
    L10n::installToolkitTranslations(QStringLiteral("en"));
}

void TestMsgPage::readOnceWithoutDuplicates() {
    m_page.user->setMessageList({message(7, 1, false, QStringLiteral("http://127.0.0.1:9/x"))});
    MsgPage* page = makePage();
    // Cancelling each time still marks the message, so two taps leave id 7 in readMsgIds once and
    // cause two /v1/message requests.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(cards(page)[0], Qt::LeftButton);
        IosAlert* alert = nullptr;
        QTRY_VERIFY((alert = openAlert(m_page.window.get())));
        QTest::mouseClick(alert->buttons()[0], Qt::LeftButton); // cancel: still marked
    }
    QCOMPARE(GlobalData::appData().readMsgIds, QList<qint64>{7});
    // Each read asks for the messages again.
    QTRY_COMPARE(std::count_if(m_page.server->requests.begin(), m_page.server->requests.end(),
                               [](const RecordedRequest& r) { return r.path == "/v1/message"; }),
                 2);
}

void TestMsgPage::withoutIdNeverMarked() {
    // A message with no id is not marked read, and no request reaches the server.
    m_page.user->setMessageList({message(std::nullopt, 0, false)});
    MsgPage* page = makePage();
    QTest::mouseClick(cards(page)[0], Qt::LeftButton);
    IosAlert* alert = nullptr;
    QTRY_VERIFY((alert = openAlert(m_page.window.get())));
    QTest::mouseClick(alert->buttons()[0], Qt::LeftButton);
    QVERIFY(GlobalData::appData().readMsgIds.isEmpty());
    QTest::qWait(50); // quiet period: nothing is sent
    QVERIFY(m_page.server->requests.isEmpty());
}

void TestMsgPage::screenshots_data() {
    // Three locales for the message page pictures.
    PageFixture::screenshotLocales({"en", "ar", "ja"});
}

void TestMsgPage::screenshots() {
    // Skips when no screenshot folder is set. Otherwise the empty page, the list and an open alert
    // are saved.
    if (!m_page.prepareScreenshots())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    MsgPage* page = makePage();
    m_page.screenshot(QStringLiteral("msg_empty"));
    MessageItem a = message(1, 1, false, QStringLiteral("http://127.0.0.1:9/x"));
    a.title = QStringLiteral("Spring offer: two months free");
    a.content =
        QStringLiteral("Renew for a year before the end of the month and get two extra months of Premium, "
                       "on every device you sign in with.");
    MessageItem b = message(2, 0, true);
    b.title = QStringLiteral("\u0635\u064a\u0627\u0646\u0629 \u0645\u062c\u062f\u0648\u0644\u0629");
    b.content = QStringLiteral("Servers in Frankfurt restart tonight at 02:00 UTC.");
    m_page.user->setMessageList({a, b});
    m_page.screenshot(QStringLiteral("msg"));
    QTest::mouseClick(cards(page)[0], Qt::LeftButton);
    IosAlert* alert = nullptr;
    QTRY_VERIFY((alert = openAlert(m_page.window.get())));
    m_page.screenshot(QStringLiteral("msg_alert"));
    // Cancel closes the alert before the test ends.
    alert->buttons()[0]->click();
}

QTEST_MAIN(TestMsgPage)
#include "test_msg_page.moc"
