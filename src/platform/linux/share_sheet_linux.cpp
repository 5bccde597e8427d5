#include "platform/share_sheet.h"

// The Linux desktops have no common share sheet: the file stays where it was written.
std::unique_ptr<ShareSheet> createPlatformShareSheet() {
    return createNoShareSheet();
}
