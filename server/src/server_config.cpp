/*
 * Turns command-line arguments and environment variables into a validated ServerConfig. One static
 * option table drives both parsing and the usage text: each entry pairs a flag and a variable name
 * with a setter that parses and stores the value, returning false on bad input. Environment values
 * are applied first and command-line values afterwards, so a flag overwrites its variable. Checks
 * that involve several settings run only once everything is merged.
 */
#include "server_config.h"

#include "identity_toolkit.h"

#include <sstream>

namespace questory::server {
namespace {

// One setting: its flag, its environment variable, the placeholder and help shown by usageText(),
// and the setter that reports whether the text was acceptable.
struct Option
{
    const char *flag;
    const char *environment;
    const char *valueName;
    const char *help;
    std::function<bool(ServerConfig &, const std::string &)> apply;
};

// Accepts only unsigned decimal digits, so signs, spaces and hex are rejected. The twelve-digit
// cap keeps std::stoll far below long long overflow. The range check then applies: "70000" against
// 0..65535 fails.
bool parseInteger(const std::string &text, long long minimum, long long maximum, long long &out)
{
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoll(text);
    return out >= minimum && out <= maximum;
}

// Builds a setter for an integer member of any width. The value is range-checked as long long
// before the cast to T, so nothing is truncated as long as the limits fit T.
template<typename T>
std::function<bool(ServerConfig &, const std::string &)> integer(T ServerConfig::*field, long long minimum,
                                                                 long long maximum)
{
    return [field, minimum, maximum](ServerConfig &config, const std::string &value) {
        long long parsed = 0;
        if (!parseInteger(value, minimum, maximum, parsed))
            return false;
        config.*field = T(parsed);
        return true;
    };
}

// Builds a setter that stores the text as given, including an empty value; required fields are
// checked only after parsing.
std::function<bool(ServerConfig &, const std::string &)> text(std::string ServerConfig::*field)
{
    return [field](ServerConfig &config, const std::string &value) {
        config.*field = value;
        return true;
    };
}

// Splits at the last colon so IPv6 hosts work: "[::1]:8443" gives host "::1" and port 8443, as
// does "::1:8443". A missing colon or an empty host (":80") is rejected, and nothing is stored
// unless both parts are valid.
bool applyListen(ServerConfig &config, const std::string &value)
{
    const auto colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    std::string host = value.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    long long port = 0;
    if (!parseInteger(value.substr(colon + 1), 0, 65535, port))
        return false;
    config.listenHost = host;
    config.listenPort = int(port);
    return true;
}

// Built once, on first use; its order is the order of usageText() and of environment processing.
const std::vector<Option> &options()
{
    static const std::vector<Option> table = {
        {"--listen", "QUESTORY_SERVER_LISTEN", "HOST:PORT",
         "address to accept requests on (default 127.0.0.1:8080; port 0 picks a free one)", applyListen},
        {"--data-dir", "QUESTORY_SERVER_DATA_DIR", "DIR", "folder of the server's own files (required)",
         text(&ServerConfig::dataDir)},
        {"--database", "QUESTORY_SERVER_DATABASE", "URL",
         "sqlite:PATH or postgresql://… (default sqlite:DIR/questory-server.sqlite3)",
         text(&ServerConfig::database)},
        {"--tls-cert", "QUESTORY_SERVER_TLS_CERT", "FILE", "PEM certificate chain: serve HTTPS",
         text(&ServerConfig::tlsCert)},
        {"--tls-key", "QUESTORY_SERVER_TLS_KEY", "FILE", "PEM private key of --tls-cert", text(&ServerConfig::tlsKey)},
        {"--firebase-project", "QUESTORY_SERVER_FIREBASE_PROJECT", "ID",
         "Firebase project id the ID tokens must be issued for (required)", text(&ServerConfig::firebaseProject)},
        {"--firebase-api-key", "QUESTORY_SERVER_FIREBASE_API_KEY", "KEY",
         "Firebase Web API key, used to delete accounts", text(&ServerConfig::firebaseApiKey)},
        {"--image-engine", "QUESTORY_SERVER_IMAGE_ENGINE", "URL", "base address of the image engine",
         [](ServerConfig &c, const std::string &v) {
             // The URL's form is checked only at the end of parseServerConfig, via parseBaseUrl.
             c.engine.url = v;
             return true;
         }},
        {"--image-engine-api", "QUESTORY_SERVER_IMAGE_ENGINE_API", "sdapi|openai",
         "the engine's API: /sdapi/v1/txt2img or /v1/images/generations (default sdapi)",
         [](ServerConfig &c, const std::string &v) {
             if (v != "sdapi" && v != "openai")
                 return false;
             c.engine.api = v;
             return true;
         }},
        {"--image-engine-model", "QUESTORY_SERVER_IMAGE_ENGINE_MODEL", "NAME",
         "\"model\" sent to an openai engine (for example gpt-image-1)",
         [](ServerConfig &c, const std::string &v) {
             c.engine.model = v;
             return true;
         }},
        {"--image-engine-timeout", "QUESTORY_SERVER_IMAGE_ENGINE_TIMEOUT", "SECONDS",
         "time allowed for one picture (default 170)",
         [](ServerConfig &c, const std::string &v) {
             // Parsed inline because the timeout lives in the nested engine settings, which
             // integer() cannot reach through a single member pointer.
             long long seconds = 0;
             if (!parseInteger(v, 1, 3600, seconds))
                 return false;
             c.engine.timeoutSeconds = int(seconds);
             return true;
         }},
        {"--image-rate-limit", "QUESTORY_SERVER_IMAGE_RATE_LIMIT", "N", "pictures per account per window (default 30)",
         integer(&ServerConfig::imageRateLimit, 1, 1000000)},
        {"--image-rate-window", "QUESTORY_SERVER_IMAGE_RATE_WINDOW", "SECONDS", "rate-limit window (default 3600)",
         integer(&ServerConfig::imageRateWindowSeconds, 1, 31 * 24 * 3600)},
        {"--max-concurrent-images", "QUESTORY_SERVER_MAX_CONCURRENT_IMAGES", "N",
         "pictures generated at once across all accounts (default 4)",
         integer(&ServerConfig::maxConcurrentImages, 1, 1000)},
        {"--max-image-bytes", "QUESTORY_SERVER_MAX_IMAGE_BYTES", "BYTES",
         "largest gallery image accepted (default 16777216)", integer(&ServerConfig::maxImageBytes, 1024, 1LL << 30)},
        {"--max-sync-bytes", "QUESTORY_SERVER_MAX_SYNC_BYTES", "BYTES",
         "largest game-data upload accepted (default 1048576)",
         integer(&ServerConfig::maxSyncBodyBytes, 1024, 1LL << 30)},
        {"--read-timeout", "QUESTORY_SERVER_READ_TIMEOUT", "SECONDS",
         "a client that sends nothing for this long is dropped (default 30)",
         integer(&ServerConfig::readTimeoutSeconds, 1, 3600)},
        {"--threads", "QUESTORY_SERVER_THREADS", "N", "request threads (default 64)",
         integer(&ServerConfig::threads, 1, 1024)},
        {"--database-connections", "QUESTORY_SERVER_DATABASE_CONNECTIONS", "N",
         "database connections (default 8)", integer(&ServerConfig::databaseConnections, 1, 1024)},
        {"--trust-ca-file", "QUESTORY_SERVER_TRUST_CA_FILE", "FILE",
         "extra PEM CA trusted for the services this server calls", text(&ServerConfig::trustCaFile)},
        {"--certificates-url", "QUESTORY_SERVER_CERTIFICATES_URL", "URL",
         "where the token-signing certificates are published (default: Google's securetoken address)",
         text(&ServerConfig::certificatesUrl)},
        {"--identity-toolkit-url", "QUESTORY_SERVER_IDENTITY_TOOLKIT_URL", "URL",
         "Identity Toolkit base address (default: Google's, or the emulator's)",
         text(&ServerConfig::identityToolkitUrl)},
    };
    return table;
}

} // namespace

bool isLoopbackHost(const std::string &host)
{
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// An empty setting falls back to a SQLite file in the data folder: dataDir "/srv/q" gives
// "sqlite:/srv/q/questory-server.sqlite3".
std::string ServerConfig::effectiveDatabase() const
{
    if (!database.empty())
        return database;
    return "sqlite:" + dataDir + "/questory-server.sqlite3";
}

// Precedence: an explicit URL first, then the emulator host from FIREBASE_AUTH_EMULATOR_HOST, then
// the Google address.
std::string ServerConfig::effectiveIdentityToolkitUrl() const
{
    if (!identityToolkitUrl.empty())
        return identityToolkitUrl;
    if (!authEmulatorHost.empty())
        return "http://" + authEmulatorHost + "/identitytoolkit.googleapis.com";
    return IdentityToolkitConfig::googleBaseUrl;
}

std::string usageText()
{
    std::ostringstream out;
    out << "Usage: questory-server --listen HOST:PORT --data-dir DIR --firebase-project ID [options]\n\n"
           "The backend of the Questory desktop program: game-data sync, image gallery, illustrations\n"
           "and account deletion. Every option can also be given by the environment variable shown;\n"
           "the command line wins.\n\nOptions:\n";
    for (const Option &option : options()) {
        out << "  " << option.flag << " " << option.valueName << "\n      " << option.help << "\n      [env "
            << option.environment << "]\n";
    }
    out << "  --help\n      this text\n\n"
           "Environment only:\n"
           "  QUESTORY_IMAGE_ENGINE_KEY     the image engine's key (openai: bearer key; sdapi: user:password)\n"
           "  FIREBASE_AUTH_EMULATOR_HOST   HOST:PORT of the Firebase Auth emulator: unsigned emulator tokens\n"
           "                                are accepted. Development and tests only.\n";
    return out.str();
}

// Returns exactly one of: help set, an error message, or a config. The first failure stops parsing
// and leaves config empty.
ConfigParse parseServerConfig(const std::vector<std::string> &arguments, const EnvironmentLookup &environment)
{
    ConfigParse result;
    ServerConfig config;
    const auto fail = [&](const std::string &message) {
        result.error = message;
        return result;
    };

    // Empty variables count as unset. An invalid variable fails at once, even if a flag would
    // later replace it.
    for (const Option &option : options()) {
        if (const auto value = environment(option.environment); value && !value->empty()) {
            if (!option.apply(config, *value))
                return fail(std::string("invalid value of ") + option.environment);
        }
    }
    // Starts at index 1, skipping the first element. Accepts both "--flag value" and
    // "--flag=value". Only the first '=' splits, so "--database=sqlite:a=b" keeps "sqlite:a=b".
    for (size_t i = 1; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        // An error in an earlier argument is still reported before help.
        if (flag == "--help" || flag == "-h") {
            result.help = true;
            return result;
        }
        std::optional<std::string> value;
        if (const auto equals = flag.find('='); equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        const Option *match = nullptr;
        for (const Option &option : options()) {
            if (flag == option.flag)
                match = &option;
        }
        if (!match)
            return fail("unknown option " + flag);
        // Without '=', the next argument is taken as the value whatever it looks like. So
        // "--listen --threads" tries "--threads" as HOST:PORT and fails.
        if (!value) {
            if (i + 1 >= arguments.size())
                return fail(flag + " needs a value");
            value = arguments[++i];
        }
        if (!match->apply(config, *value))
            return fail("invalid value of " + flag);
    }
    // Unlike the table options, these two have no flag and are taken even when empty.
    if (const auto key = environment("QUESTORY_IMAGE_ENGINE_KEY"))
        config.engine.key = *key;
    if (const auto emulator = environment("FIREBASE_AUTH_EMULATOR_HOST"))
        config.authEmulatorHost = *emulator;

    // Checked after all sources are merged, so a certificate from the environment and a key from
    // the command line pair up.
    if (config.dataDir.empty())
        return fail("--data-dir is required");
    if (config.firebaseProject.empty())
        return fail("--firebase-project is required");
    if (config.tlsCert.empty() != config.tlsKey.empty())
        return fail("--tls-cert and --tls-key go together");
    // Plain HTTP only behind a reverse proxy on the same machine: tokens must not cross a network
    // in the clear.
    if (!config.tls() && !isLoopbackHost(config.listenHost))
        return fail("plain HTTP is served on a loopback address only; give --tls-cert and --tls-key");
    // Only the form of a non-empty engine URL is checked; an empty one is accepted.
    if (!config.engine.url.empty() && !parseBaseUrl(config.engine.url))
        return fail("--image-engine must be an http or https address");
    result.config = std::move(config);
    return result;
}

} // namespace questory::server
