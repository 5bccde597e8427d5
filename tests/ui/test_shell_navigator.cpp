/*
 * Tests the page stack: Navigator builds pages from a table of route names and factories, starts
 * on a root route, and pushes and pops pages while keeping each page's arguments. routes() maps
 * three routes to labels that show their name and an id argument. errorOf turns an
 * invalid_argument into its message so route errors can be compared as text. Most tests run with
 * animations off, and the last switches them on to follow a slide.
 */
#include "ui/widget/animations.h"
#include "ui/widget/navigator.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <stdexcept>

namespace {
// A page that shows its route and its arguments.
Navigator::Factory labelled(const QString& name) {
    // Each label is named after its route so tests can tell pages apart by objectName.
    return [name](const QVariantMap& args) {
        auto* page = new QLabel(name + QLatin1Char(' ') + args.value(QStringLiteral("id")).toString());
        page->setObjectName(name);
        return page;
    };
}

Navigator::Routes routes() {
    return {{QStringLiteral("/"), labelled(QStringLiteral("root"))},
            {QStringLiteral("/devices"), labelled(QStringLiteral("devices"))},
            {QStringLiteral("/password"), labelled(QStringLiteral("password"))}};
}

// Returns the message of an std::invalid_argument thrown by f, or an empty string if f returns
// normally. Any other exception passes through.
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}
} // namespace

class TestShellNavigator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { UiAnimations::setEnabled(false); }
    void startsOnRoot();
    void pushAndPop();
    void invalidRoute_data();
    void invalidRoute();
    void invalidInitialRoute();
    void stackKeptWhileHidden();
    void backPopsInnermostFirst();
    void slideEndsInPlace();
};

void TestShellNavigator::startsOnRoot() {
    Navigator nav(routes());
    QCOMPARE(nav.currentRoute(), QStringLiteral("/"));
    QCOMPARE(nav.depth(), 1);
    QVERIFY(!nav.canPop());
    QVERIFY(!nav.pop()); // the last page stays
    QCOMPARE(nav.currentPage()->objectName(), QStringLiteral("root"));
}

void TestShellNavigator::pushAndPop() {
    Navigator nav(routes());
    nav.resize(400, 300);
    nav.show();
    // Each push and each pop emits routeChanged once, four times in all below, and the last
    // carries the route now on top.
    QSignalSpy changes(&nav, &Navigator::routeChanged);
    QWidget* root = nav.currentPage();
    QWidget* devices = nav.pushNamed(QStringLiteral("/devices"), {{QStringLiteral("id"), 7}});
    QCOMPARE(nav.currentPage(), devices);
    QCOMPARE(Navigator::arguments(devices).value(QStringLiteral("id")).toInt(), 7);
    QCOMPARE(static_cast<QLabel*>(devices)->text(), QStringLiteral("devices 7"));
    QCOMPARE(Navigator::of(devices), &nav);
    QVERIFY(devices->isVisible());
    QVERIFY(!root->isVisible());
    // With animations off, the new page fills the navigator at once.
    QCOMPARE(devices->geometry(), nav.rect());

    nav.pushNamed(QStringLiteral("/password"));
    QCOMPARE(nav.routeStack(), (QStringList{"/", "/devices", "/password"}));
    QVERIFY(nav.pop());
    QCOMPARE(nav.currentPage(), devices);
    QVERIFY(devices->isVisible());
    QVERIFY(nav.pop());
    QCOMPARE(nav.currentPage(), root);
    QVERIFY(root->isVisible());
    QCOMPARE(root->pos(), QPoint(0, 0));
    QVERIFY(!nav.canPop());
    QCOMPARE(changes.count(), 4);
    QCOMPARE(changes.last().first().toString(), QStringLiteral("/"));
}

void TestShellNavigator::invalidRoute_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown") << QStringLiteral("x");
    QTest::newRow("empty") << QString();
    QTest::newRow("case differs") << QStringLiteral("/Devices");
    QTest::newRow("trailing slash") << QStringLiteral("/devices/");
}

void TestShellNavigator::invalidRoute() {
    QFETCH(QString, name);
    Navigator nav(routes());
    nav.pushNamed(QStringLiteral("/devices"));
    QWidget* top = nav.currentPage();
    // Route names must match exactly, with no case folding and no trailing-slash trimming. The
    // message is the fixed prefix plus the name as given.
    QCOMPARE(errorOf([&] { nav.pushNamed(name); }), QStringLiteral("Invalid route: ") + name);
    // Nothing changed.
    QCOMPARE(nav.routeStack(), (QStringList{"/", "/devices"}));
    QCOMPARE(nav.currentPage(), top);
    // Only the root and devices labels are children, so a failed push leaves no stray page behind.
    QCOMPARE(nav.findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 2);
}

void TestShellNavigator::invalidInitialRoute() {
    QCOMPARE(errorOf([] { Navigator nav(routes(), nullptr, QStringLiteral("/home")); }),
             QStringLiteral("Invalid route: /home"));
    // With no routes at all, the default initial route "/" is the one reported missing.
    QCOMPARE(errorOf([] { Navigator nav(Navigator::Routes{}); }), QStringLiteral("Invalid route: /"));
}

void TestShellNavigator::stackKeptWhileHidden() {
    QStackedWidget tabs;
    auto* nav = new Navigator(routes());
    auto* other = new QLabel(QStringLiteral("home tab"));
    tabs.addWidget(nav);
    tabs.addWidget(other);
    tabs.resize(400, 300);
    tabs.show();
    QWidget* devices = nav->pushNamed(QStringLiteral("/devices"), {{QStringLiteral("id"), 3}});
    QWidget* password = nav->pushNamed(QStringLiteral("/password"));

    // Hiding the navigator with its tab must not reset it: the same page objects and their
    // arguments come back.
    tabs.setCurrentWidget(other);
    QVERIFY(!nav->isVisible());
    tabs.setCurrentWidget(nav);
    QCOMPARE(nav->routeStack(), (QStringList{"/", "/devices", "/password"}));
    QCOMPARE(nav->currentPage(), password); // the same pages, not rebuilt
    QVERIFY(password->isVisible());
    nav->pop();
    QCOMPARE(nav->currentPage(), devices);
    QCOMPARE(Navigator::arguments(devices).value(QStringLiteral("id")).toInt(), 3);
}

void TestShellNavigator::backPopsInnermostFirst() {
    QWidget window;
    auto* outer = new Navigator(routes(), &window);
    outer->resize(400, 300);
    Navigator* inner = nullptr;
    outer->pushNamed(QStringLiteral("/devices"));
    // A page of the outer navigator that holds a navigator of its own.
    auto* nested = new Navigator(routes());
    inner = nested;
    QWidget* host = outer->currentPage();
    nested->setParent(host);
    window.show();
    // setParent hides a widget, so the nested navigator must be shown again after the window is.
    nested->show();
    inner->pushNamed(QStringLiteral("/password"));

    // The search starts from the window and pops the deepest visible navigator that can pop, so
    // the inner stack shrinks before the outer one.
    QVERIFY(Navigator::popInnermost(&window));
    QCOMPARE(inner->depth(), 1);
    QCOMPARE(outer->depth(), 2);
    QVERIFY(Navigator::popInnermost(&window));
    QCOMPARE(outer->depth(), 1);
    QVERIFY(!Navigator::popInnermost(&window)); // nothing left to pop: the back rule decides

    // A navigator on a hidden tab is not asked.
    outer->pushNamed(QStringLiteral("/devices"));
    // Once hidden, the outer navigator is skipped even though it could pop, and its depth stays at
    // 2.
    outer->hide();
    QVERIFY(!Navigator::popInnermost(&window));
    QCOMPARE(outer->depth(), 2);
}

void TestShellNavigator::slideEndsInPlace() {
    UiAnimations::setEnabled(true);
    Navigator nav(routes());
    nav.resize(400, 300);
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));
    QWidget* root = nav.currentPage();
    QWidget* devices = nav.pushNamed(QStringLiteral("/devices"));
    // Right after the push the page is still off to the right. QTRY waits for the slide to bring
    // it to the origin and to hide the page below.
    QVERIFY(devices->x() > 0); // comes in from the right
    QTRY_COMPARE(devices->pos(), QPoint(0, 0));
    QTRY_VERIFY(!root->isVisible());
    // The covered page is put back at the origin once it is hidden.
    QCOMPARE(root->pos(), QPoint(0, 0));

    // A push during a running slide finishes that slide first.
    nav.pop();
    QPointer<QWidget> popped = devices;
    // The pop started a slide that this push must finish first. So the popped page is either fully
    // out at the navigator's width or already deleted, which the QPointer shows.
    nav.pushNamed(QStringLiteral("/password"));
    QVERIFY(!popped || popped->x() == nav.width());
    QTRY_VERIFY(!popped);
    QTRY_COMPARE(nav.currentPage()->pos(), QPoint(0, 0));
    QCOMPARE(nav.routeStack(), (QStringList{"/", "/password"}));
    // Puts animations back off, as initTestCase left them.
    UiAnimations::setEnabled(false);
}

// Runs each private slot, and the moc include builds the Q_OBJECT class declared in this file.
QTEST_MAIN(TestShellNavigator)
#include "test_shell_navigator.moc"
