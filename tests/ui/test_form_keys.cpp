// The keyboard on every form, as a user meets it: Tab walks the controls in the order they are shown
// (and Shift+Tab back), Return in a field submits the form, Return on a focused button presses that
// button. Keys go where a real key would: to the widget that has the focus.
#include "common/const.h"
#include "page_fixture.h"
#include "ui/pages/add_website_page.h"
#include "ui/pages/change_pwd_page.h"
#include "ui/pages/forgot_page.h"
#include "ui/pages/share_page.h"
#include "ui/pages/sign_page.h"
#include "ui/pages/sub_page.h"
#include "ui/scale.h"
#include "ui/widget/animations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <functional>

namespace {
using Maker = std::function<QWidget*(const ViewContext&)>;

// The forms by name.
Maker maker(const QString& form) {
    if (form.startsWith(QLatin1String("sign")))
        return [](const ViewContext& view) { return new SignPage(view); };
    if (form == QLatin1String("forgot"))
        return [](const ViewContext& view) { return new ForgotPage(view); };
    if (form == QLatin1String("password"))
        return [](const ViewContext& view) { return new ChangePwdPage(view); };
    if (form == QLatin1String("website"))
        return [](const ViewContext& view) { return new AddWebsitePage(view); };
    return [](const ViewContext& view) { return new SharePage(view); };
}

QString focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}
} // namespace

class TestFormKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void tabOrder_data();
    void tabOrder();
    void returnKey_data();
    void returnKey();

private:
    QWidget* open(const QString& form);
    void focus(const QString& name);

    Paths m_assets{QStringLiteral(VESK_BUILT_ASSETS)}; // the pictures
    PageFixture m_page;
    QWidget* m_form = nullptr;
    QMap<QString, int> m_clicks; // by the button's object name
};

void TestFormKeys::initTestCase() {
    UiAnimations::setEnabled(false);
}

void TestFormKeys::init() {
    m_page.start();
    m_page.controllers.config->setValue(QStringLiteral("web/base"), QStringLiteral("http://127.0.0.1:9"));
}

void TestFormKeys::cleanup() {
    m_form = nullptr;
    m_page.stop();
}

QWidget* TestFormKeys::open(const QString& form) {
    m_form = m_page.show(maker(form)(viewOf(m_page.controllers, &m_page.scale)));
    QApplication::setActiveWindow(m_page.window.get());
    if (!QTest::qWaitForWindowActive(m_page.window.get()))
        qWarning("the form's window is not active");
    // Past the page's start-up timer.
    const auto started = [form = m_form] {
        if (auto* sign = qobject_cast<SignPage*>(form))
            return sign->hasStarted();
        if (auto* forgot = qobject_cast<ForgotPage*>(form))
            return !forgot->codeLabel().isEmpty();
        auto* sub = qobject_cast<SubPage*>(form);
        return !sub || sub->hasStarted();
    };
    if (!QTest::qWaitFor(started))
        qWarning("the form has not started");
    if (form == QLatin1String("sign up"))
        static_cast<SignPage*>(m_form)->setSignIn(false);
    return m_form;
}

void TestFormKeys::focus(const QString& name) {
    auto* w = m_form->findChild<QWidget*>(name);
    QVERIFY2(w && w->isVisible(), qPrintable(name));
    w->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focusName(), name);
}

void TestFormKeys::tabOrder_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order"); // every control that takes the focus, top to bottom
    QTest::newRow("sign in") << "sign in" << QStringList{"titleBarBack", "emailInput",   "passwordInput",
                                                         "forgotLink",   "submitButton", "modeLink"};
    QTest::newRow("sign up") << "sign up" << QStringList{"titleBarBack", "emailInput",   "passwordInput",
                                                         "confirmInput", "submitButton", "modeLink"};
    // The send-code button sits at the end of the code input, above the password.
    QTest::newRow("forgotten password")
        << "forgot" << QStringList{"titleBarBack",   "emailInput",    "codeInput",
                                   "sendCodeButton", "passwordInput", "submitButton"};
    QTest::newRow("change password") << "password"
                                     << QStringList{"titleBarBack", "changePwdOld", "changePwdNew",
                                                    "changePwdRepeat", "changePwdConfirm"};
    // A scroll area comes before what it holds: with the focus it scrolls the page by the arrow keys.
    QTest::newRow("websites") << "website"
                              << QStringList{"titleBarBack", "pageScroll", "websiteField", "websiteConfirm"};
    QTest::newRow("invite page") << "share"
                                 << QStringList{"shareScroll",    "shareQrButton", "shareCopyCode",
                                                "shareCodeInput", "shareSubmit",   "shareCopyLink"};
}

void TestFormKeys::tabOrder() {
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    open(form);
    focus(order.first());
    // Round the whole form and back to the start: nothing is skipped and nothing else is visited.
    QStringList forward{focusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, QStringList(order) << order.first());
    QStringList backward{focusName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusName();
    }
    QStringList reversed(order.crbegin(), order.crend());
    QCOMPARE(backward, QStringList{order.first()} << reversed);
}

void TestFormKeys::returnKey_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("pressed"); // the button Return presses
    QTest::addColumn<QString>("key");     // Return, or Enter of the keypad
    const QStringList keys{"Return", "Enter"};
    const QList<QStringList> rows{
        // form, focused control, button pressed
        {"sign in", "emailInput", "submitButton"},
        {"sign in", "passwordInput", "submitButton"},
        {"sign in", "submitButton", "submitButton"},
        {"sign in", "forgotLink", "forgotLink"},
        {"sign up", "confirmInput", "submitButton"},
        {"sign up", "modeLink", "modeLink"},
        {"forgot", "emailInput", "submitButton"},
        {"forgot", "codeInput", "submitButton"},
        {"forgot", "passwordInput", "submitButton"},
        {"forgot", "sendCodeButton", "sendCodeButton"},
        {"password", "changePwdOld", "changePwdConfirm"},
        {"password", "changePwdNew", "changePwdConfirm"},
        {"password", "changePwdRepeat", "changePwdConfirm"},
        {"share", "shareCodeInput", "shareSubmit"},
        {"website", "websiteField", "websiteConfirm"},
        {"website", "websiteConfirm", "websiteConfirm"},
    };
    for (const QStringList& row : rows)
        for (const QString& key : keys)
            QTest::addRow("%s, %s, %s", qPrintable(row[0]), qPrintable(row[1]), qPrintable(key))
                << row[0] << row[1] << row[2] << key;
}

void TestFormKeys::returnKey() {
    QFETCH(QString, form);
    QFETCH(QString, focused);
    QFETCH(QString, pressed);
    QFETCH(QString, key);
    open(form);
    m_clicks.clear();
    for (QAbstractButton* b : m_form->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::clicked, this, [this, name = b->objectName()] { ++m_clicks[name]; });
    focus(focused);
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        QTest::keyClicks(field, "x");
    if (key == QLatin1String("Return"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_clicks, (QMap<QString, int>{{pressed, 1}}));
    QVERIFY(m_page.server->waitUntilQuiet(50)); // what the press started settles before the page goes
}

QTEST_MAIN(TestFormKeys)
#include "test_form_keys.moc"
