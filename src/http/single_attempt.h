#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcorotask.h>

#include <memory>

class QNetworkAccessManager;

struct ReplyLater {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};
using OwnedReply = std::unique_ptr<QNetworkReply, ReplyLater>;

struct AttemptReply {
    OwnedReply reply;      // finished
    bool timedOut = false; // the deadline ended it (the reply then reports the abort)
};

// One request that reaches the server at most once and is over by `deadlineMs`, however slowly an
// answer trickles in. The network layer re-sends a request by itself when the server closes the
// connection without answering; that would make one attempt two, and repeat a sign-in. It cannot
// re-send a body it cannot rewind, so the body goes as a one-shot stream (an empty one for a GET),
// on a connection of its own.
QCoro::Task<AttemptReply> sendSingleAttempt(QNetworkAccessManager* manager, QNetworkRequest request,
                                            QByteArray method, QByteArray payload, int deadlineMs);
