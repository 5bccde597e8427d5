#include "platform/webengine/helper_channel.h"

#include <QMetaObject>

#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace protocol = web_view_protocol;

namespace {
// The client answers on its event loop at once; a client that does not is treated as a no.
constexpr auto kAnswerTimeout = std::chrono::seconds(30);

// A private copy of fd, closed in every process this one starts.
int privateCopy(int fd) {
    const int copy = ::dup(fd);
    if (copy >= 0)
        ::fcntl(copy, F_SETFD, FD_CLOEXEC);
    return copy;
}
} // namespace

HelperChannel::HelperChannel() {
    const int in = privateCopy(STDIN_FILENO);
    const int out = privateCopy(STDOUT_FILENO);
    // Whatever else writes to standard output now writes to standard error, and nothing but this
    // channel reads the client's commands.
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    if (const int nothing = ::open("/dev/null", O_RDONLY); nothing >= 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::close(nothing);
    }
    m_in = in >= 0 ? ::fdopen(in, "r") : nullptr;
    m_out = out >= 0 ? ::fdopen(out, "w") : nullptr;
}

void HelperChannel::start() {
    // Lives as long as the process: it blocks in a read that only the client's end of the pipe ends.
    std::thread([this] { readLoop(); }).detach();
}

void HelperChannel::send(const protocol::Json& event) {
    if (!m_out)
        return;
    const QByteArray line = protocol::line(event);
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), m_out);
    std::fflush(m_out);
}

bool HelperChannel::ask(const QString& address) {
    const qint64 id = ++m_lastQuestion;
    send({{"event", "navigate"}, {"id", id}, {"url", address.toStdString()}});
    std::unique_lock lock(m_mutex);
    const bool answered =
        m_answered.wait_for(lock, kAnswerTimeout, [&] { return m_inputClosed || m_answers.count(id) > 0; });
    if (!answered || !m_answers.count(id))
        return false;
    const bool allow = m_answers[id];
    m_answers.erase(id);
    return allow;
}

void HelperChannel::readLoop() {
    std::string line;
    char chunk[4096];
    while (m_in && std::fgets(chunk, sizeof chunk, m_in)) {
        line += chunk;
        if (line.empty() || line.back() != '\n')
            continue;
        const std::optional<protocol::Json> object = protocol::parse(QByteArray::fromStdString(line));
        line.clear();
        if (!object)
            continue;
        if (protocol::text(*object, "cmd") == QLatin1String("answer")) {
            const auto id = object->find("id");
            const auto allow = object->find("allow");
            if (id == object->end() || !id->is_number_integer())
                continue;
            {
                std::lock_guard guard(m_mutex);
                m_answers[id->get<qint64>()] =
                    allow != object->end() && allow->is_boolean() && allow->get<bool>();
            }
            m_answered.notify_all();
            continue;
        }
        QMetaObject::invokeMethod(
            this, [this, command = *object] { Q_EMIT this->command(command); }, Qt::QueuedConnection);
    }
    {
        std::lock_guard guard(m_mutex);
        m_inputClosed = true;
    }
    m_answered.notify_all();
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT inputClosed(); }, Qt::QueuedConnection);
}
