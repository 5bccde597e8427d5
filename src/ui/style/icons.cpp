/*
 * Maps each IconName to the SVG path fragment that draws it and wraps it in a 24 x 24 SVG
 * document. Each QIcon gets its own SvgIconEngine, which parses the document only at the first
 * paint and renders it at whatever size and pixel ratio is asked for. tinted paints an icon and
 * then recolours it through SourceIn compositing. cached stores the results of tinted in
 * QPixmapCache, keyed by name, size, colour and ratio.
 */
#include "ui/style/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <memory>

namespace {

// Path data of Material Design Icons (Apache License 2.0), 24 x 24 view box.
const char* body(IconName name) {
    // Each case returns only the inner elements with no svg root and no fill attribute, so the
    // shapes fill in SVG's default black. The switch has no default, so an enumerator added
    // without a case can be reported by the compiler.
    switch (name) {
    case IconName::Home: // filled/home
        return R"svg(<path d="M10 20v-6h4v6h5v-8h3L12 3 2 12h3v8z"/>)svg";
    case IconName::HomeOutlined: // outlined/home
        return R"svg(<path d="m12 5.69 5 4.5V18h-2v-6H9v6H7v-7.81l5-4.5M12 3 2 12h3v8h6v-6h2v6h6v-8h3L12 3z"/>)svg";
    case IconName::ManageAccounts: // filled/manage_accounts
        return R"svg(<circle cx="10" cy="8" r="4"/><path d="M10.67 13.02c-.22-.01-.44-.02-.67-.02-2.42 0-4.68.67-6.61 1.82-.88.52-1.39 1.5-1.39 2.53V20h9.26a6.963 6.963 0 0 1-.59-6.98zM20.75 16c0-.22-.03-.42-.06-.63l1.14-1.01-1-1.73-1.45.49c-.32-.27-.68-.48-1.08-.63L18 11h-2l-.3 1.49c-.4.15-.76.36-1.08.63l-1.45-.49-1 1.73 1.14 1.01c-.03.21-.06.41-.06.63s.03.42.06.63l-1.14 1.01 1 1.73 1.45-.49c.32.27.68.48 1.08.63L16 21h2l.3-1.49c.4-.15.76-.36 1.08-.63l1.45.49 1-1.73-1.14-1.01c.03-.21.06-.41.06-.63zM17 18c-1.1 0-2-.9-2-2s.9-2 2-2 2 .9 2 2-.9 2-2 2z"/>)svg";
    case IconName::ManageAccountsOutlined: // outlined/manage_accounts
        return R"svg(<path d="M4 18v-.65c0-.34.16-.66.41-.81C6.1 15.53 8.03 15 10 15c.03 0 .05 0 .08.01.1-.7.3-1.37.59-1.98-.22-.02-.44-.03-.67-.03-2.42 0-4.68.67-6.61 1.82-.88.52-1.39 1.5-1.39 2.53V20h9.26c-.42-.6-.75-1.28-.97-2H4zm6-6c2.21 0 4-1.79 4-4s-1.79-4-4-4-4 1.79-4 4 1.79 4 4 4zm0-6c1.1 0 2 .9 2 2s-.9 2-2 2-2-.9-2-2 .9-2 2-2zm10.75 10c0-.22-.03-.42-.06-.63l1.14-1.01-1-1.73-1.45.49c-.32-.27-.68-.48-1.08-.63L18 11h-2l-.3 1.49c-.4.15-.76.36-1.08.63l-1.45-.49-1 1.73 1.14 1.01c-.03.21-.06.41-.06.63s.03.42.06.63l-1.14 1.01 1 1.73 1.45-.49c.32.27.68.48 1.08.63L16 21h2l.3-1.49c.4-.15.76-.36 1.08-.63l1.45.49 1-1.73-1.14-1.01c.03-.21.06-.41.06-.63zM17 18c-1.1 0-2-.9-2-2s.9-2 2-2 2 .9 2 2-.9 2-2 2z"/>)svg";
    case IconName::Share: // filled/share
        return R"svg(<path d="M18 16.08c-.76 0-1.44.3-1.96.77L8.91 12.7c.05-.23.09-.46.09-.7s-.04-.47-.09-.7l7.05-4.11c.54.5 1.25.81 2.04.81 1.66 0 3-1.34 3-3s-1.34-3-3-3-3 1.34-3 3c0 .24.04.47.09.7L8.04 9.81C7.5 9.31 6.79 9 6 9c-1.66 0-3 1.34-3 3s1.34 3 3 3c.79 0 1.5-.31 2.04-.81l7.12 4.16c-.05.21-.08.43-.08.65 0 1.61 1.31 2.92 2.92 2.92 1.61 0 2.92-1.31 2.92-2.92s-1.31-2.92-2.92-2.92z"/>)svg";
    case IconName::ShareOutlined: // outlined/share
        return R"svg(<path d="M18 16.08c-.76 0-1.44.3-1.96.77L8.91 12.7c.05-.23.09-.46.09-.7s-.04-.47-.09-.7l7.05-4.11c.54.5 1.25.81 2.04.81 1.66 0 3-1.34 3-3s-1.34-3-3-3-3 1.34-3 3c0 .24.04.47.09.7L8.04 9.81C7.5 9.31 6.79 9 6 9c-1.66 0-3 1.34-3 3s1.34 3 3 3c.79 0 1.5-.31 2.04-.81l7.12 4.16c-.05.21-.08.43-.08.65 0 1.61 1.31 2.92 2.92 2.92s2.92-1.31 2.92-2.92c0-1.61-1.31-2.92-2.92-2.92zM18 4c.55 0 1 .45 1 1s-.45 1-1 1-1-.45-1-1 .45-1 1-1zM6 13c-.55 0-1-.45-1-1s.45-1 1-1 1 .45 1 1-.45 1-1 1zm12 7.02c-.55 0-1-.45-1-1s.45-1 1-1 1 .45 1 1-.45 1-1 1z"/>)svg";
    case IconName::Message: // filled/message
        return R"svg(<path d="M20 2H4c-1.1 0-1.99.9-1.99 2L2 22l4-4h14c1.1 0 2-.9 2-2V4c0-1.1-.9-2-2-2zm-2 12H6v-2h12v2zm0-3H6V9h12v2zm0-3H6V6h12v2z"/>)svg";
    case IconName::MessageOutlined: // outlined/message
        return R"svg(<path d="M4 4h16v12H5.17L4 17.17V4m0-2c-1.1 0-1.99.9-1.99 2L2 22l4-4h14c1.1 0 2-.9 2-2V4c0-1.1-.9-2-2-2H4zm2 10h12v2H6v-2zm0-3h12v2H6V9zm0-3h12v2H6V6z"/>)svg";
    case IconName::Settings: // filled/settings
        return R"svg(<path d="M19.14 12.94c.04-.3.06-.61.06-.94 0-.32-.02-.64-.07-.94l2.03-1.58a.49.49 0 0 0 .12-.61l-1.92-3.32a.488.488 0 0 0-.59-.22l-2.39.96c-.5-.38-1.03-.7-1.62-.94l-.36-2.54a.484.484 0 0 0-.48-.41h-3.84c-.24 0-.43.17-.47.41l-.36 2.54c-.59.24-1.13.57-1.62.94l-2.39-.96c-.22-.08-.47 0-.59.22L2.74 8.87c-.12.21-.08.47.12.61l2.03 1.58c-.05.3-.09.63-.09.94s.02.64.07.94l-2.03 1.58a.49.49 0 0 0-.12.61l1.92 3.32c.12.22.37.29.59.22l2.39-.96c.5.38 1.03.7 1.62.94l.36 2.54c.05.24.24.41.48.41h3.84c.24 0 .44-.17.47-.41l.36-2.54c.59-.24 1.13-.56 1.62-.94l2.39.96c.22.08.47 0 .59-.22l1.92-3.32c.12-.22.07-.47-.12-.61l-2.01-1.58zM12 15.6c-1.98 0-3.6-1.62-3.6-3.6s1.62-3.6 3.6-3.6 3.6 1.62 3.6 3.6-1.62 3.6-3.6 3.6z"/>)svg";
    case IconName::SettingsOutlined: // outlined/settings
        return R"svg(<path d="M19.43 12.98c.04-.32.07-.64.07-.98 0-.34-.03-.66-.07-.98l2.11-1.65c.19-.15.24-.42.12-.64l-2-3.46a.5.5 0 0 0-.61-.22l-2.49 1c-.52-.4-1.08-.73-1.69-.98l-.38-2.65A.488.488 0 0 0 14 2h-4c-.25 0-.46.18-.49.42l-.38 2.65c-.61.25-1.17.59-1.69.98l-2.49-1a.566.566 0 0 0-.18-.03c-.17 0-.34.09-.43.25l-2 3.46c-.13.22-.07.49.12.64l2.11 1.65c-.04.32-.07.65-.07.98 0 .33.03.66.07.98l-2.11 1.65c-.19.15-.24.42-.12.64l2 3.46a.5.5 0 0 0 .61.22l2.49-1c.52.4 1.08.73 1.69.98l.38 2.65c.03.24.24.42.49.42h4c.25 0 .46-.18.49-.42l.38-2.65c.61-.25 1.17-.59 1.69-.98l2.49 1c.06.02.12.03.18.03.17 0 .34-.09.43-.25l2-3.46c.12-.22.07-.49-.12-.64l-2.11-1.65zm-1.98-1.71c.04.31.05.52.05.73 0 .21-.02.43-.05.73l-.14 1.13.89.7 1.08.84-.7 1.21-1.27-.51-1.04-.42-.9.68c-.43.32-.84.56-1.25.73l-1.06.43-.16 1.13-.2 1.35h-1.4l-.19-1.35-.16-1.13-1.06-.43c-.43-.18-.83-.41-1.23-.71l-.91-.7-1.06.43-1.27.51-.7-1.21 1.08-.84.89-.7-.14-1.13c-.03-.31-.05-.54-.05-.74s.02-.43.05-.73l.14-1.13-.89-.7-1.08-.84.7-1.21 1.27.51 1.04.42.9-.68c.43-.32.84-.56 1.25-.73l1.06-.43.16-1.13.2-1.35h1.39l.19 1.35.16 1.13 1.06.43c.43.18.83.41 1.23.71l.91.7 1.06-.43 1.27-.51.7 1.21-1.07.85-.89.7.14 1.13zM12 8c-2.21 0-4 1.79-4 4s1.79 4 4 4 4-1.79 4-4-1.79-4-4-4zm0 6c-1.1 0-2-.9-2-2s.9-2 2-2 2 .9 2 2-.9 2-2 2z"/>)svg";
    case IconName::Dashboard: // filled/dashboard
        return R"svg(<path d="M3 13h8V3H3v10zm0 8h8v-6H3v6zm10 0h8V11h-8v10zm0-18v6h8V3h-8z"/>)svg";
    case IconName::ArrowForward: // filled/arrow_forward
        return R"svg(<path d="m12 4-1.41 1.41L16.17 11H4v2h12.17l-5.58 5.59L12 20l8-8z"/>)svg";
    case IconName::Minimize: // filled/remove
        return R"svg(<path d="M19 13H5v-2h14v2z"/>)svg";
    case IconName::Close: // filled/close
        return R"svg(<path d="M19 6.41 17.59 5 12 10.59 6.41 5 5 6.41 10.59 12 5 17.59 6.41 19 12 13.41 17.59 19 19 17.59 13.41 12z"/>)svg";
    case IconName::ArrowBackIosNew: // filled/arrow_back_ios_new
        return R"svg(<path d="M17.77 3.77 16 2 6 12l10 10 1.77-1.77L9.54 12z"/>)svg";
    case IconName::ArrowForwardIos: // filled/arrow_forward_ios
        return R"svg(<path d="M6.23 20.23 8 22l10-10L8 2 6.23 3.77 14.46 12z"/>)svg";
    case IconName::Check: // filled/check
        return R"svg(<path d="M9 16.17 4.83 12l-1.42 1.41L9 19 21 7l-1.41-1.41z"/>)svg";
    case IconName::CheckBox: // filled/check_box
        return R"svg(<path d="M19 3H5a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h14a2 2 0 0 0 2-2V5a2 2 0 0 0-2-2zm-9 14-5-5 1.41-1.41L10 14.17l7.59-7.59L19 8l-9 9z"/>)svg";
    case IconName::CheckBoxOutlineBlank: // filled/check_box_outline_blank
        return R"svg(<path d="M19 5v14H5V5h14m0-2H5c-1.1 0-2 .9-2 2v14c0 1.1.9 2 2 2h14c1.1 0 2-.9 2-2V5c0-1.1-.9-2-2-2z"/>)svg";
    case IconName::CheckCircle: // filled/check_circle
        return R"svg(<path d="M12 2C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 2 12 2zm-2 15-5-5 1.41-1.41L10 14.17l7.59-7.59L19 8l-9 9z"/>)svg";
    case IconName::RadioButtonChecked: // filled/radio_button_checked
        return R"svg(<path d="M12 7c-2.76 0-5 2.24-5 5s2.24 5 5 5 5-2.24 5-5-2.24-5-5-5zm0-5C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 2 12 2zm0 18c-4.42 0-8-3.58-8-8s3.58-8 8-8 8 3.58 8 8-3.58 8-8 8z"/>)svg";
    case IconName::RadioButtonUnchecked: // filled/radio_button_unchecked
        return R"svg(<path d="M12 2C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 2 12 2zm0 18c-4.42 0-8-3.58-8-8s3.58-8 8-8 8 3.58 8 8-3.58 8-8 8z"/>)svg";
    case IconName::DeleteOutlined: // outlined/delete
        return R"svg(<path d="M16 9v10H8V9h8m-1.5-6h-5l-1 1H5v2h14V4h-3.5l-1-1zM18 7H6v12c0 1.1.9 2 2 2h8c1.1 0 2-.9 2-2V7z"/>)svg";
    }
    // A value outside the enum gets an empty body: svg() then builds an empty 24 x 24 document and
    // the icon draws nothing.
    return "";
}

// Renders the SVG on demand, so the icon stays sharp at every size and pixel ratio.
class SvgIconEngine : public QIconEngine {
public:
    // Takes a whole SVG document, as svg() builds it, and keeps its own copy.
    explicit SvgIconEngine(QByteArray svg)
        : m_svg(std::move(svg)) {}

    // Parsed at the first paint: of the icons a page makes (a menu's two per entry, say), many are not
    // painted before the first frame, or ever.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // Mode and state are ignored, so disabled or selected icons look like normal ones. The
        // renderer is parsed once per engine and reused for every later paint.
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_svg);
        m_renderer->render(painter, QRectF(rect));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A plain pixmap is the scaled one at ratio 1.
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // Example: 24 x 24 at scale 1.5 gives 36 x 36 device pixels, painted at that size. Tagging
        // the pixmap with 1.5 lays it out again as 24 x 24.
        QPixmap pm(size * scale);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            // The painter's block ends before the ratio is set and the pixmap returned.
            paint(&p, QRect(QPoint(), pm.size()), mode, state);
        }
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    // The clone shares only the document; its renderer is parsed again on its own first paint.
    QIconEngine* clone() const override { return new SvgIconEngine(m_svg); }

private:
    QByteArray m_svg;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace

QByteArray Icons::svg(IconName name) {
    // The fragment from body() is placed between an opening and a closing svg tag with a 24 x 24
    // view box.
    return QByteArrayLiteral(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)") +
           QByteArray(body(name)) + QByteArrayLiteral("</svg>");
}

QIcon Icons::icon(IconName name) {
    // QIcon takes ownership of the engine. No parsing happens until the icon is painted.
    return QIcon(new SvgIconEngine(svg(name)));
}

QPixmap Icons::tinted(const QIcon& icon, QSize size, const QColor& color, qreal dpr) {
    // The ratio is set before painting, so the painter works in logical coordinates and size fills
    // the whole device-size pixmap.
    QPixmap pm(size * dpr);
    pm.fill(Qt::transparent);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    icon.paint(&p, QRect(QPoint(), size));
    // SourceIn keeps the icon's alpha and replaces its colour. An antialiased edge at half alpha
    // becomes color at half alpha, further scaled by color's own alpha.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(), size), color);
    return pm;
}

QPixmap Icons::cached(IconName name, QSize size, const QColor& color, qreal dpr) {
    // Example: Close at 24 x 24 in opaque black at dpr 2 gives "vesk-icon-13-24x24-ff000000-2".
    const QString key = QStringLiteral("vesk-icon-%1-%2x%3-%4-%5")
                            .arg(static_cast<int>(name))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(color.rgba(), 0, 16)
                            .arg(dpr);
    QPixmap pm;
    // On a miss, the pixmap is rendered and inserted. If the cache has dropped an entry to stay
    // within its limit, the next call renders it again.
    if (!QPixmapCache::find(key, &pm)) {
        pm = tinted(icon(name), size, color, dpr);
        QPixmapCache::insert(key, pm);
    }
    return pm;
}
