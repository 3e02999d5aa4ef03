/*
 * Serves the HTTP API: health check, game sync, per-campaign image gallery, image generation and
 * account deletion. The routes rely on the token verifier, Storage, the image engine and the
 * identity service. Every route goes through guarded, which authenticates the caller for the
 * route's Access level and stores the identity in thread-local variables that the handlers read on
 * the same thread. guarded also turns thrown errors into JSON answers. The constructor prepares
 * the listener, bind takes the address, run blocks serving requests, and stop from another thread
 * makes run return.
 */
#include "questory_server.h"

#include "base64.h"
#include "gallery_metadata.h"
#include "http_error.h"
#include "image_codec.h"
#include "sync_protocol.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <malloc.h>
#include <iostream>
#include <mutex>
#include <openssl/rand.h>

namespace questory::server {
namespace {

// Read by the logger on every request thread and changed by setLogging, hence atomic.
std::atomic<bool> g_logging{true};

// The caller of the request being served; set before the body is read.
thread_local VerifiedToken t_caller;
// The bearer token as received, needed again when account deletion calls the identity service for
// this caller.
thread_local std::string t_callerToken;
// Set in the pre-routing handler and read by the logger on the same thread to time the request.
thread_local std::chrono::steady_clock::time_point t_started;

const char *const unavailable = "Il servizio non è al momento disponibile. Riprova più tardi.";
const char *const tooLarge = "La richiesta è troppo grande.";

void sendError(httplib::Response &response, int status, const std::string &message)
{
    response.status = status;
    response.set_content(nlohmann::json{{"error", message}}.dump(), "application/json");
}

// Statuses without their own text get a generic sentence with the number, such as "Richiesta non
// riuscita (418).".
std::string genericError(int status)
{
    switch (status) {
    case 400:
        return "Richiesta non valida.";
    case 404:
        return "Risorsa non trovata.";
    case 405:
        return "Metodo non consentito.";
    case 413:
        return tooLarge;
    case 414:
        return "L’indirizzo richiesto è troppo lungo.";
    case 500:
        return "Errore interno del server.";
    default:
        return "Richiesta non riuscita (" + std::to_string(status) + ").";
    }
}

// Builds a random version-4 UUID. The high nibble of byte 6 becomes 4 and the top two bits of byte
// 8 become 10. Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 hex layout.
std::string newUuid()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no random bytes");
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

// Formats the current time as UTC in the form YYYY-MM-DDTHH:MM:SSZ. gmtime_r is used because
// several request threads log at once.
std::string utcNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

// Anyone skips authentication. Account needs a valid token. VerifiedAccount also needs a confirmed
// e-mail.
enum class Access
{
    Anyone,
    Account,
    VerifiedAccount, // game data and gallery: only accounts with a confirmed e-mail address
};

// Runs a handler for a caller with the access asked, turning refusals into {"error"} answers and
// unexpected failures (a database that cannot be reached) into 503.
template<typename Handler>
httplib::Server::Handler QuestoryServer::guarded(Access access, Handler handler)
{
    return [this, access, handler](const httplib::Request &request, httplib::Response &response) {
        try {
            // Pool threads are reused across requests, so the previous caller's identity is
            // cleared first. Without this, a route open to Anyone would still see a stale uid.
            t_caller = {};
            t_callerToken.clear();
            if (access != Access::Anyone)
                t_caller = authenticate(request, access == Access::VerifiedAccount, t_callerToken);
            handler(request, response);
        } catch (const HttpError &error) {
            // An HttpError carries its own status and message, for example 401 for a missing token
            // or 413 for an oversized body.
            sendError(response, error.status(), error.what());
        } catch (const std::exception &error) {
            std::cerr << "error: " << request.method << " " << request.path << ": " << error.what() << std::endl;
            sendError(response, 503, unavailable);
        }
    };
}

void keepMemoryForLargeAnswers()
{
    // With these glibc settings, allocations up to 64 MiB come from the heap instead of separate
    // mmap calls, and freed memory is kept until 256 MiB is free. Large bodies therefore reuse
    // memory instead of mapping and unmapping it on each request.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

void QuestoryServer::setLogging(bool enabled) { g_logging = enabled; }

// m_config is a copy, so the engine TLS setting below changes only this server's copy.
QuestoryServer::QuestoryServer(const ServerConfig &config, Storage &storage, std::function<int64_t()> clock)
    : m_config(config)
    , m_storage(storage)
    , m_imageLimiter(config.imageRateLimit, std::chrono::seconds(config.imageRateWindowSeconds))
{
    TokenVerifier::Options tokenOptions;
    tokenOptions.projectId = config.firebaseProject;
    tokenOptions.emulator = !config.authEmulatorHost.empty();
    // The verifier keeps its own default certificates address unless one is configured.
    if (!config.certificatesUrl.empty())
        tokenOptions.certificatesUrl = config.certificatesUrl;
    tokenOptions.tls.extraCaFile = config.trustCaFile;
    tokenOptions.clock = std::move(clock);
    m_tokens = std::make_unique<TokenVerifier>(tokenOptions);
    m_config.engine.tls.extraCaFile = config.trustCaFile;

    if (config.tls()) {
        auto secure = std::make_unique<httplib::SSLServer>(config.tlsCert.c_str(), config.tlsKey.c_str());
        // A certificate or key that cannot be loaded stops startup here instead of at the first
        // connection.
        if (!secure->is_valid())
            throw std::runtime_error("cannot use the TLS certificate " + config.tlsCert + " with key " + config.tlsKey);
        m_http = std::move(secure);
    } else {
        m_http = std::make_unique<httplib::Server>();
    }
    const int threads = config.threads;
    // httplib calls this to create its worker pool, which gives one request thread per configured
    // thread.
    m_http->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    m_http->set_read_timeout(config.readTimeoutSeconds, 0);
    m_http->set_write_timeout(config.readTimeoutSeconds, 0);
    // Headers and body go out in separate writes; Nagle would hold the body for the peer's
    // delayed acknowledgement (40 ms a request).
    m_http->set_tcp_nodelay(true);
    // An idle keep-alive connection closes after 5 seconds and is reused for at most 1000
    // requests.
    m_http->set_keep_alive_timeout(5);
    m_http->set_keep_alive_max_count(1000);
    // httplib applies a single limit to every route, so it is set to the larger of the two.
    // putChanges and putGalleryImage then check their own limits.
    m_http->set_payload_max_length(std::max(config.maxImageBytes, config.maxSyncBodyBytes));
    installRoutes();
}

// Stopping in the destructor makes run return before m_http is destroyed.
QuestoryServer::~QuestoryServer() { stop(); }

int QuestoryServer::bind()
{
    // Port 0 asks the system for a free port, and m_port records the port it chose. A fixed port
    // that cannot be bound gives -1.
    if (m_config.listenPort == 0)
        m_port = m_http->bind_to_any_port(m_config.listenHost);
    else
        m_port = m_http->bind_to_port(m_config.listenHost, m_config.listenPort) ? m_config.listenPort : -1;
    return m_port;
}

// Blocks until stop is called or listening fails. It returns false on failure.
bool QuestoryServer::run() { return m_http->listen_after_bind(); }

void QuestoryServer::stop()
{
    if (m_http)
        m_http->stop();
}

std::string QuestoryServer::listeningUrl() const
{
    const std::string host =
        m_config.listenHost.find(':') != std::string::npos ? "[" + m_config.listenHost + "]" : m_config.listenHost;
    // The port is the one bind recorded, so this is meaningful only after bind.
    return std::string(m_config.tls() ? "https" : "http") + "://" + host + ":" + std::to_string(m_port);
}

VerifiedToken QuestoryServer::authenticate(const httplib::Request &request, bool needVerifiedEmail,
                                           std::string &rawToken)
{
    const std::string header = request.get_header_value("Authorization");
    // At least 8 characters means "Bearer " plus a non-empty token. Only the first letter of the
    // scheme may be lower case.
    if (header.size() < 8 || !(header.compare(0, 7, "Bearer ") == 0 || header.compare(0, 7, "bearer ") == 0))
        throw HttpError(401, "Accesso richiesto: manca il token di autenticazione.");
    // The raw token is handed back before verification, but guarded stores it only once
    // authenticate returns.
    rawToken = header.substr(7);
    VerifiedToken caller = m_tokens->verify(rawToken);
    if (needVerifiedEmail && !caller.emailVerified)
        throw HttpError(403, "Verifica il tuo indirizzo email per usare la sincronizzazione cloud.");
    return caller;
}

void QuestoryServer::installRoutes()
{
    auto &http = *m_http;

    // Refusals come from the handlers, after httplib has read (or, past the size limit, drained)
    // the body: a body left unread would be taken for the next request on the connection.
    http.set_pre_routing_handler([](const httplib::Request &, httplib::Response &) {
        t_started = std::chrono::steady_clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });

    http.set_error_handler([](const httplib::Request &, httplib::Response &response) {
        // Only empty bodies are filled, so JSON errors already set by guarded are kept.
        if (response.body.empty())
            sendError(response, response.status, genericError(response.status));
    });
    // Reached only by exceptions that guarded does not catch, meaning those not derived from
    // std::exception.
    http.set_exception_handler([](const httplib::Request &, httplib::Response &response, std::exception_ptr) {
        sendError(response, 500, genericError(500));
    });
    http.set_logger([](const httplib::Request &request, const httplib::Response &response) {
        if (!g_logging)
            return;
        // Method, path and outcome only: never tokens, headers or bodies.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                                   - t_started)
                                 .count();
        // The mutex keeps lines from concurrent requests from interleaving.
        static std::mutex logMutex;
        std::lock_guard lock(logMutex);
        std::cerr << utcNow() << " " << request.remote_addr << " " << request.method << " " << request.path << " "
                  << response.status << " " << response.body.size() << "B " << elapsed << "ms" << std::endl;
    });

    // The health check reaches the database. If ping throws, guarded answers 503, so the check
    // fails when storage is down.
    http.Get("/healthz", guarded(Access::Anyone, [this](const httplib::Request &, httplib::Response &response) {
                 m_storage.ping();
                 response.set_content(R"({"status":"ok"})", "application/json");
             }));
    http.Get("/api/game-sync",
             guarded(Access::VerifiedAccount, [this](const httplib::Request &, httplib::Response &response) { getSnapshot(response); }));
    http.Put("/api/game-sync", guarded(Access::VerifiedAccount, [this](const httplib::Request &request, httplib::Response &response) {
                 putChanges(request, response);
             }));
    // Capture group 1 is the campaign id and group 2 the image id. campaignOf and imageOf read
    // them by those positions.
    http.Get(R"(/api/oracle-gallery/([^/]+))",
             guarded(Access::VerifiedAccount, [this](const httplib::Request &request, httplib::Response &response) {
                 listGallery(request, response);
             }));
    http.Put(R"(/api/oracle-gallery/([^/]+)/([^/]+))",
             guarded(Access::VerifiedAccount, [this](const httplib::Request &request, httplib::Response &response) {
                 putGalleryImage(request, response);
             }));
    http.Get(R"(/api/oracle-gallery/([^/]+)/([^/]+))",
             guarded(Access::VerifiedAccount, [this](const httplib::Request &request, httplib::Response &response) {
                 getGalleryImage(request, response);
             }));
    http.Delete(R"(/api/oracle-gallery/([^/]+)/([^/]+))",
                guarded(Access::VerifiedAccount, [this](const httplib::Request &request, httplib::Response &response) {
                    deleteGalleryImage(request, response);
                }));
    // Image generation and account deletion need a signed-in account but not a confirmed e-mail.
    http.Post("/api/generate-image", guarded(Access::Account, [this](const httplib::Request &request, httplib::Response &response) {
                  generateImage(request, response);
              }));
    http.Delete("/api/account",
                guarded(Access::Account, [this](const httplib::Request &, httplib::Response &response) { deleteAccount(response); }));
}

void QuestoryServer::getSnapshot(httplib::Response &response)
{
    response.set_content(snapshotJson(m_storage, t_caller.uid), "application/json");
}

void QuestoryServer::putChanges(const httplib::Request &request, httplib::Response &response)
{
    if (request.body.size() > m_config.maxSyncBodyBytes)
        throw HttpError(413, tooLarge);
    const SyncUpload upload = parseSyncUpload(request.body);
    const PutOutcome outcome = m_storage.putChanges(t_caller.uid, upload.baseRevision, upload.changes);
    // 409 carries the current revision so the device can fetch the newer data and retry on top of
    // it.
    if (outcome.conflict) {
        response.status = 409;
        response.set_content(nlohmann::json{{"error", "I dati sono cambiati su un altro dispositivo."},
                                            {"revision", outcome.revision}}
                                 .dump(),
                             "application/json");
        return;
    }
    response.set_content(nlohmann::json{{"revision", outcome.revision}}.dump(), "application/json");
}

namespace {

std::string campaignOf(const httplib::Request &request)
{
    // Valid only on routes whose pattern has the campaign as its first capture group.
    const std::string campaign = request.matches[1].str();
    if (!isValidGalleryId(campaign))
        throw HttpError(400, "Identificativo della campagna non valido.");
    return campaign;
}

std::string imageOf(const httplib::Request &request)
{
    const std::string image = request.matches[2].str();
    if (!isValidGalleryId(image))
        throw HttpError(400, "Identificativo dell’immagine non valido.");
    return image;
}

} // namespace

void QuestoryServer::listGallery(const httplib::Request &request, httplib::Response &response)
{
    const std::string campaign = campaignOf(request);
    // Stored metadata is already JSON text and is joined without re-parsing. For example, two
    // entries m1 and m2 give {"images":[m1,m2]}.
    std::string body = "{\"images\":[";
    bool first = true;
    for (const std::string &entry : m_storage.listImages(t_caller.uid, campaign)) {
        if (!first)
            body += ',';
        body += entry;
        first = false;
    }
    body += "]}";
    response.set_content(body, "application/json");
}

void QuestoryServer::putGalleryImage(const httplib::Request &request, httplib::Response &response)
{
    const std::string campaign = campaignOf(request);
    const std::string image = imageOf(request);
    // The checks run in order of cost: ids, size and emptiness first, then a full PNG decode, then
    // the metadata header, before anything is stored.
    if (request.body.size() > m_config.maxImageBytes)
        throw HttpError(413, tooLarge);
    if (request.body.empty())
        throw HttpError(400, "L’immagine è vuota.");
    if (!decodePng(request.body))
        throw HttpError(400, "Il file caricato non è un’immagine PNG valida.");
    // The metadata to store and echo back is built from the header together with the image id.
    const std::string metadata = parseGalleryMetadata(request.get_header_value("X-Oracle-Image-Metadata"), image);
    const bool created = m_storage.putImage(t_caller.uid, campaign, image, metadata, request.body);
    response.status = created ? 201 : 200;
    response.set_content(metadata, "application/json");
}

void QuestoryServer::getGalleryImage(const httplib::Request &request, httplib::Response &response)
{
    const std::string campaign = campaignOf(request);
    const std::string image = imageOf(request);
    auto bytes = m_storage.readImage(t_caller.uid, campaign, image);
    if (!bytes)
        throw HttpError(404, "Immagine non trovata.");
    response.set_content(std::move(*bytes), "image/png");
}

void QuestoryServer::deleteGalleryImage(const httplib::Request &request, httplib::Response &response)
{
    const std::string campaign = campaignOf(request);
    const std::string image = imageOf(request);
    // An image that is not there counts as deleted: devices retry deletions until confirmed.
    m_storage.deleteImage(t_caller.uid, campaign, image);
    response.status = 204;
}

void QuestoryServer::generateImage(const httplib::Request &request, httplib::Response &response)
{
    // The body is validated first, so a malformed request gets 400 even on a server with no engine
    // configured.
    const ImageRequest imageRequest = parseImageRequest(request.body);
    if (m_config.engine.url.empty())
        throw HttpError(503, "Il motore di immagini non è configurato su questo server.");
    std::chrono::seconds retryAfter{0};
    // The limiter counts per account. When it refuses, the wait is returned in retryAfter and sent
    // as a Retry-After header on the 429 answer.
    if (!m_imageLimiter.tryAcquire(t_caller.uid, RateLimiter::Clock::now(), retryAfter)) {
        response.set_header("Retry-After", std::to_string(retryAfter.count()));
        throw HttpError(429, "Hai richiesto troppe immagini. Riprova tra qualche minuto.");
    }
    struct InFlight
    {
        std::atomic<int> &count;
        ~InFlight() { --count; }
    };
    // Increment and test happen in one atomic step so concurrent requests cannot both slip under
    // the limit. With a limit of 2, a third concurrent request raises the count to 3, puts it back
    // to 2 and is refused.
    if (++m_imagesInFlight > m_config.maxConcurrentImages) {
        --m_imagesInFlight;
        throw HttpError(503, "Il motore di immagini è occupato. Riprova tra poco.");
    }
    // The guard decrements the counter on every exit, including when generation throws, so a
    // failed call does not keep a slot.
    InFlight guard{m_imagesInFlight};
    const std::string png = questory::server::generateImage(m_config.engine, imageRequest);
    // The PNG is returned base64-encoded inside JSON, together with a fresh UUID as the image id.
    const nlohmann::json answer = {{"id", newUuid()},
                                   {"name", imageRequest.name},
                                   {"mimeType", "image/png"},
                                   {"imageBase64", base64Encode(png)}};
    response.set_content(answer.dump(), "application/json");
}

void QuestoryServer::deleteAccount(httplib::Response &response)
{
    IdentityToolkitConfig identity;
    identity.baseUrl = m_config.effectiveIdentityToolkitUrl();
    identity.apiKey = m_config.firebaseApiKey;
    // An emulator setup has no real API key, so a placeholder is used.
    if (identity.apiKey.empty() && !m_config.authEmulatorHost.empty())
        identity.apiKey = "emulator"; // the emulator accepts any key
    identity.tls.extraCaFile = m_config.trustCaFile;
    // Refuse before deleting anything when the second step could not run.
    if (identity.apiKey.empty())
        throw HttpError(503, "L’eliminazione dell’account non è configurata su questo server.");

    // Data is removed before the identity account. If the second step fails, the data is already
    // gone, and the 502 messages say so.
    m_storage.deleteAccount(t_caller.uid);
    switch (deleteFirebaseAccount(identity, t_callerToken)) {
    case AccountDeletion::Deleted:
    case AccountDeletion::AlreadyGone:
        response.status = 204;
        return;
    case AccountDeletion::NeedsRecentSignIn:
        throw HttpError(502, "I dati del tuo account sono stati eliminati, ma l’account non è stato eliminato: per "
                             "sicurezza serve un accesso recente. Accedi di nuovo e riprova.");
    // Failed leaves the switch and reaches the generic 502 below.
    case AccountDeletion::Failed:
        break;
    }
    throw HttpError(502, "I dati del tuo account sono stati eliminati, ma l’account non è stato eliminato. "
                         "Riprova più tardi.");
}

} // namespace questory::server
