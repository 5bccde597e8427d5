/*
 * Wraps a picture file in a QIconEngine that stores only the path. The QIcon is built from the
 * file on the first call that needs pixels or sizes, and every later call forwards to it. isNull
 * answers from the file header through QImageReader until the icon has been read. Clones take over
 * an icon that is already read.
 */
#include "ui/style/file_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <optional>

namespace {
class FileOnFirstUseEngine final : public QIconEngine {
public:
    explicit FileOnFirstUseEngine(QString path)
        : m_path(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The picture is centred in rect.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The scale is passed on, so high-DPI requests get a pixmap at the device ratio.
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // The tray asks this when it is shown: the file's header answers it, without decoding the pictures.
    bool isNull() override { return m_icon ? m_icon->isNull() : !QImageReader(m_path).canRead(); }
    QString key() const override { return QStringLiteral("FileOnFirstUseEngine"); }
    QIconEngine* clone() const override {
        auto* copy = new FileOnFirstUseEngine(m_path);
        // The copy takes the icon that is already read, if there is one, so it does not read the
        // file again.
        copy->m_icon = m_icon;
        return copy;
    }

private:
    // The first call of any forwarding method reads the file; later calls reuse m_icon.
    const QIcon& icon() {
        if (!m_icon)
            m_icon = QIcon(m_path);
        return *m_icon;
    }

    QString m_path;
    std::optional<QIcon> m_icon;
};
} // namespace

// The returned QIcon takes ownership of the engine.
QIcon fileIconReadOnFirstUse(const QString& path) {
    return QIcon(new FileOnFirstUseEngine(path));
}
