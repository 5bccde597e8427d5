/*
 * Gives a UserDevice a readable form: its Json serialised to a string.
 */
#include "model/user_device.h"

QString UserDevice::toString() const {
    return QString::fromStdString(toJson().dump());
}
