// The Oracle service's requests to the program's image backend.
#include "services/ai_service.h"

#include "data/secure_store.h"
#include "services/dungeon_map.h"
#include "services/oracle_auth_service.h"
#include "utils/errors.h"

#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace questory {

namespace {

// Messages shown to the user. kCancelled is thrown whenever the AIService was destroyed while a
// call was awaiting the network or the token.
const QString kNotConfigured = QStringLiteral("Il backend immagini non è configurato. Imposta ORACLE_IMAGE_API_URL.");
const QString kHttpsRequired = QStringLiteral("Il backend immagini deve usare HTTPS fuori dallo sviluppo locale.");
const QString kInvalidAnswer = QStringLiteral("Il backend ha restituito una risposta non valida.");
const QString kCancelled = QStringLiteral("Richiesta annullata.");

// Lengths are counted in UTF-16 code units (QString::size) on the trimmed texts. The error message
// in generateOracleImage repeats these numbers as literals.
constexpr qsizetype kMaxNameLength = 120;
constexpr qsizetype kMaxDescriptionLength = 2500;

bool isString(const Json &object, const char *key)
{
    // Returns true only when the key exists and holds a JSON string. A missing key, null or number
    // all give false, so callers can then read the value as a string.
    const auto it = object.find(key);
    return it != object.end() && it->is_string();
}

} // namespace

QString oracleImageTypeName(OracleImageType type)
{
    switch (type) {
    case OracleImageType::npc:
        return QStringLiteral("npc");
    case OracleImageType::item:
        return QStringLiteral("item");
    case OracleImageType::encounter:
        return QStringLiteral("encounter");
    case OracleImageType::dungeon:
        return QStringLiteral("dungeon");
    }
    // Reached only for a value outside the four enumerators; such a value is sent as "npc".
    return QStringLiteral("npc");
}

std::optional<OracleImageType> oracleImageTypeFromName(const QString &name)
{
    for (const OracleImageType type :
         {OracleImageType::npc, OracleImageType::item, OracleImageType::encounter, OracleImageType::dungeon}) {
        // The comparison is exact and case-sensitive, with no trimming, so "NPC" or " npc" gives
        // nullopt.
        if (name == oracleImageTypeName(type))
            return type;
    }
    return std::nullopt;
}

Json OracleImageRequest::toJson() const
{
    // Trimming a copy and reusing toStoredJson keeps both forms on the same five keys. Style and
    // quality are sent untrimmed.
    OracleImageRequest trimmed = *this;
    trimmed.name = name.trimmed();
    trimmed.description = description.trimmed();
    return trimmed.toStoredJson();
}

Json OracleImageRequest::toStoredJson() const
{
    Json object = Json::object();
    object["type"] = oracleImageTypeName(type).toStdString();
    object["name"] = name.toStdString();
    object["description"] = description.toStdString();
    object["style"] = style.toStdString();
    object["quality"] = quality.toStdString();
    return object;
}

std::optional<OracleImageRequest> OracleImageRequest::fromStoredJson(const Json &value)
{
    // The checks run in order: null gives nullopt; a non-object throws "non valida"; any of the
    // five keys missing or not a string throws "incompleta"; an unknown type name throws "non
    // riconosciuto". Style and quality are taken as stored, without checking them against the
    // lists generateOracleImage accepts.
    if (value.is_null())
        return std::nullopt;
    if (!value.is_object())
        throw FormatError(QStringLiteral("Richiesta immagine non valida."));
    for (const char *key : {"type", "name", "description", "style", "quality"}) {
        if (!isString(value, key))
            throw FormatError(QStringLiteral("Richiesta immagine incompleta."));
    }
    const std::optional<OracleImageType> type = oracleImageTypeFromName(json::toQString(value["type"]));
    if (!type)
        throw FormatError(QStringLiteral("Tipo di immagine non riconosciuto."));
    OracleImageRequest request;
    request.type = *type;
    request.name = json::toQString(value["name"]);
    request.description = json::toQString(value["description"]);
    request.style = json::toQString(value["style"]);
    request.quality = json::toQString(value["quality"]);
    return request;
}

bool AIService::hasOracleImageApi() const
{
    // A URL made only of whitespace counts as not configured.
    return !m_options.imageApiBaseUrl.trimmed().isEmpty();
}

QString AIService::_imageApiUrl(const QString &path) const
{
    QString base = m_options.imageApiBaseUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + path;
}

QCoro::Task<OracleGeneratedImage> AIService::generateOracleImage(OracleImageRequest request)
{
    if (!hasOracleImageApi())
        throw StateError(kNotConfigured);
    const QString name = request.name.trimmed();
    const QString description = request.description.trimmed();
    if (name.isEmpty() || description.isEmpty())
        throw ArgumentError(QStringLiteral("Nome e descrizione sono obbligatori."));
    // Every check here runs before any network call.
    if (name.size() > kMaxNameLength || description.size() > kMaxDescriptionLength)
        throw ArgumentError(
            QStringLiteral("Il nome può contenere al massimo 120 caratteri e la descrizione al massimo 2500."));
    static const QStringList styles{QStringLiteral("epic"), QStringLiteral("dark"), QStringLiteral("illustrated")};
    static const QStringList qualities{QStringLiteral("medium"), QStringLiteral("high")};
    // Style and quality must match a listed value exactly, including case.
    if (!styles.contains(request.style) || !qualities.contains(request.quality))
        throw ArgumentError(QStringLiteral("Stile o qualità dell’immagine non validi."));

    // The QPointer becomes null if this service is destroyed while suspended, so self is checked
    // after each await before members are used.
    QPointer<AIService> self(this);
    const BackendResponse response = co_await _sendImageApi(QStringLiteral("/api/generate-image"), QByteArray("POST"),
                                                            request.toJson(), m_options.imageGenerateTimeout);
    if (!self)
        throw StateError(kCancelled);

    // The body is decoded before the status is checked so a failed response can supply its own
    // "error" text. A non-JSON body throws kInvalidAnswer even on an error status.
    const Json object = _decodeImageApiResponse(response);
    if (!response.isSuccess())
        throw StateError(_imageApiError(object, response.status));
    // id, name and mimeType must be strings although only imageBase64 is read here.
    if (!isString(object, "imageBase64") || !isString(object, "id") || !isString(object, "name")
        || !isString(object, "mimeType"))
        throw StateError(QStringLiteral("La risposta del backend immagini è incompleta."));

    const std::string &encoded = object["imageBase64"].get_ref<const std::string &>();
    // fromRawData wraps the string without copying, which holds because encoded refers into object
    // for the whole call. AbortOnBase64DecodingErrors makes invalid characters fail instead of
    // being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromRawData(encoded.data(), qsizetype(encoded.size())),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw StateError(QStringLiteral("Il backend non ha restituito un’immagine valida."));

    QByteArray bytes = *decoded;
    // Only dungeon images get the grid overlay; other types are returned as decoded.
    if (request.type == OracleImageType::dungeon)
        bytes = co_await _addDungeonGrid(std::move(bytes));
    co_return OracleGeneratedImage{std::move(bytes)};
}

QCoro::Task<> AIService::deleteOracleAccount()
{
    QPointer<AIService> self(this);
    // No body is sent, and the shorter imageRequestTimeout applies.
    const BackendResponse response = co_await _requestImageApi(QStringLiteral("/api/account"), QStringLiteral("DELETE"));
    if (!self)
        throw StateError(kCancelled);
    if (!response.isSuccess())
        throw StateError(_imageApiError(_decodeImageApiResponse(response), response.status));

    // The account is gone at the backend: end the session so the next image request
    // starts a new guest account.
    if (!co_await m_secureStore.remove(OracleAuthService::sessionKey))
        throw StateError(QStringLiteral("Account eliminato, ma non è stato possibile chiudere la sessione su questo "
                                        "dispositivo. Esci manualmente."));
    // The service may have gone during the store removal. sessionChanged is resolved by name at
    // run time through the meta-object.
    if (self && m_authService)
        QMetaObject::invokeMethod(m_authService, "sessionChanged");
}

QCoro::Task<BackendResponse> AIService::_requestImageApi(QString path, QString method, std::optional<Json> body)
{
    QByteArray verb;
    // Only these three verbs pass; "PUT", for example, throws before anything is sent.
    if (method == QStringLiteral("GET") || method == QStringLiteral("POST") || method == QStringLiteral("DELETE"))
        verb = method.toLatin1();
    else
        throw ArgumentError(QStringLiteral("Metodo non supportato."));
    co_return co_await _sendImageApi(std::move(path), verb, std::move(body), m_options.imageRequestTimeout);
}

QCoro::Task<BackendResponse> AIService::_sendImageApi(QString path, QByteArray verb, std::optional<Json> body,
                                                      std::chrono::milliseconds timeout)
{
    if (!hasOracleImageApi())
        throw StateError(kNotConfigured);
    // The checks run in order: configured, HTTPS, auth service, token, then send. No token is
    // fetched for a URL that would be refused.
    const QUrl url(_imageApiUrl(path));
    // The account's token must never travel in clear text, not even to this machine.
    if (url.scheme() != QStringLiteral("https"))
        throw StateError(kHttpsRequired);
    if (!m_authService)
        throw StateError(QStringLiteral("Il servizio account non è disponibile."));

    QPointer<AIService> self(this);
    // A token is requested for every call, and self is rechecked because the await may outlive the
    // service.
    const QString token = co_await m_authService->getIdToken();
    if (!self)
        throw StateError(kCancelled);

    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // Without a body, for example a DELETE, the payload is empty.
    const QByteArray payload = body ? json::dumpCompact(*body).toUtf8() : QByteArray();
    co_return co_await sendBackendRequest(m_network, request, verb, payload, timeout);
}

Json AIService::_decodeImageApiResponse(const BackendResponse &response)
{
    Json object;
    try {
        // An empty body fails to parse and gives kInvalidAnswer. So does any valid JSON that is
        // not an object.
        object = Json::parse(response.body.constData(), response.body.constData() + response.body.size());
    } catch (const Json::exception &) {
        throw StateError(kInvalidAnswer);
    }
    if (!object.is_object())
        throw StateError(kInvalidAnswer);
    return object;
}

QString AIService::_imageApiError(const Json &object, int statusCode)
{
    // A non-empty "error" string wins. Otherwise the status is shown, for example 503 gives
    // "Errore del backend immagini (503).".
    if (isString(object, "error")) {
        const QString text = json::toQString(object["error"]);
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("Errore del backend immagini (%1).").arg(statusCode);
}

} // namespace questory
