// The HTTP contract of game-data sync, the gallery and account deletion, through a real HTTPS
// client against a running server. Tokens are unsigned emulator tokens here (see
// tokens_test.cpp for the signed production path).
#include "server_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

using namespace questory::server;
using namespace questory::server::testing;
using nlohmann::json;

namespace {

// Builds a sync upload body from a base revision and a JSON array of changes.
json upload(int64_t base, json changes) { return {{"baseRevision", base}, {"changes", std::move(changes)}}; }

// Passing nullptr as data gives "data": null, which the server stores as a tombstone.
json record(const std::string &type, const std::string &id, json data)
{
    return {{"type", type}, {"id", id}, {"data", std::move(data)}};
}

TEST(ServerApi, HealthNeedsNoToken)
{
    // /healthz answers 200 with no Authorization header at all.
    RunningServer server;
    auto client = server.client();
    auto result = client.Get("/healthz");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
}

TEST(ServerApi, RefusesMissingBadAndExpiredTokens)
{
    RunningServer server;
    auto client = server.client();
    // Each claim set starts from standardClaims and breaks one claim, so each case exercises one
    // rule of TokenVerifier::verify.
    json expired = standardClaims(testProject, "u1");
    expired["exp"] = nowSeconds() - 1;
    json otherProject = standardClaims(testProject, "u1");
    otherProject["aud"] = "someone-else";
    json otherIssuer = standardClaims(testProject, "u1");
    otherIssuer["iss"] = "https://securetoken.google.com/someone-else";
    json noSubject = standardClaims(testProject, "u1");
    noSubject["sub"] = "";
    json future = standardClaims(testProject, "u1");
    // An iat an hour ahead exceeds the 60 seconds of allowed clock skew.
    future["iat"] = nowSeconds() + 3600;
    json timeAsText = standardClaims(testProject, "u1");
    // A text exp fails the numeric-time check, so it is reported as invalid, not expired.
    timeAsText["exp"] = "later";
    // A signed-looking token is not an emulator token.
    const std::string withSignature = emulatorToken(standardClaims(testProject, "u1")) + "c2lnbmF0dXJl";

    const std::string invalid = "Token di accesso non valido. Accedi di nuovo.";
    // Each case holds a name, request headers, the expected status and the expected error text. A
    // missing or non-Bearer header gets its own message, and every token that fails verification
    // gets the shared invalid message. Only an exp already past gets the expired message. The
    // unverified-address case passes authentication but is refused with 403.
    const std::vector<std::tuple<std::string, httplib::Headers, int, std::string>> cases = {
        {"no header", {}, 401, "Accesso richiesto: manca il token di autenticazione."},
        {"not bearer", {{"Authorization", "Basic dTpw"}}, 401, "Accesso richiesto: manca il token di autenticazione."},
        {"garbage", bearer("not-a-token"), 401, invalid},
        {"expired", bearer(emulatorToken(expired)), 401, "Sessione scaduta. Accedi di nuovo."},
        {"wrong audience", bearer(emulatorToken(otherProject)), 401, invalid},
        {"wrong issuer", bearer(emulatorToken(otherIssuer)), 401, invalid},
        {"empty subject", bearer(emulatorToken(noSubject)), 401, invalid},
        {"issued in the future", bearer(emulatorToken(future)), 401, invalid},
        {"time as text", bearer(emulatorToken(timeAsText)), 401, invalid},
        {"with a signature", bearer(withSignature), 401, invalid},
        {"unverified e-mail", account("u1", false), 403,
         "Verifica il tuo indirizzo email per usare la sincronizzazione cloud."},
    };
    for (const auto &[name, headers, status, message] : cases) {
        // Both the sync and the gallery routes are checked, so each must enforce the same rules.
        for (const char *path : {"/api/game-sync", "/api/oracle-gallery/c1"}) {
            auto result = client.Get(path, headers);
            ASSERT_TRUE(result) << name;
            EXPECT_EQ(result->status, status) << name << " " << path;
            EXPECT_EQ(errorOf(result), message) << name << " " << path;
        }
    }
    // Illustrations and account deletion need an account, not a verified address.
    auto result = client.Post("/api/generate-image", account("guest", false), "{}", "application/json");
    ASSERT_TRUE(result);
    // The 400 comes from the empty "{}" body, which shows that the unverified account got past the
    // token checks that gave 401 and 403 above.
    EXPECT_EQ(result->status, 400);
}

TEST(ServerApi, SyncStoresRecordsAndGuardsTheRevision)
{
    RunningServer server;
    auto client = server.client();
    const auto alice = account("alice");

    // A fresh account answers revision 0 and no records.
    auto empty = client.Get("/api/game-sync", alice);
    ASSERT_TRUE(empty);
    EXPECT_EQ(json::parse(empty->body), json::parse(R"({"revision":0,"records":[]})"));

    // Member order and number forms travel unchanged.
    const std::string campaign = R"({"id":"c1","name":"Ombre su Valdor","level":3,"ratio":0.5,"tags":[]})";
    // The body is built as raw text, not through nlohmann, so the server sees the campaign exactly
    // as written and the later snapshot can be compared byte for byte. Both changes go in one
    // upload, which raises the revision to 1.
    auto put = client.Put("/api/game-sync", alice,
                          R"({"baseRevision":0,"changes":[{"type":"campaigns","id":"c1","data":)" + campaign
                              + R"(},{"type":"customMonsters","id":"m1","data":{"id":"m1"}}]})",
                          "application/json");
    ASSERT_TRUE(put);
    EXPECT_EQ(put->status, 200);
    EXPECT_EQ(json::parse(put->body)["revision"], 1);

    // Base revision 0 is stale once the revision is 1, so the c1 tombstone is refused with 409 and
    // not applied; the snapshot below still holds c1's data.
    auto stale = client.Put("/api/game-sync", alice, upload(0, {record("campaigns", "c1", nullptr)}).dump(),
                            "application/json");
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->status, 409);
    EXPECT_FALSE(errorOf(stale).empty());

    // Uploading against the current revision 1 succeeds and raises it to 2, and m1 stays in
    // storage as a tombstone.
    auto tombstone = client.Put("/api/game-sync", alice, upload(1, {record("customMonsters", "m1", nullptr)}).dump(),
                                "application/json");
    ASSERT_TRUE(tombstone);
    EXPECT_EQ(json::parse(tombstone->body)["revision"], 2);

    auto snapshot = client.Get("/api/game-sync", alice);
    ASSERT_TRUE(snapshot);
    // Compared as exact text: the stored campaign is spliced back unchanged and the tombstone
    // appears as "data":null.
    EXPECT_EQ(snapshot->body, R"({"revision":2,"records":[{"type":"campaigns","id":"c1","data":)" + campaign
                                  + R"(},{"type":"customMonsters","id":"m1","data":null}]})");

    // Another account sees none of it.
    auto bob = client.Get("/api/game-sync", account("bob"));
    ASSERT_TRUE(bob);
    EXPECT_EQ(json::parse(bob->body)["records"].size(), 0u);
}

TEST(ServerApi, RefusesMalformedAndOversizedUploads)
{
    ServerConfig config = RunningServer::emulatorConfig();
    // 950 KiB is 972800 bytes: above the 921600-byte upload below and below the 2 MiB one.
    config.maxSyncBodyBytes = 950 * 1024;
    RunningServer server(config);
    auto client = server.client();
    const auto alice = account("alice");
    const std::string badUpload = "Richiesta di sincronizzazione non valida.";
    const std::string badRecord = "Record di gioco non valido nella richiesta.";
    // Each body breaks one rule of parseSyncUpload. Syntax, shape and baseRevision problems give
    // the upload message, and a bad record gives the record message. The \xff id is invalid UTF-8,
    // so the whole body fails to parse and gets the upload message instead. The deep nesting is
    // refused by the depth check before parsing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", badUpload},
        {"[]", badUpload},
        {R"({"changes":[]})", badUpload},
        {R"({"baseRevision":1.0,"changes":[]})", badUpload},
        {R"({"baseRevision":-1,"changes":[]})", badUpload},
        {R"({"baseRevision":"0","changes":[]})", badUpload},
        {R"({"baseRevision":0,"changes":{}})", badUpload},
        {R"({"baseRevision":0,"changes":[7]})", badRecord},
        {R"({"baseRevision":0,"changes":[{"type":"monsters","id":"x","data":null}]})", badRecord},
        {R"({"baseRevision":0,"changes":[{"type":"campaigns","id":"","data":null}]})", badRecord},
        {R"({"baseRevision":0,"changes":[{"type":"campaigns","id":5,"data":null}]})", badRecord},
        {R"({"baseRevision":0,"changes":[{"type":"campaigns","id":"c","data":"text"}]})", badRecord},
        {"{\"baseRevision\":0,\"changes\":[{\"type\":\"campaigns\",\"id\":\"\xff\",\"data\":null}]}", badUpload},
        // Nesting that would exhaust the stack when written back.
        {R"({"baseRevision":0,"changes":[{"type":"campaigns","id":"c","data":{"a":)" + std::string(200000, '[')
             + std::string(200000, ']') + "}}]}",
         badUpload},
    };
    for (const auto &[body, message] : cases) {
        auto result = client.Put("/api/game-sync", alice, body, "application/json");
        ASSERT_TRUE(result) << body;
        EXPECT_EQ(result->status, 400) << body;
        EXPECT_EQ(errorOf(result), message) << body;
    }
    // Nothing of the refused uploads was stored.
    EXPECT_EQ(json::parse(client.Get("/api/game-sync", alice)->body)["revision"], 0);

    // The largest upload the desktop program makes passes; a bigger one is refused.
    const auto bodyOfSize = [](size_t size) {
        // Measures the body with empty notes, then fills notes with size minus that overhead in
        // 'x' characters. These need no escaping, so the dump is exactly size bytes; 921600 bytes
        // is 900 KiB.
        json data = {{"id", "big"}, {"notes", ""}};
        const size_t overhead = upload(0, {record("characters", "big", data)}).dump().size();
        data["notes"] = std::string(size - overhead, 'x');
        return upload(0, {record("characters", "big", data)}).dump();
    };
    auto largest = client.Put("/api/game-sync", alice, bodyOfSize(921600), "application/json");
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->status, 200);
    // A 2 MiB body is over the 950 KiB limit and answers 413.
    auto tooBig = client.Put("/api/game-sync", alice, bodyOfSize(2 * 1024 * 1024), "application/json");
    ASSERT_TRUE(tooBig);
    EXPECT_EQ(tooBig->status, 413);
    EXPECT_EQ(errorOf(tooBig), "La richiesta è troppo grande.");
    // The connection stays usable: the refused body was not read as a request.
    auto after = client.Get("/api/game-sync", alice);
    ASSERT_TRUE(after);
    // Revision 1 shows that the 921600-byte upload was stored and the 413 one was not.
    EXPECT_EQ(json::parse(after->body)["revision"], 1);
}

// Two devices of one account upload at once, each retrying after a 409 with a fresh snapshot,
// as the desktop program does: every change arrives.
TEST(ServerApi, TwoRacingDevicesLoseNoChange)
{
    RunningServer server;
    const auto alice = account("alice");
    // Thirty changes per device give 60 distinct ids in all, since each id joins the device name
    // and the index.
    constexpr int changesEach = 30;
    std::atomic<int> conflicts{0};
    // Each attempt reads the current revision and uploads one session against it. A 409 means the
    // other device moved the revision in between, so the device retries, up to 200 times per
    // change. Any status other than 200 or 409 fails the test.
    const auto device = [&](const std::string &name) {
        auto client = server.client();
        client.set_keep_alive(true);
        for (int i = 0; i < changesEach; ++i) {
            const std::string id = name + "-" + std::to_string(i);
            for (int attempt = 0; attempt < 200; ++attempt) {
                auto snapshot = client.Get("/api/game-sync", alice);
                ASSERT_TRUE(snapshot);
                const int64_t revision = json::parse(snapshot->body)["revision"];
                auto put = client.Put("/api/game-sync", alice,
                                      upload(revision, {record("sessions", id, {{"id", id}})}).dump(),
                                      "application/json");
                ASSERT_TRUE(put);
                if (put->status == 200)
                    break;
                ASSERT_EQ(put->status, 409);
                ++conflicts;
            }
        }
    };
    std::thread first(device, "laptop");
    std::thread second(device, "desktop");
    first.join();
    second.join();

    const json snapshot = json::parse(server.client().Get("/api/game-sync", alice)->body);
    std::set<std::string> ids;
    for (const auto &r : snapshot["records"])
        ids.insert(r["id"].get<std::string>());
    // Each accepted upload raises the revision by exactly one, so 60 successes give revision 60
    // and every id appears once.
    EXPECT_EQ(ids.size(), size_t(2 * changesEach));
    EXPECT_EQ(snapshot["revision"], 2 * changesEach);
    std::cout << "[ info ] " << conflicts << " uploads answered 409 and retried" << std::endl;
}

// Gallery metadata travels base64url-encoded in the X-Oracle-Image-Metadata header.
std::string metadataHeader(const json &entry)
{
    return base64UrlEncode(entry.dump());
}

// A complete metadata entry the server accepts; the refusal tests change one field of it at a
// time.
json galleryEntry(const std::string &id)
{
    return {{"id", id},
            {"fileName", id + ".png"},
            {"title", "Drago d’argento"},
            {"fileNamePrefix", "drago"},
            {"createdAt", "2026-03-01T14:05:09.123456Z"},
            {"description", "Un drago sulle montagne."},
            {"request",
             {{"type", "npc"}, {"name", "Drago"}, {"description", "Argento"}, {"style", "epic"}, {"quality", "high"}}}};
}

// Headers are taken by value, so the caller's account headers stay unchanged.
httplib::Headers withMetadata(httplib::Headers headers, const std::string &metadata)
{
    headers.emplace("X-Oracle-Image-Metadata", metadata);
    return headers;
}

TEST(ServerApi, GalleryRoundTripsImagesAndMetadata)
{
    RunningServer server;
    auto client = server.client();
    const auto alice = account("alice");
    const std::string image = "0b6f3f5e-4a57-4c7a-9d36-1c1b0b8a3e21";
    const std::string png = pngBytes(48, 32);
    const json entry = galleryEntry(image);

    // Storing a new image answers 201.
    auto put = client.Put("/api/oracle-gallery/camp-1/" + image, withMetadata(alice, metadataHeader(entry)), png,
                          "image/png");
    ASSERT_TRUE(put);
    EXPECT_EQ(put->status, 201);

    auto list = client.Get("/api/oracle-gallery/camp-1", alice);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 200);
    // The list body is compared as text, so the metadata must come back exactly as it was sent.
    EXPECT_EQ(list->body, R"({"images":[)" + entry.dump() + "]}");
    // Images are kept per campaign, so camp-2 lists nothing.
    EXPECT_EQ(json::parse(client.Get("/api/oracle-gallery/camp-2", alice)->body), json::parse(R"({"images":[]})"));

    auto read = client.Get("/api/oracle-gallery/camp-1/" + image, alice);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 200);
    EXPECT_EQ(read->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(read->body, png);

    // Another account cannot read, list, overwrite or delete it, whatever ids it sends.
    const auto bob = account("bob");
    // Bob gets 404 on the read and an empty list. His delete answers 204 while Alice's image stays
    // in place.
    EXPECT_EQ(client.Get("/api/oracle-gallery/camp-1/" + image, bob)->status, 404);
    EXPECT_EQ(json::parse(client.Get("/api/oracle-gallery/camp-1", bob)->body)["images"].size(), 0u);
    EXPECT_EQ(client.Delete("/api/oracle-gallery/camp-1/" + image, bob)->status, 204);
    EXPECT_EQ(client.Get("/api/oracle-gallery/camp-1/" + image, alice)->body, png);

    // Deleting twice succeeds both times; the image is gone.
    EXPECT_EQ(client.Delete("/api/oracle-gallery/camp-1/" + image, alice)->status, 204);
    EXPECT_EQ(client.Delete("/api/oracle-gallery/camp-1/" + image, alice)->status, 204);
    // After deletion the read answers 404 with its own error text.
    auto gone = client.Get("/api/oracle-gallery/camp-1/" + image, alice);
    EXPECT_EQ(gone->status, 404);
    EXPECT_EQ(errorOf(gone), "Immagine non trovata.");
}

TEST(ServerApi, GalleryRefusesBadIdsMetadataAndImages)
{
    ServerConfig config = RunningServer::emulatorConfig();
    // The 64 KiB image limit is exercised by the 65 KiB body at the end.
    config.maxImageBytes = 64 * 1024;
    RunningServer server(config);
    auto client = server.client();
    const auto alice = account("alice");
    const std::string png = pngBytes(16, 16);
    // Valid metadata for img-1, used where a case tests something other than the metadata.
    const std::string good = metadataHeader(galleryEntry("img-1"));

    json slashName = galleryEntry("img-1");
    slashName["fileName"] = "../img-1.png";
    json notPng = galleryEntry("img-1");
    notPng["fileName"] = "img-1.jpg";
    json badDate = galleryEntry("img-1");
    badDate["createdAt"] = "ieri";
    json badType = galleryEntry("img-1");
    badType["request"]["type"] = "dragon";
    json noTitle = galleryEntry("img-1");
    noTitle.erase("title");

    const std::string badMetadata = "Metadati dell’immagine non validi.";
    // Each case gives a path, a metadata header (left out when empty), a body and the expected
    // error, and every one must answer 400. They cover a missing or undecodable header, a
    // non-object, a file name with "../" or without .png, a bad createdAt, an unknown request type
    // and a missing title. They also cover an id differing between path and metadata, an empty,
    // non-PNG or truncated body, and disallowed path ids, where %2E%2E is an encoded "..".
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {"/api/oracle-gallery/camp/img-1", "", png, "Metadati dell’immagine mancanti."},
        {"/api/oracle-gallery/camp/img-1", "%%%", png, badMetadata},
        {"/api/oracle-gallery/camp/img-1", base64UrlEncode("[1]"), png, badMetadata},
        {"/api/oracle-gallery/camp/img-1", metadataHeader(slashName), png, badMetadata},
        {"/api/oracle-gallery/camp/img-1", metadataHeader(notPng), png, badMetadata},
        {"/api/oracle-gallery/camp/img-1", metadataHeader(badDate), png, badMetadata},
        {"/api/oracle-gallery/camp/img-1", metadataHeader(badType), png, badMetadata},
        {"/api/oracle-gallery/camp/img-1", metadataHeader(noTitle), png, badMetadata},
        {"/api/oracle-gallery/camp/img-2", good, png, "L’identificativo dell’immagine non corrisponde ai metadati."},
        {"/api/oracle-gallery/camp/img-1", good, "", "L’immagine è vuota."},
        {"/api/oracle-gallery/camp/img-1", good, "GIF89a not a png", "Il file caricato non è un’immagine PNG valida."},
        {"/api/oracle-gallery/camp/img-1", good, png.substr(0, png.size() - 20),
         "Il file caricato non è un’immagine PNG valida."},
        {"/api/oracle-gallery/%2E%2E/img-1", good, png, "Identificativo della campagna non valido."},
        {"/api/oracle-gallery/camp/img%20one", good, png, "Identificativo dell’immagine non valido."},
    };
    for (const auto &[path, metadata, body, message] : cases) {
        httplib::Headers headers = alice;
        if (!metadata.empty())
            headers.emplace("X-Oracle-Image-Metadata", metadata);
        auto result = client.Put(path, headers, body, "image/png");
        ASSERT_TRUE(result) << path << " " << message;
        EXPECT_EQ(result->status, 400) << path << " " << message;
        EXPECT_EQ(errorOf(result), message) << path;
    }
    // A GET of campaign ".." is refused as well.
    EXPECT_EQ(client.Get("/api/oracle-gallery/camp/..", alice)->status, 400);

    // 65 KiB exceeds the 64 KiB limit. The body is not a PNG either, yet the answer is 413, and
    // the list afterwards shows that nothing was stored.
    auto tooBig = client.Put("/api/oracle-gallery/camp/img-1", withMetadata(alice, good), std::string(65 * 1024, 'x'),
                             "image/png");
    ASSERT_TRUE(tooBig);
    EXPECT_EQ(tooBig->status, 413);
    EXPECT_EQ(json::parse(client.Get("/api/oracle-gallery/camp", alice)->body)["images"].size(), 0u);
}

// Fake Identity Toolkit, reached as the emulator's address is.
struct FakeIdentityToolkit
{
    // Answers each accounts:delete request with the given status and text, recording the idToken
    // from the body and the key query parameter. The handler runs on the peer's thread, so those
    // fields are written and read under mutex.
    explicit FakeIdentityToolkit(int status, std::string answer)
    {
        peer.http().Post("/identitytoolkit.googleapis.com/v1/accounts:delete",
                         [this, status, answer](const httplib::Request &request, httplib::Response &response) {
                             std::lock_guard lock(mutex);
                             receivedToken = json::parse(request.body).value("idToken", "");
                             receivedKey = request.get_param_value("key");
                             response.status = status;
                             response.set_content(answer, "application/json");
                         });
        peer.start();
    }
    LocalPeer peer;
    std::mutex mutex;
    std::string receivedToken, receivedKey;
};

TEST(ServerApi, AccountDeletionRemovesDataThenTheAccount)
{
    struct Case
    {
        const char *name;
        int toolkitStatus;
        const char *toolkitAnswer;
        int status;
        const char *message;
    };
    // Toolkit answers and what the server must return. Success and USER_NOT_FOUND both give 204.
    // CREDENTIAL_TOO_OLD_LOGIN_AGAIN gives 502 with a sign-in-again message, and any other failure
    // gives 502 with a retry message.
    const std::vector<Case> cases = {
        {"deleted", 200, R"({"kind":"identitytoolkit#DeleteAccountResponse"})", 204, ""},
        {"already gone", 400, R"({"error":{"code":400,"message":"USER_NOT_FOUND"}})", 204, ""},
        {"needs recent sign-in", 400, R"({"error":{"code":400,"message":"CREDENTIAL_TOO_OLD_LOGIN_AGAIN"}})", 502,
         "I dati del tuo account sono stati eliminati, ma l’account non è stato eliminato: per sicurezza serve un "
         "accesso recente. Accedi di nuovo e riprova."},
        {"toolkit failure", 500, "oops", 502,
         "I dati del tuo account sono stati eliminati, ma l’account non è stato eliminato. Riprova più tardi."},
    };
    for (const Case &c : cases) {
        // Each case gets its own fake toolkit and server, so stored data does not carry over
        // between cases.
        FakeIdentityToolkit toolkit(c.toolkitStatus, c.toolkitAnswer);
        ServerConfig config = RunningServer::emulatorConfig();
        config.authEmulatorHost = "127.0.0.1:" + std::to_string(toolkit.peer.port());
        config.firebaseApiKey = "web-key";
        RunningServer server(config);
        auto client = server.client();
        const auto alice = account("alice");
        const auto bob = account("bob");
        // Both accounts get a campaign and Alice gets one image, so the test can show that only
        // Alice's data is removed.
        client.Put("/api/game-sync", alice, upload(0, {record("campaigns", "c1", {{"id", "c1"}})}).dump(),
                   "application/json");
        client.Put("/api/game-sync", bob, upload(0, {record("campaigns", "c1", {{"id", "c1"}})}).dump(),
                   "application/json");
        client.Put("/api/oracle-gallery/camp/img-1", withMetadata(alice, metadataHeader(galleryEntry("img-1"))),
                   pngBytes(8, 8), "image/png");

        auto result = client.Delete("/api/account", alice);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, c.status) << c.name;
        if (c.status != 204)
            EXPECT_EQ(errorOf(result), c.message) << c.name;
        {
            std::lock_guard lock(toolkit.mutex);
            // The server forwards Alice's own bearer token and the configured API key to the
            // toolkit.
            EXPECT_EQ("Bearer " + toolkit.receivedToken, alice.find("Authorization")->second) << c.name;
            EXPECT_EQ(toolkit.receivedKey, "web-key");
        }
        // The data is gone either way (the answer says so); the other account keeps its own.
        const json left = json::parse(client.Get("/api/game-sync", alice)->body);
        // Revision 0 shows that the revision was removed along with the records.
        EXPECT_EQ(left["revision"], 0) << c.name;
        EXPECT_EQ(left["records"].size(), 0u) << c.name;
        EXPECT_EQ(json::parse(client.Get("/api/oracle-gallery/camp", alice)->body)["images"].size(), 0u);
        EXPECT_EQ(json::parse(client.Get("/api/game-sync", bob)->body)["records"].size(), 1u) << c.name;
    }
}

TEST(ServerApi, AccountDeletionSaysSoWhenTheToolkitIsUnreachable)
{
    LocalPeer closed; // bound, then stopped: nothing listens on its port any more
    closed.start();
    const int port = closed.port();
    closed.stop();
    ServerConfig config = RunningServer::emulatorConfig();
    // identityToolkitUrl is set instead of the emulator host and points at the closed port, so the
    // call cannot connect.
    config.identityToolkitUrl = "http://127.0.0.1:" + std::to_string(port) + "/identitytoolkit.googleapis.com";
    RunningServer server(config);
    auto client = server.client();
    const auto alice = account("alice");
    client.Put("/api/game-sync", alice, upload(0, {record("campaigns", "c1", {{"id", "c1"}})}).dump(),
               "application/json");
    auto result = client.Delete("/api/account", alice);
    ASSERT_TRUE(result);
    // An unreachable toolkit gets the same 502 retry message as a toolkit failure.
    EXPECT_EQ(result->status, 502);
    EXPECT_EQ(errorOf(result),
              "I dati del tuo account sono stati eliminati, ma l’account non è stato eliminato. Riprova più tardi.");
    // The records are gone even though the toolkit call failed, so the data is removed before the
    // account.
    EXPECT_EQ(json::parse(client.Get("/api/game-sync", alice)->body)["records"].size(), 0u);
}

} // namespace
