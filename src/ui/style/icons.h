#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// Monochrome icons of the shell, drawn from SVG paths kept in the source (see assets/LICENSES.md).
enum class IconName {
    Home,
    HomeOutlined,
    ManageAccounts,
    ManageAccountsOutlined,
    Share,
    ShareOutlined,
    Message,
    MessageOutlined,
    Settings,
    SettingsOutlined,
    Dashboard,
    ArrowForward,
    Minimize,
    Close,
    ArrowBackIosNew,
    ArrowForwardIos,
    Check,
    CheckBox,
    CheckBoxOutlineBlank,
    CheckCircle,
    RadioButtonChecked,
    RadioButtonUnchecked,
    DeleteOutlined
};

class Icons {
public:
    Icons() = delete;

    // The icon in black on transparent, sharp at any size.
    static QIcon icon(IconName name);
    // The SVG document of the icon (24 x 24 view box).
    static QByteArray svg(IconName name);
    // icon's shape filled with color, size logical pixels at device pixel ratio dpr.
    static QPixmap tinted(const QIcon& icon, QSize size, const QColor& color, qreal dpr = 1.0);
    // tinted() of a named icon, rendered once per name, size, colour and pixel ratio.
    static QPixmap cached(IconName name, QSize size, const QColor& color, qreal dpr = 1.0);
};
