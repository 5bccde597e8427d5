/*
 * Reads the lines file once and turns it into a LineCatalog that is either complete or absent.
 * Every entry is checked, and the first bad entry or repeated id rejects the whole file with a
 * message in `error`. The catalog keeps the exit and statistics ports it was loaded with. listJson
 * uses the exit port for lines without their own port, and configText fills both ports into one
 * configuration shared by all lines.
 */
#include "line_catalog.h"

#include <QFile>

using nlohmann::ordered_json;

namespace {

// The exit core behind "select" is a SOCKS server on loopback. Names ending in .invalid never
// resolve, so blocking them is a rule that exists without changing any real traffic.
constexpr const char* configTemplate = R"({
  "log": {"level": "info", "timestamp": true},
  "inbounds": [
    {"type": "mixed", "tag": "mixed-in-VESK_LOCAL_LISTEN_PORT", "listen": "127.0.0.1", "listen_port": VESK_LOCAL_LISTEN_PORT}
  ],
  "outbounds": [
    {"type": "socks", "tag": "select", "server": "127.0.0.1", "server_port": @EXIT_PORT@},
    {"type": "direct", "tag": "direct"},
    {"type": "block", "tag": "block"}
  ],
  "route": {
    "rules": [
      {"domain_suffix": ["invalid"], "outbound": "block"}
    ],
    "rule_set": [],
    "final": "select"
  },
  "experimental": {
    "cache_file": {"enabled": true},
    "clash_api": {"external_controller": "127.0.0.1:@STATISTICS_PORT@"}
  }
}
)";

// A missing or null key passes only when it is not required, and then `out` keeps its default. For
// example, an entry without "desc" keeps an empty desc. A value of any other non-text kind fails.
bool readText(const ordered_json& entry, const char* key, QString* out, bool required) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null())
        return !required;
    if (!it->is_string())
        return false;
    *out = QString::fromStdString(it->get<std::string>());
    return true;
}

// An integer sets the port. The text "EXIT_PORT" passes but leaves the port empty, so the exit
// port is used later. Anything else, including an absent key, fails.
bool readPort(const ordered_json& entry, std::optional<qint64>* out) {
    const auto it = entry.find("connPort");
    if (it != entry.end() && it->is_number_integer()) {
        *out = it->get<qint64>();
        return true;
    }
    return it != entry.end() && *it == "EXIT_PORT";
}

// Integers are required: an absent key, a float or a text fails.
bool readInteger(const ordered_json& entry, const char* key, qint64* out) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer())
        return false;
    *out = it->get<qint64>();
    return true;
}

} // namespace

std::optional<LineCatalog> LineCatalog::load(const QString& path, int exitPort, int statisticsPort,
                                             QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("lines file %1 cannot be read").arg(path);
        return std::nullopt;
    }
    // Parsing does not throw. A parse failure gives a discarded value, which is not an object and
    // so falls into the error below.
    const ordered_json doc = ordered_json::parse(file.readAll().toStdString(), nullptr, false);
    if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
        *error = QStringLiteral("lines file %1 is not an object with a \"list\" array").arg(path);
        return std::nullopt;
    }

    LineCatalog catalog;
    catalog.m_exitPort = exitPort;
    catalog.m_statisticsPort = statisticsPort;
    for (const auto& entry : doc["list"]) {
        ServiceLine line;
        // The && chain stops at the first field that fails, so later fields of a bad entry are not
        // read.
        const bool ok = entry.is_object() && readInteger(entry, "id", &line.id) &&
                        readText(entry, "name", &line.name, true) &&
                        readText(entry, "connAddress", &line.connAddress, true) &&
                        readPort(entry, &line.connPort) && readText(entry, "area", &line.area, true) &&
                        readText(entry, "desc", &line.desc, false) &&
                        readInteger(entry, "level", &line.level) && readInteger(entry, "type", &line.type);
        // A repeated id is detected by looking up only the entries accepted so far. Since each of
        // those was appended, size()+1 is this entry's 1-based position. For example, a failing
        // third entry is reported as "entry 3".
        if (!ok || catalog.find(line.id)) {
            *error = QStringLiteral("lines file %1: entry %2 is malformed or repeats an id")
                         .arg(path)
                         .arg(catalog.m_lines.size() + 1);
            return std::nullopt;
        }
        catalog.m_lines.push_back(line);
    }
    return catalog;
}

// A linear scan that returns the first match. The pointer stays valid only while m_lines is
// unchanged.
const ServiceLine* LineCatalog::find(qint64 id) const {
    for (const auto& line : m_lines)
        if (line.id == id)
            return &line;
    return nullptr;
}

ordered_json LineCatalog::listJson() const {
    ordered_json list = ordered_json::array();
    for (const auto& line : m_lines) {
        // Every line reports the same fixed pingValue of 10000.
        list.push_back({{"id", line.id},
                        {"name", line.name.toStdString()},
                        {"connAddress", line.connAddress.toStdString()},
                        {"connPort", line.connPort.value_or(m_exitPort)},
                        {"area", line.area.toStdString()},
                        {"desc", line.desc.toStdString()},
                        {"level", line.level},
                        {"pingValue", 10000},
                        {"type", line.type}});
    }
    return list;
}

QByteArray LineCatalog::configText() const {
    // replace substitutes every occurrence. The bare VESK_LOCAL_LISTEN_PORT is left in the text.
    // For example, with exit port 1080 the select outbound reads "server_port": 1080.
    return QByteArray(configTemplate)
        .replace("@EXIT_PORT@", QByteArray::number(m_exitPort))
        .replace("@STATISTICS_PORT@", QByteArray::number(m_statisticsPort));
}
