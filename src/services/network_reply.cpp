/*
 * Turns a finished network reply into an HTTP status and a response body into one JSON object,
 * raising StateError with the caller's own texts when either is missing or malformed.
 */
#include "services/network_reply.h"

#include "utils/errors.h"

#include <QNetworkRequest>

namespace questory {

int httpStatusOf(const QNetworkReply &reply, const QString &timedOut, const QString &unreachable)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A missing status attribute means no HTTP answer arrived; an error status such as 404 is
    // still returned here as a number.
    if (!status.isValid()) {
        if (reply.error() == QNetworkReply::OperationCanceledError)
            throw StateError(timedOut);
        throw StateError(unreachable.arg(reply.errorString()));
    }
    return status.toInt();
}

Json parseJsonObject(const QByteArray &body, const QString &invalid)
{
    Json object;
    try {
        object = json::parse(body);
    } catch (const QuestoryError &) {
        throw StateError(invalid);
    }
    if (!object.is_object())
        throw StateError(invalid);
    return object;
}

} // namespace questory
