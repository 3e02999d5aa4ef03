#pragma once

#include "image_engine.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace questory::server {

struct ServerConfig
{
    std::string listenHost = "127.0.0.1";
    int listenPort = 8080;
    std::string dataDir;
    std::string database; // "sqlite:PATH" or "postgresql://…"; default: SQLite in the data folder
    std::string tlsCert;
    std::string tlsKey;
    std::string firebaseProject;
    std::string firebaseApiKey;     // for deleting Firebase accounts
    std::string authEmulatorHost;   // FIREBASE_AUTH_EMULATOR_HOST: unsigned tokens accepted
    std::string certificatesUrl;    // Google's securetoken certificates unless set
    std::string identityToolkitUrl; // Google's Identity Toolkit (or the emulator's) unless set
    std::string trustCaFile;        // extra CA for the services this server calls
    ImageEngineConfig engine;
    int imageRateLimit = 30;           // images per account …
    int imageRateWindowSeconds = 3600; // … in this many seconds
    int maxConcurrentImages = 4;
    size_t maxSyncBodyBytes = 1024 * 1024; // the desktop program sends at most 921,600 bytes
    size_t maxImageBytes = 16 * 1024 * 1024;
    int readTimeoutSeconds = 30;
    int threads = 64; // each open keep-alive connection holds one
    int databaseConnections = 8;

    bool tls() const { return !tlsCert.empty(); }
    std::string effectiveDatabase() const;
    std::string effectiveIdentityToolkitUrl() const;
};

struct ConfigParse
{
    std::optional<ServerConfig> config;
    bool help = false;
    std::string error; // set when the settings are unusable
};

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string &)>;

// Command-line options win over environment variables; see usageText().
ConfigParse parseServerConfig(const std::vector<std::string> &arguments, const EnvironmentLookup &environment);
std::string usageText();

bool isLoopbackHost(const std::string &host);

} // namespace questory::server
