/*
 * Starts a complete questory-server for end-to-end tests and gives those tests the helpers they
 * need to talk to it. RunningServer overrides any config so the server listens on loopback and a
 * system-chosen port, keeps its data in its own temporary folder and uses the shared test
 * certificate. It opens SQLite storage there, binds, and runs the server on a background thread
 * until destruction stops and joins it. client() returns HTTPS clients that verify the server
 * against the shared CA. The free functions build Authorization headers, extract error text from
 * JSON replies and produce PNG or JPEG request bodies.
 */
#pragma once

#include "image_codec.h"
#include "questory_server.h"
#include "storage.h"
#include "test_support.h"

#include <turbojpeg.h>

namespace questory::server::testing {

// The project id put into configs and tokens; a test that needs a mismatched audience builds its
// claims with a different string.
constexpr const char *testProject = "demo-questory";

// A questory-server on 127.0.0.1 and a free port, speaking HTTPS with a certificate from a
// private CA, over SQLite in a temporary folder.
class RunningServer
{
public:
    explicit RunningServer(ServerConfig config = emulatorConfig(), std::function<int64_t()> clock = {})
        : m_pki(sharedPki())
    {
        config.listenHost = "127.0.0.1";
        // Port 0 lets the system pick a free port; bind() reports the chosen one, and client()
        // uses it later.
        config.listenPort = 0;
        config.dataDir = m_dir.path().string();
        config.tlsCert = m_pki.certFile;
        config.tlsKey = m_pki.keyFile;
        // A config that already names a project keeps it; only an empty one falls back to
        // testProject.
        if (config.firebaseProject.empty())
            config.firebaseProject = testProject;
        // The database lives in this object's own folder, so each RunningServer starts with empty
        // storage.
        m_storage = openSqliteStorage(m_dir.file("server.sqlite3"), 4);
        m_server = std::make_unique<QuestoryServer>(config, *m_storage, std::move(clock));
        // Binding happens before the thread starts, so a failure throws while no thread exists yet
        // and the destructor, which joins, never runs.
        m_port = m_server->bind();
        if (m_port <= 0)
            throw std::runtime_error("cannot bind the server");
        m_thread = std::thread([this] { m_server->run(); });
        // Waits at most 10 seconds for the accept loop, because stop() is lost before it runs;
        // once the deadline passes, construction goes on without an error.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_server->isRunning() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~RunningServer()
    {
        // join() waits for run() to return, so stop() must come first or the destructor would
        // block.
        m_server->stop();
        m_thread.join();
    }

    static ServerConfig emulatorConfig()
    {
        ServerConfig config;
        config.firebaseProject = testProject;
        // Unsigned tokens, as the Firebase Auth emulator issues them; nothing listens there.
        config.authEmulatorHost = "127.0.0.1:9";
        return config;
    }

    httplib::Client client() const
    {
        httplib::Client client("https://127.0.0.1:" + std::to_string(m_port));
        client.set_ca_cert_path(m_pki.caFile.c_str());
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(60, 0);
        return client;
    }

    Storage &storage() { return *m_storage; }
    QuestoryServer &server() { return *m_server; }
    const TestPki &pki() const { return m_pki; }
    const TempDir &dir() const { return m_dir; }

private:
public:
    // Key generation is slow; one CA and server certificate serve every test of a program.
    static const TestPki &sharedPki()
    {
        // Function-local statics are built once, on the first call, and C++ makes that
        // thread-safe; the folder is declared first, so it is removed only after pki is destroyed.
        static const TempDir folder;
        static const TestPki pki(folder);
        return pki;
    }

private:
    TempDir m_dir;
    const TestPki &m_pki;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<QuestoryServer> m_server;
    std::thread m_thread;
    int m_port = 0;
};

inline httplib::Headers bearer(const std::string &token) { return {{"Authorization", "Bearer " + token}}; }

inline httplib::Headers account(const std::string &uid, bool verified = true)
{
    return bearer(emulatorToken(standardClaims(testProject, uid, verified)));
}

inline std::string errorOf(const httplib::Result &result)
{
    // A request that got no response is turned into text that names the httplib error, which keeps
    // failing assertions readable.
    if (!result)
        return "<no answer: " + httplib::to_string(result.error()) + ">";
    // Parsing with exceptions turned off returns a discarded value for invalid JSON, and
    // is_object() then rejects it.
    const auto body = nlohmann::json::parse(result->body, nullptr, false);
    return body.is_object() && body.contains("error") && body["error"].is_string() ? body["error"].get<std::string>()
                                                                                    : "<no error member>";
}

inline RgbaImage solidImage(int width, int height)
{
    RgbaImage image;
    image.width = width;
    image.height = height;
    // Converting to size_t before multiplying keeps the product out of int range; at 4 bytes per
    // pixel a 3×2 image needs 24 bytes.
    image.pixels.resize(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        // The first channel cycles with the pixel index modulo 251, so pixel 0 gets 0, pixel 250
        // gets 250 and pixel 251 gets 0 again; the image is not one flat colour.
        image.pixels[i] = uint8_t(i / 4 % 251);
        image.pixels[i + 1] = 80;
        image.pixels[i + 2] = 160;
        image.pixels[i + 3] = 255;
    }
    return image;
}

inline std::string pngBytes(int width, int height) { return encodePng(solidImage(width, height)); }

inline std::string jpegBytes(int width, int height)
{
    const RgbaImage image = solidImage(width, height);
    tjhandle handle = tjInitCompress();
    unsigned char *out = nullptr;
    unsigned long size = 0;
    // A pitch of 0 makes turbojpeg use width × 4 for RGBA rows; the call uses 4:2:0 subsampling
    // and quality 85, and turbojpeg allocates the output, which is why tjFree releases it.
    tjCompress2(handle, image.pixels.data(), width, 0, height, TJPF_RGBA, &out, &size, TJSAMP_420, 85, 0);
    std::string bytes(reinterpret_cast<char *>(out), size);
    tjFree(out);
    tjDestroy(handle);
    return bytes;
}

} // namespace questory::server::testing
