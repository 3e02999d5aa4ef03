/*
 * Sends one request to the image backend through the shared network manager and turns the finished
 * reply into its HTTP status and body, under one overall time limit. A single-shot timer aborts
 * the reply when the limit passes and sets a shared flag, so after the await a timeout can be told
 * apart from other failures.
 */
#include "services/backend_http.h"

#include "services/network_reply.h"
#include "utils/errors.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace questory {

const QString backendTimeoutMessage = QStringLiteral("Il backend immagini non ha risposto in tempo.");

QCoro::Task<BackendResponse> sendBackendRequest(QNetworkAccessManager &network, QNetworkRequest request, QByteArray verb,
                                                QByteArray body, std::chrono::milliseconds timeout)
{
    QNetworkReply *raw = nullptr;
    // GET and a DELETE without a body use the dedicated calls; every other verb, a DELETE with a
    // body included, goes through sendCustomRequest.
    if (verb == "GET")
        raw = network.get(request);
    else if (verb == "DELETE" && body.isEmpty())
        raw = network.deleteResource(request);
    else
        raw = network.sendCustomRequest(request, verb, body);

    QPointer<QNetworkReply> reply(raw);
    // The whole exchange has one limit, not only the pauses between bytes.
    auto timedOut = std::make_shared<bool>(false);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, raw, [raw, timedOut] {
        *timedOut = true;
        raw->abort();
    });
    timer.start(timeout);

    co_await raw;
    timer.stop();
    if (!reply)
        throw StateError(QStringLiteral("Richiesta annullata."));
    const ReplyGuard holder(reply.data());
    if (*timedOut)
        throw StateError(backendTimeoutMessage);
    // No status attribute means no HTTP answer arrived at all; an error status such as 404 is
    // still returned as a response for the caller to judge.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw StateError(reply->errorString());
    co_return BackendResponse{status.toInt(), reply->readAll()};
}

} // namespace questory
