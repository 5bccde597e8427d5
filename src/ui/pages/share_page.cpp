/*
 * Builds the referral page inside a scroll area. A light-green block holds a picture, a text, the
 * share link as an on-screen QR code, a share button and two figures. Below it come the user's
 * code with a copy icon, a field for a friend's code with a submit button, and the link with its
 * own copy button. refresh writes all texts, figures and QR contents. It runs on user updates,
 * locale changes and scale changes, but returns early unless m_shown says it is due. showEvent
 * re-runs it when m_shown reports it pending. The first show writes a small QR picture to the
 * documents folder. The share button writes a 4000-pixel one to the same path and offers it to the
 * platform share sheet.
 */
#include "ui/pages/share_page.h"

#include "common/app_config.h"
#include "common/detached.h"
#include "common/global_data.h"
#include "common/replace_file.h"
#include "controller/account_requests.h"
#include "controller/common_controller.h"
#include "controller/presenter.h"
#include "controller/user_controller.h"
#include "generated/l10n/l10n.h"
#include "platform/share_sheet.h"
#include "ui/scale.h"
#include "ui/style/text_style.h"
#include "ui/widget/elided_label.h"
#include "ui/widget/form_keys.h"
#include "ui/widget/leading_label.h"
#include "ui/widget/my_btn.h"
#include "ui/widget/picture.h"
#include "ui/widget/qr_view.h"
#include "ui/widget/rounded_card.h"

#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcShare, "vesk.ui.share")

namespace {
constexpr quint32 kTextColor = 0xDE000000;
constexpr quint32 kGreyColor = 0x8A000000;
constexpr int kQrMargin = 10;

// Takes the first button inside a buildCycleBtn holder and names it. The holder goes into the
// layout, and the returned button is what refresh later labels.
QAbstractButton* pill(QWidget* holder, const char* name) {
    auto* button = holder->findChild<QAbstractButton*>();
    button->setObjectName(QLatin1String(name));
    return button;
}

// Each call loads a new image from the icon's file: once for the screen code and again for every
// share.
QImage centreIcon() {
    return QImage(Picture::file(QString::fromLatin1(SharePage::kCentreIcon)));
}
} // namespace

// The presenter and scale are dereferenced here, and the API pointer later in submit, so the view
// context must provide all three.
SharePage::SharePage(const ViewContext& view, QWidget* parent)
    : QWidget(parent)
    , m_presenter(*view.presenter)
    , m_scale(*view.scale)
    , m_shareSheet(view.shareSheet)
    , m_api(view.api)
    , m_user(view.user) {
    setObjectName(QStringLiteral("share"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("shareScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(m_scroll);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("shareBody"));
    body->setAutoFillBackground(true);
    QPalette pal = body->palette();
    pal.setColor(QPalette::Window, Qt::white);
    body->setPalette(pal);
    m_scroll->setWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(16);

    // The light-green block.
    auto* block = new RoundedCard(QColor::fromRgba(kBlockColor), 0, body);
    block->setObjectName(QStringLiteral("shareBlock"));
    auto* inner = new QVBoxLayout(block);
    inner->setContentsMargins(20, 20, 20, 20);
    inner->setSpacing(14);
    auto* picture = new PictureBox(QString::fromLatin1(kPicture), QSize(280, 140), block);
    picture->setObjectName(QStringLiteral("sharePicture"));
    inner->addWidget(picture, 0, Qt::AlignHCenter);
    m_text = leadingLabel(block, "shareText", MyTextStyle::regular(kTextColor, 14));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_text);
    auto* qrHolder = new RoundedCard(Qt::white, 0, block);
    qrHolder->setObjectName(QStringLiteral("shareQrHolder"));
    auto* qrLayout = new QVBoxLayout(qrHolder);
    qrLayout->setContentsMargins(kQrMargin, kQrMargin, kQrMargin, kQrMargin);
    m_qr = new QrView(qrHolder);
    m_qr->setObjectName(QStringLiteral("shareQr"));
    QrStyle screen;
    screen.level = QrStyle::Level::High;
    screen.modules = QrStyle::Modules::Smooth;
    screen.centre = centreIcon();
    m_qr->setStyle(screen);
    qrLayout->addWidget(m_qr);
    inner->addWidget(qrHolder, 0, Qt::AlignHCenter);
    // The share and submit callbacks hold a QPointer, so a call that arrives after the page is
    // gone does nothing.
    QPointer<SharePage> self(this);
    QWidget* share = buildCycleBtn(
        QString(),
        [self] {
            if (self)
                self->shareCode2();
        },
        std::nullopt, block);
    m_share = pill(share, "shareQrButton");
    inner->addWidget(share);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(0);
    // Builds a grey title over a green value, returns both labels through the reference
    // parameters, and adds the pair with stretch 1. It is called twice with a 1-pixel rule
    // between, so the two figures split the width equally.
    auto figure = [&](const char* titleName, const char* valueName, QLabel*& title, QLabel*& value) {
        auto* box = new QVBoxLayout;
        box->setSpacing(4);
        title = leadingLabel(block, titleName, MyTextStyle::regular(kGreyColor, 13));
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        value = leadingLabel(block, valueName, MyTextStyle::semiBold(kGreen, 20));
        value->setAlignment(Qt::AlignCenter);
        box->addWidget(title);
        box->addWidget(value);
        figures->addLayout(box, 1);
    };
    figure("shareReferredTitle", "shareReferred", m_referredTitle, m_referred);
    auto* rule = new QFrame(block);
    rule->setFixedWidth(1);
    rule->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 40);"));
    figures->addWidget(rule);
    figure("shareBonusTitle", "shareBonus", m_bonusTitle, m_bonus);
    inner->addLayout(figures);
    column->addWidget(block);

    auto* rest = new QVBoxLayout;
    rest->setContentsMargins(20, 0, 20, 0);
    rest->setSpacing(12);
    // The code line.
    auto* codeRow = new QHBoxLayout;
    codeRow->setSpacing(8);
    m_code = leadingLabel(body, "shareCode", MyTextStyle::medium(kTextColor, 15));
    // The code can be selected with the mouse as well as copied with the icon beside it.
    m_code->setTextInteractionFlags(Qt::TextSelectableByMouse);
    codeRow->addWidget(m_code);
    auto* copyCode = new PictureButton(QString::fromLatin1(kCopyIcon), 22, body);
    copyCode->setObjectName(QStringLiteral("shareCopyCode"));
    codeRow->addWidget(copyCode);
    codeRow->addStretch();
    rest->addLayout(codeRow);

    // The friend's code.
    auto* inputRow = new QHBoxLayout;
    inputRow->setSpacing(12);
    m_input = new QLineEdit(body);
    m_input->setObjectName(QStringLiteral("shareCodeInput"));
    m_input->setInputMethodHints(Qt::ImhDigitsOnly); // a numeric keyboard; typed text is not filtered
    m_input->setMinimumHeight(40);
    m_input->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; border: 1px solid #E0E0E0;"
                       " border-radius: 8px; padding: 0 12px; font-size: 15px; color: #212121; }"
                       "QLineEdit:focus { border-color: #25CE64; }"));
    inputRow->addWidget(m_input, 1);
    QWidget* submit = buildCycleBtn(
        QString(),
        [self] {
            if (self)
                runDetached(self->submit(), lcShare(), "share code");
        },
        std::nullopt, body);
    m_submit = pill(submit, "shareSubmit");
    inputRow->addWidget(submit);
    FormKeys::install({m_input, m_submit}, m_submit);
    rest->addLayout(inputRow);

    m_linkTitle = leadingLabel(body, "shareLinkTitle", MyTextStyle::medium(kTextColor, 15));
    rest->addWidget(m_linkTitle);
    auto* linkRow = new QHBoxLayout;
    linkRow->setSpacing(12);
    auto* linkBox = new RoundedCard(QColor(0xFFF5F6F8), 8, body);
    auto* linkLayout = new QHBoxLayout(linkBox);
    linkLayout->setContentsMargins(12, 10, 12, 10);
    m_link = new ElidedLabel(1, linkBox);
    m_link->setObjectName(QStringLiteral("shareLink"));
    MyTextStyle::regular(kTextColor, 14).applyTo(m_link);
    linkLayout->addWidget(m_link);
    linkRow->addWidget(linkBox, 1);
    QWidget* copy = buildCycleBtn(
        QString(),
        [this] {
            // The full link goes to the clipboard, not the possibly elided text shown in the
            // label.
            QGuiApplication::clipboard()->setText(shareLink());
            m_presenter.showToast(QStringLiteral("Copy successful")); // English in every language
        },
        std::nullopt, body);
    m_copy = pill(copy, "shareCopyLink");
    linkRow->addWidget(copy);
    rest->addLayout(linkRow);
    column->addLayout(rest);
    column->addStretch();

    connect(copyCode, &QAbstractButton::clicked, this, [this] {
        // Without a user controller or a user number the clipboard is set empty, and the success
        // toast still appears.
        const std::optional<qint64> number = m_user ? m_user->userData().userNumber : std::nullopt;
        QGuiApplication::clipboard()->setText(number ? QString::number(*number) : QString());
        m_presenter.showToast(S::current().copySuccessful());
    });

    if (m_user)
        connect(m_user, &BaseController::updated, this, &SharePage::refresh);
    if (CommonController* common = view.common)
        connect(common, &CommonController::localeChanged, this, &SharePage::refresh);
    // A scale change matters because refresh resizes the QR view from kQrDesign.
    connect(&m_scale, &Scale::changed, this, &SharePage::refresh);
    refresh();
}

SharePage::~SharePage() = default;

// Example: user number 12345 gives the web base followed by "/share?code=12345"; without a number
// the link ends at "=". The number comes from the stored app data, not from the user controller.
QString SharePage::shareLink() {
    const std::optional<qint64> number = GlobalData::appData().userData.userNumber;
    return AppConfig::webBase() + QStringLiteral("/share?code=") +
           (number ? QString::number(*number) : QString());
}

// Both the page-creation picture and the shared picture go to this one path, so each write
// replaces the last.
QString SharePage::imagePath() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
           QLatin1String(kImageName);
}

// Example: 2 prints as "2" and becomes "2.0"; 1.25 stays "1.25". Infinity and NaN contain no point
// but are left as printed, because the isfinite check skips them.
QString SharePage::earnText(double earn) {
    QString text = QString::number(earn, 'f', QLocale::FloatingPointShortest);
    if (std::isfinite(earn) && !text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

void SharePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The image is written on the first show rather than in the constructor. initData ends with
    // its own refresh.
    if (!m_initDone) {
        // Once per run, when the tab is first opened.
        m_initDone = true;
        initData();
    }
    if (m_shown.pending())
        refresh();
}

void SharePage::refresh() {
    // The second argument tells m_shown whether the labels were ever filled. When it returns
    // false, refresh is skipped until showEvent finds it pending.
    if (!m_shown.due(this, !m_text->text().isEmpty()))
        return;
    const S s = S::current();
    const UserData user = m_user ? m_user->userData() : UserData();
    m_text->setText(s.afterYourFriend());
    // The QR view is sized from kQrDesign (400 design units) through the scale, so it grows and
    // shrinks with it.
    const int side = m_scale.px(kQrDesign);
    m_qr->setFixedSize(side, side);
    m_qr->setText(shareLink());
    m_share->setText(s.shareQrcode());
    m_referredTitle->setText(s.successfullyReferred());
    m_referred->setText(QString::number(user.agentNum));
    m_bonusTitle->setText(s.bonusObtained());
    m_bonus->setText(earnText(user.earn));
    m_code->setText(s.myInvitationCode() + QLatin1Char(' ') +
                    (user.userNumber ? QString::number(*user.userNumber) : QString()));
    m_input->setPlaceholderText(s.pleaseInput());
    m_submit->setText(s.submit());
    m_linkTitle->setText(s.myInvitationLink());
    m_link->setText(shareLink());
    m_copy->setText(s.copy());
}

// Returns false for empty PNG data, for a folder that cannot be created, or for a failed write,
// and logs only the last case. mkpath also succeeds when the folder already exists.
bool SharePage::writeImage(const QByteArray& png) {
    if (png.isEmpty())
        return false;
    const QString path = imagePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    if (!replaceFile(path, png)) {
        qCInfo(lcShare) << "the share picture could not be written";
        return false;
    }
    return true;
}

bool SharePage::initData() {
    QrStyle style;
    style.level = QrStyle::Level::Low;
    style.modules = QrStyle::Modules::Square;
    style.background = Qt::transparent;
    // For example, a width of 187.5 pixels becomes 187.
    const int side = static_cast<int>(m_scale.w(kCreationDesign)); // cut to a whole number
    const bool written = writeImage(qrPng(shareLink(), style, side));
    refresh();
    return written;
}

void SharePage::shareCode2() {
    QrStyle style;
    style.level = QrStyle::Level::High;
    style.modules = QrStyle::Modules::Smooth;
    style.background = Qt::white;
    style.centre = centreIcon();
    // Scanners want light modules around the symbol; the picture has no page margin around it.
    style.quietZone = 4;
    const QByteArray png = qrPng(shareLink(), style, kShareSide);
    const QSize window = this->window()->size();
    if (!writeImage(png))
        return;
    // The rectangle covers the left two thirds of the window at full height; for a 900×600 window
    // it is 600×600 from the top-left corner. It is passed as the share sheet's origin.
    const QRect origin(0, 0, window.width() * 2 / 3, window.height());
    // Without a sheet (or where the system has none) the picture's path is the answer.
    if (!m_shareSheet ||
        !m_shareSheet->shareFile(imagePath(), QStringLiteral("image/png"), QStringLiteral("VeskVPN"), origin))
        m_presenter.showToast(leftToRightIsolate(QDir::toNativeSeparators(imagePath())));
}

QCoro::Task<> SharePage::submit() {
    // The friend's code is read from the field at call time and handed unchecked to
    // AccountRequests, which gets the presenter and the dereferenced API.
    return AccountRequests::enterInvitationCode(m_presenter, *m_api, m_input->text());
}
