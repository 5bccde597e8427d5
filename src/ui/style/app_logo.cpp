/*
 * Draws the logo with QPainter into the largest square centred in a rectangle, using unit
 * coordinates scaled by the side. pixmap first tries the asset file that assetFile resolves. If
 * that file is missing or cannot be loaded, it paints the same mark into a transparent pixmap
 * instead.
 */
#include "ui/style/app_logo.h"

#include "common/const.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

void AppLogo::paint(QPainter& p, const QRectF& r) {
    // save/restore leaves the caller's pen, brush and render hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Example: a 100 x 60 rect gives s = 60 and o = (20, 0); at(1, 1) is then (80, 60).
    const double s = std::min(r.width(), r.height());
    const QPointF o(r.center().x() - s / 2, r.center().y() - s / 2);
    auto at = [&](double x, double y) { return o + QPointF(x * s, y * s); };

    QLinearGradient bg(at(0, 0), at(1, 1));
    bg.setColorAt(0, QColor(0xFF3BE07A));
    bg.setColorAt(1, QColor(0xFF139A48));
    p.setBrush(bg);
    // The corner radius is 10/48 of the side, so a 48-px logo has 10-px corners.
    p.drawRoundedRect(QRectF(o, QSizeF(s, s)), s * 10 / 48, s * 10 / 48);

    // Shield: flat shoulders, straight sides, a rounded point at the bottom.
    QPainterPath shield;
    // Points are in unit coordinates, mirrored about x = 0.50, so the two halves match.
    shield.moveTo(at(0.50, 0.16));
    shield.cubicTo(at(0.60, 0.22), at(0.70, 0.25), at(0.78, 0.25));
    shield.lineTo(at(0.78, 0.48));
    shield.cubicTo(at(0.78, 0.66), at(0.66, 0.78), at(0.50, 0.85));
    shield.cubicTo(at(0.34, 0.78), at(0.22, 0.66), at(0.22, 0.48));
    shield.lineTo(at(0.22, 0.25));
    shield.cubicTo(at(0.30, 0.25), at(0.40, 0.22), at(0.50, 0.16));
    shield.closeSubpath();
    p.setBrush(QColor(Qt::white));
    p.drawPath(shield);

    // Keyhole in the shield.
    QPainterPath hole;
    hole.addEllipse(at(0.50, 0.45), s * 0.075, s * 0.075);
    QPainterPath stem;
    stem.moveTo(at(0.47, 0.48));
    stem.lineTo(at(0.53, 0.48));
    stem.lineTo(at(0.555, 0.66));
    stem.lineTo(at(0.445, 0.66));
    stem.closeSubpath();
    p.setBrush(QColor(0xFF1AAE55));
    // The circle and the stem are merged into one path and filled once in a darker green.
    p.drawPath(hole.united(stem));
    p.restore();
}

QString AppLogo::assetFile(const QString& assetPath) {
    static const QString prefix = QStringLiteral("assets/");
    // Example: "assets/images/a.png" becomes Paths::assets() + "/images/a.png". A path without the
    // prefix comes back unchanged.
    if (assetPath.startsWith(prefix))
        return Paths::assets() + QLatin1Char('/') + assetPath.mid(prefix.size());
    return assetPath;
}

QPixmap AppLogo::pixmap(const QString& assetPath, QSize size, qreal dpr) {
    // Works in device pixels: 48 x 48 at dpr 2 is 96 x 96. KeepAspectRatio can make a loaded file
    // smaller on one side.
    const QSize device = size * dpr;
    QPixmap pm;
    if (const QString file = assetFile(assetPath); QFileInfo::exists(file) && pm.load(file)) {
        pm = pm.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        pm.setDevicePixelRatio(dpr);
        return pm;
    }
    // In the fallback, the painter ends with its block before the ratio is set and the pixmap
    // returned.
    pm = QPixmap(device);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        paint(p, QRectF(QPointF(), QSizeF(device)));
    }
    pm.setDevicePixelRatio(dpr);
    return pm;
}
