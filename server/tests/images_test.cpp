// POST /api/generate-image against fake image engines: local HTTP servers in the test that
// speak the sdapi and OpenAI images APIs and record what they receive.
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <mutex>

using namespace questory::server;
using namespace questory::server::testing;
using nlohmann::json;

namespace {

// A valid request body; each test changes only the field it probes. The description holds
// non-ASCII characters.
json imageRequest(const std::string &type = "npc")
{
    return {{"type", type},
            {"name", "Thalia"},
            {"description", "Una maga elfa con un bastone d’ebano."},
            {"style", "epic"},
            {"quality", "high"}};
}

// An engine that answers with whatever the test sets, remembering the last request.
struct FakeEngine
{
    // One handler serves both API paths, so a single fake covers both engine kinds, and lastPath
    // shows which path the server called.
    FakeEngine()
    {
        const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
            std::function<void(httplib::Response &)> answer;
            {
                std::lock_guard lock(mutex);
                lastPath = request.path;
                lastAuthorization = request.get_header_value("Authorization");
                // With exceptions off, a body that is not JSON becomes a discarded value instead
                // of throwing inside the handler.
                lastBody = json::parse(request.body, nullptr, false);
                ++requests;
                answer = reply;
            }
            answer(response);
        };
        peer.http().Post("/sdapi/v1/txt2img", handler);
        peer.http().Post("/v1/images/generations", handler);
        peer.start();
    }

    // Answers in the sdapi shape: an "images" array with one base64 image, plus an "info" string.
    void answerSdapi(const std::string &bytes)
    {
        std::lock_guard lock(mutex);
        reply = [bytes](httplib::Response &response) {
            response.set_content(json{{"images", {base64Encode(bytes)}}, {"info", "{}"}}.dump(), "application/json");
        };
    }
    // Answers in the openai shape: data[0].b64_json holds the base64 image.
    void answerOpenai(const std::string &bytes)
    {
        std::lock_guard lock(mutex);
        reply = [bytes](httplib::Response &response) {
            response.set_content(json{{"created", 1}, {"data", {{{"b64_json", base64Encode(bytes)}}}}}.dump(),
                                 "application/json");
        };
    }
    // Sends exactly the given status and body, for malformed or refusing answers.
    void answerRaw(int status, const std::string &body)
    {
        std::lock_guard lock(mutex);
        reply = [status, body](httplib::Response &response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
    }

    LocalPeer peer;
    // Guards every field below, which the server's request thread and the test thread both touch.
    std::mutex mutex;
    // Until a test sets a reply, the engine answers every request with 500.
    std::function<void(httplib::Response &)> reply = [](httplib::Response &response) { response.status = 500; };
    std::string lastPath, lastAuthorization;
    json lastBody;
    // Counts every call, so tests can check whether the server reached the engine at all.
    int requests = 0;
};

// The emulator configuration pointed at the fake engine, with a 5 s engine timeout that tests may
// shorten.
ServerConfig engineConfig(const FakeEngine &engine, const std::string &api)
{
    ServerConfig config = RunningServer::emulatorConfig();
    config.engine.url = engine.peer.url(false);
    config.engine.api = api;
    config.engine.timeoutSeconds = 5;
    return config;
}

// Checks the answer fields, then decodes the base64 and the PNG. It returns nullopt if the base64
// fails, and the EXPECTs record other failures without stopping. result must hold a response,
// which callers assert first.
std::optional<RgbaImage> answerImage(const httplib::Result &result)
{
    const json answer = json::parse(result->body);
    EXPECT_TRUE(answer["id"].is_string());
    EXPECT_EQ(answer["mimeType"], "image/png");
    const auto bytes = base64Decode(answer["imageBase64"].get<std::string>());
    EXPECT_TRUE(bytes && hasPngSignature(*bytes));
    return bytes ? decodePng(*bytes) : std::nullopt;
}

TEST(ServerImages, ValidatesRequestsAsTheProgramDoes)
{
    FakeEngine engine;
    engine.answerSdapi(pngBytes(32, 32));
    RunningServer server(engineConfig(engine, "sdapi"));
    auto client = server.client();
    const auto alice = account("alice", false);

    // Copies the valid request and replaces one key; the new value may even be of the wrong type,
    // such as 5 for the description.
    const auto with = [](const char *key, json value) {
        json request = imageRequest();
        request[key] = std::move(value);
        return request.dump();
    };
    const std::string lengths = "Il nome può contenere al massimo 120 caratteri e la descrizione al massimo 2500.";
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"not json", "Richiesta immagine non valida."},
        {with("type", "dragon"), "Tipo di immagine non riconosciuto."},
        {with("name", "   "), "Nome e descrizione sono obbligatori."},
        {with("description", 5), "Nome e descrizione sono obbligatori."},
        {with("name", std::string(121, 'a')), lengths},
        {with("description", std::string(2501, 'a')), lengths},
        // Counted as the program counts: "è" is one character, "𝔄" two.
        {with("name", std::string(60, 'a') + "\xF0\x9D\x94\x84" + std::string(59, 'a')), lengths},
        {with("style", "noir"), "Stile o qualità dell’immagine non validi."},
        {with("quality", "low"), "Stile o qualità dell’immagine non validi."},
    };
    for (const auto &[body, message] : refused) {
        auto result = client.Post("/api/generate-image", alice, body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << body.substr(0, 80);
        EXPECT_EQ(errorOf(result), message) << body.substr(0, 80);
    }
    // None of the refused requests may reach the engine.
    EXPECT_EQ(engine.requests, 0);

    // The limits themselves pass, after trimming.
    json limits = imageRequest();
    // After trimming, the name is 119 'a' plus "è", which is 120 characters, exactly the limit.
    // The description is exactly 2500.
    limits["name"] = "  " + std::string(119, 'a') + "è\n";
    limits["description"] = std::string(2500, 'd');
    auto accepted = client.Post("/api/generate-image", alice, limits.dump(), "application/json");
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->status, 200) << accepted->body.substr(0, 200);
    // The answer carries the trimmed name.
    EXPECT_EQ(json::parse(accepted->body)["name"], std::string(119, 'a') + "è");
}

TEST(ServerImages, SdapiDungeonComesBackInAGridSize)
{
    FakeEngine engine;
    // An engine that ignores the size asked: 1000 × 1001 fits no 24-column square grid.
    engine.answerSdapi(pngBytes(1000, 1001));
    RunningServer server(engineConfig(engine, "sdapi"));
    auto client = server.client();

    auto result = client.Post("/api/generate-image", account("alice"), imageRequest("dungeon").dump(), "application/json");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    const auto image = answerImage(result);
    ASSERT_TRUE(image);
    EXPECT_TRUE(fitsDungeonGrid(image->width, image->height)) << image->width << "x" << image->height;
    // 984 is 24 × 41, the largest multiple of 24 not above 1000, and the result is square.
    EXPECT_EQ(image->width, 984);
    EXPECT_EQ(image->height, 984);

    std::lock_guard lock(engine.mutex);
    EXPECT_EQ(engine.lastPath, "/sdapi/v1/txt2img");
    // The server asks for 1024 × 1536 even though the engine sent back another size.
    EXPECT_EQ(engine.lastBody["width"], 1024);
    EXPECT_EQ(engine.lastBody["height"], 1536);
    EXPECT_NE(engine.lastBody["prompt"].get<std::string>().find("Thalia"), std::string::npos);
    // No key is configured, so no Authorization header is sent.
    EXPECT_TRUE(engine.lastAuthorization.empty());
}

TEST(ServerImages, OpenaiEngineGetsTheKeyAndJpegBecomesPng)
{
    FakeEngine engine;
    // The engine answers with JPEG bytes, and answerImage still requires a PNG answer; the width
    // of 64 shows that the size is kept.
    engine.answerOpenai(jpegBytes(64, 48));
    ServerConfig config = engineConfig(engine, "openai");
    config.engine.key = "sk-test";
    config.engine.model = "gpt-image-1";
    RunningServer server(config);
    auto client = server.client();

    auto result = client.Post("/api/generate-image", account("alice"), imageRequest("item").dump(), "application/json");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200) << result->body;
    const auto image = answerImage(result);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(json::parse(result->body)["name"], "Thalia");

    std::lock_guard lock(engine.mutex);
    EXPECT_EQ(engine.lastPath, "/v1/images/generations");
    // The configured key reaches the engine as a bearer token.
    EXPECT_EQ(engine.lastAuthorization, "Bearer sk-test");
    EXPECT_EQ(engine.lastBody["response_format"], "b64_json");
    EXPECT_EQ(engine.lastBody["model"], "gpt-image-1");
    EXPECT_EQ(engine.lastBody["quality"], "high");
    EXPECT_EQ(engine.lastBody["size"], "1024x1024");
    EXPECT_EQ(engine.lastBody["n"], 1);
}

TEST(ServerImages, EngineFailuresBecomeClearErrors)
{
    FakeEngine engine;
    ServerConfig config = engineConfig(engine, "sdapi");
    // A 1 s timeout makes the 2.5 s sleep in the "too slow" case end in 504.
    config.engine.timeoutSeconds = 1;
    RunningServer server(config);
    auto client = server.client();
    const auto alice = account("alice");

    const std::string badAnswer = "Il motore di immagini ha restituito una risposta non valida.";
    const std::string badImage = "Il motore di immagini non ha restituito un’immagine valida.";
    // Each case is a name, an arrange step that replaces the engine's reply, the expected status
    // and the expected message. They run in order against one server and one engine.
    const std::vector<std::tuple<std::string, std::function<void()>, int, std::string>> cases = {
        {"refusal", [&] { engine.answerRaw(500, R"({"error":"CUDA out of memory"})"); }, 502,
         "Il motore di immagini ha rifiutato la richiesta (500)."},
        {"html page", [&] { engine.answerRaw(200, "<html>busy</html>"); }, 502, badAnswer},
        {"no images", [&] { engine.answerRaw(200, R"({"images":[]})"); }, 502, badAnswer},
        {"not base64", [&] { engine.answerRaw(200, R"({"images":["***"]})"); }, 502, badImage},
        {"not a picture", [&] { engine.answerSdapi("GIF89a......"); }, 502, badImage},
        {"truncated png", [&] { engine.answerSdapi(pngBytes(64, 64).substr(0, 60)); }, 502, badImage},
        {"too slow",
         [&] {
             std::lock_guard lock(engine.mutex);
             // Set directly under the engine's mutex, because none of the answer helpers delays
             // its reply.
             engine.reply = [](httplib::Response &response) {
                 // This sleep runs after the handler has released the lock, so the test thread is
                 // not blocked.
                 std::this_thread::sleep_for(std::chrono::milliseconds(2500));
                 response.set_content("{}", "application/json");
             };
         },
         504, "Il motore di immagini non ha risposto in tempo."},
    };
    for (const auto &[name, arrange, status, message] : cases) {
        arrange();
        auto result = client.Post("/api/generate-image", alice, imageRequest().dump(), "application/json");
        ASSERT_TRUE(result) << name;
        EXPECT_EQ(result->status, status) << name;
        EXPECT_EQ(errorOf(result), message) << name;
    }

    // With the engine stopped, the server gets no answer at all; that is a 502 with a different
    // message from a refusal.
    engine.peer.stop();
    auto down = client.Post("/api/generate-image", alice, imageRequest().dump(), "application/json");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 502);
    EXPECT_EQ(errorOf(down), "Il motore di immagini non è raggiungibile. Riprova più tardi.");
}

TEST(ServerImages, NoEngineAndRateLimitAnswerWithErrors)
{
    {
        // Without an engine the server answers 503.
        RunningServer server; // no engine configured
        auto result = server.client().Post("/api/generate-image", account("alice"), imageRequest().dump(),
                                           "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 503);
        EXPECT_EQ(errorOf(result), "Il motore di immagini non è configurato su questo server.");
    }

    FakeEngine engine;
    engine.answerSdapi(pngBytes(16, 16));
    ServerConfig config = engineConfig(engine, "sdapi");
    // Two images per account in each 600 s window.
    config.imageRateLimit = 2;
    config.imageRateWindowSeconds = 600;
    RunningServer server(config);
    auto client = server.client();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(client.Post("/api/generate-image", account("alice"), imageRequest().dump(), "application/json")->status,
                  200);
    auto limited = client.Post("/api/generate-image", account("alice"), imageRequest().dump(), "application/json");
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->status, 429);
    EXPECT_EQ(errorOf(limited), "Hai richiesto troppe immagini. Riprova tra qualche minuto.");
    // The window is 600 s and was just used, so the wait before the next request is still above
    // 500 s.
    EXPECT_GT(std::stoi(limited->get_header_value("Retry-After")), 500);
    // Other accounts are not held back by alice.
    EXPECT_EQ(client.Post("/api/generate-image", account("bob"), imageRequest().dump(), "application/json")->status, 200);
    // 3 is two requests from alice plus one from bob; the limited request never reached the
    // engine.
    EXPECT_EQ(engine.requests, 3);
}

} // namespace
