/*
 * Builds the free-time reward card and opens it in a dismissible route. rewardTextsFor collects
 * the texts from the current catalog plus a duration line, and showReward wraps a RewardDialog in
 * a route. The constructor stacks a title row, a picture band, three wrapped text lines and a row
 * of two pills from buildCycleBtn. The close icon, the Close pill and a press on the barrier each
 * close the dialog. Go Premium closes it, then runs its callback.
 */
#include "ui/dialog/reward_dialog.h"

#include "generated/l10n/l10n.h"
#include "ui/dialog/dialog_route.h"
#include "ui/dialog/vip_dialog.h"
#include "ui/style/icons.h"
#include "ui/style/text_style.h"
#include "ui/widget/my_btn.h"
#include "utils/duration_text.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 24;

// The three body lines share this one style: medium weight, word wrap, centred across the line,
// plain text.
QLabel* textLine(const QString& text, QWidget* parent, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextFormat(Qt::PlainText);
    MyTextStyle::medium(RewardDialog::kTextColor, RewardDialog::kTextSize).applyTo(label);
    return label;
}

// buildCycleBtn returns a holder widget. The first QAbstractButton found among its descendants (a
// recursive search) is taken as the pill, or null if there is none.
QAbstractButton* pillIn(QWidget* holder) {
    return holder->findChild<QAbstractButton*>();
}

} // namespace

// millis reaches only the duration line; every other text comes from the catalog.
RewardTexts rewardTextsFor(qint64 millis) {
    const S s = S::current();
    return {s.freeVip(),
            s.congratulationsYouHaveReceivedFreeVipTimeToday(),
            duration_text::freeTimeLine(millis),
            s.activatePremiumVipToEnjoyABetterServiceExperience(),
            s.close(),
            s.goPremium()};
}

RewardDialog* RewardDialog::showReward(QWidget* context, const RewardTexts& texts,
                                       std::function<void()> onGoPremium) {
    auto* dialog = new RewardDialog(texts, std::move(onGoPremium));
    // Dismissible, so a press on the barrier closes it without running onGoPremium.
    auto* route = new DialogRoute(context, dialog, true);
    route->openRoute();
    return dialog;
}

RewardDialog::RewardDialog(const RewardTexts& texts, std::function<void()> onGoPremium, QWidget* parent)
    : RouteCard(Qt::white, kRadius, parent)
    , m_onGoPremium(std::move(onGoPremium)) {
    setObjectName(QStringLiteral("rewardDialog"));
    // Fixed at 350 x 500. The stretch at the end of the column takes up whatever height the rows
    // leave.
    setFixedSize(kWidth, kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 20, 10, 20);
    column->setSpacing(0);

    // Title centred on the whole width, the close icon over its right end.
    auto* titleRow = new QWidget(this);
    auto* titleGrid = new QGridLayout(titleRow);
    titleGrid->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(texts.title, titleRow);
    m_title->setObjectName(QStringLiteral("rewardTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    MyTextStyle::medium(kTextColor, kTextSize).applyTo(m_title);
    m_closeIcon = makeCloseIconButton(QColor::fromRgba(kTextColor), kIconSize, titleRow);
    m_closeIcon->setObjectName(QStringLiteral("rewardCloseIcon"));
    titleGrid->addWidget(m_title, 0, 0);
    // Both widgets share cell (0, 0), so the title stays centred on the full width and the icon
    // overlaps its right end instead of pushing it aside.
    titleGrid->addWidget(m_closeIcon, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(titleRow);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("rewardPicture"));
    // The band is 170 px high for a 150 px picture, and the picture is centred in it. If the asset
    // does not load, the band stays empty but keeps its height.
    picture->setFixedHeight(kPictureBand);
    picture->setAlignment(Qt::AlignCenter);
    const QPixmap vip =
        assetPicture(QStringLiteral("assets/images/icon_vip_dialog.png"), 150, devicePixelRatioF());
    if (!vip.isNull())
        picture->setPixmap(vip);
    column->addWidget(picture);

    // Each text line gets 10 px of space above it and a 20 px inset on each side.
    auto addText = [&](QLabel* label) {
        column->addSpacing(10);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(20, 0, 20, 0);
        row->addWidget(label);
        column->addLayout(row);
    };
    addText(textLine(texts.congratulations, this, "rewardCongratulations"));
    m_duration = textLine(texts.duration, this, "rewardDuration");
    addText(m_duration);
    addText(textLine(texts.activate, this, "rewardActivate"));
    column->addSpacing(30);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    // The pill callbacks hold a guarded pointer and do nothing once the dialog has been destroyed.
    QPointer<RewardDialog> self(this);
    QWidget* close = buildCycleBtn(
        texts.close,
        [self] {
            if (self)
                self->dismiss();
        },
        QColor::fromRgba(kCloseColor), this);
    // Closed first, then the purchase page: the callback must not find the dialog still open.
    QWidget* premium = buildCycleBtn(
        texts.goPremium,
        [self] {
            if (!self)
                return;
            // Copied out first, because dismiss() schedules the deletion of the route that holds
            // the dialog.
            auto then = self->m_onGoPremium;
            self->dismiss();
            if (then)
                then();
        },
        std::nullopt, this);
    // If the holder has no button, the member stays null, like its default.
    m_closeButton = pillIn(close);
    m_goPremium = pillIn(premium);
    // Spread evenly: equal space before, between and after.
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addStretch(1);
    buttons->addWidget(premium);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // Takes the height left inside the fixed 500 px card, keeping the rows at the top.
    column->addStretch(1);

    // Closes the dialog like the Close pill does.
    connect(m_closeIcon, &QAbstractButton::clicked, this, [this] { dismiss(); });
}
