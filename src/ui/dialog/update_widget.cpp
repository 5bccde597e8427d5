/*
 * Draws the new-version content: a top picture over a white card with rounded lower corners that
 * holds the title, the notes and a filled update button. Only when the update is not forced do a
 * short white line and a close picture follow below the card. The widget has a translucent
 * background and paints nothing of its own, so the route's dimmed barrier shows around the picture
 * and the line. Clicks go straight to the Options callbacks onUpdate and onClose; the widget
 * closes nothing itself.
 */
#include "ui/dialog/update_widget.h"

#include "ui/dialog/dialog_route.h"
#include "ui/style/text_style.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// White, with rounded lower corners only: the picture above it carries the upper ones.
class Card : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Traces the outline clockwise: a straight top edge, the right side down to one radius above
    // the bottom, then the arcs at the two lower corners.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        const double radius = UpdateWidget::kCardRadius;
        QPainterPath path;
        path.moveTo(r.topLeft());
        path.lineTo(r.topRight());
        path.lineTo(r.right(), r.bottom() - radius);
        // An arc starting at angle 0 with a sweep of -90 runs clockwise in its square, from the
        // rightmost point down to the bottom, drawing the lower-right corner. The next arc sweeps
        // from -90 to -180 and draws the lower-left corner.
        path.arcTo(QRectF(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
        path.lineTo(r.left() + radius, r.bottom());
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius), -90, -90);
        path.closeSubpath();
        p.fillPath(path, Qt::white);
    }
};

// Flat: filled, no elevation, a compact tap target.
class UpdateButton : public QAbstractButton {
public:
    UpdateButton(const QString& text, QWidget* parent)
        : QAbstractButton(parent) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        // The text style is built on the widget's current font and draws the label white at
        // kButtonTextSize.
        setFont(MyTextStyle::regular(0xFFFFFFFF, UpdateWidget::kButtonTextSize).font(font()));
        setFixedHeight(36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The text width plus 32 px of padding: a 100 px label gives 132 x 36. The Expanding policy
    // lets the layout widen the button to the card's inner width.
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 32, 36}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = QColor::fromRgba(UpdateWidget::kButtonColor);
        // A press is tested first, so a held button shows darker(115) even under the mouse; hover
        // alone shows lighter(106).
        if (isDown())
            fill = fill.darker(115);
        else if (underMouse())
            fill = fill.lighter(106);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()), UpdateWidget::kButtonRadius, UpdateWidget::kButtonRadius);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

class VerticalLine : public QWidget {
public:
    explicit VerticalLine(QWidget* parent)
        : QWidget(parent) {
        // The widget is 2 px wide; the line drawn in it is kLineWidth wide and centred
        // horizontally.
        setFixedSize(2, UpdateWidget::kLineHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = UpdateWidget::kLineWidth;
        // Offset by half the spare width, so the line sits in the middle of the 2 px widget.
        p.fillRect(QRectF((width() - w) / 2, 0, w, height()), Qt::white);
    }
};

} // namespace

UpdateWidget::UpdateWidget(Options options, QWidget* parent)
    : QWidget(parent)
    , m_options(std::move(options)) {
    setObjectName(QStringLiteral("updateWidget"));
    // Leaves the area around the picture, the line and the close button unpainted, so the dim
    // behind shows through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("updatePicture"));
    m_picture->setFixedWidth(kWidth);
    // Scaled to the full kWidth at the screen's pixel ratio. If the asset does not load, the label
    // stays empty.
    const QPixmap top = assetPicture(m_options.topPicture, kWidth, devicePixelRatioF());
    if (!top.isNull())
        m_picture->setPixmap(top);
    column->addWidget(m_picture);

    m_card = new Card(this);
    m_card->setObjectName(QStringLiteral("updateCard"));
    m_card->setFixedWidth(kWidth);
    auto* inner = new QVBoxLayout(m_card);
    inner->setContentsMargins(16, 8, 16, 8);
    inner->setSpacing(0);
    m_title = new QLabel(m_options.title, m_card);
    m_title->setObjectName(QStringLiteral("updateTitle"));
    m_title->setWordWrap(true);
    m_title->setTextFormat(Qt::PlainText); // carries the backend's version text
    MyTextStyle::regular(0xFF000000, kTitleSize).applyTo(m_title);
    inner->addWidget(m_title);
    inner->addSpacing(10);
    m_notes = new QLabel(m_options.notes, m_card);
    m_notes->setObjectName(QStringLiteral("updateNotes"));
    m_notes->setWordWrap(true);
    m_notes->setTextFormat(Qt::PlainText);
    MyTextStyle::regular(kNotesColor, kNotesSize).applyTo(m_notes);
    inner->addWidget(m_notes);
    inner->addSpacing(10);
    m_update = new UpdateButton(m_options.buttonText, m_card);
    m_update->setObjectName(QStringLiteral("updateButton"));
    inner->addWidget(m_update);
    // onUpdate may be empty. The click does not close the widget, so a forced dialog stays up
    // after it.
    connect(m_update, &QAbstractButton::clicked, this, [this] {
        if (m_options.onUpdate)
            m_options.onUpdate();
    });
    column->addWidget(m_card);

    // A forced update gets neither the line nor the close button, so the update button is the only
    // control.
    if (!m_options.forced) {
        auto* line = new VerticalLine(this);
        line->setObjectName(QStringLiteral("updateLine"));
        column->addWidget(line, 0, Qt::AlignHCenter);
        m_close = new PictureButton(QStringLiteral("assets/images/update_ic_close.png"), kCloseSize, this);
        m_close->setObjectName(QStringLiteral("updateClose"));
        column->addWidget(m_close, 0, Qt::AlignHCenter);
        // Closing is left to onClose; if it is empty, the button does nothing.
        connect(m_close, &QAbstractButton::clicked, this, [this] {
            if (m_options.onClose)
                m_options.onClose();
        });
    }
}
