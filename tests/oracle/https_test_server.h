#pragma once

// A real HTTPS server on 127.0.0.1 for the Oracle's backend clients: a throw-away
// certificate made at start, trusted by the program's default TLS configuration, a
// handler per test, and a record of every request received.

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QUrl>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace questory::test {

// A self-signed certificate for 127.0.0.1, written as PEM files into folder.
inline void makeSelfSignedCertificate(const QString &certPath, const QString &keyPath)
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *cert = X509_new();
    if (!key || !cert)
        throw std::runtime_error("OpenSSL could not make a key");
    // The serial comes from the clock, masked to 31 bits so it stays positive in a long.
    ASN1_INTEGER_set(X509_get_serialNumber(cert), long(std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff));
    // The certificate is valid from one hour before now until 24 hours after.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME *name = X509_get_subject_name(cert);
    // A length of -1 makes OpenSSL measure the string up to its terminating NUL.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0);
    // Setting the issuer equal to the subject makes the certificate self-signed.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // cert serves as both issuer and subject, so the extensions are built for a self-issued
    // certificate.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // The alternative names cover both the IP address and localhost for host checks, and CA:TRUE
    // lets the certificate be added as a trusted CA.
    for (const auto &[nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because any change after signing would invalidate the signature.
    X509_sign(cert, key, EVP_sha256());

    FILE *certFile = std::fopen(certPath.toLocal8Bit().constData(), "wb");
    FILE *keyFile = std::fopen(keyPath.toLocal8Bit().constData(), "wb");
    if (!certFile || !keyFile)
        throw std::runtime_error("cannot write the certificate files");
    PEM_write_X509(certFile, cert);
    PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(certFile);
    std::fclose(keyFile);
    X509_free(cert);
    EVP_PKEY_free(key);
}

class HttpsTestServer
{
public:
    struct Received
    {
        std::string method;
        std::string path;
        // The request target as sent, still percent-encoded.
        std::string target;
        std::string body;
        httplib::Headers headers;

        std::string header(const std::string &name) const
        {
            const auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        }
        bool hasHeader(const std::string &name) const { return headers.find(name) != headers.end(); }
    };
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

    HttpsTestServer()
    {
        // One certificate per test program: several trusted CAs with the same name would
        // confuse the chain lookup.
        static const auto files = [] {
            static QTemporaryDir folder;
            const QString cert = folder.filePath(QStringLiteral("cert.pem"));
            const QString key = folder.filePath(QStringLiteral("key.pem"));
            makeSelfSignedCertificate(cert, key);
            trust(cert);
            return std::pair{cert, key};
        }();
        const QString &certPath = files.first;
        const QString &keyPath = files.second;
        m_server = std::make_unique<httplib::SSLServer>(certPath.toLocal8Bit().constData(), keyPath.toLocal8Bit().constData());
        // Each request is logged and the handler copied under the lock, then the handler runs
        // unlocked, so a test can replace the handler or read the log while a request is being
        // served.
        const auto dispatch = [this](const httplib::Request &request, httplib::Response &response) {
            Handler handler;
            {
                std::lock_guard lock(m_mutex);
                m_received.push_back({request.method, request.path, request.target, request.body, request.headers});
                handler = m_handler;
            }
            // When no handler is set, the response is left as httplib prepared it.
            if (handler)
                handler(request, response);
        };
        // ".*" matches every path for these four methods, and no other method is routed.
        m_server->Get(".*", dispatch);
        m_server->Post(".*", dispatch);
        m_server->Put(".*", dispatch);
        m_server->Delete(".*", dispatch);
        // Binding happens before the thread starts, so the port and baseUrl are ready as soon as
        // the constructor returns.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
    }

    ~HttpsTestServer()
    {
        // stop() only takes effect once the accept loop runs, so a server destroyed right after
        // construction waits for it first; otherwise join could block.
        while (!m_server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_server->stop();
        m_thread.join();
    }

    void setHandler(Handler handler)
    {
        std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
    }

    // Every request gets status and body.
    void respond(int status, std::string body, std::string contentType = "application/json")
    {
        // The lambda captures copies, so the reply stays valid after respond returns.
        setHandler([status, body, contentType](const httplib::Request &, httplib::Response &response) {
            response.status = status;
            response.set_content(body, contentType.c_str());
        });
    }

    QString baseUrl() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
    int port() const { return m_port; }

    std::vector<Received> received() const
    {
        std::lock_guard lock(m_mutex);
        // Returns a copy, so the caller can read it while requests keep arriving.
        return m_received;
    }
    void clearReceived()
    {
        std::lock_guard lock(m_mutex);
        m_received.clear();
    }

private:
    // The program trusts the certificate as it would a CA added by the user.
    static void trust(const QString &certPath)
    {
        // Changes the process-wide default, so every later Qt TLS connection trusts this
        // certificate.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(certPath);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
    Handler m_handler;
};

} // namespace questory::test
