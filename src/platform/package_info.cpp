/*
 * Fills PackageInfo from the build's version macros; the app name is fixed.
 */
#include "platform/package_info.h"

#include "vesk_version.h"

PackageInfo PackageInfo::current() {
    return {QStringLiteral("VeskVPN"), QStringLiteral(VESK_PACKAGE_NAME), QStringLiteral(VESK_VERSION_NAME),
            QStringLiteral(VESK_BUILD_NUMBER_TEXT)};
}
