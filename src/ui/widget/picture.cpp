/*
 * Loads asset files into pixmaps sized for a box and a screen density, and paints them in two
 * widgets. Picture::get maps an asset path to a file and builds a cache key from the path, box,
 * dpr, tint and cover mode. On a miss it renders an SVG or scales a raster image, tints it, and
 * stores the result in a process-wide cache. A missing or undrawable file is logged once per path
 * through a second set in the same cache. PictureBox and PictureButton keep only the asset and
 * styling; on each paint they call paintFitted, which asks get for the pixmap and centres it.
 */
#include "ui/widget/picture.h"

#include "common/const.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcPicture, "vesk.ui")

namespace {
// Both containers live for the whole process; entries are removed only by clearCache.
struct Cache {
    QHash<QString, QPixmap> rendered;
    QSet<QString> reported; // paths whose absence was logged
};

Cache& cache() {
    static Cache c;
    return c;
}

// Logs only the first failure per path; later calls stay silent until clearCache empties reported.
// Returns a null pixmap so callers can return it directly.
QPixmap missing(const QString& assetPath, const char* why) {
    if (!cache().reported.contains(assetPath)) {
        cache().reported.insert(assetPath);
        qCWarning(lcPicture).noquote() << "picture" << assetPath << why;
    }
    return QPixmap();
}

// Example: a natural size of 200×100 gives 50×25 in a 50×0 box and stays 200×100 in a 0×0 box. In
// a 50×50 box it gives 50×25 with KeepAspectRatio and 100×50 with KeepAspectRatioByExpanding. An
// empty natural size gives an empty result, which callers treat as failure.
QSize fitted(QSizeF natural, QSize box, Qt::AspectRatioMode mode) {
    if (natural.isEmpty())
        return {};
    if (box.width() <= 0 && box.height() <= 0)
        return natural.toSize();
    if (box.height() <= 0)
        return QSizeF(box.width(), box.width() * natural.height() / natural.width()).toSize();
    if (box.width() <= 0)
        return QSizeF(box.height() * natural.width() / natural.height(), box.height()).toSize();
    return natural.scaled(QSizeF(box), mode).toSize();
}

QImage render(const QString& assetPath, const QString& file, QSize box, qreal dpr, Qt::AspectRatioMode mode) {
    // An SVG is drawn from the vector straight at logical size × dpr, so it is sharp on dense
    // screens.
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            return {};
        const QSize logical = fitted(svg.viewBoxF().size(), box, mode);
        if (logical.isEmpty())
            return {};
        QImage image(logical * dpr, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        return image;
    }
    // A raster image is read at full size and scaled once to logical × dpr. IgnoreAspectRatio
    // takes the size exactly as fitted computed it, since the aspect was handled there. This
    // warning carries the reader's error, and get then also reports the path through missing.
    QImageReader reader(file);
    QImage source = reader.read();
    if (source.isNull()) {
        qCWarning(lcPicture).noquote() << "picture" << assetPath << "unreadable:" << reader.errorString();
        return {};
    }
    const QSize logical = fitted(source.size(), box, mode);
    if (logical.isEmpty())
        return {};
    return source.scaled(logical * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void tintImage(QImage& image, const QColor& tint) {
    QPainter p(&image);
    // SourceIn keeps each pixel's alpha and replaces its colour with the tint, so transparent
    // areas stay transparent.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), tint);
}
} // namespace

QString Picture::file(const QString& assetPath) {
    // Only paths starting with "assets/" are mapped under Paths::assets(); any other path is used
    // as a file path unchanged. Example: "assets/images/x.png" becomes Paths::assets() +
    // "/images/x.png".
    static const QString prefix = QStringLiteral("assets/");
    if (assetPath.startsWith(prefix))
        return Paths::assets() + QLatin1Char('/') + assetPath.mid(prefix.size());
    return assetPath;
}

bool Picture::exists(const QString& assetPath) {
    return !assetPath.isEmpty() && QFileInfo(file(assetPath)).isFile();
}

QPixmap Picture::get(const QString& assetPath, QSize box, qreal dpr, const QColor& tint,
                     Qt::AspectRatioMode mode) {
    if (assetPath.isEmpty())
        return QPixmap();
    // A non-positive dpr falls back to 1 before the key is built, so such calls share the dpr-1
    // entry.
    if (dpr <= 0)
        dpr = 1.0;
    const QString key = assetPath + QLatin1Char('|') + QString::number(box.width()) + QLatin1Char('x') +
                        QString::number(box.height()) + QLatin1Char('@') + QString::number(dpr, 'f', 3) +
                        QLatin1Char('|') + (tint.isValid() ? tint.name(QColor::HexArgb) : QString()) +
                        (mode == Qt::KeepAspectRatioByExpanding ? QStringLiteral("|cover") : QString());
    Cache& c = cache();
    if (auto it = c.rendered.constFind(key); it != c.rendered.constEnd())
        return *it;
    const QString path = file(assetPath);
    // Failures are never inserted into the cache, so a file that appears later is picked up on the
    // next call.
    if (!QFileInfo(path).isFile())
        return missing(assetPath, "is missing");
    QImage image = render(assetPath, path, box, dpr, mode);
    if (image.isNull())
        return missing(assetPath, "could not be drawn");
    if (tint.isValid())
        tintImage(image, tint);
    QPixmap pm = QPixmap::fromImage(std::move(image));
    // The pixmap carries dpr, so painters treat its size as logical. Example: a 24-wide box at dpr
    // 2 holds 48 device pixels drawn 24 wide.
    pm.setDevicePixelRatio(dpr);
    c.rendered.insert(key, pm);
    return pm;
}

QString Picture::flagAsset(const QString& area) {
    const QString code = area.trimmed().toLower();
    // Only exactly two letters pass after trimming and lowercasing; " DE " becomes "de".
    if (code.size() != 2 || !code.at(0).isLetter() || !code.at(1).isLetter())
        return QString();
    const QString path = QStringLiteral("assets/images/flags/%1.svg").arg(code);
    return exists(path) ? path : QString();
}

void Picture::clearCache() {
    cache().rendered.clear();
    cache().reported.clear();
}

int Picture::cacheSize() {
    return int(cache().rendered.size());
}

QPixmap assetPicture(const QString& assetPath, int width, qreal dpr) {
    // A height of 0 lets fitted derive the height from the picture's aspect.
    return Picture::get(assetPath, QSize(width, 0), dpr);
}

namespace {
void paintFitted(QWidget* w, const QString& asset, QSize box, const QColor& tint,
                 Qt::AspectRatioMode mode = Qt::KeepAspectRatio, double radius = 0,
                 const QColor& outline = QColor()) {
    // The pixmap is requested at the widget's current dpr on every paint; after the first paint
    // this is a cache lookup.
    const QPixmap pm = Picture::get(asset, box, w->devicePixelRatioF(), tint, mode);
    if (pm.isNull())
        return;
    QPainter p(w);
    if (radius > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        // The clip rounds the widget's rect rather than the picture's, so a cover-mode picture
        // larger than the box is cut to the box.
        clip.addRoundedRect(QRectF(w->rect()), radius, radius);
        p.setClipPath(clip);
    }
    const QSizeF shown = pm.deviceIndependentSize();
    // Centred by logical size. Example: a 60×30 cover picture in a 40×30 box is drawn at x = −10,
    // and the overflow falls outside the widget.
    p.drawPixmap(QPointF((w->width() - shown.width()) / 2, (w->height() - shown.height()) / 2), pm);
    if (outline.isValid()) {
        // One device pixel along the box's edge, over the picture.
        const double line = 1.0 / w->devicePixelRatioF();
        // At dpr 2 the line is 0.5 logical px, and the rect is inset by half of that so the stroke
        // lies inside the widget. The radius shrinks by the same half so the outline follows the
        // clip.
        const QRectF edge = QRectF(w->rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
        p.setClipping(false);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(outline, line));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(edge, qMax(0.0, radius - line / 2), qMax(0.0, radius - line / 2));
    }
}
} // namespace

PictureBox::PictureBox(const QString& assetPath, QSize size, QWidget* parent)
    : QWidget(parent)
    , m_asset(assetPath) {
    setFixedSize(size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::setPicture(const QString& assetPath) {
    // An unchanged path returns early without a repaint.
    if (assetPath == m_asset)
        return;
    m_asset = assetPath;
    update();
}

void PictureBox::setTint(const QColor& tint) {
    m_tint = tint;
    update();
}

void PictureBox::setCover(bool cover, double radius) {
    m_cover = cover;
    m_radius = radius;
    update();
}

bool PictureBox::hasPicture() const {
    // Uses the same arguments as paintFitted, so a true answer also warms the entry that the next
    // paint reads.
    return !Picture::get(m_asset, size(), devicePixelRatioF(), m_tint, mode()).isNull();
}

Qt::AspectRatioMode PictureBox::mode() const {
    return m_cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
}

void PictureBox::setOutline(const QColor& color) {
    m_outline = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    paintFitted(this, m_asset, size(), m_tint, mode(), m_radius, m_outline);
}

PictureButton::PictureButton(const QString& assetPath, int size, QWidget* parent)
    : PictureButton(assetPath, QSize(size, size), parent) {}

PictureButton::PictureButton(const QString& assetPath, QSize size, QWidget* parent)
    : QAbstractButton(parent)
    , m_asset(assetPath) {
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPicture(const QString& assetPath) {
    m_asset = assetPath;
    update();
}

void PictureButton::setPictureSize(QSize size) {
    m_pictureSize = size;
    update();
}

void PictureButton::setTint(const QColor& tint) {
    m_tint = tint;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    // A default (invalid) m_pictureSize makes the picture fit the whole button. This paint draws
    // only the picture, always in KeepAspectRatio mode, with no state feedback.
    paintFitted(this, m_asset, m_pictureSize.isValid() ? m_pictureSize : size(), m_tint);
}
