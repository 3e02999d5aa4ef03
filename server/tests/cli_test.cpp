// The questory-server program itself: settings, its "listening on" line and SIGTERM.
#include "server_config.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared so that launch can copy the test process's own environment into each child it spawns.
extern char **environ;

using namespace questory::server;
using namespace questory::server::testing;

namespace {

// Handle on one spawned server: the pid is what waitExit waits on and what tests signal, and out
// is the read end of the pipe that carries the child's standard output; -1 means not set.
struct Child
{
    pid_t pid = -1;
    int out = -1; // the child's standard output
};

// Runs the binary named by QUESTORY_SERVER_BINARY with the given arguments and returns its pid and
// the read end of a pipe holding its standard output. The child's environment is this process's
// environment minus the server's own settings, plus extraEnvironment, so settings in the calling
// shell cannot change what a test sees.
Child launch(const std::vector<std::string> &arguments, const std::vector<std::string> &extraEnvironment = {})
{
    const char *binary = std::getenv("QUESTORY_SERVER_BINARY");
    if (!binary)
        throw std::runtime_error("QUESTORY_SERVER_BINARY is not set");
    std::vector<std::string> argv = {binary};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // args holds pointers into the strings of argv, so argv must live until posix_spawn has run;
    // the trailing nullptr ends the list as posix_spawn requires.
    std::vector<char *> args;
    for (auto &a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<std::string> envStrings;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        // rfind(prefix, 0) == 0 is a starts-with test. For example, "QUESTORY_SERVER_LISTEN=…" is
        // dropped, while "QUESTORY_IMAGE_ENGINE_KEY=…" does not match either prefix and is passed
        // on.
        if (entry.rfind("QUESTORY_SERVER_", 0) != 0 && entry.rfind("FIREBASE_AUTH_EMULATOR_HOST=", 0) != 0)
            envStrings.push_back(entry);
    }
    // The extra entries are appended after filtering, so a test can set exactly the variables the
    // filter removed.
    envStrings.insert(envStrings.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char *> env;
    for (auto &e : envStrings)
        env.push_back(e.data());
    env.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is redirected; standard error stays shared with the test. The read end
    // is closed in the child so that the child never holds it.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    Child child;
    if (posix_spawn(&child.pid, binary, &actions, nullptr, args.data(), env.data()) != 0)
        throw std::runtime_error("spawn failed");
    posix_spawn_file_actions_destroy(&actions);
    // After the parent closes its write end, the child is the only writer. read then returns 0
    // once the child exits or closes its output, and readOutput stops on that.
    close(pipeFds[1]);
    child.out = pipeFds[0];
    return child;
}

// Output until the child closes it or the time runs out.
std::string readOutput(const Child &child, const std::string &until, int timeoutMs)
{
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // The marker is checked before each read, so reading stops as soon as the text contains
        // it; the text may also hold whatever came in the same chunk. An empty marker means
        // reading goes on until end of file or the deadline.
        if (!until.empty() && text.find(until) != std::string::npos)
            break;
        pollfd fd{child.out, POLLIN, 0};
        // Each wait lasts at most 100 ms, so the deadline is checked again even when the child
        // writes nothing. A timeout or a poll error just loops.
        if (poll(&fd, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(child.out, buffer, sizeof buffer);
        // 0 means the child closed its output, and a negative value is a read error; both end
        // reading.
        if (n <= 0)
            break;
        text.append(buffer, size_t(n));
    }
    return text;
}

// Polls every 20 ms without blocking. It returns the exit code, or 128 plus the signal number if a
// signal ended the child (SIGTERM, signal 15, gives 143), or -1 on timeout.
int waitExit(const Child &child, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child.pid, &status, WNOHANG) == child.pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // On timeout the child is killed and reaped, so no process or zombie is left behind.
    kill(child.pid, SIGKILL);
    waitpid(child.pid, &status, 0);
    return -1;
}

TEST(ServerProgram, HelpListsEveryOptionAndBadSettingsExitWithUsage)
{
    Child help = launch({"--help"});
    // An empty marker makes this read everything until --help closes its output.
    const std::string text = readOutput(help, "", 10000);
    EXPECT_EQ(waitExit(help, 10000), 0);
    // Environment variable names are in the list too, so the help text must cover them as well as
    // the options.
    for (const char *option : {"--listen", "--data-dir", "--database", "--tls-cert", "--tls-key", "--firebase-project",
                               "--image-engine", "--image-engine-api", "QUESTORY_IMAGE_ENGINE_KEY",
                               "FIREBASE_AUTH_EMULATOR_HOST", "QUESTORY_SERVER_LISTEN"})
        EXPECT_NE(text.find(option), std::string::npos) << option;

    TempDir dir;
    // Each set lacks a setting or has a value or option that the program refuses. Every one must
    // end with exit code 2.
    for (const std::vector<std::string> &bad : std::vector<std::vector<std::string>>{
             {"--firebase-project", "p"},
             {"--data-dir", dir.path().string()},
             {"--data-dir", dir.path().string(), "--firebase-project", "p", "--listen", "0.0.0.0:8080"},
             {"--data-dir", dir.path().string(), "--firebase-project", "p", "--image-engine-api", "dalle"},
             {"--data-dir", dir.path().string(), "--firebase-project", "p", "--bogus"},
         }) {
        Child child = launch(bad);
        // Draining the output keeps a child from stalling on a full pipe before it exits.
        readOutput(child, "", 5000);
        // The last argument names the failing case in the message.
        EXPECT_EQ(waitExit(child, 10000), 2) << bad.back();
    }
}

TEST(ServerProgram, PrintsOneListeningLineAndStopsOnSigterm)
{
    TempDir dir;
    // Port 0 lets the system choose a free port, which the test then reads back from the listening
    // line. The Firebase project comes only from the environment here.
    Child child = launch({"--listen", "127.0.0.1:0", "--data-dir", dir.path().string()},
                         {"QUESTORY_SERVER_FIREBASE_PROJECT=demo-cli", "FIREBASE_AUTH_EMULATOR_HOST=127.0.0.1:9"});
    const std::string line = readOutput(child, "\n", 30000);
    ASSERT_EQ(line.rfind("listening on http://127.0.0.1:", 0), 0u) << line;
    const int port = std::stoi(line.substr(std::string("listening on http://127.0.0.1:").size()));

    httplib::Client client("127.0.0.1", port);
    auto health = client.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    // The token is built for the project demo-cli, the same project the child got from its
    // environment, so the authorized PUT can succeed.
    const std::string token = emulatorToken(standardClaims("demo-cli", "alice"));
    // Writing one session from revision 0 uses the database, which is checked on disk after
    // shutdown.
    auto put = client.Put("/api/game-sync", {{"Authorization", "Bearer " + token}},
                          R"({"baseRevision":0,"changes":[{"type":"sessions","id":"s","data":{"id":"s"}}]})",
                          "application/json");
    ASSERT_TRUE(put);
    EXPECT_EQ(put->status, 200);

    kill(child.pid, SIGTERM);
    // The server must exit with code 0 on SIGTERM. A child ended by the signal itself would give
    // 143 here.
    EXPECT_EQ(waitExit(child, 30000), 0);
    // The child has exited by now, so readOutput reaches end of file at once; any text here would
    // be output beyond the listening line.
    EXPECT_EQ(readOutput(child, "", 1000), ""); // nothing but the one line on standard output
    close(child.out);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "questory-server.sqlite3"));
}

TEST(ServerConfig, CommandLineWinsOverEnvironment)
{
    const std::map<std::string, std::string> environment = {
        {"QUESTORY_SERVER_LISTEN", "127.0.0.1:9000"},
        {"QUESTORY_SERVER_DATA_DIR", "/srv/questory"},
        {"QUESTORY_SERVER_FIREBASE_PROJECT", "from-env"},
        {"QUESTORY_SERVER_IMAGE_ENGINE", "http://127.0.0.1:7860"},
        {"QUESTORY_IMAGE_ENGINE_KEY", "user:secret"},
    };
    // Gives parseServerConfig values from the map instead of the process environment.
    const auto lookup = [&](const std::string &name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    // The "--name=value" form and a bracketed IPv6 address are both used: the host is expected
    // without brackets (::1) and the port as 8443.
    const ConfigParse parsed =
        parseServerConfig({"questory-server", "--firebase-project", "from-cli", "--listen=[::1]:8443"}, lookup);
    ASSERT_TRUE(parsed.config) << parsed.error;
    EXPECT_EQ(parsed.config->firebaseProject, "from-cli");
    EXPECT_EQ(parsed.config->listenHost, "::1");
    EXPECT_EQ(parsed.config->listenPort, 8443);
    // Settings given only in the environment still apply when the command line does not set them.
    EXPECT_EQ(parsed.config->dataDir, "/srv/questory");
    EXPECT_EQ(parsed.config->engine.url, "http://127.0.0.1:7860");
    EXPECT_EQ(parsed.config->engine.key, "user:secret");
    // With no database setting, the database path comes from the data directory: "sqlite:" +
    // "/srv/questory" + "/questory-server.sqlite3".
    EXPECT_EQ(parsed.config->effectiveDatabase(), "sqlite:/srv/questory/questory-server.sqlite3");
    // The engine key is never an option: it would show in the process list.
    EXPECT_FALSE(parseServerConfig({"questory-server", "--image-engine-key", "x"}, lookup).config);
}

} // namespace
