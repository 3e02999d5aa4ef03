#pragma once

#include "utils/json.h"

#include <QNetworkReply>
#include <QPointer>
#include <QString>

namespace questory {

// Owns a reply for the request that made it: deleted (later) when the request's coroutine
// ends, also on a failure. A QPointer, because the manager may delete the reply first.
class ReplyGuard
{
public:
    explicit ReplyGuard(QNetworkReply *reply) : m_reply(reply) {}
    ~ReplyGuard()
    {
        if (m_reply)
            m_reply->deleteLater();
    }
    ReplyGuard(const ReplyGuard &) = delete;
    ReplyGuard &operator=(const ReplyGuard &) = delete;
    QNetworkReply *get() const { return m_reply.data(); }
    QNetworkReply *operator->() const { return m_reply.data(); }
    explicit operator bool() const { return !m_reply.isNull(); }

private:
    QPointer<QNetworkReply> m_reply;
};

// The HTTP status of a finished reply. Without any HTTP answer it raises StateError:
// timedOut when the request's transfer time-out aborted it (OperationCanceledError),
// otherwise unreachable with %1 replaced by the network error's text.
int httpStatusOf(const QNetworkReply &reply, const QString &timedOut, const QString &unreachable);

// A response body that must be one JSON object; anything else raises StateError(invalid).
Json parseJsonObject(const QByteArray &body, const QString &invalid);

} // namespace questory
