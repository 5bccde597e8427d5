// Builds the client's pictures from their sources: our own SVG artwork and the packaged sets
// (interface icons, brand marks, flags). Reads a manifest, one picture a line:
//
//   <output>  <source>  <width>x<height>  [tint=#rrggbb[aa]] [tile=#rrggbb] [pad=<percent>]
//   [radius=<percent>] <output dir>/  <source dir>/  copy
//
// Lines starting with "#" are comments.
// A source is "art/<file>" (the repository's artwork), or "<package>/<file>" under the npm folder.
// SVG outputs are copied (a tint becomes the root element's fill); PNG outputs are rendered at the
// given pixel size (a height of 0 keeps the aspect); ICO outputs hold 16, 32, 48 and 256 pixels. A
// tile draws a rounded square of that colour under the picture, which is then inset by pad and
// tinted (white unless told).
//
// usage: vesk_picture_render <manifest> <artwork dir> <npm dir> <output dir>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {
// One manifest line. An invalid QColor in tint or tile means the option was not given. When copy
// is set, size stays unused. pad and radius are percentages of the output width, and radius
// defaults to 22.
struct Job {
    QString output;
    QString source;
    QSize size;
    bool copy = false;
    QColor tint;
    QColor tile;
    double pad = 0;
    double radius = 22;
};

// Set once in main before any job runs; sourceFile resolves every source against one of these two
// folders.
QString g_art, g_npm;

// Only an "art/" prefix selects the artwork folder, and its four characters are dropped:
// "art/logo.svg" becomes <artwork dir>/logo.svg. Any other source, such as "pkg/icons/x.svg", is
// joined whole under the npm folder.
QString sourceFile(const QString& source) {
    if (source.startsWith(QLatin1String("art/")))
        return QDir(g_art).filePath(source.mid(4));
    return QDir(g_npm).filePath(source);
}

// Always returns false, so callers can write "return fail(...)" or "done || fail(...)" and pass
// the failure on in one expression.
bool fail(const QString& what) {
    std::fprintf(stderr, "vesk_picture_render: %s\n", qPrintable(what));
    return false;
}

// A null image is the failure signal that picture and run test for, returned when the file does
// not load as SVG.
QImage renderSvg(const QString& file, QSize size) {
    QSvgRenderer svg(file);
    if (!svg.isValid())
        return {};
    const QSizeF box = svg.viewBoxF().size();
    // A height of 0 or less takes the viewBox aspect: a 100x50 viewBox at width 64 gives height
    // 32.
    if (size.height() <= 0)
        size.setHeight(qRound(size.width() * box.height() / box.width()));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The viewBox is fitted inside size and centred, leaving transparent margins: a 100x50 box in
    // 64x64 is shown at 64x32 with its top at y 16.
    const QSizeF shown = box.scaled(QSizeF(size), Qt::KeepAspectRatio);
    svg.render(
        &p, QRectF(QPointF((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2), shown));
    return image;
}

// SourceIn keeps each pixel's coverage but replaces its colour with tint, so the shape survives in
// one flat colour. A tint alpha below 255 multiplies into the existing alpha.
void tintImage(QImage& image, const QColor& tint) {
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), tint);
}

// Without a tile the SVG is rendered at size and tinted only if a tint was given. With a tile the
// canvas is exactly size, and the glyph is rendered smaller by the inset on every side and always
// tinted.
QImage picture(const Job& job, QSize size) {
    const QString file = sourceFile(job.source);
    if (!job.tile.isValid()) {
        QImage image = renderSvg(file, size);
        if (!image.isNull() && job.tint.isValid())
            tintImage(image, job.tint);
        return image;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The inset comes from the width for both axes: 64 pixels with pad=20 gives qRound(12.8) = 13,
    // so the glyph is rendered at 38x38.
    const int inset = qRound(size.width() * job.pad / 100);
    QImage glyph = renderSvg(file, size - QSize(2 * inset, 2 * inset));
    if (glyph.isNull())
        return {};
    // A tile without a tint gets a white glyph, so the picture stays visible on a coloured square.
    tintImage(glyph, job.tint.isValid() ? job.tint : QColor(Qt::white));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(job.tile);
    // Both corner radii are a share of the width: 64 pixels with the default 22 gives 14.08
    // pixels.
    const double r = size.width() * job.radius / 100;
    p.drawRoundedRect(QRectF(QPointF(), QSizeF(size)), r, r);
    // Drawn after the rounded square so the glyph sits on top of the tile.
    p.drawImage(inset, inset, glyph);
    return image;
}

// QSaveFile replaces path only on a successful commit, so a failed write leaves any earlier file
// at path as it was.
bool writeFile(const QString& path, const QByteArray& data) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(path));
    out.write(data);
    return out.commit() || fail(QStringLiteral("cannot write %1").arg(path));
}

// Without a tint the bytes pass through unchanged. With one, fill and fill-opacity attributes go
// into the root element; tint=#ff000080 yields fill="#ff0000" fill-opacity="0.50", because HexRgb
// drops the alpha.
bool copySvg(const Job& job, const QString& out) {
    QFile in(sourceFile(job.source));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("missing source %1").arg(job.source));
    QByteArray svg = in.readAll();
    if (job.tint.isValid()) {
        const QByteArray fill =
            " fill=\"" + job.tint.name(QColor::HexRgb).toLatin1() + "\"" +
            (job.tint.alpha() < 255
                 ? " fill-opacity=\"" + QByteArray::number(job.tint.alphaF(), 'f', 2) + "\""
                 : QByteArray());
        const qsizetype at = svg.indexOf("<svg");
        if (at < 0)
            return fail(QStringLiteral("not an SVG file: %1").arg(job.source));
        // at + 4 is just past "<svg", so the new attributes come before any the element already
        // has.
        svg.insert(at + 4, fill);
    }
    return writeFile(out, svg);
}

// Copies only the *.svg files directly inside the source folder. It stops at the first file that
// cannot be read or written and returns false.
bool copyDir(const Job& job, const QString& out) {
    const QDir in(sourceFile(job.source));
    if (!in.exists())
        return fail(QStringLiteral("missing source folder %1").arg(job.source));
    QDir().mkpath(out);
    for (const QFileInfo& f : in.entryInfoList({QStringLiteral("*.svg")}, QDir::Files)) {
        QFile src(f.filePath());
        if (!src.open(QIODevice::ReadOnly) || !writeFile(QDir(out).filePath(f.fileName()), src.readAll()))
            return fail(QStringLiteral("cannot copy %1").arg(f.filePath()));
    }
    return true;
}

// The output's parent folders are made first. copy jobs whose output ends in "/" copy a folder,
// and other copy jobs copy one SVG. ".ico" outputs get four square renders and ignore the size
// field. Every other output is saved as PNG whatever its extension.
bool run(const Job& job, const QString& outDir) {
    const QString out = QDir(outDir).filePath(job.output);
    QDir().mkpath(QFileInfo(out).path());
    if (job.copy)
        return job.output.endsWith(QLatin1Char('/')) ? copyDir(job, out) : copySvg(job, out);
    // Checked here so a missing source is reported by name before any rendering is tried.
    if (!QFileInfo::exists(sourceFile(job.source)))
        return fail(QStringLiteral("missing source %1").arg(job.source));
    if (job.output.endsWith(QLatin1String(".ico"))) {
        // One image per size; Qt's ICO writer stores them all when written in sequence.
        QImageWriter writer(out, "ico");
        for (int s : {16, 32, 48, 256}) {
            // A null picture makes write fail, so a source that will not render stops the ICO at
            // its first size.
            if (!writer.write(picture(job, QSize(s, s))))
                return fail(QStringLiteral("cannot write %1: %2").arg(out, writer.errorString()));
        }
        return true;
    }
    const QImage image = picture(job, job.size);
    if (image.isNull())
        return fail(QStringLiteral("cannot render %1").arg(job.source));
    return image.save(out, "PNG") || fail(QStringLiteral("cannot write %1").arg(out));
}

// Fields are split on runs of whitespace and need at least output, source and either "copy" or
// WxH. "64x0" keeps the aspect, while "x64" or "0x64" is rejected because the width is not
// positive. Each later field must use a known key, or the whole line fails. copy lines take
// options too, and copySvg uses tint.
bool parse(const QString& line, Job& job) {
    const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (f.size() < 3)
        return false;
    job.output = f[0];
    job.source = f[1];
    if (f[2] == QLatin1String("copy")) {
        job.copy = true;
    } else {
        const QStringList wh = f[2].split(QLatin1Char('x'));
        if (wh.size() != 2)
            return false;
        job.size = QSize(wh[0].toInt(), wh[1].toInt());
        if (job.size.width() <= 0)
            return false;
    }
    for (qsizetype i = 3; i < f.size(); ++i) {
        const QString key = f[i].section(QLatin1Char('='), 0, 0);
        const QString value = f[i].section(QLatin1Char('='), 1);
        // #rrggbbaa in the manifest, as CSS writes it; QColor reads #aarrggbb.
        auto color = [&value] {
            // Only nine-character values are reordered: "#11223380" becomes "#80112233", alpha
            // 0x80. Six-digit values go to QColor as written.
            return value.size() == 9 ? QColor(QLatin1Char('#') + value.right(2) + value.mid(1, 6))
                                     : QColor(value);
        };
        if (key == QLatin1String("tint"))
            job.tint = color();
        else if (key == QLatin1String("tile"))
            job.tile = color();
        else if (key == QLatin1String("pad"))
            job.pad = value.toDouble();
        else if (key == QLatin1String("radius"))
            job.radius = value.toDouble();
        else
            return false;
    }
    return true;
}
} // namespace

// The offscreen platform is set before QGuiApplication is built, because the platform plugin is
// chosen then; this lets the tool render without a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: vesk_picture_render <manifest> <artwork dir> <npm dir> <output dir>\n");
        return 2;
    }
    g_art = args[2];
    g_npm = args[3];
    QFile manifest(args[1]);
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(args[1])), 1;
    QTextStream in(&manifest);
    int lineNo = 0;
    bool ok = true;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        // Lines are trimmed before the "#" test, so indented comments and blank lines with spaces
        // are skipped too.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Job job;
        // A bad line is reported as <manifest>:<line> and skipped. Later lines still run, so one
        // pass lists every fault, and the exit status becomes 1.
        if (!parse(line, job)) {
            fail(QStringLiteral("%1:%2: cannot read this line").arg(args[1]).arg(lineNo));
            ok = false;
            continue;
        }
        // run comes before "&& ok" so every job runs even after an earlier failure.
        ok = run(job, args[4]) && ok;
    }
    return ok ? 0 : 1;
}
