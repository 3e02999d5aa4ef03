// questory-server: see --help.
#include "questory_server.h"
#include "server_config.h"
#include "storage.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace questory::server;

int main(int argc, char *argv[])
{
    // Configuration comes from the arguments plus environment variables, which are read through
    // the lambda so that parseServerConfig does not call getenv itself.
    std::vector<std::string> arguments(argv, argv + argc);
    const ConfigParse parsed = parseServerConfig(arguments, [](const std::string &name) -> std::optional<std::string> {
        const char *value = std::getenv(name.c_str());
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
    // --help prints the usage and exits with 0. A configuration error prints the message and the
    // usage and exits with 2, apart from startup failures below, which exit with 1.
    if (parsed.help) {
        std::cout << usageText();
        return 0;
    }
    if (!parsed.config) {
        std::cerr << "questory-server: " << parsed.error << "\n\n" << usageText();
        return 2;
    }
    const ServerConfig &config = *parsed.config;

    // Termination requests are taken by one thread with sigwait, so no handler runs inside a
    // request thread and the server can stop in order.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // The mask is set before any other thread exists, and POSIX threads inherit the creating
    // thread's mask. The request threads created later therefore also block SIGTERM and SIGINT,
    // and only sigwait in the stopper receives them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a socket the peer has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    keepMemoryForLargeAnswers();

    if (!config.authEmulatorHost.empty()) {
        std::cerr << "\n*** WARNING: FIREBASE_AUTH_EMULATOR_HOST=" << config.authEmulatorHost
                  << " is set. ID tokens are NOT verified:\n"
                     "*** unsigned Firebase Auth emulator tokens are accepted. Development and tests only;\n"
                     "*** never expose this server to real users.\n\n";
    }

    // The server holds a reference to the storage, so it is created after the storage and reset
    // before it at the end.
    std::unique_ptr<Storage> storage;
    std::unique_ptr<QuestoryServer> server;
    try {
        std::filesystem::create_directories(config.dataDir);
        storage = openStorage(config.effectiveDatabase(), config.databaseConnections);
        server = std::make_unique<QuestoryServer>(config, *storage);
    } catch (const std::exception &error) {
        std::cerr << "questory-server: " << error.what() << std::endl;
        return 1;
    }
    // bind returns -1 when the address cannot be taken.
    if (server->bind() < 0) {
        std::cerr << "questory-server: cannot listen on " << config.listenHost << ":" << config.listenPort << std::endl;
        return 1;
    }
    std::cerr << "questory-server: storage " << storage->backendName() << ", image engine "
              << (config.engine.url.empty() ? "none" : config.engine.api + " at " + config.engine.url) << std::endl;

    // stopSignals is captured by copy, and server by reference. The thread waits until one of the
    // two signals arrives, then makes run() return.
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        std::cerr << "questory-server: stopping" << std::endl;
        server->stop();
    });
    std::cout << "listening on " << server->listeningUrl() << std::endl;
    const bool ok = server->run();
    // Reached after stop(): requests in progress have finished, their transactions committed.
    if (!ok)
        pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    server.reset();
    storage.reset();
    std::cerr << "questory-server: stopped" << std::endl;
    return ok ? 0 : 1;
}
