#pragma once

#include "platform/web_view_protocol.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>

// The helper's side of the line protocol. A worker reads the client's lines; answers to navigation
// questions are handed to the waiting question, everything else to the GUI thread as commands.
class HelperChannel : public QObject {
    Q_OBJECT
public:
    // Takes the protocol's streams and points the standard ones elsewhere, before anything else can
    // write to them: the engine's own processes inherit standard output and input.
    HelperChannel();

    void start();
    void send(const web_view_protocol::Json& event);
    // Offers the address to the client and waits for its answer: false when none comes.
    bool ask(const QString& address);

Q_SIGNALS:
    void command(const web_view_protocol::Json& command);
    void inputClosed();

private:
    void readLoop();

    std::FILE* m_in = nullptr;
    std::FILE* m_out = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_answered;
    std::map<qint64, bool> m_answers;
    bool m_inputClosed = false;
    qint64 m_lastQuestion = 0;
};
