#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkRequest>
#include <QString>
#include <chrono>

class QNetworkAccessManager;

namespace questory {

// A finished exchange with the program's backend: the HTTP status and the body.
struct BackendResponse
{
    int status = 0;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
};

// Sends one request and waits for the whole answer. The exchange is abandoned after
// timeout (StateError "Il backend immagini non ha risposto in tempo."); a failure without
// any HTTP answer (refused connection, TLS failure) raises StateError with the network
// error's text. verb is "GET", "POST", "PUT" or "DELETE".
[[nodiscard]] QCoro::Task<BackendResponse> sendBackendRequest(QNetworkAccessManager &network, QNetworkRequest request,
                                                              QByteArray verb, QByteArray body,
                                                              std::chrono::milliseconds timeout);

extern const QString backendTimeoutMessage;

} // namespace questory
