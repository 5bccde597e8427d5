/*
 * Renders the record as single-line JSON text through toJson.
 */
#include "model/my_geo_ip_data.h"

QString MyGeoIpDataData::toString() const {
    return QString::fromStdString(toJson().dump());
}
