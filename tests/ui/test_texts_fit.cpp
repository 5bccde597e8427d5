#include "bean/traffic.h"
#include "controller/common_controller.h"
#include "controller/line_controller.h"
#include "generated/l10n/l10n.h"
#include "support/fixture_view.h"
#include "support/screenshot_dir.h"
#include "ui/dialog/vip_dialog.h"
#include "ui/main_window.h"
#include "ui/pages/forgot_page.h"
#include "ui/pages/home_page.h"
#include "ui/pages/main_page.h"
#include "ui/pages/sub_page.h"
#include "ui/widget/animations.h"
#include "ui/widget/list_row.h"
#include "ui/widget/navigator.h"
#include "unit/controller_fixture.h"
#include "vesk_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOptionFrame>
#include <QtMath>
#include <QtTest>

namespace {
QString cut(const QString& text, int needs, int room) {
    return QStringLiteral("\"%1\" needs %2 of %3 px").arg(text).arg(needs).arg(room);
}

// The part of widget that its window shows, in the window's coordinates: what is pushed out of an
// ancestor's rectangle is not seen.
QRect shownRect(const QWidget* widget) {
    QRect shown(widget->mapTo(widget->window(), QPoint()), widget->size());
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        shown &= QRect(up->mapTo(up->window(), QPoint()), up->size());
    return shown;
}

// A one-line label's text against the width the window shows of it.
void measure(const QLabel* label, QStringList& tooLong) {
    if (!label) {
        tooLong << QStringLiteral("a label is missing");
        return;
    }
    const int needs = label->fontMetrics().horizontalAdvance(label->text());
    const int room = qMin(label->contentsRect().width(), shownRect(label).width());
    if (needs > room)
        tooLong << cut(label->text(), needs, room);
}

// Pending layouts done: new texts have their places.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The room a line edit leaves its text (and its placeholder): its contents less the text margins and
// the edit's own two pixels on either side.
int textRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}
} // namespace

// Every text of a fixed width, in each of the sixteen languages and in the fonts the application
// sets for it: shown whole, or, where a text may run long, cut visibly (an ellipsis, the whole text
// in its tool tip).
class TestTextsFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void homeLines_data() { localeRows(); }
    void homeLines();
    void expiredDialog_data() { localeRows(); }
    void expiredDialog();
    void codePlaceholder_data() { localeRows(); }
    void codePlaceholder();
    void listTitles_data() { localeRows(); }
    void listTitles();
    void websitesStayInView_data() { localeRows(); }
    void websitesStayInView();
    void screenshots_data();
    void screenshots();

private:
    static void localeRows();
    MainPage* startApp();
    Navigator* settings();

    ControllerFixture fixture;
    std::unique_ptr<VeskApp> app;
};

void TestTextsFit::initTestCase() {
    UiAnimations::setEnabled(false);
}

void TestTextsFit::init() {
    fixture.start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
}

void TestTextsFit::cleanup() {
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestTextsFit::localeRows() {
    QTest::addColumn<QString>("locale");
    for (const Locale& locale : AppLocalizationDelegate::supportedLocales())
        QTest::newRow(qPrintable(locale.languageCode())) << locale.languageCode();
}

// The root application in the row's language, its window shown: its fonts are the language's.
MainPage* TestTextsFit::startApp() {
    QFETCH(QString, locale);
    GlobalData::appData().currentLocale = locale;
    app.reset(new VeskApp(appControllers(fixture)));
    app->window()->show();
    if (!QTest::qWaitForWindowExposed(app->window()))
        qWarning() << "window not exposed";
    return static_cast<MainWindow*>(app->window())->mainPage();
}

Navigator* TestTextsFit::settings() {
    MainPage* main = startApp();
    fixture.common()->toPage(QStringLiteral("setting"));
    return qobject_cast<Navigator*>(main->page(QStringLiteral("setting")));
}

// The guest's expiry line, the rates at their widest and the current server's name beside them.
void TestTextsFit::homeLines() {
    MainPage* main = startApp();
    auto* home = main->findChild<HomePage*>();
    QVERIFY(home);
    LineController* line = fixture.line();
    line->setTraffic(Traffic{999.9, 999.9, QStringLiteral("kb/s"), QStringLiteral("kb/s")});
    settle();
    QStringList tooLong;
    for (const char* name : {"expireTitle", "expireTime", "uploadRate", "downloadRate", "currentServerTitle"})
        measure(home->findChild<QLabel*>(QLatin1String(name)), tooLong);
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QStringLiteral("; "))));

    auto* server = home->findChild<QLabel*>(QStringLiteral("currentServer"));
    QVERIFY(server);
    // Hong Kong and Macao by their short names, whole; a long name of another country may be cut,
    // but only visibly: with an ellipsis, whole in its tool tip.
    for (const char* area : {"hk", "mo", "ba", "vc"}) {
        VpnLine selected;
        selected.id = 9;
        selected.area = QLatin1String(area);
        line->setSelectLine(selected);
        settle();
        const QString name = HomePage::currentServerName(selected);
        const bool mayCut = qstrcmp(area, "hk") != 0 && qstrcmp(area, "mo") != 0;
        if (server->text() != name) {
            QVERIFY2(server->text().endsWith(QChar(0x2026)), qPrintable(server->text()));
            QCOMPARE(server->toolTip(), name);
            if (!mayCut)
                tooLong << QStringLiteral("\"%1\" cut to \"%2\"").arg(name, server->text());
        }
        for (const char* name : {"currentServer", "uploadRate", "downloadRate"})
            measure(home->findChild<QLabel*>(QLatin1String(name)), tooLong);
    }
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QStringLiteral("; "))));
}

// The membership-expired dialog is as tall as its wrapped texts.
void TestTextsFit::expiredDialog() {
    startApp();
    auto* dialog = VipDialog::showVip(app->window(), {});
    QTRY_VERIFY(dialog->route() && dialog->route()->isVisible());
    settle();
    QStringList tooLong;
    for (QLabel* label : {dialog->titleLabel(), dialog->messageLabel()}) {
        const int needs = label->heightForWidth(label->width());
        if (needs > label->height())
            tooLong << QStringLiteral("\"%1\" needs %2 of %3 px in height")
                           .arg(label->text().left(40))
                           .arg(needs)
                           .arg(label->height());
    }
    // The buttons below the message stay on the card.
    QVERIFY(dialog->rect().contains(
        QRect(dialog->renewButton()->mapTo(dialog, QPoint()), dialog->renewButton()->size())));
    dialog->dismiss();
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QStringLiteral("; "))));
}

// The verification code's hint beside the send-code button inside the field.
void TestTextsFit::codePlaceholder() {
    MainPage* main = startApp();
    fixture.common()->toPage(QStringLiteral("login"));
    auto* login = qobject_cast<Navigator*>(main->page(QStringLiteral("login")));
    QVERIFY(login);
    auto* page = qobject_cast<ForgotPage*>(login->pushNamed(QStringLiteral("/forgot")));
    QVERIFY(page);
    auto* code = page->findChild<QLineEdit*>(QStringLiteral("codeInput"));
    auto* send = page->findChild<QAbstractButton*>(QStringLiteral("sendCodeButton"));
    QTRY_COMPARE(send->text(), S::current().sendCode());
    settle();
    const QString hint = code->placeholderText();
    // The field elides its hint when it is wider by any fraction of a pixel.
    const int needs = qCeil(QFontMetricsF(code->font()).horizontalAdvance(hint));
    const int room = textRoom(code);
    QVERIFY2(needs <= room, qPrintable(cut(hint, needs, room)));
    // The button lies inside the field, clear of the hint's room.
    const QRect button(send->mapTo(code, QPoint()), send->size());
    QVERIFY(code->rect().contains(button));
}

// Every row title of the settings tab's lists: on one line while its row has room for it, wrapped
// (and whole) only when it has not, at the row's leading edge in either direction.
void TestTextsFit::listTitles() {
    Navigator* nav = settings();
    QVERIFY(nav);
    fixture.line()->setBypasserType(1); // the count rows show
    QStringList faults;
    const auto check = [&](const QString& route) {
        QWidget* page = nav->currentPage();
        QTRY_VERIFY(page->isVisible());
        auto* sub = qobject_cast<SubPage*>(page);
        QTRY_VERIFY(!sub || sub->hasStarted()); // the pages that load 10 ms after opening
        settle();
        for (ListRow* row : page->findChildren<ListRow*>()) {
            if (!row->isVisible() || row->title().isEmpty())
                continue;
            QLabel* title = row->titleLabel();
            const QRect column = row->textRect();
            int needs = title->fontMetrics().horizontalAdvance(title->text());
            if (row->titleNoteLabel()->isVisible())
                needs += 6 + row->titleNoteLabel()->width();
            const QString where = route + QLatin1Char(' ') + title->text();
            const bool wrapped =
                title->heightForWidth(title->width()) > title->heightForWidth(QWIDGETSIZE_MAX);
            if (needs <= column.width() && wrapped)
                faults << where + QStringLiteral(": wrapped with %1 of %2 px free")
                                      .arg(column.width() - title->width())
                                      .arg(column.width());
            if (title->height() < title->heightForWidth(title->width()))
                faults << where + QStringLiteral(": cut in height");
            const bool rtl = row->layoutDirection() == Qt::RightToLeft;
            const bool leading =
                rtl ? title->geometry().right() == column.right() : title->x() == column.left();
            if (!leading)
                faults << where + QStringLiteral(": not at the leading edge");
        }
    };
    check(QStringLiteral("/"));
    for (const char* route : {"/language", "/protocol", "/bypasser"}) {
        nav->pushNamed(QLatin1String(route));
        check(QLatin1String(route));
        nav->pop();
    }
    for (const char* route : {"/addRule", "/addWebsite"}) {
        nav->pushNamed(QLatin1String(route), {{QStringLiteral("type"), 1}});
        check(QLatin1String(route));
        nav->pop();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// An address without a place to break neither widens the websites page nor pushes its delete icons
// and "Confirm" out of the window.
void TestTextsFit::websitesStayInView() {
    Navigator* nav = settings();
    QWidget* page = nav->pushNamed(QStringLiteral("/addWebsite"), {{QStringLiteral("type"), 1}});
    QTRY_VERIFY(page->isVisible());
    QTRY_VERIFY(static_cast<SubPage*>(page)->hasStarted()); // its list loaded
    auto* field = page->findChild<QLineEdit*>(QStringLiteral("websiteField"));
    for (const QString& site : {QStringLiteral("example.org"),
                                QStringLiteral("averyveryverylongsubdomainwithoutanybreaks1234567.com")}) {
        field->setText(site);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QTRY_COMPARE(page->findChildren<ListRow*>(QStringLiteral("websiteRow")).size(), 2);
    settle();
    auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("pageScroll"));
    QVERIFY(scroll->widget()->width() <= scroll->viewport()->width());
    const QRect view = shownRect(scroll->viewport());
    QWidget* confirm = page->findChild<QWidget*>(QStringLiteral("confirmButton"));
    QVERIFY2(view.contains(shownRect(confirm)) && shownRect(confirm).width() == confirm->width(),
             "Confirm leaves the view");
    for (ListRow* row : page->findChildren<ListRow*>(QStringLiteral("websiteRow"))) {
        QWidget* remove = row->findChild<QWidget*>(QStringLiteral("deleteWebsite"));
        QVERIFY2(shownRect(remove).size() == remove->size(), qPrintable(row->title()));
        // Cut only when it does not fit, and then visibly.
        const int needs = row->titleLabel()->fontMetrics().horizontalAdvance(row->title());
        QCOMPARE(row->isTitleCut(), needs > row->titleLabel()->width());
        QCOMPARE(row->titleLabel()->toolTip(), row->isTitleCut() ? row->title() : QString());
    }
}

void TestTextsFit::screenshots_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"de", "ru", "ar", "ja"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// Pictures for a person to look at: VESK_SCREENSHOT_DIR=<folder> saves the pages measured above.
void TestTextsFit::screenshots() {
    const QString dir = screenshotDir();
    if (dir.isEmpty())
        QSKIP("VESK_SCREENSHOT_DIR not set");
    QFETCH(QString, locale);
    const auto save = [&](const QString& name) {
        settle();
        QImage image = app->window()->grab().toImage();
        QPainter p(&image);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != app->window() && top->isVisible() && top->inherits("DialogRoute"))
                p.drawPixmap(0, 0, top->grab());
        p.end();
        QVERIFY(image.save(QStringLiteral("%1/fit_%2_%3.png").arg(dir, name, locale)));
    };
    Navigator* nav = settings();
    save(QStringLiteral("settings"));
    fixture.line()->setBypasserType(1);
    nav->pushNamed(QStringLiteral("/bypasser"));
    save(QStringLiteral("bypasser"));
    nav->pop();
    QWidget* websites = nav->pushNamed(QStringLiteral("/addWebsite"), {{QStringLiteral("type"), 1}});
    QTRY_VERIFY(static_cast<SubPage*>(websites)->hasStarted());
    auto* field = websites->findChild<QLineEdit*>(QStringLiteral("websiteField"));
    for (const QString& site : {QStringLiteral("example.org"),
                                QStringLiteral("averyveryverylongsubdomainwithoutanybreaks1234567.com")}) {
        field->setText(site);
        QTest::keyClick(field, Qt::Key_Return);
    }
    save(QStringLiteral("websites"));

    MainPage* main = static_cast<MainWindow*>(app->window())->mainPage();
    auto* common = fixture.common();
    common->toPage(QStringLiteral("login"));
    auto* forgot = qobject_cast<ForgotPage*>(
        qobject_cast<Navigator*>(main->page(QStringLiteral("login")))->pushNamed(QStringLiteral("/forgot")));
    QVERIFY(forgot);
    QTRY_VERIFY(!forgot->codeLabel().isEmpty()); // the button's label comes just after the page
    save(QStringLiteral("forgot"));

    common->toPage(QStringLiteral("home"));
    LineController* line = fixture.line();
    VpnLine hongKong;
    hongKong.id = 9;
    hongKong.area = QStringLiteral("hk");
    QList<VpnLineSection> sections(2);
    for (int i = 0; i < 2; ++i) {
        VpnLine l = hongKong;
        l.id = 9 + i;
        l.area = i == 0 ? QStringLiteral("hk") : QStringLiteral("jp");
        l.name = i == 0 ? QStringLiteral("Hong Kong 01") : QStringLiteral("Tokyo 02");
        l.pingValue = 120;
        sections[i].header = l;
        sections[i].lines = {l};
        sections[i].name = LineController::areaName(l.area);
        sections[i].minPing = 120;
    }
    line->setSectionList(sections);
    line->setSelectLine(sections[0].header);
    line->setTraffic(Traffic{999.9, 999.9, QStringLiteral("kb/s"), QStringLiteral("kb/s")});
    save(QStringLiteral("home"));
    auto* dialog = VipDialog::showVip(app->window(), {});
    QTRY_VERIFY(dialog->route() && dialog->route()->isVisible());
    save(QStringLiteral("expired"));
    dialog->dismiss();
}

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
