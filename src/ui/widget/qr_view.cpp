/*
 * Encodes text into a QR module matrix and paints it, optionally with rounded modules and a centre
 * picture. QrCodeMatrix::encode runs qrcodegen on the UTF-8 bytes and copies the modules into a
 * flat row-major vector. paint lays the matrix out on whole-pixel cell edges inside a quiet zone
 * and skips modules under the centre hole. render and qrPng use the same paint to produce a square
 * image or PNG bytes. QrView keeps the text, style and matrix, re-encodes on every change, and
 * caches the rendered image until its pixel width changes.
 */
#include "ui/widget/qr_view.h"

#include <qrcodegen.hpp>

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Any value not listed in the switch falls through to HIGH, just like High.
qrcodegen::QrCode::Ecc eccOf(QrStyle::Level level) {
    switch (level) {
    case QrStyle::Level::Low:
        return qrcodegen::QrCode::Ecc::LOW;
    case QrStyle::Level::Medium:
        return qrcodegen::QrCode::Ecc::MEDIUM;
    case QrStyle::Level::Quartile:
        return qrcodegen::QrCode::Ecc::QUARTILE;
    case QrStyle::Level::High:
        break;
    }
    return qrcodegen::QrCode::Ecc::HIGH;
}

// A cell whose four corners are rounded only where both neighbours sharing the corner are light, so
// runs of dark modules join into one shape.
QPainterPath smoothCell(const QRectF& r, bool tl, bool tr, bool br, bool bl) {
    // The radius is half the shorter side, so a lone square module becomes a circle. The path runs
    // top, right, bottom, left, and each corner either arcs or meets at a right angle.
    const qreal rad = std::min(r.width(), r.height()) / 2;
    QPainterPath path;
    path.moveTo(r.left() + (tl ? rad : 0), r.top());
    path.lineTo(r.right() - (tr ? rad : 0), r.top());
    if (tr)
        path.arcTo(QRectF(r.right() - 2 * rad, r.top(), 2 * rad, 2 * rad), 90, -90);
    path.lineTo(r.right(), r.bottom() - (br ? rad : 0));
    if (br)
        path.arcTo(QRectF(r.right() - 2 * rad, r.bottom() - 2 * rad, 2 * rad, 2 * rad), 0, -90);
    path.lineTo(r.left() + (bl ? rad : 0), r.bottom());
    if (bl)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * rad, 2 * rad, 2 * rad), 270, -90);
    path.lineTo(r.left(), r.top() + (tl ? rad : 0));
    if (tl)
        path.arcTo(QRectF(r.left(), r.top(), 2 * rad, 2 * rad), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

QrCodeMatrix QrCodeMatrix::encode(const QString& text, QrStyle::Level level) {
    QrCodeMatrix m;
    const QByteArray utf8 = text.toUtf8();
    // Always one byte segment, over the full version range, with the mask chosen by qrcodegen
    // (-1).
    const std::vector<std::uint8_t> bytes(utf8.begin(), utf8.end());
    try {
        const std::vector<qrcodegen::QrSegment> segments{qrcodegen::QrSegment::makeBytes(bytes)};
        // The level asked for, never boosted: the look (and the centre picture's budget) depends on it.
        const qrcodegen::QrCode code =
            qrcodegen::QrCode::encodeSegments(segments, eccOf(level), qrcodegen::QrCode::MIN_VERSION,
                                              qrcodegen::QrCode::MAX_VERSION, -1, false);
        m.m_size = code.getSize();
        m.m_version = code.getVersion();
        // Flat index y × size + x. Example: a 21-module symbol has 441 entries, and module (3,2)
        // sits at 2×21 + 3 = 45.
        m.m_modules.resize(static_cast<size_t>(m.m_size) * m.m_size);
        for (int y = 0; y < m.m_size; ++y)
            for (int x = 0; x < m.m_size; ++x)
                m.m_modules[static_cast<size_t>(y) * m.m_size + x] = code.getModule(x, y);
    } catch (const qrcodegen::data_too_long&) {
        return QrCodeMatrix();
    }
    return m;
}

bool QrCodeMatrix::dark(int x, int y) const {
    // Out-of-range coordinates count as light, which lets paint query the neighbours of edge
    // modules without bounds checks.
    if (x < 0 || y < 0 || x >= m_size || y >= m_size)
        return false;
    return m_modules[static_cast<size_t>(y) * m_size + x];
}

void QrCodeMatrix::paint(QPainter& painter, const QRectF& target, const QrStyle& style) const {
    painter.save();
    // The background is filled even for a null matrix, so an empty or failed code still shows a
    // plain square.
    if (style.background.alpha() > 0)
        painter.fillRect(target, style.background);
    if (isNull()) {
        painter.restore();
        return;
    }
    const int total = m_size + 2 * style.quietZone;
    // Cell size comes from the width alone; render and QrView both pass a square target. Example:
    // 21 modules with a quiet zone of 4 span 29 cells, and at 290 px each cell is 10 px.
    const qreal cell = target.width() / total;
    // Cell edges on whole pixels of the target, so joined modules leave no hairline seams.
    auto edgeX = [&](int i) { return target.left() + std::round((i + style.quietZone) * cell); };
    auto edgeY = [&](int i) { return target.top() + std::round((i + style.quietZone) * cell); };

    QRectF hole;
    if (!style.centre.isNull() && style.centreFraction > 0) {
        // A fraction of the symbol's side; the quiet zone does not count.
        const qreal side = (edgeX(m_size) - edgeX(0)) * style.centreFraction;
        hole = QRectF(target.center().x() - side / 2, target.center().y() - side / 2, side, side);
    }

    const bool smooth = style.modules == QrStyle::Modules::Smooth;
    // Antialiasing is on only for smooth modules, so square cells on whole-pixel edges stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.foreground);
    QPainterPath shapes;
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (!dark(x, y))
                continue;
            const QRectF r(QPointF(edgeX(x), edgeY(y)), QPointF(edgeX(x + 1), edgeY(y + 1)));
            // Any module the hole touches, even partly, is dropped, so the picture sits on
            // background.
            if (!hole.isNull() && hole.intersects(r))
                continue;
            if (!smooth) {
                painter.drawRect(r);
                continue;
            }
            const bool up = dark(x, y - 1), down = dark(x, y + 1), left = dark(x - 1, y),
                       right = dark(x + 1, y);
            // A corner is rounded only when both neighbours at that corner are light. Example: in
            // a horizontal run of three modules, only the outer corners of the end cells round,
            // and the middle cell stays square.
            shapes.addPath(smoothCell(r, !up && !left, !up && !right, !down && !right, !down && !left));
        }
    }
    if (smooth) {
        // All cells are drawn as one path. WindingFill keeps any area where cell subpaths overlap
        // filled instead of cancelling it.
        shapes.setFillRule(Qt::WindingFill);
        painter.drawPath(shapes);
    }

    if (!hole.isNull()) {
        // The picture is scaled to fit inside the hole with its aspect kept, then centred there. A
        // non-square picture leaves the rest of the hole as background.
        const QImage pic =
            style.centre.scaled(hole.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPointF at(hole.center().x() - pic.width() / 2.0, hole.center().y() - pic.height() / 2.0);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(at, pic);
    }
    painter.restore();
}

QImage QrCodeMatrix::render(int side, const QrStyle& style) const {
    // The image starts transparent, so only a background with alpha shows behind the modules.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p, QRectF(0, 0, side, side), style);
    // Ends the painter so drawing is complete on the image that is returned.
    p.end();
    return image;
}

QByteArray qrPng(const QString& text, const QrStyle& style, int side) {
    const QrCodeMatrix matrix = QrCodeMatrix::encode(text, style.level);
    // Unencodable text or a non-positive side gives empty bytes, and so does a failed PNG write.
    if (matrix.isNull() || side <= 0)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!matrix.render(side, style).save(&buffer, "PNG"))
        return {};
    return bytes;
}

QrView::QrView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("qrView"));
}

void QrView::setText(const QString& text) {
    // The same text is re-encoded only when the matrix is null, so setting text that failed before
    // tries again.
    if (text == m_text && !m_matrix.isNull())
        return;
    m_text = text;
    reencode();
}

void QrView::setStyle(const QrStyle& style) {
    // Any style change re-encodes, since the level may differ, and drops the cached image.
    m_style = style;
    reencode();
}

void QrView::reencode() {
    // Empty text gives a null matrix, and paint then shows only the background.
    m_matrix = m_text.isEmpty() ? QrCodeMatrix() : QrCodeMatrix::encode(m_text, m_style.level);
    m_cache = QImage();
    update();
}

void QrView::paintEvent(QPaintEvent*) {
    const int side = std::min(width(), height());
    if (side <= 0)
        return;
    const qreal dpr = devicePixelRatioF();
    // Example: a 200×150 widget at dpr 1.5 uses side 150 and a 225-pixel image drawn 150 logical
    // px wide, 25 px in from each side.
    const int pixels = qRound(side * dpr);
    // Only the pixel width is compared. Text and style changes clear m_cache through reencode.
    if (m_cache.width() != pixels) {
        m_cache = m_matrix.render(pixels, m_style);
        m_cache.setDevicePixelRatio(dpr);
    }
    QPainter p(this);
    p.drawImage(QPointF((width() - side) / 2.0, (height() - side) / 2.0), m_cache);
}
