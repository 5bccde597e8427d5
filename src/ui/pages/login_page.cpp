#include "ui/pages/login_page.h"

#include "common/detached.h"
#include "controller/common_controller.h"
#include "controller/presenter.h"
#include "controller/provider_sign_in.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "ui/pages/login_navigator.h"
#include "ui/pages/login_widgets.h"
#include "ui/style/text_style.h"
#include "ui/ui_log.h"
#include "ui/widget/picture.h"

#include <QLabel>
#include <QVBoxLayout>

using login_ui::Pill;

namespace {
// Size handed to assetPicture for each provider icon, together with the page's device pixel ratio.
constexpr int kProviderPicture = 20;

Pill* pill(QWidget* parent, const char* name, const Pill::Look& look) {
    auto* button = new Pill(look, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPixmap providerPicture(const char* asset, const QWidget* page) {
    return assetPicture(QString::fromLatin1(asset), kProviderPicture, page->devicePixelRatioF());
}
} // namespace

// Lays out the landing column on the shared green panel and wires each control to an action. Sign
// in and sign up both push the same route and differ only in the "type" argument. The Apple and
// Google buttons start a detached provider sign-in, and the QR link pushes the QR route. Labels
// come from refresh, which runs once here and again whenever the locale changes.
LoginPage::LoginPage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
    , m_common(view.common) {
    setObjectName(QStringLiteral("loginPage"));
    const login_ui::PanelPage frame = login_ui::buildPanel(this);
    QVBoxLayout* column = frame.column;
    QWidget* holder = column->parentWidget();

    // A solid white pill with green text, a half-transparent white pill with white text, and a
    // transparent pill with a white outline for the providers.
    const Pill::Look white{Qt::white, QColor::fromRgba(login_ui::kPanelGreen)};
    const Pill::Look halfWhite{QColor(255, 255, 255, 128), Qt::white};
    const Pill::Look outlined{Qt::transparent, Qt::white, Qt::white};
    m_signIn = pill(holder, "signInButton", white);
    m_signUp = pill(holder, "signUpButton", halfWhite);
    m_or = new QLabel(holder);
    m_or->setObjectName(QStringLiteral("orLabel"));
    m_or->setAlignment(Qt::AlignCenter);
    MyTextStyle::regular(0xFFFFFFFF, 14).applyTo(m_or);
    m_apple = pill(holder, "appleButton", outlined);
    m_apple->setPicture(providerPicture("assets/images/icon_apple@2x.png", this));
    m_google = pill(holder, "googleButton", outlined);
    m_google->setPicture(providerPicture("assets/images/icon_google@2x.png", this));
    m_qrCode = new login_ui::TextLink(Qt::black, holder);
    m_qrCode->setObjectName(QStringLiteral("qrCodeLink"));

    // Stretches of 2 above and 3 below place the controls somewhat above the panel's vertical
    // centre.
    column->addStretch(2);
    column->addWidget(login_ui::logo(holder));
    column->addSpacing(24);
    column->addWidget(m_signIn);
    column->addWidget(m_signUp);
    column->addWidget(m_or);
    column->addWidget(m_apple);
    column->addWidget(m_google);
    column->addSpacing(8);
    column->addWidget(m_qrCode, 0, Qt::AlignHCenter);
    column->addStretch(3);

    connect(m_signIn, &QAbstractButton::clicked, this, [this] {
        // The "type" argument is what tells the shared e-mail page whether to sign in ("login") or
        // to register ("reg").
        open(LoginNavigator::kSign, {{QStringLiteral("type"), QStringLiteral("login")}});
    });
    connect(m_signUp, &QAbstractButton::clicked, this, [this] {
        open(LoginNavigator::kSign, {{QStringLiteral("type"), QStringLiteral("reg")}});
    });
    // Not awaited: each attempt runs in its own window and outlives the tap.
    connect(m_apple, &QAbstractButton::clicked, this, [this] {
        // Without a web view the tap does nothing. The user controller is passed along to the
        // provider flow.
        if (m_view.webView)
            runDetached(ProviderSignIn::signInWithApple(*m_view.webView, m_view.user), lcUi(),
                        "Apple sign-in");
    });
    connect(m_google, &QAbstractButton::clicked, this, [this] {
        if (m_view.webView)
            runDetached(ProviderSignIn::signInWithGoogle(*m_view.webView, *m_view.presenter, m_view.user),
                        lcUi(), "Google sign-in");
    });
    connect(m_qrCode, &QAbstractButton::clicked, this, [this] { open(LoginNavigator::kQrCode); });
    // m_common may be null; then the labels keep the locale they had when the page was built.
    if (m_common)
        connect(m_common, &CommonController::localeChanged, this, &LoginPage::refresh);
    refresh();
}

QString LoginPage::generateRandomEmail() {
    return ProviderSignIn::generateRandomEmail();
}

QString LoginPage::getWebViewPath() {
    return ProviderSignIn::webViewPath();
}

// Navigator::of looks for the navigator that holds this page; if there is none, the tap is
// ignored.
void LoginPage::open(const QString& route, const QVariantMap& args) {
    if (Navigator* nav = Navigator::of(this))
        nav->pushNamed(route, args);
}

// Each control's sizeHint depends on its text width, so updateGeometry lets the layouts pick up
// the new language's label lengths.
void LoginPage::refresh() {
    const S s = S::current();
    m_signIn->setText(s.signIn());
    m_signUp->setText(s.signUp());
    m_or->setText(s.or_());
    m_apple->setText(s.continueWithApple());
    m_google->setText(s.continueWithGoogle());
    m_qrCode->setText(s.qrCodeLogin());
    for (QWidget* w : std::initializer_list<QWidget*>{m_signIn, m_signUp, m_apple, m_google, m_qrCode})
        w->updateGeometry();
}
