/*
 * Tests the dialogs shown on a DialogRoute: the update dialog, forced or closable; the reward
 * dialog; the updater UI with its question box and progress view; and the route itself. The checks
 * cover which user actions close each dialog, that actions run only after the route has closed,
 * how cards are laid out, and how a route behaves over a hidden window or while fading in. init
 * gives every test a fresh, shown 500x700 window filled with a set colour, so grabbed pixels have
 * a known background. openRoutes counts the visible routes among the window's descendants, and
 * screenshot paints each of them over a grab of the window. Animations start off, and English is
 * loaded once, so texts read from the catalog compare against English strings.
 */
#include "common/const.h"
#include "generated/l10n/l10n.h"
#include "recording_presenter.h"
#include "support/screenshot_dir.h"
#include "ui/dialog/confirm_dialog.h"
#include "ui/dialog/dialog_route.h"
#include "ui/dialog/ios_alert.h"
#include "ui/dialog/premium_dialog.h"
#include "ui/dialog/reward_dialog.h"
#include "ui/dialog/update_dialog.h"
#include "ui/dialog/update_widget.h"
#include "ui/dialog/updater_ui.h"
#include "ui/dialog/vip_dialog.h"
#include "ui/widget/animations.h"
#include "ui/widget/my_btn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QtTest>

namespace {

// findChildren searches recursively. A route that is waiting, hidden or closed is left out, so the
// size of the list is the number of dialogs a user can see.
QList<DialogRoute*> openRoutes(QWidget* window) {
    QList<DialogRoute*> open;
    for (DialogRoute* route : window->findChildren<DialogRoute*>())
        if (route->isVisible())
            open << route;
    return open;
}

// A point on the barrier, away from the content.
const QPoint besideContent(5, 5);

// The window with its open routes drawn over it, as a user sees it.
QImage screenshot(QWidget* window) {
    // The window's grab does not contain its routes. They are shown as their own windows over it,
    // since a route's geometry equals the window's geometry.
    QImage image = window->grab().toImage();
    QPainter p(&image);
    for (DialogRoute* route : openRoutes(window))
        p.drawPixmap(route->geometry().topLeft() - window->geometry().topLeft(), route->grab());
    return image;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void showTwiceOneDialog();
    void dismissWhenHidden();
    void staysOpen_data();
    void staysOpen();
    void closeButtonThenShowAgain();
    void updateButtonRunsAction();
    void notesGrowTheCard();
    void rewardLayout();
    void rewardCloses_data();
    void rewardCloses();
    void rewardTextsFromCatalog();
    void updaterAsks_data();
    void updaterAsks();
    void updaterProgressAndMessages();
    void routeWaitsForHiddenWindow();
    void pageUnderRouteStaysLive();
    void sceneFadesIn();
    void escapeFromTheFocus_data();
    void escapeFromTheFocus();
    void screenshots();

private:
    // Builds an update dialog that is not yet shown. Its action only counts into m_updates, which
    // lets tests tell whether pressing a control ran it.
    std::unique_ptr<UpdateDialog> makeUpdate(bool forced,
                                             const QString& notes = QStringLiteral("Faster lines."));

    Paths m_assets{QStringLiteral(VESK_SOURCE_ASSETS)}; // the pictures
    std::unique_ptr<QWidget> m_window;
    int m_updates = 0;
};

void TestDialogs::initTestCase() {
    UiAnimations::setEnabled(false);
    S::load(Locale(QStringLiteral("en")));
}

void TestDialogs::init() {
    m_window = std::make_unique<QWidget>();
    QPalette palette = m_window->palette();
    // A filled palette colour gives grabs of the window a known background to compare pixels
    // against.
    palette.setColor(QPalette::Window, QColor(0xFFF4F6F8));
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
    m_window->resize(500, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Reset per test because makeUpdate's action counts into it.
    m_updates = 0;
}

void TestDialogs::cleanup() {
    m_window.reset();
}

std::unique_ptr<UpdateDialog> TestDialogs::makeUpdate(bool forced, const QString& notes) {
    return std::make_unique<UpdateDialog>(
        m_window.get(), forced, [this] { ++m_updates; }, QStringLiteral("New version available v1.2.0"),
        QStringLiteral("assets/images/update_bg_app_top.png"), QStringLiteral("Update"), notes);
}

void TestDialogs::showTwiceOneDialog() {
    auto dialog = UpdateDialog::showUpdate(
        m_window.get(), false, [] {}, QStringLiteral("New version available v1.2.0"),
        QStringLiteral("assets/images/update_bg_app_top.png"), QStringLiteral("Update"),
        QStringLiteral("Notes"));
    QVERIFY(dialog->isShowing());
    // A second show on an open dialog returns false and opens no second route.
    QCOMPARE(dialog->show(), false);
    QCOMPARE(openRoutes(m_window.get()).size(), 1);
    QVERIFY(dialog->route()->isModal());
    QCOMPARE(dialog->route()->geometry(), m_window->geometry()); // the barrier covers the window
}

void TestDialogs::dismissWhenHidden() {
    auto dialog = makeUpdate(false);
    // dismiss and show report whether anything changed: dismissing before showing gives false, the
    // first dismiss after a show gives true, and a repeat gives false again.
    QCOMPARE(dialog->dismiss(), false);
    QVERIFY(openRoutes(m_window.get()).isEmpty());
    QVERIFY(dialog->show());
    QVERIFY(dialog->dismiss());
    QCOMPARE(dialog->dismiss(), false);
}

void TestDialogs::staysOpen_data() {
    QTest::addColumn<bool>("forced");
    QTest::newRow("forced") << true;
    QTest::newRow("closable") << false;
}

void TestDialogs::staysOpen() {
    QFETCH(bool, forced);
    auto dialog = makeUpdate(forced);
    QVERIFY(dialog->show());
    DialogRoute* route = dialog->route();
    // A forced dialog has no close button at all, whether looked up through the accessor or by its
    // object name inside the route.
    QCOMPARE(dialog->widget()->closeButton() == nullptr, forced);
    QCOMPARE(route->findChild<QAbstractButton*>(QStringLiteral("updateClose")) == nullptr, forced);

    // Neither a press beside the content, nor Escape, nor the window system's close request.
    QTest::mouseClick(route, Qt::LeftButton, {}, besideContent);
    QTest::keyClick(route, Qt::Key_Escape);
    // close() stands for the window system's own close request.
    route->close();
    // Lets any queued close run before visibility is checked, so a deferred close would be caught.
    QCoreApplication::processEvents();
    QVERIFY(route->isVisible());
    QVERIFY(dialog->isShowing());
    QCOMPARE(openRoutes(m_window.get()).size(), 1);
}

void TestDialogs::closeButtonThenShowAgain() {
    auto dialog = makeUpdate(false);
    QVERIFY(dialog->show());
    UpdateWidget* content = dialog->widget();
    QPointer<DialogRoute> first = dialog->route();
    // The close button closes the dialog and the route is deleted later, hence QTRY. The update
    // action does not run.
    QTest::mouseClick(content->closeButton(), Qt::LeftButton);
    QVERIFY(!dialog->isShowing());
    QTRY_VERIFY(!first); // the route is gone
    QVERIFY(openRoutes(m_window.get()).isEmpty());
    QCOMPARE(m_updates, 0);

    // Showing again makes a new route and puts the very same content widget back into it, with its
    // texts intact.
    QVERIFY(dialog->show());
    QCOMPARE(dialog->widget(), content); // the same content, unchanged
    QCOMPARE(content->window(), dialog->route());
    QVERIFY(content->isVisible());
    QCOMPARE(content->titleLabel()->text(), QStringLiteral("New version available v1.2.0"));
    QCOMPARE(openRoutes(m_window.get()).size(), 1);
}

void TestDialogs::updateButtonRunsAction() {
    auto dialog = makeUpdate(true);
    QVERIFY(dialog->show());
    QTest::mouseClick(dialog->widget()->updateButton(), Qt::LeftButton);
    // Each press runs the action, so two presses count two; nothing guards against repeats.
    QTest::mouseClick(dialog->widget()->updateButton(), Qt::LeftButton);
    QCOMPARE(m_updates, 2);
    QVERIFY(dialog->isShowing()); // the dialog itself does not close
    // The caller closes a forced dialog.
    QVERIFY(dialog->dismiss());
}

void TestDialogs::notesGrowTheCard() {
    auto shortNotes = makeUpdate(false, QStringLiteral("One line."));
    auto longNotes =
        makeUpdate(false, QStringLiteral("Faster connections.\nA new line list.\nFixes for sign-in.\n"
                                         "Smaller downloads.\nBetter battery life."));
    QVERIFY(shortNotes->show());
    QVERIFY(longNotes->show());
    for (UpdateDialog* d : {shortNotes.get(), longNotes.get()}) {
        UpdateWidget* w = d->widget();
        // Card and content keep the fixed width whatever the notes say.
        QCOMPARE(w->width(), UpdateWidget::kWidth);
        QCOMPARE(w->card()->width(), UpdateWidget::kWidth);
        QVERIFY(!w->picture()->pixmap().isNull());
        // The picture sits flush on the card: QRect::bottom is top + height - 1, so bottom + 1 is
        // the card's top.
        QCOMPARE(w->picture()->geometry().bottom() + 1, w->card()->geometry().top());
        QVERIFY(w->closeButton()->geometry().top() >=
                w->card()->geometry().bottom() + UpdateWidget::kLineHeight);
        QCOMPARE(w->closeButton()->size(), QSize(30, 30));
        // The button fills the card less 32 pixels of margin in all.
        QCOMPARE(w->updateButton()->width(), w->card()->width() - 32); // full width inside the card
    }
    // Five lines of notes make the card more than 40 pixels taller than one line does.
    QVERIFY(longNotes->widget()->card()->height() > shortNotes->widget()->card()->height() + 40);
}

void TestDialogs::rewardLayout() {
    RewardTexts texts{QStringLiteral("Free VIP"), QStringLiteral("Congratulations"),
                      QStringLiteral("2 Day"),    QStringLiteral("Activate"),
                      QStringLiteral("Close"),    QStringLiteral("Go Premium")};
    RewardDialog* dialog = RewardDialog::showReward(m_window.get(), texts, [] {});
    // The reward card has a fixed size of 350x500.
    QCOMPARE(dialog->size(), QSize(350, 500));
    QVERIFY(dialog->route()->isVisible());
    QCOMPARE(dialog->durationLabel()->text(), QStringLiteral("2 Day"));
    QCOMPARE(dialog->titleLabel()->font().weight(), QFont::Medium);
    auto* closePill = qobject_cast<CycleButton*>(dialog->closeButton());
    auto* premiumPill = qobject_cast<CycleButton*>(dialog->goPremiumButton());
    QVERIFY(closePill && premiumPill);
    QCOMPARE(closePill->fillColor(), QColor::fromRgba(0xFF9E9E9E));
    QCOMPARE(premiumPill->fillColor(), QColor::fromRgba(CycleButton::kDefaultColor));
    // The close pill lies left of the premium pill.
    QVERIFY(closePill->mapTo(dialog, QPoint()).x() < premiumPill->mapTo(dialog, QPoint()).x());
    // Spread evenly: the space left of, between and right of the pills differ by rounding only.
    const int left = closePill->parentWidget()->geometry().left();
    const int middle =
        premiumPill->parentWidget()->geometry().left() - closePill->parentWidget()->geometry().right();
    // The gaps are measured from each pill's parent; the 10 subtracted here, and from left below,
    // is the card's inner margin. With left - 10 = 30, middle = 31 and right = 30, each difference
    // is at most 1 and the check passes.
    const int right = dialog->width() - 10 - premiumPill->parentWidget()->geometry().right();
    QVERIFY2(qAbs(left - 10 - middle) <= 2 && qAbs(middle - right) <= 2,
             qPrintable(QStringLiteral("%1 %2 %3").arg(left - 10).arg(middle).arg(right)));
    // Everything fits in the card.
    QVERIFY(premiumPill->parentWidget()->geometry().bottom() <= dialog->height() - 20);
    dialog->dismiss();
}

void TestDialogs::rewardCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("premium");
    QTest::newRow("press beside it") << "barrier" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("close icon") << "icon" << false;
    QTest::newRow("close button") << "close" << false;
    QTest::newRow("go premium") << "premium" << true;
}

void TestDialogs::rewardCloses() {
    QFETCH(QString, how);
    QFETCH(bool, premium);
    int premiumRuns = 0;
    bool openDuringCallback = true;
    QPointer<RewardDialog> dialog;
    // The action records whether the route was still visible when it ran.
    dialog = RewardDialog::showReward(m_window.get(), rewardTextsFor(86400000), [&] {
        ++premiumRuns;
        openDuringCallback = dialog && dialog->route()->isVisible();
    });
    QPointer<DialogRoute> route = dialog->route();
    if (how == QLatin1String("barrier"))
        QTest::mouseClick(route, Qt::LeftButton, {}, besideContent);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(route, Qt::Key_Escape);
    else if (how == QLatin1String("icon"))
        QTest::mouseClick(dialog->closeIcon(), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
    else
        QTest::mouseClick(dialog->goPremiumButton(), Qt::LeftButton);
    // Every way of closing hides the route before the call returns.
    QVERIFY(!route->isVisible());
    QCOMPARE(premiumRuns, premium ? 1 : 0);
    if (premium)
        QVERIFY(!openDuringCallback); // closed first, then the purchase page
    // The route is deleted later, and the dialog goes with it.
    QTRY_VERIFY(!route);
    QVERIFY(!dialog);
}

void TestDialogs::rewardTextsFromCatalog() {
    // All six texts come from the loaded English catalog.
    const RewardTexts t = rewardTextsFor(2 * 86400000LL);
    QCOMPARE(t.title, QStringLiteral("Free VIP"));
    QCOMPARE(t.congratulations, QStringLiteral("Congratulations, you have received Free VIP time today:"));
    QCOMPARE(t.duration, QStringLiteral("3 Days"));
    QCOMPARE(t.activate, QStringLiteral("Activate Premium VIP to enjoy a better service experience."));
    QCOMPARE(t.close, QStringLiteral("Close"));
    QCOMPARE(t.goPremium, QStringLiteral("Go Premium"));
}

void TestDialogs::updaterAsks_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("no") << "no" << false;
    QTest::newRow("box gone unanswered") << "gone" << false;
}

// confirm shows a window-modal question box and returns a task without a nested event loop, so the
// test can find the box and answer it. Yes gives true; No gives false, and so does a box deleted
// without an answer.
void TestDialogs::updaterAsks() {
    QFETCH(QString, answer);
    QFETCH(bool, yes);
    RecordingPresenter presenter;
    UpdaterUi ui = makeUpdaterUi(m_window.get(), presenter);
    UpdateItem item;
    item.version = QStringLiteral("1.2.0");
    item.notes = QStringLiteral("Faster connections.");
    auto asked = ui.confirm(item); // opens the box and waits for it without a nested loop
    auto* box = m_window->findChild<QMessageBox*>();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QVERIFY(box->text().contains(QStringLiteral("1.2.0")));
    QCOMPARE(box->informativeText(), item.notes);
    if (answer == QLatin1String("gone"))
        delete box;
    else
        box->button(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)->click();
    // waitFor drives the task to its end and gives its result.
    QCOMPARE(QCoro::waitFor(std::move(asked)), yes);
}

void TestDialogs::updaterProgressAndMessages() {
    RecordingPresenter presenter;
    UpdaterUi ui = makeUpdaterUi(m_window.get(), presenter);
    // An unknown total, given as -1, shows a busy bar with a maximum of 0.
    ui.progress(0, -1);
    QCOMPARE(openRoutes(m_window.get()).size(), 1);
    auto* view = m_window->findChild<UpdateProgressView*>();
    QVERIFY(view);
    QCOMPARE(view->bar()->maximum(), 0); // busy while the size is unknown
    // The bar value is the part done in thousandths of the total: 250 of 1000 gives 250. Sizes of
    // 3 << 32 and 4 << 32 do not fit an int, yet still give 750.
    ui.progress(250, 1000);
    QCOMPARE(view->bar()->value(), 250);
    ui.progress(qint64(3) << 32, qint64(4) << 32); // sizes beyond int
    QCOMPARE(view->bar()->value(), 750);
    // Repeated progress calls update the one view instead of adding another.
    QCOMPARE(m_window->findChildren<UpdateProgressView*>().size(), 1);
    // Escape does not close the progress route; only downloadEnded does.
    QTest::keyClick(openRoutes(m_window.get()).first(), Qt::Key_Escape); // the download cannot be waved away
    QCOMPARE(openRoutes(m_window.get()).size(), 1);
    ui.downloadEnded();
    QVERIFY(openRoutes(m_window.get()).isEmpty());
    ui.downloadEnded(); // twice is harmless
    // Messages go to the presenter as toasts, which it records as "toast:" followed by the text.
    ui.message(QString::fromLatin1(update_text::notVerified));
    QCOMPARE(presenter.calls, QStringList{QStringLiteral("toast:") + update_text::notVerified});
}

// The dialogs drawn and saved: in VESK_SCREENSHOT_DIR for a person to look at, else in a folder of
// the test's own that goes with it.
void TestDialogs::screenshots() {
    // The temporary folder and its files are removed at the end of the test, so it is only a
    // fallback when no screenshot folder is set.
    QTemporaryDir own;
    QString dir = screenshotDir();
    if (dir.isEmpty())
        dir = own.path();
    {
        // Each update dialog sits in its own block and is destroyed at the block's end, so every
        // screenshot shows exactly one route.
        auto dialog = makeUpdate(
            false, QStringLiteral("Faster connections.\nA clearer line list.\nFixes for sign-in."));
        QVERIFY(dialog->show());
        QVERIFY(screenshot(m_window.get()).save(dir + QStringLiteral("/vesk_update_dialog.png")));
    }
    {
        auto dialog = makeUpdate(true, QStringLiteral("This version is required to keep connecting."));
        QVERIFY(dialog->show());
        QVERIFY(screenshot(m_window.get()).save(dir + QStringLiteral("/vesk_update_dialog_forced.png")));
    }
    RewardDialog* reward = RewardDialog::showReward(m_window.get(), rewardTextsFor(86400000), [] {});
    QVERIFY(screenshot(m_window.get()).save(dir + QStringLiteral("/vesk_reward_dialog.png")));
    // The reward dialog is closed before the progress view opens, so the last picture shows only
    // that view.
    reward->dismiss();
    RecordingPresenter presenter;
    UpdaterUi ui = makeUpdaterUi(m_window.get(), presenter);
    ui.progress(420, 1000);
    QVERIFY(screenshot(m_window.get()).save(dir + QStringLiteral("/vesk_update_progress.png")));
    ui.downloadEnded();
}

void TestDialogs::routeWaitsForHiddenWindow() {
    // Asked for while the window is hidden (started in the background, closed to the tray), the route
    // waits, and opens over the window when it is shown again.
    m_window->hide();
    auto* route = new DialogRoute(m_window.get(), new QLabel(QStringLiteral("Congratulations")), true);
    // openRoute succeeds even over a hidden window; the route then waits instead of showing.
    QVERIFY(route->openRoute());
    QCoreApplication::processEvents();
    QVERIFY(route->isWaiting());
    QVERIFY(!route->isVisible());
    m_window->show();
    QTRY_VERIFY(route->isVisible());
    QVERIFY(!route->isWaiting());
    // Once shown, the route covers the window exactly.
    QCOMPARE(route->geometry(), m_window->geometry());
    QVERIFY(route->closeRoute());

    // A waiting route that is closed never shows.
    m_window->hide();
    // Held by QPointer because a closed route deletes itself later; QTRY below waits for that
    // deletion.
    QPointer<DialogRoute> closed = new DialogRoute(m_window.get(), new QLabel(QStringLiteral("x")), false);
    closed->openRoute();
    QVERIFY(closed->closeRoute());
    m_window->show();
    QTRY_VERIFY(!closed);
}

void TestDialogs::pageUnderRouteStaysLive() {
    // What the window shows changes while the route is open: the barrier dims the new picture.
    auto* list = new QWidget(m_window.get());
    // A strip from y 300 to 399; the sampled pixel at (10, 350) lies inside it.
    list->setGeometry(0, 300, 500, 100);
    list->setAutoFillBackground(true);
    const auto paintList = [list](QColor c) {
        QPalette pal = list->palette();
        pal.setColor(QPalette::Window, c);
        list->setPalette(pal);
    };
    paintList(Qt::white);
    list->show();
    auto* route = new DialogRoute(m_window.get(), new QLabel(QStringLiteral("card")), true);
    QVERIFY(route->openRoute());
    QVERIFY(QTest::qWaitForWindowExposed(route));
    // The grab shows the barrier over the page. White under it samples light grey; after the strip
    // is repainted blue, the same pixel turns bluish. So the barrier dims the live page, not a
    // picture taken when the route opened.
    const QColor before = route->grab().toImage().pixelColor(10, 350);
    paintList(QColor(0, 0, 255));
    QCoreApplication::processEvents();
    const QColor after = route->grab().toImage().pixelColor(10, 350);
    QVERIFY2(after.blue() > after.red() + 40, qPrintable(after.name()));
    QVERIFY(before.red() > 80); // white under the barrier: a light grey
    route->closeRoute();
}

void TestDialogs::sceneFadesIn() {
    UiAnimations::setEnabled(true);
    auto* route = new DialogRoute(m_window.get(), new QLabel(QStringLiteral("card")), true);
    // The fade is set up before openRoute, so it applies from the first frame.
    route->fadeIn(300);
    QVERIFY(route->openRoute());
    // At the start neither the barrier nor the card shows; both are there at the end.
    const QImage start = route->grab().toImage();
    const QImage window = m_window->grab().toImage();
    // At the start the route's pixel equals the window's own pixel, so the barrier is still fully
    // transparent.
    QCOMPARE(start.pixelColor(5, 5), window.pixelColor(5, 5));
    // The content carries a graphics effect while it fades, and the effect is removed when the
    // fade ends.
    QVERIFY(route->content()->graphicsEffect());
    QTRY_VERIFY(!route->content()->graphicsEffect()); // the fade has ended
    const QColor dimmed = route->grab().toImage().pixelColor(5, 5);
    // After the fade the barrier darkens the same pixel by more than 60 in lightness.
    QVERIFY(dimmed.lightness() < window.pixelColor(5, 5).lightness() - 60);
    route->closeRoute();
    // Animations are switched back off for later tests, since initTestCase turns them off only
    // once.
    UiAnimations::setEnabled(false);
}

void TestDialogs::escapeFromTheFocus_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("runs"); // the action Escape runs, if any
    QTest::newRow("confirmation") << "confirm" << true << "";
    QTest::newRow("alert with cancel and Learn More") << "alert2" << true << "cancel";
    QTest::newRow("alert with OK only") << "alert1" << true << "ok";
    QTest::newRow("premium") << "premium" << true << "";
    QTest::newRow("membership expired") << "vip" << true << "";
    QTest::newRow("free-time reward") << "reward" << true << "";
    // A back request never closes the update dialog, forced or not.
    QTest::newRow("update") << "update" << false << "";
    QTest::newRow("forced update") << "forced" << false << "";
}

// Escape as a user presses it: to whatever has the focus once the dialog is open, not to the route.
void TestDialogs::escapeFromTheFocus() {
    QFETCH(QString, dialog);
    QFETCH(bool, closes);
    QFETCH(QString, runs);
    // A focused field on the page stands for wherever the user's focus was before the dialog
    // opened.
    auto* field = new QLineEdit(m_window.get()); // the page had the focus
    field->show();
    // The window must be active for setFocus to take effect.
    QApplication::setActiveWindow(m_window.get());
    field->setFocus();
    QString ran;
    // record returns an action that appends its name to ran; ran stays empty when Escape runs
    // nothing.
    const auto record = [&ran](const char* what) { return [&ran, what] { ran += QLatin1String(what); }; };
    std::unique_ptr<UpdateDialog> update;
    if (dialog == QLatin1String("confirm"))
        ConfirmDialog::ask(m_window.get(), {"Tips", "Sure?", "Cancel", "Ok"}, record("ok"));
    else if (dialog == QLatin1String("alert2"))
        IosAlert::showAlert(
            m_window.get(), "News", "Body",
            {{"Cancel", record("cancel"), false, {}}, {"Learn More", record("learn"), true, {}}});
    else if (dialog == QLatin1String("alert1"))
        IosAlert::showAlert(m_window.get(), "News", "Body", {{"OK", record("ok"), false, {}}});
    else if (dialog == QLatin1String("premium"))
        PremiumDialog::showPremium(m_window.get(), record("upgrade"));
    else if (dialog == QLatin1String("vip"))
        VipDialog::showVip(m_window.get(), record("renew"));
    else if (dialog == QLatin1String("reward"))
        RewardDialog::showReward(m_window.get(), rewardTextsFor(86400000), record("premium"));
    else {
        // Only the update dialog is owned here; it is dismissed at the end because Escape leaves
        // it open.
        update = makeUpdate(dialog == QLatin1String("forced"));
        QVERIFY(update->show());
    }
    QCOMPARE(openRoutes(m_window.get()).size(), 1);
    QPointer<DialogRoute> route = openRoutes(m_window.get()).first();
    // Waits for the focus to move from the page field into the route.
    QTRY_VERIFY(QApplication::focusWidget() && route->isAncestorOf(QApplication::focusWidget()));
    // With a null widget QTest delivers the key to the current focus widget, just as a real key
    // press would be delivered.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    // A deleted route reads as null through the QPointer, which counts as closed.
    QCOMPARE(route && route->isVisible(), !closes);
    // Escape presses the Cancel of a two-button alert and the lone OK of a one-button alert; the
    // other dialogs close without running anything.
    QCOMPARE(ran, runs);
    if (update)
        update->dismiss();
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
