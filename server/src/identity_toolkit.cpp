/*
 * Deletes an account through the Identity Toolkit accounts:delete call. The ID token is posted as
 * JSON and the API key is sent percent-encoded in the query string. The outcome is mapped to
 * AccountDeletion: any 2xx status means Deleted, two error codes read from the error body map to
 * AlreadyGone and NeedsRecentSignIn, and configuration, transport and other errors give Failed.
 * Failures are logged to standard error.
 */
#include "identity_toolkit.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace questory::server {
namespace {

std::string percentEncode(const std::string &text)
{
    // Only the unreserved characters of RFC 3986 stay as they are; every other byte becomes "%"
    // plus two upper-case hex digits, e.g. "a+b" becomes "a%2Bb", and each byte of a multi-byte
    // UTF-8 character is encoded on its own.
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '_'
            || u == '.' || u == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

} // namespace

AccountDeletion deleteFirebaseAccount(const IdentityToolkitConfig &config, const std::string &idToken)
{
    const auto base = parseBaseUrl(config.baseUrl);
    // A base URL that cannot be parsed or an empty key fails without sending any request.
    if (!base || config.apiKey.empty())
        return AccountDeletion::Failed;
    std::unique_ptr<httplib::Client> client;
    try {
        client = makeClient(*base, config.tls, 10, 20);
    } catch (const std::exception &error) {
        std::cerr << "account deletion: " << error.what() << std::endl;
        return AccountDeletion::Failed;
    }
    const std::string path = base->pathPrefix + "/v1/accounts:delete?key=" + percentEncode(config.apiKey);
    const nlohmann::json body = {{"idToken", idToken}};
    auto response = client->Post(path, body.dump(), "application/json");
    if (!response) {
        std::cerr << "account deletion: " << httplib::to_string(response.error()) << std::endl;
        return AccountDeletion::Failed;
    }
    if (response->status >= 200 && response->status <= 299)
        return AccountDeletion::Deleted;
    // The error body is parsed without exceptions; the code stays empty unless the body is shaped
    // like {"error": {"message": "..."}}.
    const nlohmann::json answer = nlohmann::json::parse(response->body, nullptr, false);
    std::string code;
    if (answer.is_object() && answer.contains("error") && answer["error"].is_object()
        && answer["error"].contains("message") && answer["error"]["message"].is_string())
        code = answer["error"]["message"].get<std::string>();
    std::cerr << "account deletion: Identity Toolkit status " << response->status << " " << code << std::endl;
    if (code == "USER_NOT_FOUND")
        return AccountDeletion::AlreadyGone;
    // This is a prefix match, so extra text after the code still maps to NeedsRecentSignIn.
    if (code.rfind("CREDENTIAL_TOO_OLD_LOGIN_AGAIN", 0) == 0)
        return AccountDeletion::NeedsRecentSignIn;
    return AccountDeletion::Failed;
}

} // namespace questory::server
