/*
 * Parses configured base addresses of other services and builds HTTP clients for them.
 * parseBaseUrl splits a text address into a BaseUrl or rejects it. origin rebuilds the scheme,
 * host and port part that the client is constructed from. makeClient then applies timeouts and,
 * for https, certificate verification against the system store plus an optional extra CA file.
 */
#include "outgoing_http.h"

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <stdexcept>

namespace questory::server {

std::string BaseUrl::origin() const
{
    const bool defaultPort = (scheme == "https" && port == 443) || (scheme == "http" && port == 80);
    // A host containing ':' is an IPv6 literal and needs brackets again in the URL.
    std::string hostPart = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return scheme + "://" + hostPart + (defaultPort ? "" : ":" + std::to_string(port));
}

std::optional<BaseUrl> parseBaseUrl(const std::string &text)
{
    BaseUrl url;
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos)
        return std::nullopt;
    url.scheme = text.substr(0, schemeEnd);
    if (url.scheme != "http" && url.scheme != "https")
        return std::nullopt;
    std::string rest = text.substr(schemeEnd + 3);
    const auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    url.pathPrefix = slash == std::string::npos ? "" : rest.substr(slash);
    while (!url.pathPrefix.empty() && url.pathPrefix.back() == '/')
        url.pathPrefix.pop_back();
    // A query or fragment in the prefix, and user information before '@', are refused instead of
    // carried into every request.
    if (url.pathPrefix.find_first_of("?#") != std::string::npos || authority.find('@') != std::string::npos)
        return std::nullopt;

    std::string portText;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string::npos)
            return std::nullopt;
        url.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':')
                return std::nullopt;
            portText = authority.substr(close + 2);
        }
    } else {
        // Without brackets, the last ':' separates the port. With no colon, substr(0, npos) keeps
        // the whole authority as the host.
        const auto colon = authority.rfind(':');
        url.host = authority.substr(0, colon);
        if (colon != std::string::npos)
            portText = authority.substr(colon + 1);
    }
    if (url.host.empty())
        return std::nullopt;
    url.port = url.scheme == "https" ? 443 : 80;
    if (!portText.empty()) {
        if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        url.port = std::stoi(portText);
        if (url.port < 1 || url.port > 65535)
            return std::nullopt;
    }
    return url;
}

std::unique_ptr<httplib::Client> makeClient(const BaseUrl &url, const OutgoingTls &tls, int connectTimeoutSeconds,
                                            int readTimeoutSeconds)
{
    auto client = std::make_unique<httplib::Client>(url.origin());
    client->set_connection_timeout(connectTimeoutSeconds, 0);
    client->set_read_timeout(readTimeoutSeconds, 0);
    // The write timeout uses the read value, so sending a large body is bounded like receiving
    // one.
    client->set_write_timeout(readTimeoutSeconds, 0);
    if (url.scheme == "https") {
        // The client takes ownership of the store.
        X509_STORE *store = X509_STORE_new();
        if (!store)
            throw std::runtime_error("cannot create certificate store");
        X509_STORE_set_default_paths(store);
        // If the extra CA file fails to load, the store is freed here because the client does not
        // own it yet.
        if (!tls.extraCaFile.empty() && X509_STORE_load_file(store, tls.extraCaFile.c_str()) != 1) {
            X509_STORE_free(store);
            throw std::runtime_error("cannot read CA file " + tls.extraCaFile);
        }
        client->set_ca_cert_store(store);
        client->enable_server_certificate_verification(true);
    }
    return client;
}

} // namespace questory::server
