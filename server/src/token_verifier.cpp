/*
 * Verifies bearer tokens and keeps the public keys needed for it. verify checks the token's shape
 * and decodes header and claims itself. It then lets libjwt check the signature, without a key in
 * emulator mode or with the PEM key that publicKeyFor finds by the header's key id. publicKeyFor
 * holds m_mutex and calls fetchCertificates when the cache is empty or expired, so downloads,
 * m_publicKeys and m_fetches are all guarded by that one mutex and other verifications wait while
 * a download runs.
 */
#include "token_verifier.h"

#include "base64.h"
#include "http_error.h"

#include <jwt.h>
#include <nlohmann/json.hpp>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <iostream>
#include <memory>
#include <regex>

namespace questory::server {
namespace {

const char *const invalidToken = "Token di accesso non valido. Accedi di nuovo.";
const char *const expiredToken = "Sessione scaduta. Accedi di nuovo.";
const char *const certificatesUnavailable = "Impossibile verificare l’accesso in questo momento. Riprova più tardi.";

// Clock skew tolerated for "iat" and "auth_time" between Google's clock and ours.
constexpr int64_t allowedSkewSeconds = 60;
// Used when the certificate answer carries no max-age.
constexpr int64_t defaultCertificateLifetime = 3600;

// Lets unique_ptr release a decoded token through jwt_free.
struct JwtDeleter
{
    void operator()(jwt_t *jwt) const { jwt_free(jwt); }
};

// Extracts the public key of a PEM X.509 certificate and writes it back as PEM. Any failure, or a
// key that is not RSA, gives an empty string, which the caller treats as an unusable certificate.
std::string publicKeyPemFromCertificate(const std::string &certificatePem)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(certificatePem.data(), int(certificatePem.size())),
                                                 BIO_free);
    if (!in)
        return {};
    std::unique_ptr<X509, decltype(&X509_free)> certificate(PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr),
                                                            X509_free);
    if (!certificate)
        return {};
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(X509_get_pubkey(certificate.get()), EVP_PKEY_free);
    if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA)
        return {};
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    if (!out || PEM_write_bio_PUBKEY(out.get(), key.get()) != 1)
        return {};
    char *data = nullptr;
    // The data pointer refers into the memory BIO, so it is copied into the string before the BIO
    // is freed.
    const long length = BIO_get_mem_data(out.get(), &data);
    return std::string(data, size_t(length));
}

} // namespace

int64_t cacheControlMaxAge(const std::string &value)
{
    // The key must start the value or follow a comma or whitespace, so it is not matched inside
    // another directive's name. At most nine digits are taken, so stoll cannot overflow. Example:
    // "public, max-age=19137, must-revalidate" gives 19137.
    static const std::regex pattern(R"((?:^|[,\s])max-age\s*=\s*(\d{1,9}))", std::regex::icase);
    std::smatch match;
    if (std::regex_search(value, match, pattern))
        return std::stoll(match[1].str());
    return -1;
}

TokenVerifier::TokenVerifier(Options options) : m_options(std::move(options))
{
    // Without an injected clock, the system clock in whole seconds since the epoch is used.
    if (!m_options.clock) {
        m_options.clock = [] {
            return int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count());
        };
    }
}

int64_t TokenVerifier::now() const { return m_options.clock(); }

int TokenVerifier::certificateFetches() const
{
    std::lock_guard lock(m_mutex);
    return m_fetches;
}

// The caller must hold m_mutex, as publicKeyFor does. Any failure throws 503 and leaves the
// previous keys and expiry in place, because they are replaced only at the very end.
void TokenVerifier::fetchCertificates()
{
    const auto url = parseBaseUrl(m_options.certificatesUrl);
    if (!url)
        throw HttpError(503, certificatesUnavailable);
    // The path is the whole address after the origin.
    std::unique_ptr<httplib::Client> client;
    try {
        // A failure to build the client is logged and reported as 503 rather than passed on.
        client = makeClient(BaseUrl{url->scheme, url->host, url->port, ""}, m_options.tls, 10, 20);
    } catch (const std::exception &error) {
        std::cerr << "token certificates: " << error.what() << std::endl;
        throw HttpError(503, certificatesUnavailable);
    }
    auto response = client->Get(url->pathPrefix.empty() ? "/" : url->pathPrefix);
    // Counts attempts, so failed downloads are counted too.
    ++m_fetches;
    if (!response || response->status != 200) {
        std::cerr << "token certificates: download failed ("
                  << (response ? "status " + std::to_string(response->status) : httplib::to_string(response.error()))
                  << ")" << std::endl;
        throw HttpError(503, certificatesUnavailable);
    }
    nlohmann::json certificates = nlohmann::json::parse(response->body, nullptr, false);
    if (!certificates.is_object()) {
        std::cerr << "token certificates: answer is not a JSON object" << std::endl;
        throw HttpError(503, certificatesUnavailable);
    }
    std::map<std::string, std::string> keys;
    // Entries that are not strings or yield no RSA key are skipped; the fetch fails only when none
    // is left.
    for (const auto &[keyId, certificate] : certificates.items()) {
        if (!certificate.is_string())
            continue;
        std::string pem = publicKeyPemFromCertificate(certificate.get<std::string>());
        if (!pem.empty())
            keys.emplace(keyId, std::move(pem));
    }
    if (keys.empty()) {
        std::cerr << "token certificates: no usable RSA certificate in the answer" << std::endl;
        throw HttpError(503, certificatesUnavailable);
    }
    // Example: max-age=600 at time 1000 keeps the keys until 1600. Without max-age they last 3600
    // seconds, and max-age=0 makes the next verification download again.
    int64_t maxAge = cacheControlMaxAge(response->get_header_value("Cache-Control"));
    if (maxAge < 0)
        maxAge = defaultCertificateLifetime;
    m_publicKeys = std::move(keys);
    m_keysExpireAt = now() + maxAge;
}

std::string TokenVerifier::publicKeyFor(const std::string &keyId)
{
    std::lock_guard lock(m_mutex);
    // An unknown key id causes no download while the cache is still valid; it is refused as an
    // invalid token.
    if (m_publicKeys.empty() || now() >= m_keysExpireAt)
        fetchCertificates();
    const auto found = m_publicKeys.find(keyId);
    if (found == m_publicKeys.end())
        throw HttpError(401, invalidToken);
    return found->second;
}

VerifiedToken TokenVerifier::verify(const std::string &token)
{
    const auto firstDot = token.find('.');
    const auto secondDot = firstDot == std::string::npos ? std::string::npos : token.find('.', firstDot + 1);
    // Requires exactly two dots, so the token has three parts (the signature may be empty), and at
    // most 8192 characters.
    if (token.empty() || token.size() > 8192 || secondDot == std::string::npos
        || token.find('.', secondDot + 1) != std::string::npos)
        throw HttpError(401, invalidToken);

    // Header and claims are decoded here, apart from libjwt, and the claims below are checked from
    // this copy once libjwt has accepted the token.
    const auto headerText = base64UrlDecode(std::string_view(token).substr(0, firstDot));
    const auto payloadText = base64UrlDecode(std::string_view(token).substr(firstDot + 1, secondDot - firstDot - 1));
    if (!headerText || !payloadText)
        throw HttpError(401, invalidToken);
    const nlohmann::json header = nlohmann::json::parse(*headerText, nullptr, false);
    const nlohmann::json claims = nlohmann::json::parse(*payloadText, nullptr, false);
    if (!header.is_object() || !claims.is_object() || !header.contains("alg") || !header["alg"].is_string())
        throw HttpError(401, invalidToken);
    const std::string algorithm = header["alg"].get<std::string>();

    jwt_t *decoded = nullptr;
    if (m_options.emulator) {
        // The emulator signs nothing: its tokens carry "alg": "none" and an empty signature.
        if (algorithm != "none" || secondDot + 1 != token.size())
            throw HttpError(401, invalidToken);
        // libjwt decodes without a key here, so the checks just above are what keep signed or
        // other-algorithm tokens out of emulator mode.
        if (jwt_decode(&decoded, token.c_str(), nullptr, 0) != 0)
            throw HttpError(401, invalidToken);
    } else {
        if (algorithm != "RS256" || !header.contains("kid") || !header["kid"].is_string())
            throw HttpError(401, invalidToken);
        const std::string key = publicKeyFor(header["kid"].get<std::string>());
        if (jwt_decode(&decoded, token.c_str(), reinterpret_cast<const unsigned char *>(key.data()), int(key.size()))
            != 0)
            throw HttpError(401, invalidToken);
    }
    std::unique_ptr<jwt_t, JwtDeleter> jwt(decoded);
    // Checks the algorithm libjwt actually used, in addition to the header text read earlier.
    if (!m_options.emulator && jwt_get_alg(jwt.get()) != JWT_ALG_RS256)
        throw HttpError(401, invalidToken);

    // Claims, as Firebase documents them for ID tokens.
    const std::string issuer = "https://securetoken.google.com/" + m_options.projectId;
    const auto isText = [&](const char *name) { return claims.contains(name) && claims[name].is_string(); };
    const auto isTime = [&](const char *name) { return claims.contains(name) && claims[name].is_number(); };
    // Audience, issuer and subject are checked before the times, so a token that is both expired
    // and for another project gets the invalid-token message, not the expired one.
    if (!isText("aud") || claims["aud"].get<std::string>() != m_options.projectId)
        throw HttpError(401, invalidToken);
    if (!isText("iss") || claims["iss"].get<std::string>() != issuer)
        throw HttpError(401, invalidToken);
    if (!isText("sub") || claims["sub"].get<std::string>().empty() || claims["sub"].get<std::string>().size() > 128)
        throw HttpError(401, invalidToken);
    if (!isTime("exp") || !isTime("iat"))
        throw HttpError(401, invalidToken);
    const int64_t current = now();
    // Times are compared as doubles because JSON may give them as fractions. Example: at time
    // 1000, an iat of 1060 passes and 1061 is refused, and an exp of 1000 already counts as
    // expired.
    if (claims["iat"].get<double>() > double(current + allowedSkewSeconds))
        throw HttpError(401, invalidToken);
    if (claims.contains("auth_time")
        && (!claims["auth_time"].is_number() || claims["auth_time"].get<double>() > double(current + allowedSkewSeconds)))
        throw HttpError(401, invalidToken);
    if (claims["exp"].get<double>() <= double(current))
        throw HttpError(401, expiredToken);

    VerifiedToken result;
    result.uid = claims["sub"].get<std::string>();
    // A missing or non-boolean email_verified counts as not verified.
    result.emailVerified = claims.contains("email_verified") && claims["email_verified"].is_boolean()
                           && claims["email_verified"].get<bool>();
    return result;
}

} // namespace questory::server
