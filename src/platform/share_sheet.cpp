/*
 * Supplies the share sheet for systems without one: shareFile ignores every argument and answers
 * false.
 */
#include "platform/share_sheet.h"

namespace {
class NoShareSheet final : public ShareSheet {
public:
    bool shareFile(const QString&, const QString&, const QString&, const QRect&) override { return false; }
};
} // namespace

std::unique_ptr<ShareSheet> createNoShareSheet() {
    return std::make_unique<NoShareSheet>();
}
