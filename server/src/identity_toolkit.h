#pragma once

#include "outgoing_http.h"

#include <string>

namespace questory::server {

// Deletes a Firebase account through the Identity Toolkit REST service, with the account's
// own ID token (accounts:delete).
struct IdentityToolkitConfig
{
    static constexpr const char *googleBaseUrl = "https://identitytoolkit.googleapis.com";

    std::string baseUrl = googleBaseUrl; // the emulator: http://HOST:PORT/identitytoolkit.googleapis.com
    std::string apiKey;                  // the project's Web API key
    OutgoingTls tls;
};

enum class AccountDeletion
{
    Deleted,
    AlreadyGone,
    NeedsRecentSignIn,
    Failed,
};

AccountDeletion deleteFirebaseAccount(const IdentityToolkitConfig &config, const std::string &idToken);

} // namespace questory::server
