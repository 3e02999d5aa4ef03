// The production token path: RS256 ID tokens checked against certificates fetched over HTTPS
// from a local stand-in for Google's securetoken address, signed with our own key.
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace questory::server;
using namespace questory::server::testing;
using nlohmann::json;

namespace {

// The path of the certificate list; url() appends it to the peer's HTTPS address.
const char *const certificatesPath = "/robot/v1/metadata/x509/securetoken@system.gserviceaccount.com";

struct CertificateEndpoint
{
    // The peer serves HTTPS with the shared test certificate, so only a server configured to trust
    // the shared CA can fetch from it.
    explicit CertificateEndpoint(const TokenSigner &signer) : peer(&RunningServer::sharedPki())
    {
        // The handler keeps a reference to signer, which must outlive the endpoint; the tests
        // declare the signer first.
        peer.http().Get(certificatesPath, [this, &signer](const httplib::Request &, httplib::Response &response) {
            // Counted before the failing check, so attempts that get a 500 are counted too.
            ++fetches;
            if (failing) {
                response.status = 500;
                return;
            }
            // The 600-second max-age is what the clock jump in the caching test goes past.
            response.set_header("Cache-Control", "public, max-age=600, must-revalidate, no-transform");
            // A JSON object that maps the key id "key-1" to the certificate PEM; a token whose kid
            // is any other value finds no certificate.
            response.set_content(json{{"key-1", signer.certificate}}.dump(), "application/json");
        });
        peer.start();
    }
    std::string url() const { return peer.url(true) + certificatesPath; }

    LocalPeer peer;
    std::atomic<int> fetches{0};
    std::atomic<bool> failing{false};
};

struct ProductionServer
{
    explicit ProductionServer(const CertificateEndpoint &endpoint, bool trustTheCa = true)
        : server(config(endpoint, trustTheCa), [this] { return nowSeconds() + clockOffset.load(); })
    {
    }
    static ServerConfig config(const CertificateEndpoint &endpoint, bool trustTheCa)
    {
        ServerConfig config;
        config.firebaseProject = testProject;
        config.certificatesUrl = endpoint.url();
        // Without trustCaFile the server has nothing to verify the peer's certificate against, so
        // fetching the certificates fails.
        if (trustTheCa)
            config.trustCaFile = RunningServer::sharedPki().caFile;
        return config;
    }
    std::atomic<int64_t> clockOffset{0};
    RunningServer server;
};

TEST(ServerTokens, AcceptsSignedTokensAndCachesTheCertificates)
{
    TokenSigner signer;
    CertificateEndpoint endpoint(signer);
    ProductionServer production(endpoint);
    auto client = production.server.client();
    const auto alice = bearer(signedToken(signer, "key-1", standardClaims(testProject, "alice")));

    // Three requests with the same token cause only one certificate fetch, because the list is
    // cached.
    for (int i = 0; i < 3; ++i) {
        auto result = client.Get("/api/game-sync", alice);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200) << result->body;
    }
    EXPECT_EQ(endpoint.fetches, 1);

    // Past the max-age the certificates are fetched again (the token itself is still valid then).
    production.clockOffset = 601;
    json later = standardClaims(testProject, "alice");
    later["exp"] = nowSeconds() + 3600;
    EXPECT_EQ(client.Get("/api/game-sync", bearer(signedToken(signer, "key-1", later)))->status, 200);
    EXPECT_EQ(endpoint.fetches, 2);
}

TEST(ServerTokens, RefusesForgedAndMismatchedTokens)
{
    TokenSigner signer;
    TokenSigner stranger;
    CertificateEndpoint endpoint(signer);
    ProductionServer production(endpoint);
    auto client = production.server.client();

    json expired = standardClaims(testProject, "alice");
    // Expired five seconds ago; it expects a different message from the other 401 cases.
    expired["exp"] = nowSeconds() - 5;
    json otherProject = standardClaims("another-project", "alice");
    json unverified = standardClaims(testProject, "alice", false);

    // The classic confusion: the public key used as an HMAC secret.
    jwt_t *hmac = nullptr;
    jwt_new(&hmac);
    jwt_add_grants_json(hmac, standardClaims(testProject, "alice").dump().c_str());
    jwt_add_header(hmac, "kid", "key-1");
    // Signed with HS256 using the certificate PEM text as the secret; a verifier that took the
    // published certificate as an HMAC key would accept it, and the expected answer here is 401.
    jwt_set_alg(hmac, JWT_ALG_HS256, reinterpret_cast<const unsigned char *>(signer.certificate.data()),
                int(signer.certificate.size()));
    char *hmacText = jwt_encode_str(hmac);
    const std::string hmacToken = hmacText;
    free(hmacText);
    jwt_free(hmac);

    std::string tampered = signedToken(signer, "key-1", standardClaims(testProject, "alice"));
    const auto firstDot = tampered.find('.');
    const auto secondDot = tampered.find('.', firstDot + 1);
    // Keeps the original header and signature but swaps the payload for mallory's claims, so the
    // signature no longer matches the signed content.
    tampered = tampered.substr(0, firstDot + 1) + base64UrlEncode(standardClaims(testProject, "mallory").dump())
               + tampered.substr(secondDot);

    const std::string invalid = "Token di accesso non valido. Accedi di nuovo.";
    // Each case is a name, a token, the expected status and the expected error text; the name is
    // appended to every assertion so a failure shows which case it was.
    const std::vector<std::tuple<std::string, std::string, int, std::string>> cases = {
        {"signed by another key", signedToken(stranger, "key-1", standardClaims(testProject, "alice")), 401, invalid},
        {"unknown key id", signedToken(signer, "key-2", standardClaims(testProject, "alice")), 401, invalid},
        {"unsigned emulator token", emulatorToken(standardClaims(testProject, "alice")), 401, invalid},
        {"HMAC with the public key", hmacToken, 401, invalid},
        {"payload swapped", tampered, 401, invalid},
        {"expired", signedToken(signer, "key-1", expired), 401, "Sessione scaduta. Accedi di nuovo."},
        {"wrong audience", signedToken(signer, "key-1", otherProject), 401, invalid},
        {"unverified e-mail", signedToken(signer, "key-1", unverified), 403,
         "Verifica il tuo indirizzo email per usare la sincronizzazione cloud."},
    };
    for (const auto &[name, token, status, message] : cases) {
        auto result = client.Get("/api/game-sync", bearer(token));
        ASSERT_TRUE(result) << name;
        EXPECT_EQ(result->status, status) << name;
        EXPECT_EQ(errorOf(result), message) << name;
    }
}

TEST(ServerTokens, UnavailableCertificatesAreAServiceFailure)
{
    TokenSigner signer;
    const auto token = bearer(signedToken(signer, "key-1", standardClaims(testProject, "alice")));
    const std::string unavailable = "Impossibile verificare l’accesso in questo momento. Riprova più tardi.";
    {
        CertificateEndpoint endpoint(signer);
        // The endpoint answers 500, and the server answers the request with 503 and the
        // unavailable message instead of 401.
        endpoint.failing = true;
        ProductionServer production(endpoint);
        auto result = production.server.client().Get("/api/game-sync", token);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 503);
        EXPECT_EQ(errorOf(result), unavailable);
    }
    {
        // A certificate endpoint whose HTTPS certificate is not trusted is never believed.
        CertificateEndpoint endpoint(signer);
        ProductionServer production(endpoint, false);
        auto result = production.server.client().Get("/api/game-sync", token);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 503);
        // No fetch is counted, because the TLS connection is refused before the handler runs.
        EXPECT_EQ(endpoint.fetches, 0);
    }
}

TEST(ServerTokens, AccountDeletionWithoutApiKeyDeletesNothing)
{
    TokenSigner signer;
    CertificateEndpoint endpoint(signer);
    ProductionServer production(endpoint);
    auto client = production.server.client();
    const auto alice = bearer(signedToken(signer, "key-1", standardClaims(testProject, "alice")));
    // This upload raises the account's revision to 1, which is checked again after the refused
    // deletion.
    client.Put("/api/game-sync", alice, R"({"baseRevision":0,"changes":[{"type":"campaigns","id":"c","data":{}}]})",
               "application/json");

    auto result = client.Delete("/api/account", alice);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 503);
    EXPECT_EQ(errorOf(result), "L’eliminazione dell’account non è configurata su questo server.");
    // The revision is still 1, so the refused deletion left the synced data in place.
    EXPECT_EQ(json::parse(client.Get("/api/game-sync", alice)->body)["revision"], 1);
}

TEST(ServerTokens, ReadsMaxAgeFromCacheControl)
{
    // Only the max-age directive is read. Its absence gives -1, so "s-maxage=5" is not taken for
    // it, and an explicit 0 stays distinct from -1.
    EXPECT_EQ(cacheControlMaxAge("public, max-age=19137, must-revalidate, no-transform"), 19137);
    EXPECT_EQ(cacheControlMaxAge("max-age=0"), 0);
    EXPECT_EQ(cacheControlMaxAge("no-store"), -1);
    EXPECT_EQ(cacheControlMaxAge("s-maxage=5"), -1);
}

} // namespace
