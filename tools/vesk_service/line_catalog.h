#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// One entry of the line list, as the lines file describes it.
struct ServiceLine {
    qint64 id = 0;
    QString name;
    QString connAddress;
    std::optional<qint64> connPort; // absent: the exit port
    QString area;
    QString desc;
    qint64 level = 0;
    qint64 type = 0;
};

// The line list and the core configuration of each line. Lines are read once, at start.
class LineCatalog {
public:
    // `connPort` in the file is the text "EXIT_PORT" (or a number); the exit port replaces it. The
    // configurations serve the core's statistics stream on 127.0.0.1:statisticsPort.
    static std::optional<LineCatalog> load(const QString& path, int exitPort, int statisticsPort,
                                           QString* error);

    const std::vector<ServiceLine>& lines() const { return m_lines; }
    const ServiceLine* find(qint64 id) const;

    // The answer's `list`, in the order and with the keys of a line record.
    nlohmann::ordered_json listJson() const;

    // The plain configuration text. "VESK_LOCAL_LISTEN_PORT" stands bare where the local port
    // goes, so the text is JSON only once the client has put the port in. Every line tunnels to
    // the same local exit core.
    QByteArray configText() const;

private:
    std::vector<ServiceLine> m_lines;
    int m_exitPort = 0;
    int m_statisticsPort = 0;
};
