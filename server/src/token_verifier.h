#pragma once

#include "outgoing_http.h"

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace questory::server {

struct VerifiedToken
{
    std::string uid;
    bool emailVerified = false;
};

// Checks Firebase ID tokens: RS256 against Google's published securetoken certificates
// (cached as their Cache-Control says) and the claims Firebase prescribes. In emulator mode
// the unsigned tokens of the Firebase Auth emulator are accepted instead (never in production).
class TokenVerifier
{
public:
    static constexpr const char *googleCertificatesUrl =
        "https://www.googleapis.com/robot/v1/metadata/x509/securetoken@system.gserviceaccount.com";

    struct Options
    {
        std::string projectId;
        bool emulator = false;
        std::string certificatesUrl = googleCertificatesUrl;
        OutgoingTls tls;
        // Seconds since the epoch; replaceable in tests.
        std::function<int64_t()> clock;
    };

    explicit TokenVerifier(Options options);

    // Throws HttpError (401 for a bad token, 503 when the certificates cannot be had).
    VerifiedToken verify(const std::string &token);

    // How many times the certificates were downloaded (for tests and logs).
    int certificateFetches() const;

private:
    std::string publicKeyFor(const std::string &keyId);
    void fetchCertificates();
    int64_t now() const;

    Options m_options;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_publicKeys; // key id -> PEM public key
    int64_t m_keysExpireAt = 0;
    int m_fetches = 0;
};

// Reads "max-age=N" from a Cache-Control value; -1 when absent.
int64_t cacheControlMaxAge(const std::string &value);

} // namespace questory::server
