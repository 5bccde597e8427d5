/*
 * Tests the confirmation dialog and the alert, both shown on a DialogRoute. It checks that button
 * labels are put in capitals by the rules of the loaded language, which ways of closing run the
 * action and which emit cancelled, and how alert buttons are laid out: side by side or stacked. It
 * also checks the toolkit's OK and Cancel texts as they come through installed translators. Every
 * test gets a freshly shown 980x600 window from init, destroyed in cleanup, and animations are off
 * for the whole run, so visibility and geometry are final as soon as a call returns. routeOpen
 * lets an action see whether its route had already closed by the time it ran.
 */
#include "generated/l10n/l10n.h"
#include "ui/dialog/confirm_dialog.h"
#include "ui/dialog/dialog_route.h"
#include "ui/dialog/ios_alert.h"
#include "ui/widget/animations.h"

#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {
// Answers the toolkit's button texts the way a catalog might write them.
class ToolkitTexts : public QTranslator {
public:
    // The two texts are handed back exactly as given, so any change of case seen in the tests is
    // made by the code under test.
    ToolkitTexts(QString ok, QString cancel)
        : m_ok(std::move(ok))
        , m_cancel(std::move(cancel)) {}
    // Reports itself as non-empty, since a QTranslator loaded from no file would otherwise be
    // treated by QCoreApplication as having nothing to install.
    bool isEmpty() const override { return false; }
    // Answers only the QPlatformTheme context, and there only the sources OK and Cancel. Every
    // other lookup gets a null string, so Qt falls back to the next translator or to the source
    // text. The disambiguation and plural arguments are ignored.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        if (qstrcmp(source, "OK") == 0)
            return m_ok;
        if (qstrcmp(source, "Cancel") == 0)
            return m_cancel;
        return {};
    }

private:
    QString m_ok, m_cancel;
};

// Returns false for a null dialog, including a QPointer whose dialog has been deleted, and for a
// dialog whose parent is not a DialogRoute. So an action that calls it sees true only while its
// route is still on screen.
bool routeOpen(QWidget* dialog) {
    auto* route = dialog ? qobject_cast<DialogRoute*>(dialog->parentWidget()) : nullptr;
    return route && route->isVisible();
}
} // namespace

// QTest runs each private slot as a test case, wrapping every one in init and cleanup; the _data
// slots supply rows for the slot of the same name.
class TestAlertDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void confirmLabelsInCapitals();
    void capitalsByLanguage_data();
    void capitalsByLanguage();
    void confirmCloses_data();
    void confirmCloses();
    void confirmWithoutMessage();
    void alertIgnoresBarrierAndWindowClose();
    void alertButtonClosesThenRuns();
    void alertStacksLongLabels();
    void toolkitTexts_data();
    void toolkitTexts();
    void toolkitTextsFromQtCatalog();

private:
    // Owns the parent window; destroying it also destroys every route and dialog parented to it.
    std::unique_ptr<QWidget> m_window;
};

void TestAlertDialogs::initTestCase() {
    // Set once for the whole run, so opening and closing take effect at once instead of after an
    // animation.
    UiAnimations::setEnabled(false);
}

void TestAlertDialogs::init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(980, 600);
    m_window->show();
    // Waiting for exposure makes the route's geometry and hit-testing refer to a mapped window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestAlertDialogs::cleanup() {
    m_window.reset();
    // Flushes deferred deletions at once, so dialogs that deleteLater themselves are gone before
    // the next test searches the window's children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestAlertDialogs::confirmLabelsInCapitals() {
    // The empty braces give no action, which is allowed because no test here presses OK on this
    // dialog.
    auto* d = ConfirmDialog::ask(
        m_window.get(),
        {QStringLiteral("Tips"), QStringLiteral("Sure?"), QStringLiteral("Cancel"), QStringLiteral("Ok")},
        {});
    // The label is put in capitals whatever case it was passed in: "Cancel" becomes "CANCEL" and
    // "Ok" becomes "OK".
    QCOMPARE(d->cancelButton()->text(), QStringLiteral("CANCEL"));
    QCOMPARE(d->okButton()->text(), QStringLiteral("OK"));
    // Full case mapping is applied, not per-character: ß expands to SS, so the six-letter "Straße"
    // becomes the seven-letter "STRASSE".
    QCOMPARE(ConfirmDialog::buttonLabel(QStringLiteral("Straße")), QStringLiteral("STRASSE"));
    // Plain text means markup in a title is shown literally rather than rendered.
    QCOMPARE(d->titleLabel()->textFormat(), Qt::PlainText);
    // Cancel first, OK second, in reading order.
    QVERIFY(d->cancelButton()->x() < d->okButton()->x());
    d->dismiss();
}

void TestAlertDialogs::capitalsByLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    // Each row holds the locale to load, the text used for both buttons, and the capitals expected
    // on them.
    QTest::newRow("en") << "en"
                        << "Cancel"
                        << "CANCEL";
    // Greek capitals carry no tonos; a diaeresis stays.
    QTest::newRow("el: cancel") << "el"
                                << "Ακύρωση"
                                << "ΑΚΥΡΩΣΗ";
    QTest::newRow("el: ok") << "el"
                            << "Εντάξει"
                            << "ΕΝΤΑΞΕΙ";
    QTest::newRow("el: diaeresis") << "el"
                                   << "Ρολόι"
                                   << "ΡΟΛΟΪ";
    QTest::newRow("ru") << "ru"
                        << "Отмена"
                        << "ОТМЕНА";
}

void TestAlertDialogs::capitalsByLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, label);
    // The locale is in force only while ask runs, and English is restored before the comparison.
    // Passing the check therefore shows the label was cased when the dialog was built.
    S::load(Locale(locale));
    // Both buttons get the same text, so one expected label checks the casing of each.
    auto* d = ConfirmDialog::ask(m_window.get(), {QStringLiteral("Tips"), QString(), text, text}, {});
    S::load(Locale(QStringLiteral("en")));
    QCOMPARE(d->cancelButton()->text(), label);
    QCOMPARE(d->okButton()->text(), label);
    d->dismiss();
}

void TestAlertDialogs::confirmCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("runs");
    QTest::newRow("ok") << "ok" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("barrier") << "barrier" << false;
    QTest::newRow("escape") << "escape" << false;
}

void TestAlertDialogs::confirmCloses() {
    QFETCH(QString, how);
    QFETCH(bool, runs);
    int ran = 0;
    bool openWhenRun = true;
    // A QPointer lets the action read d after assignment and makes routeOpen see null once the
    // dialog is deleted.
    QPointer<ConfirmDialog> d;
    d = ConfirmDialog::ask(
        m_window.get(),
        {QStringLiteral("Tips"), QStringLiteral("Sure?"), QStringLiteral("Cancel"), QStringLiteral("Ok")},
        [&] {
            ++ran;
            // Records whether the route was still visible at the moment the action ran.
            openWhenRun = routeOpen(d);
        });
    QSignalSpy cancelled(d.data(), &ConfirmDialog::cancelled);
    QVERIFY(routeOpen(d));
    // The route is taken now, before any closing, so its visibility can be checked after every way
    // of closing.
    DialogRoute* route = d->route();
    if (how == QLatin1String("ok"))
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    else if (how == QLatin1String("barrier"))
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(5, 5));
    else
        QTest::keyClick(route, Qt::Key_Escape);
    // Only OK runs the action; every other way of closing emits cancelled exactly once instead.
    QCOMPARE(ran, runs ? 1 : 0);
    QCOMPARE(cancelled.count(), runs ? 0 : 1);
    QVERIFY(!route->isVisible());
    if (runs)
        QVERIFY2(!openWhenRun, "the action must find the dialog closed");
    // A second tap on a closed dialog does nothing more.
    if (d && runs)
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    QCOMPARE(ran, runs ? 1 : 0);
}

void TestAlertDialogs::confirmWithoutMessage() {
    auto* d = ConfirmDialog::ask(m_window.get(),
                                 {QStringLiteral("Are you sure you want to Exit out?"), QString(),
                                  QStringLiteral("Cancel"), QStringLiteral("Ok")},
                                 {});
    // A null message hides the message label, leaving the title to carry the question alone.
    QVERIFY(!d->messageLabel()->isVisible());
    QVERIFY(d->titleLabel()->isVisible());
    d->dismiss();
}

void TestAlertDialogs::alertIgnoresBarrierAndWindowClose() {
    int ran = 0;
    // Each button is given as label, action, default flag and object name. This alert has a single
    // OK with no name.
    auto* a = IosAlert::showAlert(m_window.get(), QStringLiteral("News"), QStringLiteral("Body"),
                                  {{QStringLiteral("OK"), [&] { ++ran; }, false, {}}});
    DialogRoute* route = a->route();
    QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(5, 5));
    // A window-system close request, like the barrier press before it, leaves this alert open.
    route->close(); // Escape presses the alert's cancel: see the dialog tests
    QVERIFY(route->isVisible());
    QCOMPARE(ran, 0);
    QCOMPARE(a->titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(a->messageLabel()->textFormat(), Qt::PlainText);
    // Only the button closes it, and its action runs exactly once.
    QTest::mouseClick(a->buttons().front(), Qt::LeftButton);
    QCOMPARE(ran, 1);
    QVERIFY(!route->isVisible());
}

void TestAlertDialogs::alertButtonClosesThenRuns() {
    QStringList order;
    QPointer<IosAlert> a;
    // The second button has a name and is the default; the first has an empty name, so it gets
    // alertButton0 from its index.
    a = IosAlert::showAlert(
        m_window.get(), QStringLiteral("T"), QStringLiteral("M"),
        {{QStringLiteral("Cancel"), [&] { order << QStringLiteral("cancel"); }, false, {}},
         {QStringLiteral("Learn More"),
          [&] { order << (routeOpen(a) ? QStringLiteral("open") : QStringLiteral("learn")); }, true,
          QStringLiteral("alertLearnMore")}});
    QSignalSpy closed(a.data(), &IosAlert::closed);
    QCOMPARE(a->buttons().size(), size_t(2));
    // Both short labels fit in half the card each, so the buttons sit side by side in order.
    QVERIFY(!a->isStacked());
    QCOMPARE(a->buttons()[1]->objectName(), QStringLiteral("alertLearnMore"));
    QCOMPARE(a->buttons()[0]->objectName(), QStringLiteral("alertButton0"));
    QVERIFY(a->buttons()[1]->isDefault());
    QVERIFY(a->buttons()[0]->x() < a->buttons()[1]->x()); // cancel first
    QTest::mouseClick(a->buttons()[1], Qt::LeftButton);
    QCOMPARE(order, QStringList{QStringLiteral("learn")});
    QCOMPARE(closed.count(), 1);
    // closed carries the index of the pressed button, 1 here for Learn More.
    QCOMPARE(closed.first().first().toInt(), 1);
}

void TestAlertDialogs::alertStacksLongLabels() {
    auto* a =
        IosAlert::showAlert(m_window.get(), QStringLiteral("T"), QString(),
                            {{QStringLiteral("Cancel"), {}, false, {}},
                             {QStringLiteral("A label far too long for half of the card"), {}, false, {}}});
    QVERIFY(a->isStacked());
    QVERIFY(a->buttons()[0]->y() < a->buttons()[1]->y());
    QVERIFY(!a->messageLabel()->isVisible());
    QTest::mouseClick(a->buttons()[0], Qt::LeftButton);
}

// The rows show the rule: the Cancel text comes back with its first letter in capitals and the
// rest in lower case ("cANCELAR" gives "Cancelar", "ОТМЕНА" gives "Отмена"). The OK text comes
// back exactly as the catalog has it ("ok" stays "ok").
void TestAlertDialogs::toolkitTexts_data() {
    QTest::addColumn<QString>("catalogOk");
    QTest::addColumn<QString>("catalogCancel");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("capitals") << "OK"
                              << "CANCEL"
                              << "OK"
                              << "Cancel";
    QTest::newRow("lower") << "ok"
                           << "annuler"
                           << "ok"
                           << "Annuler";
    QTest::newRow("mixed") << "Aceptar"
                           << "cANCELAR"
                           << "Aceptar"
                           << "Cancelar";
    QTest::newRow("cjk") << "确定"
                         << "取消"
                         << "确定"
                         << "取消";
    QTest::newRow("cyrillic") << "OK"
                              << "ОТМЕНА"
                              << "OK"
                              << "Отмена";
}

void TestAlertDialogs::toolkitTexts() {
    QFETCH(QString, catalogOk);
    QFETCH(QString, catalogCancel);
    ToolkitTexts texts(catalogOk, catalogCancel);
    // Installed before the lookups so they go through it, and removed afterwards so later rows and
    // tests no longer see it.
    QCoreApplication::installTranslator(&texts);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    QCOMPARE(IosAlert::toolkitOk(), ok);
    QCOMPARE(IosAlert::toolkitCancel(), cancel);
    QCoreApplication::removeTranslator(&texts);
}

void TestAlertDialogs::toolkitTextsFromQtCatalog() {
    // Loads Qt's own catalog for Spanish. Loading English afterwards gives the untranslated texts
    // back, so the earlier catalog is replaced, not kept alongside.
    L10n::installToolkitTranslations(QStringLiteral("es"));
    QCOMPARE(IosAlert::toolkitOk(), QStringLiteral("Aceptar"));
    QCOMPARE(IosAlert::toolkitCancel(), QStringLiteral("Cancelar"));
    L10n::installToolkitTranslations(QStringLiteral("en"));
    QCOMPARE(IosAlert::toolkitOk(), QStringLiteral("OK"));
    QCOMPARE(IosAlert::toolkitCancel(), QStringLiteral("Cancel"));
}

QTEST_MAIN(TestAlertDialogs)
#include "test_alert_dialogs.moc"
