/*
 * Builds the defaults that AppData's selected line and protocol fields start from.
 */
#include "model/app_data.h"

VpnLine AppData::placeholderLine() {
    VpnLine line;
    line.id = -1;
    line.name = QStringLiteral("Auto Select");
    line.area = QStringLiteral("auto");
    return line;
}

Json AppData::defaultProtocol() {
    return Json{{"type", 0}, {"title", "Auto"}};
}
