#pragma once

#include <QRect>
#include <QString>

#include <memory>

// The system's share sheet: offers one file (with a text) to the apps that take it. Where the
// system has none, shareFile answers false at once and nothing is shown.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // origin: the window area the sheet points at, in the window's logical pixels. The result of the
    // share itself is not reported.
    virtual bool shareFile(const QString& path, const QString& mimeType, const QString& text,
                           const QRect& origin) = 0;
};

std::unique_ptr<ShareSheet> createPlatformShareSheet();
// The sheet of a system that has none: every share answers false.
std::unique_ptr<ShareSheet> createNoShareSheet();
