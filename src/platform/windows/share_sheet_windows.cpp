#include "platform/share_sheet.h"

// The share charm (DataTransferManager, Windows 10.0.17763 and later) needs WinRT interop that this
// build does not link yet; until then the file stays where it was written, as on older systems.
std::unique_ptr<ShareSheet> createPlatformShareSheet() {
    return createNoShareSheet();
}
