#include "platform/share_sheet.h"

namespace {
std::unique_ptr<ShareSheet>& slot() {
    static std::unique_ptr<ShareSheet> impl;
    return impl;
}

class NoShareSheet final : public ShareSheet {
public:
    bool shareFile(const QString&, const QString&, const QString&, const QRect&) override { return false; }
};
} // namespace

std::unique_ptr<ShareSheet> createNoShareSheet() {
    return std::make_unique<NoShareSheet>();
}

ShareSheet& ShareSheet::instance() {
    if (!slot())
        slot() = createPlatformShareSheet();
    return *slot();
}

void ShareSheet::setInstance(std::unique_ptr<ShareSheet> impl) {
    slot() = std::move(impl);
}
