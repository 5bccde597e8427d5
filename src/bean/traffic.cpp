/*
 * Parses one statistics report into a Traffic value, turning "up" and "down" into a rate and unit
 * through the same helper; a missing key, a non-number or a non-object report throws.
 */
#include "bean/traffic.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {
void rate(const nlohmann::json& report, const char* key, double& speed, QString& unit) {
    const auto& v = report.at(key);
    if (!v.is_number())
        throw std::runtime_error(std::string("\"") + key + "\" is not a number");
    // For example, 25,000,000 becomes 2500, which is above 1000, so the result is 2.5 mb/s; 5,000
    // becomes 0.5 kb/s.
    double figure = v.get<double>() * 0.1 / 1000;
    unit = QStringLiteral("kb/s");
    if (figure > 1000) {
        figure /= 1000;
        unit = QStringLiteral("mb/s");
    }
    speed = figure;
}
} // namespace

Traffic Traffic::fromReport(const QByteArray& chunk) {
    const auto report = nlohmann::json::parse(chunk.constBegin(), chunk.constEnd());
    if (!report.is_object())
        throw std::runtime_error("report is not an object");
    Traffic t;
    rate(report, "up", t.upSpeed, t.upUnit);
    rate(report, "down", t.downSpeed, t.downUnit);
    return t;
}
