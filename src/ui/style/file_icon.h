#pragma once

#include <QIcon>
#include <QString>

// The icon of a picture file, read at its first use rather than at once: an icon file of several
// sizes (the tray's .ico) is decoded whole when a QIcon is made of it, even where nothing shows it.
QIcon fileIconReadOnFirstUse(const QString& path);
