#pragma once

#include <httplib.h>

#include <memory>
#include <optional>
#include <string>

namespace questory::server {

// A base address such as "https://host:8443/prefix" split into what the HTTP client needs.
struct BaseUrl
{
    std::string scheme; // "http" or "https"
    std::string host;
    int port = 0;
    std::string pathPrefix; // "" or "/prefix", without a trailing "/"

    std::string origin() const;
    std::string toString() const { return origin() + pathPrefix; }
};

std::optional<BaseUrl> parseBaseUrl(const std::string &text);

// Settings shared by every request this server makes to other services.
struct OutgoingTls
{
    // Extra PEM CA file trusted besides the system's certificates (private engines, tests).
    std::string extraCaFile;
};

// A client for one base address, verifying HTTPS peers against the system store plus
// the extra CA file.
std::unique_ptr<httplib::Client> makeClient(const BaseUrl &url, const OutgoingTls &tls, int connectTimeoutSeconds,
                                            int readTimeoutSeconds);

} // namespace questory::server
