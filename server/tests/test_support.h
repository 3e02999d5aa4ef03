/*
 * Holds the pieces the server tests share for building a throw-away environment. TempDir owns a
 * unique folder that is deleted along with its contents. The OpenSSL helpers create RSA keys and
 * X.509 certificates and turn them into PEM text; TestPki writes a CA and a loopback server
 * certificate into such a folder, and TokenSigner keeps a key with a self-signed certificate.
 * Claims built by standardClaims become either unsigned emulator-style tokens or RS256 tokens
 * signed by a TokenSigner. LocalPeer runs an httplib server on a thread for a test, and
 * postgresUrl finds the optional database through an environment variable.
 */
#pragma once

// Helpers shared by the server tests: temporary folders, a private CA with certificates for
// 127.0.0.1, ID tokens (unsigned emulator ones and RS256-signed ones), local HTTP(S) peers.

#include "base64.h"

#include <httplib.h>
#include <jwt.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace questory::server::testing {

class TempDir
{
public:
    TempDir()
    {
        // mkdtemp replaces the six trailing X characters in place, so it must write into pattern's
        // buffer; it creates the folder with owner-only permissions.
        std::string pattern = (std::filesystem::temp_directory_path() / "questory-server-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir()
    {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path &path() const { return m_path; }
    std::string file(const std::string &name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

inline void writeFile(const std::string &path, const std::string &text)
{
    // Binary mode writes the bytes exactly, with no newline translation; a file that cannot be
    // opened is skipped silently.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

// Generating a 2048-bit key is slow, which is why the PKI is built once and shared.
inline KeyPtr newRsaKey() { return KeyPtr(EVP_RSA_gen(2048), EVP_PKEY_free); }

inline std::string privateKeyPem(EVP_PKEY *key)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    // Written without a cipher or passphrase, so the server can load the key file without a
    // password.
    PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    // BIO_get_mem_data points into the BIO's own memory, so the text is copied into the string
    // before the BIO is freed.
    const long length = BIO_get_mem_data(out.get(), &data);
    return std::string(data, size_t(length));
}

inline std::string certificatePem(X509 *certificate)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(out.get(), certificate);
    char *data = nullptr;
    const long length = BIO_get_mem_data(out.get(), &data);
    return std::string(data, size_t(length));
}

inline void addExtension(X509 *certificate, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    // Parses the value text, for example "critical,CA:TRUE", into an extension, using the issuer
    // and subject set on the context just above.
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for subjectKey, signed by issuer (self-signed when issuer is null).
inline CertPtr makeCertificate(EVP_PKEY *subjectKey, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey,
                               bool authority, long serial)
{
    CertPtr certificate(X509_new(), X509_free);
    // The value 2 means X.509 version 3 because versions count from zero, and extensions need
    // version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // Valid from one hour ago until 30 days from now, so a small clock difference does not make it
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600L * 24 * 30);
    X509_set_pubkey(certificate.get(), subjectKey);
    X509_NAME *name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1, -1,
                               0);
    // With no issuer, the certificate names itself as issuer and is signed with its own key.
    X509 *signer = issuer ? issuer : certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
    if (authority) {
        addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(certificate.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        addExtension(certificate.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    X509_sign(certificate.get(), issuerKey ? issuerKey : subjectKey, EVP_sha256());
    return certificate;
}

// A private CA and a server certificate for 127.0.0.1, written as PEM files.
struct TestPki
{
    explicit TestPki(const TempDir &dir)
    {
        KeyPtr caKey = newRsaKey();
        // The CA gets serial 1 and the server certificate serial 2, so the two serials under the
        // one issuer are distinct.
        CertPtr ca = makeCertificate(caKey.get(), "Questory Test CA", nullptr, nullptr, true, 1);
        KeyPtr serverKey = newRsaKey();
        CertPtr server = makeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), false, 2);
        caFile = dir.file("ca.pem");
        certFile = dir.file("server.pem");
        keyFile = dir.file("server.key");
        writeFile(caFile, certificatePem(ca.get()));
        writeFile(certFile, certificatePem(server.get()));
        writeFile(keyFile, privateKeyPem(serverKey.get()));
    }
    std::string caFile, certFile, keyFile;
};

// A key pair standing in for Google's token signer.
struct TokenSigner
{
    TokenSigner() : key(newRsaKey())
    {
        // Self-signed and not a CA; only this PEM is published by the certificate endpoint, while
        // privateKey signs the tokens.
        CertPtr certificate = makeCertificate(key.get(), "securetoken.system.gserviceaccount.com", nullptr, nullptr,
                                              false, 7);
        this->certificate = certificatePem(certificate.get());
        privateKey = privateKeyPem(key.get());
    }
    KeyPtr key;
    std::string certificate;
    std::string privateKey;
};

inline int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

inline nlohmann::json standardClaims(const std::string &project, const std::string &uid, bool verified = true)
{
    const int64_t now = nowSeconds();
    return {{"iss", "https://securetoken.google.com/" + project},
            {"aud", project},
            {"auth_time", now - 10},
            {"user_id", uid},
            {"sub", uid},
            {"iat", now - 10},
            {"exp", now + 3600},
            {"email", uid + "@example.com"},
            {"email_verified", verified}};
}

// The form the Firebase Auth emulator gives its tokens: "alg": "none", empty signature.
inline std::string emulatorToken(const nlohmann::json &claims)
{
    // The result has three dot-separated parts: the encoded header, the encoded claims and an
    // empty third part, so the token ends with a dot.
    return base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + "." + base64UrlEncode(claims.dump()) + ".";
}

inline std::string signedToken(const TokenSigner &signer, const std::string &keyId, const nlohmann::json &claims)
{
    jwt_t *jwt = nullptr;
    jwt_new(&jwt);
    jwt_add_grants_json(jwt, claims.dump().c_str());
    // The kid header names which published certificate should verify the signature.
    jwt_add_header(jwt, "kid", keyId.c_str());
    jwt_set_alg(jwt, JWT_ALG_RS256, reinterpret_cast<const unsigned char *>(signer.privateKey.data()),
                int(signer.privateKey.size()));
    char *encoded = jwt_encode_str(jwt);
    // jwt_encode_str returns memory that must be released with free; a null result becomes an
    // empty token.
    std::string token = encoded ? encoded : "";
    free(encoded);
    jwt_free(jwt);
    return token;
}

// stop() is lost on a server whose accept loop has not begun yet.
inline void waitUntilRunning(httplib::Server &server)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// An HTTP(S) peer on 127.0.0.1 and a free port, run in a thread for the test's lifetime.
class LocalPeer
{
public:
    explicit LocalPeer(const TestPki *pki = nullptr)
    {
        // With a PKI the peer speaks HTTPS using the shared server certificate; without one it
        // serves plain HTTP.
        if (pki)
            m_server = std::make_unique<httplib::SSLServer>(pki->certFile.c_str(), pki->keyFile.c_str());
        else
            m_server = std::make_unique<httplib::Server>();
    }
    ~LocalPeer() { stop(); }
    httplib::Server &http() { return *m_server; }
    void start()
    {
        // Binding to port 0 before the thread starts makes the chosen port known to port() and
        // url() as soon as start() returns.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            throw std::runtime_error("cannot bind a local peer");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        waitUntilRunning(*m_server);
    }
    void stop()
    {
        // The joinable check makes stop() do nothing for a peer that never started or was already
        // stopped, so the destructor can always call it.
        if (m_thread.joinable()) {
            m_server->stop();
            m_thread.join();
        }
    }
    int port() const { return m_port; }
    std::string url(bool tls) const { return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port); }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
};

// The address of the throw-away PostgreSQL cluster of the test fixture, or "" without one.
inline std::string postgresUrl()
{
    const char *file = std::getenv("QUESTORY_TEST_POSTGRES_URL_FILE");
    if (!file)
        return {};
    std::string url = readFile(file);
    // Removes trailing newlines and spaces, so a file that ends in a newline still yields a usable
    // address.
    while (!url.empty() && (url.back() == '\n' || url.back() == ' '))
        url.pop_back();
    return url;
}

} // namespace questory::server::testing
