// The Oracle's image requests against a real local HTTPS backend.
#include "fake_auth_service.h"
#include "https_test_server.h"
#include "oracle_test_support.h"
#include "services/ai_service.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"
#include "utils/json.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace questory;
using namespace questory::test;

namespace {

// Drives AIService's image requests against a local HTTPS test server, checking both what is sent
// and how each answer becomes an image or an error. Each test builds a Fixture, which wires a
// fresh AIService to in-memory stores, a network manager and a guest fake auth service, and points
// it at the server unless another address is given. The test primes the server with respond or
// setHandler, awaits the request, and then inspects the server's received list. Expected failures
// are exact Italian message strings, so these constants must match the service's texts word for
// word.
const QString kNotConfigured = QStringLiteral("Il backend immagini non è configurato. Imposta ORACLE_IMAGE_API_URL.");
const QString kHttps = QStringLiteral("Il backend immagini deve usare HTTPS fuori dallo sviluppo locale.");
const QString kRequired = QStringLiteral("Nome e descrizione sono obbligatori.");
const QString kTooLong = QStringLiteral("Il nome può contenere al massimo 120 caratteri e la descrizione al massimo 2500.");
const QString kStyle = QStringLiteral("Stile o qualità dell’immagine non validi.");
const QString kInvalidAnswer = QStringLiteral("Il backend ha restituito una risposta non valida.");
const QString kIncomplete = QStringLiteral("La risposta del backend immagini è incompleta.");

// Encodes a solid RGB32 image as PNG bytes; dungeonMapsGetTheGrid compares pixels against this
// fill colour to find drawn grid lines.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 140));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds the JSON body of a successful backend answer, with the PNG as base64; passing false drops
// mimeType, which the failure table expects to be rejected as incomplete.
std::string successBody(const QByteArray &png, bool withMimeType = true)
{
    Json answer = Json::object();
    answer["id"] = "img-1";
    answer["name"] = "Ritratto";
    if (withMimeType)
        answer["mimeType"] = "image/png";
    answer["imageBase64"] = png.toBase64().toStdString();
    return answer.dump();
}

// Style epic and quality high are accepted by the service, so tests vary only name and description
// to reach trimming and length checks.
OracleImageRequest npcRequest(QString name = QStringLiteral("Mira"), QString description = QStringLiteral("Una maga"))
{
    return OracleImageRequest{OracleImageType::npc, std::move(name), std::move(description), QStringLiteral("epic"),
                              QStringLiteral("high")};
}

struct Fixture
{
    // A null baseUrl means the test server; any other value replaces it, even a blank one, which
    // is how refusal rows set up a missing or plain-http backend. The generate timeout is a
    // parameter so the stall test can use 300 ms while the per-request timeout stays at 30 s.
    explicit Fixture(QString baseUrl = QString(), std::chrono::milliseconds generateTimeout = std::chrono::seconds(30))
    {
        AIServiceOptions options;
        options.imageApiBaseUrl = baseUrl.isNull() ? server.baseUrl() : baseUrl;
        options.imageGenerateTimeout = generateTimeout;
        options.imageRequestTimeout = std::chrono::seconds(30);
        service = std::make_unique<AIService>(preferences, secureStore, network, systemRandomSource(), options);
        // Tests read the fake's tokenRequests counter to learn whether a token was asked for, so
        // the service must use this instance.
        auth.user = FakeAuthService::guest();
        service->setAuthService(&auth);
    }
    // Members are built before the constructor body, so server.baseUrl() is ready there; service
    // is declared last and therefore destroyed first, before the stores and network it was given.
    HttpsTestServer server;
    MemoryPreferencesStore preferences;
    MemorySecureStore secureStore;
    QNetworkAccessManager network;
    FakeAuthService auth;
    std::unique_ptr<AIService> service;
};

// Turns a void task into one yielding true, so the account deletion task can be passed to
// awaitTask and failureOf.
QCoro::Task<bool> done(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

} // namespace

class TestOracleImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendsTheRequestAndDecodesTheImage()
    {
        Fixture fixture;
        // Trailing slashes and blanks around the address are dropped before the path.
        fixture.service = std::make_unique<AIService>(fixture.preferences, fixture.secureStore, fixture.network,
                                                      systemRandomSource(), [&] {
                                                          AIServiceOptions options;
                                                          options.imageApiBaseUrl = QStringLiteral("  ") + fixture.server.baseUrl() + QStringLiteral("///  ");
                                                          return options;
                                                      }());
        // The replacement service starts without the fixture's auth service, so it is attached
        // again before the request.
        fixture.service->setAuthService(&fixture.auth);
        // The padded address with extra slashes still counts as a configured backend.
        QVERIFY(fixture.service->hasOracleImageApi());
        const QByteArray png = pngOf(64, 48);
        fixture.server.respond(200, successBody(png));

        // Name and description go out trimmed: "  Mira  " is sent as Mira and "\nUna maga\n" as
        // Una maga, as the body check below shows.
        const OracleGeneratedImage image =
            awaitTask(fixture.service->generateOracleImage(npcRequest(QStringLiteral("  Mira  "), QStringLiteral("\nUna maga\n"))));
        QCOMPARE(image.bytes, png);

        const auto received = fixture.server.received();
        QCOMPARE(received.size(), std::size_t(1));
        QCOMPARE(received[0].method, std::string("POST"));
        QCOMPARE(received[0].path, std::string("/api/generate-image"));
        QCOMPARE(received[0].header("Content-Type"), std::string("application/json"));
        // The bearer value comes from the fake auth service; the count below shows one token fetch
        // per image request.
        QCOMPARE(received[0].header("Authorization"), std::string("Bearer test-id-token"));
        // The body is compared byte for byte, so compact JSON and the field order type, name,
        // description, style, quality are part of what is checked.
        QCOMPARE(received[0].body,
                 std::string(R"({"type":"npc","name":"Mira","description":"Una maga","style":"epic","quality":"high"})"));
        QCOMPARE(fixture.auth.tokenRequests, 1);
    }

    // Every check that fails before the network, in order: nothing is sent, no token asked for.
    void refusesBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("message");
        const QString ok = QStringLiteral("Mira");
        const QString https = QStringLiteral("https://127.0.0.1:1");
        // This row also has an empty name and bad style and quality, yet only the backend message
        // is reported, so that check comes first.
        QTest::newRow("no backend") << "   " << "" << "" << "bad" << "bad" << kNotConfigured;
        QTest::newRow("blank name") << https << " \n " << "desc" << "epic" << "high" << kRequired;
        QTest::newRow("blank description") << https << ok << "  " << "epic" << "high" << kRequired;
        // 121 and 2501 are one past the limits of 120 and 2500;
        // acceptsTheLongestNameAndDescription covers the limits themselves.
        QTest::newRow("name 121") << https << QString(121, QLatin1Char('n')) << "desc" << "epic" << "high" << kTooLong;
        QTest::newRow("description 2501") << https << ok << QString(2501, QLatin1Char('d')) << "epic" << "high" << kTooLong;
        // Style is matched case-sensitively: Epic is refused although epic passes.
        QTest::newRow("style") << https << ok << "desc" << "Epic" << "high" << kStyle;
        // Style and quality share one message, so this pair is refused with the same text.
        QTest::newRow("quality") << https << ok << "desc" << "dark" << "low" << kStyle;
        QTest::newRow("plain http, even locally") << "http://127.0.0.1:1" << ok << "desc" << "illustrated" << "medium" << kHttps;
    }
    void refusesBeforeAnyRequest()
    {
        QFETCH(QString, baseUrl);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, style);
        QFETCH(QString, quality);
        QFETCH(QString, message);
        Fixture fixture(baseUrl);
        // Type item is used here, unlike npcRequest, so the checks do not depend on the request
        // type.
        const OracleImageRequest request{OracleImageType::item, name, description, style, quality};
        const QString failure = failureOf<QuestoryError>(fixture.service->generateOracleImage(request));
        QCOMPARE(failure, message);
        // No token request and an empty received list show that validation runs before
        // authentication and before any network use.
        QCOMPARE(fixture.auth.tokenRequests, 0);
        QVERIFY(fixture.server.received().empty());
    }

    void acceptsTheLongestNameAndDescription()
    {
        Fixture fixture;
        fixture.server.respond(200, successBody(pngOf(8, 8)));
        const QString name(120, QLatin1Char('n'));
        const QString description(2500, QLatin1Char('d'));
        // Exactly 120 and 2500 characters pass and are sent uncut.
        awaitTask(fixture.service->generateOracleImage(npcRequest(name, description)));
        const Json sent = Json::parse(fixture.server.received().at(0).body);
        // The characters are ASCII, so the UTF-8 byte size equals the character count.
        QCOMPARE(sent["name"].get<std::string>().size(), std::size_t(120));
        QCOMPARE(sent["description"].get<std::string>().size(), std::size_t(2500));
    }

    void failureAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("message");
        // A text error field is passed through as the message, whatever the status.
        QTest::newRow("401 with error text") << 401 << R"({"error":"Sessione scaduta, accedi di nuovo."})"
                                             << "application/json" << "Sessione scaduta, accedi di nuovo.";
        // A non-JSON body gives the invalid-answer message instead of one naming the status.
        QTest::newRow("500 html page") << 500 << "<html><body>Internal Server Error</body></html>" << "text/html"
                                       << kInvalidAnswer;
        // An empty or non-text error falls back to a message carrying the status code, here 429
        // and 503.
        QTest::newRow("429 empty error") << 429 << R"({"error":""})" << "application/json"
                                         << "Errore del backend immagini (429).";
        QTest::newRow("503 error not a text") << 503 << R"({"error":{"code":1}})" << "application/json"
                                              << "Errore del backend immagini (503).";
        // A 200 answer must be a JSON object; a list is refused as invalid.
        QTest::newRow("200 json list") << 200 << "[]" << "application/json" << kInvalidAnswer;
        QTest::newRow("200 without mimeType")
            << 200 << QString::fromStdString(successBody(pngOf(4, 4), false)) << "application/json" << kIncomplete;
        // A numeric id is reported as incomplete even though AAAA is valid base64, so field checks
        // come before the payload is examined.
        QTest::newRow("200 id not a text")
            << 200 << R"({"id":7,"name":"x","mimeType":"image/png","imageBase64":"AAAA"})" << "application/json" << kIncomplete;
        // With every field present, a payload that is not base64 gets its own message.
        QTest::newRow("200 not base64")
            << 200 << R"({"id":"a","name":"x","mimeType":"image/png","imageBase64":"%%%not base64"})"
            << "application/json" << "Il backend non ha restituito un’immagine valida.";
    }
    void failureAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, contentType);
        QFETCH(QString, message);
        Fixture fixture;
        // The server sends the body with the row's content type, so the html row really arrives as
        // text/html.
        fixture.server.respond(status, body.toStdString(), contentType.toStdString());
        QCOMPARE(failureOf<QuestoryError>(fixture.service->generateOracleImage(npcRequest())), message);
    }

    void dungeonMapsGetTheGrid()
    {
        Fixture fixture;
        // At 1024 by 1536 the grid is accepted: the returned bytes differ from the original, but
        // the size stays the same.
        const QByteArray png = pngOf(1024, 1536);
        fixture.server.respond(200, successBody(png));
        OracleImageRequest request = npcRequest();
        request.type = OracleImageType::dungeon;
        const QByteArray gridded = awaitTask(fixture.service->generateOracleImage(request)).bytes;
        QVERIFY(gridded != png);
        const QImage image = QImage::fromData(gridded);
        QCOMPARE(image.size(), QSize(1024, 1536));
        // A grid line crosses the plain picture somewhere on its first row.
        bool lineFound = false;
        // Scans one row from left to right, stopping at the first pixel that differs from the
        // colour pngOf filled in.
        for (int x = 0; x < image.width() && !lineFound; ++x)
            lineFound = image.pixelColor(x, image.height() / 2) != QColor(40, 90, 140);
        QVERIFY(lineFound);

        // The request type is still dungeon, so a 1000 by 1001 answer is refused with the grid
        // message.
        fixture.server.respond(200, successBody(pngOf(1000, 1001)));
        QCOMPARE(failureOf<QuestoryError>(fixture.service->generateOracleImage(request)),
                 QStringLiteral("La mappa ricevuta non consente una griglia quadrata regolare."));
    }

    void tokenFailuresPassThrough()
    {
        Fixture fixture;
        // When the fake cannot give a token, its message is returned unchanged and nothing reaches
        // the server.
        fixture.auth.tokenFailure = QStringLiteral("Firebase non è configurato.");
        QCOMPARE(failureOf<QuestoryError>(fixture.service->generateOracleImage(npcRequest())),
                 QStringLiteral("Firebase non è configurato."));
        QVERIFY(fixture.server.received().empty());
    }

    void aStalledBackendTimesOut()
    {
        Fixture fixture(QString(), std::chrono::milliseconds(300));
        // The handler sleeps 1500 ms against the 300 ms generate timeout, so the service stops
        // waiting first and reports its timeout message.
        fixture.server.setHandler([](const httplib::Request &, httplib::Response &response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.status = 200;
            response.set_content("{}", "application/json");
        });
        QCOMPARE(failureOf<QuestoryError>(fixture.service->generateOracleImage(npcRequest())),
                 QStringLiteral("Il backend immagini non ha risposto in tempo."));
    }

    void deletingTheAccount()
    {
        Fixture fixture;
        // A stored session is seeded so the test can tell whether deletion clears it.
        fixture.secureStore.values.insert(OracleAuthService::sessionKey, QStringLiteral("{}"));
        fixture.server.respond(403, R"({"error":"Operazione non consentita."})");
        QCOMPARE(failureOf<QuestoryError>(done(fixture.service->deleteOracleAccount())), QStringLiteral("Operazione non consentita."));
        // A refused deletion leaves the stored session in place.
        QVERIFY(fixture.secureStore.values.contains(OracleAuthService::sessionKey));

        // Clearing the log makes the later checks count only the second deletion.
        fixture.server.clearReceived();
        // 204 with an empty body counts as success: the session is removed and sessionChanged
        // fires once.
        fixture.server.respond(204, "", "text/plain");
        QSignalSpy signedOut(&fixture.auth, &OracleAuthService::sessionChanged);
        awaitTask(done(fixture.service->deleteOracleAccount()));
        QVERIFY(!fixture.secureStore.values.contains(OracleAuthService::sessionKey));
        QCOMPARE(signedOut.count(), 1);
        const auto received = fixture.server.received();
        QCOMPARE(received.size(), std::size_t(1));
        QCOMPARE(received[0].method, std::string("DELETE"));
        QCOMPARE(received[0].path, std::string("/api/account"));
        QCOMPARE(QString::fromStdString(received[0].header("Authorization")), QStringLiteral("Bearer test-id-token"));
        // The deletion is a DELETE to /api/account with a bearer token and no body.
        QVERIFY(received[0].body.empty());
    }

    void onlyThreeMethods()
    {
        Fixture fixture;
        // An unsupported method fails as an ArgumentError before anything is sent.
        QCOMPARE(failureOf<ArgumentError>(fixture.service->_requestImageApi(QStringLiteral("/api/account"), QStringLiteral("PATCH"))),
                 QStringLiteral("Metodo non supportato."));
        QVERIFY(fixture.server.received().empty());
    }
};

QTEST_MAIN(TestOracleImages)
#include "test_oracle_images.moc"
