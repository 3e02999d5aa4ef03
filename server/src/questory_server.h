#pragma once

#include "identity_toolkit.h"
#include "rate_limiter.h"
#include "server_config.h"
#include "storage.h"
#include "token_verifier.h"

#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>

namespace questory::server {

// Keeps freed memory in the process for the next request instead of returning it to the system
// at once: large snapshot answers (megabytes) would otherwise fault in fresh pages every time.
void keepMemoryForLargeAnswers();

// The HTTP(S) front: routes, token checks, limits and one log line per request.
enum class Access;

class QuestoryServer
{
public:
    // The clock (seconds since the epoch) checks token times; tests replace it.
    QuestoryServer(const ServerConfig &config, Storage &storage, std::function<int64_t()> clock = {});
    ~QuestoryServer();

    // Throws std::runtime_error when the certificate or key cannot be used.
    // Returns the port bound (useful with port 0), or -1.
    int bind();
    // Accepts requests until stop(); returns false when listening failed.
    bool run();
    void stop();
    bool isRunning() const { return m_http && m_http->is_running(); }

    std::string listeningUrl() const;
    TokenVerifier &tokenVerifier() { return *m_tokens; }

    static void setLogging(bool enabled);

private:
    void installRoutes();
    template<typename Handler>
    httplib::Server::Handler guarded(Access access, Handler handler);
    VerifiedToken authenticate(const httplib::Request &request, bool needVerifiedEmail, std::string &rawToken);

    void getSnapshot(httplib::Response &response);
    void putChanges(const httplib::Request &request, httplib::Response &response);
    void listGallery(const httplib::Request &request, httplib::Response &response);
    void putGalleryImage(const httplib::Request &request, httplib::Response &response);
    void getGalleryImage(const httplib::Request &request, httplib::Response &response);
    void deleteGalleryImage(const httplib::Request &request, httplib::Response &response);
    void generateImage(const httplib::Request &request, httplib::Response &response);
    void deleteAccount(httplib::Response &response);

    ServerConfig m_config;
    Storage &m_storage;
    std::unique_ptr<TokenVerifier> m_tokens;
    RateLimiter m_imageLimiter;
    std::atomic<int> m_imagesInFlight{0};
    std::unique_ptr<httplib::Server> m_http;
    int m_port = -1;
};

} // namespace questory::server
