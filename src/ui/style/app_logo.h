#pragma once

#include <QPixmap>
#include <QString>

class QPainter;
class QRectF;

// The client's mark: a white shield with a keyhole on a green rounded square.
class AppLogo {
public:
    AppLogo() = delete;

    static constexpr quint32 kGreen = 0xFF25CE64;

    // Draws the mark into rect.
    static void paint(QPainter& painter, const QRectF& rect);
    // An asset path such as "assets/images/app_logo_big.png" as a file of the running client.
    static QString assetFile(const QString& assetPath);
    // The picture of assetPath at size (logical pixels) and dpr; the drawn mark when the file is
    // missing or unreadable.
    static QPixmap pixmap(const QString& assetPath, QSize size, qreal dpr = 1.0);
};
