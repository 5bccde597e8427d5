/*
 * While an instance lives it is the process's Qt message handler: each message is stored with its
 * category, then passed on to the handler it replaced, and the query methods search the stored
 * text. Only the newest instance receives messages; its destructor puts the earlier handler back.
 */
#pragma once

// Collects every log message of the process while it lives (and still prints them).

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture() {
        self() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        self() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Messages of one category, or of all when `category` is empty.
    QStringList lines(const char* category = "") const {
        QStringList out;
        // An empty category string selects every stored message.
        for (const auto& [cat, text] : m_all)
            if (!*category || cat == QLatin1String(category))
                out << text;
        return out;
    }
    QStringList linesStartingWith(const QString& prefix) const {
        QStringList out;
        for (const auto& entry : m_all)
            if (entry.second.startsWith(prefix))
                out << entry.second;
        return out;
    }
    bool anyContains(const QString& needle) const {
        for (const auto& entry : m_all)
            if (entry.second.contains(needle))
                return true;
        return false;
    }
    void clear() { m_all.clear(); }

private:
    // Qt's handler is a plain function with no context, so the current instance is reached through
    // this static pointer; when it is null, handle neither stores nor forwards the message.
    static LogCapture*& self() {
        static LogCapture* current = nullptr;
        return current;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (LogCapture* capture = self()) {
            capture->m_all.append({QString::fromLatin1(context.category ? context.category : ""), message});
            if (capture->m_previous)
                capture->m_previous(type, context, message);
        }
    }

    QList<QPair<QString, QString>> m_all;
    QtMessageHandler m_previous = nullptr;
};
