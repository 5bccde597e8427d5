#pragma once

#include "ui/view_context.h"
#include "ui/widget/shown_refresh.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <qcoro/qcorotask.h>

class ElidedLabel;
class Presenter;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QScrollArea;
class QrView;
class Scale;
class UserController;

// Refer Friends & Earn: the share link as a QR code (shared as a 4000-pixel PNG) and as text, the
// referral figures, the user's own invitation code with its copy, and the box for a friend's code.
// The page lives for the whole run, so a typed code and the scroll position survive tab changes.
class SharePage : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kPicture = "assets/images/img_share@2x.png";
    static constexpr const char* kCopyIcon = "assets/images/icon_copy@2x.png";
    static constexpr const char* kCentreIcon = "assets/images/app_icon.png";
    static constexpr const char* kImageName = "VeskVPN_QR.png";
    static constexpr int kShareSide = 4000;
    static constexpr double kQrDesign = 400;           // on screen, design units
    static constexpr double kCreationDesign = 150;     // the page-creation picture, design units
    static constexpr quint32 kBlockColor = 0xFFE8F8EE; // light green
    static constexpr quint32 kGreen = 0xFF25CE64;

    explicit SharePage(const ViewContext& view, QWidget* parent = nullptr);
    ~SharePage() override;

    // The product web site's "/share?code=" with the stored user number (nothing after "=" without one).
    static QString shareLink();
    // Where both pictures are written: the documents folder's VeskVPN_QR.png.
    static QString imagePath();
    // A bonus in its shortest exact decimal form, with at least one digit after the point.
    static QString earnText(double earn);

    // The page-creation picture (level L, squares, transparent, 150 design units) written to the image
    // file; false when it could not be written.
    bool initData();
    // The 4000-pixel picture (level H, smooth, the app icon in the centre, white) written to the image
    // file and offered to the share sheet; without one, a toast says where the file is.
    void shareCode2();
    QCoro::Task<> submit();

    QrView* qrView() const { return m_qr; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QLineEdit* codeInput() const { return m_input; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void retranslate();
    static bool writeImage(const QByteArray& png);

    Presenter& m_presenter;
    const Scale& m_scale;
    ShareSheet* m_shareSheet;
    AppApi* m_api;
    QPointer<UserController> m_user;
    QScrollArea* m_scroll;
    QLabel* m_text;
    QrView* m_qr;
    QAbstractButton* m_share;
    QLabel* m_referredTitle;
    QLabel* m_referred;
    QLabel* m_bonusTitle;
    QLabel* m_bonus;
    QLabel* m_code;
    QLineEdit* m_input;
    QAbstractButton* m_submit;
    QLabel* m_linkTitle;
    ElidedLabel* m_link;
    QAbstractButton* m_copy;
    bool m_initDone = false;
    ShownRefresh m_shown;
};
