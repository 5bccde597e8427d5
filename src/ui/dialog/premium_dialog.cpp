/*
 * Builds the premium prompt and opens it in a dismissible route that fades in. The outer RouteCard
 * is transparent and holds two things in one column: the white rounded card (picture, text and
 * upgrade pill) and a close picture button below it. Both buttons end in dismiss(); the upgrade
 * button first runs onUpgrade. makeUpgradeButton is static, so other pages can build the same
 * pill.
 */
#include "ui/dialog/premium_dialog.h"

#include "generated/l10n/l10n.h"
#include "ui/dialog/dialog_route.h"
#include "ui/style/text_style.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton* PremiumDialog::makeUpgradeButton(const QString& text, const QString& objectName,
                                              QWidget* parent) {
    auto* upgrade = new QPushButton(text, parent);
    upgrade->setObjectName(objectName);
    upgrade->setCursor(Qt::PointingHandCursor);
    // The 22px border radius is half of this 44 px minimum height, which rounds the ends fully
    // when the button stays at that height.
    upgrade->setMinimumHeight(44);
    upgrade->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 22px;"
                       " font-size: 15px; font-weight: 600; padding: 0 16px; }"
                       "QPushButton:pressed { background: #F9C02D; }")
            .arg(QColor::fromRgba(kButtonColor).name(), QColor::fromRgba(kButtonTextColor).name()));
    return upgrade;
}

PremiumDialog* PremiumDialog::showPremium(QWidget* context, std::function<void()> onUpgrade) {
    auto* dialog = new PremiumDialog(std::move(onUpgrade));
    // Dismissible: a press on the barrier or a back request also closes the dialog, and onUpgrade
    // does not run then.
    auto* route = new DialogRoute(context, dialog, true);
    // Set before openRoute, so the fade length is in place when the route opens.
    route->fadeIn(kFadeMs); // the dim and the card together
    route->openRoute();
    return dialog;
}

PremiumDialog::PremiumDialog(std::function<void()> onUpgrade, QWidget* parent)
    : RouteCard(Qt::transparent, 0, parent) // the white card and the close picture below it
    , m_onUpgrade(std::move(onUpgrade))
    , m_card(new RoundedCard(Qt::white, kRadius, this)) {
    setObjectName(QStringLiteral("premiumDialog"));
    setFixedWidth(kWidth);
    const S s = S::current();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    column->addWidget(m_card);

    auto* inner = new QVBoxLayout(m_card);
    inner->setContentsMargins(20, 20, 20, 24);
    inner->setSpacing(16);
    auto* picture = new QLabel(m_card);
    picture->setObjectName(QStringLiteral("premiumPicture"));
    picture->setAlignment(Qt::AlignCenter);
    const QPixmap grow =
        assetPicture(QStringLiteral("assets/images/img_growup@2x.png"), kWidth - 60, devicePixelRatioF());
    if (!grow.isNull())
        picture->setPixmap(grow);
    inner->addWidget(picture);

    m_text = new QLabel(s.toConnectToThisNetworkYouNeedToUpgradeTo(), m_card);
    m_text->setObjectName(QStringLiteral("premiumText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setTextFormat(Qt::PlainText);
    MyTextStyle::regular(kTextColor, 15).applyTo(m_text);
    inner->addWidget(m_text);

    auto* upgrade = makeUpgradeButton(s.upgradeToThePremium(), QStringLiteral("premiumUpgrade"), m_card);
    m_upgrade = upgrade;
    inner->addWidget(upgrade);

    m_close = new PictureButton(QStringLiteral("assets/images/close.png"), kCloseSize, this);
    m_close->setObjectName(QStringLiteral("premiumClose"));
    column->addWidget(m_close, 0, Qt::AlignHCenter);

    connect(m_upgrade, &QAbstractButton::clicked, this, [this] {
        // The purchase page is requested first; the dialog closes at once, while that request runs.
        auto then = m_onUpgrade;
        if (then)
            then();
        dismiss();
    });
    // Only closes the dialog; onUpgrade is not called.
    connect(m_close, &QAbstractButton::clicked, this, [this] { dismiss(); });
}
