/*
 * Tests UiPresenter's dialogs and back navigation over a fixed 500 x 700 window. The fixture has a
 * user and a line, and its HTTP points at a closed loopback port. Each dialog is found by scanning
 * the top-level widgets for a visible DialogRoute that holds the wanted content type. The dialog
 * is then closed through a control or a press on its barrier, and the count of loading overlays
 * shows whether the press led to a request. Cleanup unplugs the presenters, deletes any routes
 * left over and only then drops the window.
 */
#include "controller/line_controller.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "http/app_http.h"
#include "ui/dialog/dialog_route.h"
#include "ui/dialog/premium_dialog.h"
#include "ui/dialog/reward_dialog.h"
#include "ui/dialog/update_dialog.h"
#include "ui/dialog/update_widget.h"
#include "ui/dialog/vip_dialog.h"
#include "ui/ui_presenter.h"
#include "ui/widget/my_btn.h"
#include "ui/widget/navigator.h"
#include "ui/widget/toast.h"
#include "unit/controller_fixture.h"

#include <QLabel>
#include <QtTest>

// The presenter over a bare 500 x 700 window; the purchase page's request goes to a closed loopback
// port, so only its loading overlay is seen here.
class TestUiPresenter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void vipDialog_data();
    void vipDialog();
    void premiumDialog_data();
    void premiumDialog();
    void rewardDialog();
    void updateDialogKept();
    void navigateBack();
    void failureWithoutAnswerIsNamed_data();
    void failureWithoutAnswerIsNamed();

private:
    template <class T> T* shown() const;
    static void press(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The press at (2, 2) lies in the 20 px margin beside the card, so it stands for a tap on the
    // barrier.
    static void pressBarrier(DialogRoute* route) {
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(2, 2));
    }
    // The number of loading overlays open on the presenter's layer; the tests read it to tell
    // whether a press started a request.
    int loadings() const { return presenter->toastLayer()->loadingCount(); }

    ControllerFixture fixture;
    std::unique_ptr<QWidget> window;
    UiPresenter* presenter = nullptr;
};

void TestUiPresenter::init() {
    fixture.start(QStringLiteral("http://127.0.0.1:%1").arg(ScriptedHttpServer::closedPort()));
    fixture.makeUser();
    fixture.makeLine();
    window = std::make_unique<QWidget>();
    window->setFixedSize(500, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    presenter = UiPresenter::plugInto(fixture.presenters, window.get(), fixture.user());
}

void TestUiPresenter::cleanup() {
    fixture.presenters.unplug(); // the kept update dialog goes before the window
    // Routes are top-level windows, not children of window, so they are deleted here by hand.
    // Otherwise the next test's scan would find them.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<DialogRoute*>(top))
            delete top;
    window.reset();
}

// Returns the first visible route whose content casts to T, or null when no such dialog is shown.
template <class T> T* TestUiPresenter::shown() const {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* route = qobject_cast<DialogRoute*>(top); route && route->isVisible())
            if (auto* content = qobject_cast<T*>(route->content()))
                return content;
    return nullptr;
}

void TestUiPresenter::vipDialog_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("overlays"); // the purchase page's request shows its overlay
    // Only renew leads to the purchase page, whose request leaves one overlay open. Every way of
    // closing leaves none.
    QTest::newRow("close icon") << "icon" << 0;
    QTest::newRow("close button") << "close" << 0;
    QTest::newRow("renew") << "renew" << 1;
    QTest::newRow("press beside it") << "barrier" << 0;
}

void TestUiPresenter::vipDialog() {
    QFETCH(QString, control);
    QFETCH(int, overlays);
    presenter->showVipDialog();
    auto* dialog = shown<VipDialog>();
    QVERIFY(dialog);
    // The card keeps 20 px on each side: 500 - 40 = 460.
    QCOMPARE(dialog->width(), window->width() - 40);
    const S s = S::current();
    QCOMPARE(dialog->titleLabel()->text(), s.expirationNotification());
    QCOMPARE(dialog->messageLabel()->text(), s.yourVipAccountHasExpired());
    QVERIFY(dialog->messageLabel()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QVERIFY(dialog->titleLabel()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QCOMPARE(dialog->closeButton()->text(), s.close());
    QCOMPARE(dialog->renewButton()->text(), s.renew());
    // The close button is grey, and renew keeps the cycle button's default fill.
    QCOMPARE(static_cast<CycleButton*>(dialog->closeButton())->fillColor(), QColor(0xFF9E9E9E));
    QCOMPARE(static_cast<CycleButton*>(dialog->renewButton())->fillColor(),
             QColor::fromRgba(CycleButton::kDefaultColor));

    // A QPointer turns null if the route is deleted on closing, so the check below accepts a route
    // that is either deleted or hidden.
    QPointer<DialogRoute> route = dialog->route();
    if (control == QLatin1String("icon"))
        press(dialog->closeIcon());
    else if (control == QLatin1String("close"))
        press(dialog->closeButton());
    else if (control == QLatin1String("renew"))
        press(dialog->renewButton());
    else
        pressBarrier(route);
    QVERIFY(!route || !route->isVisible());
    QCOMPARE(loadings(), overlays);
}

void TestUiPresenter::premiumDialog_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("overlays");
    // Upgrade opens the purchase page and so leaves one overlay. Both ways of closing leave none.
    QTest::newRow("upgrade") << "upgrade" << 1;
    QTest::newRow("close picture") << "close" << 0;
    QTest::newRow("press beside it") << "barrier" << 0;
}

void TestUiPresenter::premiumDialog() {
    QFETCH(QString, control);
    QFETCH(int, overlays);
    presenter->showPremiumDialog();
    auto* dialog = shown<PremiumDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->textLabel()->text(), S::current().toConnectToThisNetworkYouNeedToUpgradeTo());
    QCOMPARE(dialog->upgradeButton()->text(), S::current().upgradeToThePremium());
    QPointer<DialogRoute> route = dialog->route();
    if (control == QLatin1String("upgrade"))
        press(dialog->upgradeButton());
    else if (control == QLatin1String("close"))
        press(dialog->closeButton());
    else
        pressBarrier(route);
    QVERIFY(!route || !route->isVisible());
    QCOMPARE(loadings(), overlays);
}

void TestUiPresenter::rewardDialog() {
    // Two days in milliseconds: 2 * 24 * 3600 * 1000 = 172,800,000.
    const qint64 twoDays = 2LL * 24 * 3600 * 1000;
    presenter->showRewardDialog(twoDays);
    auto* dialog = shown<RewardDialog>();
    QVERIFY(dialog);
    // The label must show exactly what rewardTextsFor gives for the same duration.
    QCOMPARE(dialog->durationLabel()->text(), rewardTextsFor(twoDays).duration);
    // Go premium closes the dialog and opens the purchase page, hence one overlay.
    press(dialog->goPremiumButton());
    QVERIFY(!shown<RewardDialog>());
    QCOMPARE(loadings(), 1);
}

void TestUiPresenter::updateDialogKept() {
    int updates = 0;
    // The first request shows the dialog and returns true. A second request while it shows returns
    // false and keeps the same dialog.
    QVERIFY(presenter->showUpdateDialog(QStringLiteral("New version available v2.0"), QStringLiteral("notes"),
                                        false, [&updates] { ++updates; }));
    UpdateDialog* kept = presenter->updateDialog();
    QVERIFY(kept && kept->isShowing());
    QCOMPARE(kept->widget()->updateButton()->text(), S::current().update());
    QVERIFY(!presenter->showUpdateDialog(QStringLiteral("again"), QString(), false, {}));
    QCOMPARE(presenter->updateDialog(), kept);
    // Exactly one route is visible, so the refused request opened no window of its own.
    int visible = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        visible += qobject_cast<DialogRoute*>(top) && top->isVisible();
    QCOMPARE(visible, 1);
    press(kept->widget()->updateButton());
    QCOMPARE(updates, 1);

    // After a dismiss a new request shows again; with the third argument true the dialog has no
    // close button.
    presenter->dismissUpdateDialog();
    QVERIFY(!kept->isShowing());
    QVERIFY(presenter->showUpdateDialog(QStringLiteral("New version available v2.1"), QString(), true, {}));
    QVERIFY(presenter->updateDialog()->isShowing());
    QVERIFY(!presenter->updateDialog()->widget()->closeButton());
}

void TestUiPresenter::navigateBack() {
    presenter->navigateBack(); // nothing to pop: nothing happens
    // A navigator with a root and one sub route, made a child of the window; navigateBack pops it
    // below.
    auto* nav = new Navigator({{QStringLiteral("/"), [](const QVariantMap&) { return new QWidget; }},
                               {QStringLiteral("/sub"), [](const QVariantMap&) { return new QWidget; }}},
                              window.get());
    nav->resize(window->size());
    nav->show();
    nav->pushNamed(QStringLiteral("/sub"));
    QCOMPARE(nav->depth(), 2);
    presenter->navigateBack();
    QCOMPARE(nav->depth(), 1);
    // At depth 1 the root stays: popping stops at the last page.
    presenter->navigateBack();
    QCOMPARE(nav->depth(), 1);
}

void TestUiPresenter::failureWithoutAnswerIsNamed_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("ar") << "ar";
}

// An action whose request never gets an answer fails with an empty text: the toast on the window
// names the failure in the user's language instead of showing an empty bubble.
void TestUiPresenter::failureWithoutAnswerIsNamed() {
    QFETCH(QString, locale);
    // The locale is loaded before the failure so the toast's text comes from it. en is loaded
    // again at the end for the tests that follow.
    S::load(Locale(locale));
    // Quick retries let the failure arrive within QTRY_COMPARE's wait.
    fixture.useHttp(ControllerFixture::kQuickRetries);
    fixture.user()->toSupport(); // the service is a closed port
    QTRY_COMPARE(presenter->toastLayer()->currentText(), S::current().connectFail());
    // The text is not empty, so the compare above cannot pass on an empty toast.
    QVERIFY(!S::current().connectFail().isEmpty());
    // The failed request leaves no overlay open.
    QCOMPARE(loadings(), 0);
    S::load(Locale(QStringLiteral("en")));
}

QTEST_MAIN(TestUiPresenter)
#include "test_ui_presenter.moc"
