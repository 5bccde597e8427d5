#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The client's pictures, by the asset path the pages name ("assets/images/bg_top.png",
// "assets/images/icon_expand_yes.svg"). SVG files are rendered at the size asked for, PNG files
// scaled to it; either way once per path, size, screen density and tint, not at every paint.
// A missing or unreadable file gives a null pixmap and one warning per path: nothing is drawn in
// its place.
namespace Picture {
// The file of an asset path in the running client ("assets/" is the data/assets folder).
QString file(const QString& assetPath);
bool exists(const QString& assetPath);

// The picture fitted into box (logical pixels, aspect kept), sharp at dpr; with KeepAspectRatioByExpanding
// it covers the box instead (for the caller to clip). A valid tint paints every opaque pixel in that
// colour (one-colour icons). A box with a width or height of 0 takes that side from the picture's aspect.
QPixmap get(const QString& assetPath, QSize box, qreal dpr, const QColor& tint = QColor(),
            Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

// The asset path of an area's flag (ISO 3166 code, any case); empty when there is no flag for it.
QString flagAsset(const QString& area);

// Forgets every rendered picture (for a change of files under a running client, and tests).
void clearCache();
int cacheSize();
} // namespace Picture

// An asset as a picture of logical width `width` (height by its aspect); null when the file is missing.
QPixmap assetPicture(const QString& assetPath, int width, qreal dpr);

// A picture of a fixed size, centred and fitted; taps go through to what holds it. An empty path or a
// missing file shows nothing.
class PictureBox : public QWidget {
public:
    PictureBox(const QString& assetPath, QSize size, QWidget* parent = nullptr);

    void setPicture(const QString& assetPath);
    QString picture() const { return m_asset; }
    void setTint(const QColor& tint);
    // Scaled to cover the whole box and cut to it (flags), with rounded corners when radius > 0.
    void setCover(bool cover, double radius = 0);
    // A hairline of this colour along the edge, so a mostly white picture keeps its shape on white.
    void setOutline(const QColor& color);
    // Whether a picture is painted (the file exists and could be read).
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::AspectRatioMode mode() const;

    QString m_asset;
    QColor m_tint;
    bool m_cover = false;
    double m_radius = 0;
    QColor m_outline;
};

// A picture from the assets as a button, nothing around it. The picture is fitted into the button, or
// into pictureSize when one is set (a small icon in a larger tap target).
class PictureButton : public QAbstractButton {
public:
    PictureButton(const QString& assetPath, int size, QWidget* parent);
    PictureButton(const QString& assetPath, QSize size, QWidget* parent);

    void setPicture(const QString& assetPath);
    QString picture() const { return m_asset; }
    void setPictureSize(QSize size);
    void setTint(const QColor& tint);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_asset;
    QSize m_pictureSize;
    QColor m_tint;
};
