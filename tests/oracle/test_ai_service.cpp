/*
 * Tests AIService, which answers generation requests in one of two ways: with offline text, or
 * with a chat-completion POST to one of two remote providers. A stored preference picks which.
 * Each test builds the service over in-memory preference and secure stores, plus a RecordingServer
 * that stands in for both providers, and scripts the server's reply. It then awaits the returned
 * task with awaitTask or failureOf and checks the result against what the server recorded: method,
 * path, headers and the exact JSON body. The provider preference is read on each request. The key
 * comes from the secure store, after being moved there from the preferences when found in them.
 * Failures reach the caller as StateError or FormatError messages.
 */
#include "services/ai_service.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"
#include "utils/json.h"
#include "oracle_test_support.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace questory;
using namespace questory::test;

namespace {

// The exact StateError text the OpenAI path reports when it has no usable key;
// unreachableKeyringFailsTheRequest expects the keyring's own failure text appended to it after
// one space.
const QString kMissingKey = QStringLiteral("Devi impostare la tua API key OpenAI prima di usare l'Oracolo.");

// Builds the smallest reply the service accepts: an object whose choices array holds one assistant
// message with the given content, which the service returns after trimming; malformedAnswersFail
// takes these parts away one at a time.
std::string chatAnswer(const std::string &content)
{
    Json message = Json::object();
    message["role"] = "assistant";
    message["content"] = content;
    Json choice = Json::object();
    choice["index"] = 0;
    choice["message"] = message;
    Json answer = Json::object();
    answer["id"] = "chatcmpl-1";
    answer["choices"] = Json::array({choice});
    return answer.dump();
}

// The request body every remote generation must send: the system message, then the user message, a
// fixed model name and temperature 0.9; members are added in the order model, messages,
// temperature, and remotePrompts compares that order as text as well as by value.
Json expectedBody(const QString &systemPrompt, const QString &userPrompt)
{
    Json system = Json::object();
    system["role"] = "system";
    system["content"] = systemPrompt.toStdString();
    Json user = Json::object();
    user["role"] = "user";
    user["content"] = userPrompt.toStdString();
    Json body = Json::object();
    body["model"] = "gpt-4o-mini";
    body["messages"] = Json::array({system, user});
    body["temperature"] = 0.9;
    return body;
}

// The service wired to one local server for both providers.
struct Fixture
{
    // A null provider writes no preference at all, which is how the "nothing stored" rows differ
    // from rows that store a string; stalledAnswerTimesOut passes 300 ms instead of the 20 s
    // default.
    explicit Fixture(const QString &provider = QString(), std::shared_ptr<RandomSource> random = systemRandomSource(),
                     std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        if (!provider.isNull())
            (void)preferences.setString(QStringLiteral("oracolo_provider"), provider);
        AIServiceOptions options;
        // Two slashes are appended to the OpenAI base, yet remotePrompts expects exactly
        // /v1/chat/completions, so the service must join base and path without doubling the
        // separator; Pollinations gets the bare base and is expected at /openai.
        options.openAiBaseUrl = QUrl(server.baseUrl().toString() + QStringLiteral("//"));
        options.pollinationsBaseUrl = server.baseUrl();
        options.transferTimeout = timeout;
        service = std::make_unique<AIService>(preferences, secureStore, network, std::move(random), options);
    }
    // Members are destroyed in reverse order of declaration, so declaring the server, stores and
    // network manager before service keeps every object the service was handed alive for the
    // service's whole lifetime.
    RecordingServer server;
    MemoryPreferencesStore preferences;
    MemorySecureStore secureStore;
    QNetworkAccessManager network;
    std::unique_ptr<AIService> service;
};

// Reads the user prompt back out of a recorded body; index 1 holds because the system message
// comes first, as in expectedBody.
QString userPromptOf(const RecordingServer::Received &request)
{
    return QString::fromStdString(Json::parse(request.body)["messages"][1]["content"].get<std::string>());
}

} // namespace

// Registers AIProvider with Qt's meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(questory::AIProvider)

class TestAIService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Provider names are matched exactly: a wrong case or a leading space falls back to local, the
    // same as storing nothing.
    void providerChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<AIProvider>("provider");
        QTest::newRow("nothing stored") << QString() << AIProvider::local;
        QTest::newRow("local") << "local" << AIProvider::local;
        QTest::newRow("openai") << "openai" << AIProvider::openai;
        QTest::newRow("pollinations") << "pollinations" << AIProvider::pollinations;
        QTest::newRow("wrong case") << "OpenAI" << AIProvider::local;
        QTest::newRow("padded") << " openai" << AIProvider::local;
    }
    void providerChoice()
    {
        QFETCH(QString, stored);
        QFETCH(AIProvider, provider);
        Fixture fixture(stored);
        QCOMPARE(fixture.service->provider(), provider);
    }

    // The preference is re-read on every call, not captured at construction. The first NPC comes
    // from the offline generator: it starts with "Nome: " and is not the scripted reply. Then,
    // after the stored value switches to pollinations, the same service object sends a request. A
    // total of one received request shows the local call sent nothing.
    void providerIsReadAtEachRequest()
    {
        Fixture fixture(QStringLiteral("local"));
        fixture.server.respond(200, chatAnswer("Testo remoto"));
        QVERIFY(awaitTask(fixture.service->generateNPC(QStringLiteral("alto"))).startsWith(QStringLiteral("Nome: ")));
        (void)fixture.preferences.setString(QStringLiteral("oracolo_provider"), QStringLiteral("pollinations"));
        QCOMPARE(awaitTask(fixture.service->generateNPC(QStringLiteral("alto"))), QStringLiteral("Testo remoto"));
        QCOMPARE(fixture.server.received().size(), std::size_t(1));
    }

    void offlineProvidersSendNothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("unknown provider") << "OpenAI";
    }
    // Even with a key present, the local provider and an unknown one neither contact the server
    // nor touch the secure store, whose log stays empty. Each generator still returns non-empty
    // text, including for an empty NPC request.
    void offlineProvidersSendNothing()
    {
        QFETCH(QString, stored);
        Fixture fixture(stored);
        fixture.secureStore.values.insert(QStringLiteral("oracolo_api_key"), QStringLiteral("sk-test"));
        QVERIFY(!awaitTask(fixture.service->generateNPC(QString())).isEmpty());
        QVERIFY(!awaitTask(fixture.service->generateEncounter(QStringLiteral("palude"))).isEmpty());
        QVERIFY(!awaitTask(fixture.service->generateMagicItem(QStringLiteral("raro"), std::nullopt, QStringLiteral("spada"))).isEmpty());
        QVERIFY(!awaitTask(fixture.service->generateDetailedDungeonDescription(6, QStringLiteral("Classico"))).isEmpty());
        QVERIFY(fixture.server.received().empty());
        QVERIFY(fixture.secureStore.log.isEmpty());
    }

    // Each remote generation sends its own prompts in the fixed body shape.
    void remotePrompts_data()
    {
        // Each row names the operation to run, then the exact system and user prompts its body
        // must carry.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("systemPrompt");
        QTest::addColumn<QString>("userPrompt");
        QTest::newRow("npc")
            << "npc" << "Sei un esperto narratore di D&D 5e."
            << "Crea un NPC non giocatore per D&D 5e con queste caratteristiche: Tensione/livello di sfida richiesto: "
               "medio. Fornisci nome, razza, classe, descrizione fisica, motivazione, tratti personalità e un eventuale "
               "legame con la trama. Mantieni il tutto conciso ma dettagliato.";
        QTest::newRow("encounter")
            << "encounter"
            << "Sei un esperto narratore e Dungeon Master di D&D 5e. Scrivi in italiano una scheda d’incontro pratica e "
               "immediatamente utilizzabile, non un prompt per un’immagine."
            << "Crea un incontro per D&D 5e ambientato in: palude nebbiosa. Includi avversari con quantità plausibili, "
               "difficoltà stimata, obiettivo dei personaggi, descrizione narrativa di ciò che vedono e di come inizia "
               "lo scontro, tattiche degli avversari, una complicazione ambientale e uno spunto per il Dungeon Master. "
               "Usa sezioni con i titoli Scenario, Minaccia, Difficoltà stimata, Descrizione, Obiettivo, Tattiche, "
               "Complicazione e Spunto per il DM. Non limitarti a descrivere l’illustrazione.";
        // The room count goes into the prompt unchanged, twice, and the theme is quoted; 25 is
        // above the 18 rooms the local layout can place, two floors of at most nine each.
        QTest::newRow("dungeon guide, room count not limited")
            << "guide"
            << "Sei un Dungeon Master esperto di D&D 5e. Scrivi in italiano una guida pratica alla mappa di un dungeon, "
               "non un prompt per un’immagine."
            << "Descrivi un dungeon dettagliato a tema \"Non morti\" con 25 stanze collegate. Spiega l’atmosfera e la "
               "struttura generale, poi descrivi ogni stanza numerandola da 1 a 25 con elementi visivi, contenuti, "
               "pericoli o indizi e possibili interazioni. Aggiungi i collegamenti tra le stanze, un segreto facoltativo "
               "e uno spunto pratico per il Dungeon Master. Usa titoli chiari e dettagli utilizzabili al tavolo.";
        // With no theme, the item prompt has no Tema line; as the first item this service
        // generates, it also names no earlier item to avoid.
        QTest::newRow("magic item, no theme")
            << "item"
            << "Sei un esperto narratore di D&D 5e. Crea oggetti magici giocabili, coerenti con tipo, rarità e tema "
               "richiesti; non inventare effetti slegati dalla richiesta. Rispondi in italiano in testo semplice, senza "
               "JSON o formattazione Markdown."
            << "Crea un solo oggetto magico per D&D 5e.\n- Rarità: molto raro\n- Tipo: anello\nFornisci un nome nuovo, "
               "una descrizione concreta e un effetto adatto al tipo e bilanciato per la rarità. Non modificare il tipo, "
               "la rarità o il tema indicati.\nUsa queste righe: Nome, Tipo, Rarità, Tema, Descrizione, Proprietà.\n";
    }
    // Runs the operation named by the row against the openai provider with a stored key and one
    // scripted reply.
    void remotePrompts()
    {
        QFETCH(QString, operation);
        QFETCH(QString, systemPrompt);
        QFETCH(QString, userPrompt);
        Fixture fixture(QStringLiteral("openai"));
        fixture.secureStore.values.insert(QStringLiteral("oracolo_api_key"), QStringLiteral("sk-test"));
        // The reply is padded at both ends with newlines, spaces and a tab. Only the ends are
        // trimmed: "\n  " at the front and " \t\n" at the back go, while the blank line and the
        // indentation inside stay.
        fixture.server.respond(200, chatAnswer("\n  Risposta\n\n  con righe interne \t\n"));

        QString result;
        if (operation == QStringLiteral("npc"))
            result = awaitTask(fixture.service->generateNPC(QStringLiteral("medio")));
        else if (operation == QStringLiteral("encounter"))
            result = awaitTask(fixture.service->generateEncounter(QStringLiteral("palude nebbiosa")));
        else if (operation == QStringLiteral("guide"))
            result = awaitTask(fixture.service->generateDetailedDungeonDescription(25, QStringLiteral("Non morti")));
        else
            result = awaitTask(fixture.service->generateMagicItem(QStringLiteral("molto raro"), std::nullopt, QStringLiteral("anello")));

        QCOMPARE(result, QStringLiteral("Risposta\n\n  con righe interne"));
        const auto received = fixture.server.received();
        QCOMPARE(received.size(), std::size_t(1));
        QCOMPARE(received[0].method, std::string("POST"));
        // The path is fixed beneath the configured base, and the stored key travels as a Bearer
        // token.
        QCOMPARE(received[0].path, std::string("/v1/chat/completions"));
        QCOMPARE(received[0].header("Content-Type"), std::optional<std::string>("application/json"));
        QCOMPARE(received[0].header("Authorization"), std::optional<std::string>("Bearer sk-test"));
        const Json body = Json::parse(received[0].body);
        // Compares by value first and prints the received body, indented, on failure; the textual
        // comparison after it also pins member order.
        QVERIFY2(body == expectedBody(systemPrompt, userPrompt), body.dump(2).c_str());
        // Member order is part of the format.
        QCOMPARE(QString::fromStdString(body.dump()), json::dumpCompact(expectedBody(systemPrompt, userPrompt)));
    }

    void pollinationsKeyIsOptional_data()
    {
        QTest::addColumn<std::optional<QString>>("storedKey");
        QTest::addColumn<std::optional<std::string>>("authorization");
        QTest::newRow("no key") << std::optional<QString>() << std::optional<std::string>();
        QTest::newRow("empty key") << std::optional<QString>(QString()) << std::optional<std::string>();
        QTest::newRow("key") << std::optional<QString>("pk-1") << std::optional<std::string>("Bearer pk-1");
    }
    // Pollinations works without a key. A stored empty key counts as missing, so no Authorization
    // header is sent at all, while a non-empty key is sent as a Bearer token. The request goes to
    // /openai beneath the Pollinations base with the same body shape as OpenAI.
    void pollinationsKeyIsOptional()
    {
        QFETCH(std::optional<QString>, storedKey);
        QFETCH(std::optional<std::string>, authorization);
        Fixture fixture(QStringLiteral("pollinations"));
        if (storedKey)
            fixture.secureStore.values.insert(QStringLiteral("oracolo_api_key"), *storedKey);
        fixture.server.respond(200, chatAnswer("ok"));
        QCOMPARE(awaitTask(fixture.service->generateText(QStringLiteral("s"), QStringLiteral("u"))), QStringLiteral("ok"));
        const auto received = fixture.server.received();
        QCOMPARE(received.size(), std::size_t(1));
        QCOMPARE(received[0].path, std::string("/openai"));
        QCOMPARE(received[0].header("Content-Type"), std::optional<std::string>("application/json"));
        QCOMPARE(received[0].header("Authorization"), authorization);
        QVERIFY(Json::parse(received[0].body) == expectedBody(QStringLiteral("s"), QStringLiteral("u")));
    }

    void openAiNeedsAKey_data()
    {
        QTest::addColumn<std::optional<QString>>("storedKey");
        QTest::newRow("none") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
    }
    // For OpenAI, both a missing key and an empty one fail with kMissingKey as a StateError before
    // any request leaves.
    void openAiNeedsAKey()
    {
        QFETCH(std::optional<QString>, storedKey);
        Fixture fixture(QStringLiteral("openai"));
        if (storedKey)
            fixture.secureStore.values.insert(QStringLiteral("oracolo_api_key"), *storedKey);
        QCOMPARE(failureOf<StateError>(fixture.service->generateEncounter(QStringLiteral("bosco"))), kMissingKey);
        QVERIFY(fixture.server.received().empty());
    }

    void failureStatusesShowTheBody_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("openai 201") << "openai" << 201 << "Errore API testo (OpenAI): {\"error\":\"quota\"}";
        QTest::newRow("openai 401") << "openai" << 401 << "Errore API testo (OpenAI): {\"error\":\"quota\"}";
        QTest::newRow("pollinations 201") << "pollinations" << 201 << "Errore API testo (Pollinations): {\"error\":\"quota\"}";
        QTest::newRow("pollinations 503") << "pollinations" << 503 << "Errore API testo (Pollinations): {\"error\":\"quota\"}";
    }
    // A non-200 status fails with the provider's label followed by the raw reply body. 201 counts
    // as a failure just like 401 or 503, so among the statuses tested only 200 yields text.
    void failureStatusesShowTheBody()
    {
        QFETCH(QString, provider);
        QFETCH(int, status);
        QFETCH(QString, message);
        Fixture fixture(provider);
        fixture.secureStore.values.insert(QStringLiteral("oracolo_api_key"), QStringLiteral("sk-test"));
        fixture.server.respond(status, R"({"error":"quota"})");
        QCOMPARE(failureOf<StateError>(fixture.service->generateNPC(QStringLiteral("basso"))), message);
    }

    void malformedAnswersFail_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << QByteArray("<html>ok</html>");
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("no choices") << QByteArray(R"({"id":"x"})");
        QTest::newRow("empty choices") << QByteArray(R"({"choices":[]})");
        QTest::newRow("no message") << QByteArray(R"({"choices":[{"text":"x"}]})");
        QTest::newRow("content not text") << QByteArray(R"({"choices":[{"message":{"content":null}}]})");
    }
    // Each row breaks one level of the expected shape: a body that isn't JSON, a top level that
    // isn't an object, choices missing or empty, no message, or content that isn't a string. Every
    // case must surface as a FormatError with non-empty text that doesn't begin with '<', so the
    // HTML body is not passed through as the message.
    void malformedAnswersFail()
    {
        QFETCH(QByteArray, body);
        Fixture fixture(QStringLiteral("pollinations"));
        fixture.server.respond(200, body.toStdString());
        const QString failure = failureOf<FormatError>(fixture.service->generateNPC(QStringLiteral("basso")));
        QVERIFY2(!failure.isEmpty() && !failure.startsWith('<'), qPrintable(failure));
    }

    // The server is started and destroyed inside the inner block, so its address is known but
    // nothing listens there. The refused connection becomes a StateError that carries the network
    // layer's own error text.
    void networkFailuresPassThrough()
    {
        MemoryPreferencesStore preferences;
        (void)preferences.setString(QStringLiteral("oracolo_provider"), QStringLiteral("pollinations"));
        MemorySecureStore secureStore;
        QNetworkAccessManager network;
        AIServiceOptions options;
        {
            RecordingServer closed;
            options.pollinationsBaseUrl = closed.baseUrl();
        } // nothing listens there any more
        AIService service(preferences, secureStore, network, systemRandomSource(), options);
        const QString failure = failureOf<StateError>(service.generateNPC(QStringLiteral("basso")));
        QVERIFY2(failure.contains(QStringLiteral("refused")), qPrintable(failure)); // the client's own text
    }

    void stalledAnswerTimesOut()
    {
        // The 300 ms transfer timeout comes from the options. The held reply makes the client give
        // up first and report its own timeout message rather than a network error.
        Fixture fixture(QStringLiteral("pollinations"), systemRandomSource(), std::chrono::milliseconds(300));
        // The server never answers before the client has given up.
        fixture.server.holdAnswers();
        QCOMPARE(failureOf<StateError>(fixture.service->generateNPC(QStringLiteral("basso"))),
                 QStringLiteral("Il servizio di testo non ha risposto in tempo."));
        // Held answers are released before the fixture and its server go out of scope.
        fixture.server.releaseAnswers();
    }

    // With a key stored and an OpenAI base on plain HTTP to another host, the request fails with a
    // StateError mentioning HTTPS; no server is created for this test.
    void keyIsNotSentInClearToOtherHosts()
    {
        MemoryPreferencesStore preferences;
        (void)preferences.setString(QStringLiteral("oracolo_provider"), QStringLiteral("openai"));
        MemorySecureStore secureStore;
        secureStore.values.insert(QStringLiteral("oracolo_api_key"), QStringLiteral("sk-test"));
        QNetworkAccessManager network;
        AIServiceOptions options;
        options.openAiBaseUrl = QUrl(QStringLiteral("http://example.invalid"));
        AIService service(preferences, secureStore, network, systemRandomSource(), options);
        QVERIFY(failureOf<StateError>(service.generateNPC(QStringLiteral("basso"))).contains(QStringLiteral("HTTPS")));
    }

    void defaultAddressesAndOverrides()
    {
        // The OpenAI variable is cleared so its default applies. The Pollinations override is read
        // with its surrounding spaces trimmed, then unset at once so later tests see a clean
        // environment.
        qunsetenv("OPENAI_BASE_URL");
        qputenv("POLLINATIONS_BASE_URL", " https://proxy.example/text ");
        const AIServiceOptions options = AIServiceOptions::fromEnvironment();
        qunsetenv("POLLINATIONS_BASE_URL");
        QCOMPARE(options.openAiBaseUrl, QUrl(QStringLiteral("https://api.openai.com")));
        QCOMPARE(options.pollinationsBaseUrl, QUrl(QStringLiteral("https://proxy.example/text")));
        QVERIFY(options.transferTimeout.count() > 0);
    }

    // A repeated remote name is replaced on its one line; the next prompt names the last item.
    void remoteMagicItemNames()
    {
        // ScriptedRandom supplies the value 0 to whatever draws the name replacement makes.
        Fixture fixture(QStringLiteral("pollinations"), std::make_shared<ScriptedRandom>(QList<int>{0}));
        fixture.server.respond(200, chatAnswer("Nome: Lama del Vento\nTipo: spada\nRarità: rara"));
        QCOMPARE(awaitTask(fixture.service->generateMagicItem(QStringLiteral("rara"), std::nullopt, QStringLiteral("spada"))),
                 QStringLiteral("Nome: Lama del Vento\nTipo: spada\nRarità: rara"));

        // The second reply repeats the previous name under an upper-case label with extra spaces,
        // so matching ignores the label's case and trims the value. Only the first name line is
        // rewritten, to "Antica", the trimmed and capitalised type, "di" and the trimmed theme.
        // The later duplicate line is kept and loses only its trailing space, to the trim of the
        // whole answer.
        fixture.server.respond(200, chatAnswer("Ecco l'oggetto:\nNOME:  Lama del Vento \nTipo: spada\nNome:  Lama del Vento "));
        QCOMPARE(awaitTask(fixture.service->generateMagicItem(QStringLiteral("rara"), QStringLiteral(" Tempesta "), QStringLiteral(" spada "))),
                 QStringLiteral("Ecco l'oggetto:\nNome: Antica Spada di Tempesta\nTipo: spada\nNome:  Lama del Vento"));

        // This reply reuses the name from the second result, which is the replaced name, not the
        // one the server sent; with no theme given and the scripted value 0, the replacement ends
        // in "l’Aurora".
        fixture.server.respond(200, chatAnswer("Nome: Antica Spada di Tempesta"));
        QCOMPARE(awaitTask(fixture.service->generateMagicItem(QStringLiteral("rara"), std::nullopt, QStringLiteral("spada"))),
                 QStringLiteral("Nome: Antica Spada di l’Aurora"));

        const auto received = fixture.server.received();
        QCOMPARE(received.size(), std::size_t(3));
        // The first prompt has no name to avoid and no theme. Later prompts carry the theme
        // exactly as passed, untrimmed, and the name of the previous result.
        QVERIFY(!userPromptOf(received[0]).contains(QStringLiteral("Non riutilizzare")));
        QVERIFY(!userPromptOf(received[0]).contains(QStringLiteral("- Tema: ")));
        QVERIFY(userPromptOf(received[1]).contains(QStringLiteral("\n- Tema:  Tempesta \n- Non riutilizzare questo nome: Lama del Vento\n")));
        QVERIFY(userPromptOf(received[2]).contains(QStringLiteral("\n- Non riutilizzare questo nome: Antica Spada di Tempesta\n")));
    }

    void legacyClearTextKeyMovesToSecureStore()
    {
        // A key found in the plain preferences is used for the request, copied into the secure
        // store and then removed from the preferences.
        Fixture fixture(QStringLiteral("openai"));
        (void)fixture.preferences.setString(QStringLiteral("oracolo_api_key"), QStringLiteral("sk-old"));
        fixture.server.respond(200, chatAnswer("ok"));
        QCOMPARE(awaitTask(fixture.service->generateNPC(QStringLiteral("alto"))), QStringLiteral("ok"));
        QCOMPARE(fixture.server.received().at(0).header("Authorization"), std::optional<std::string>("Bearer sk-old"));
        QCOMPARE(fixture.secureStore.values.value(QStringLiteral("oracolo_api_key")), QStringLiteral("sk-old"));
        QVERIFY(!fixture.preferences.contains(QStringLiteral("oracolo_api_key")));
    }

    void legacyKeyStaysWhenSecureWriteFails()
    {
        // When the secure write fails, the request still uses the key and the preferences keep it,
        // so the only copy isn't dropped.
        Fixture fixture(QStringLiteral("openai"));
        (void)fixture.preferences.setString(QStringLiteral("oracolo_api_key"), QStringLiteral("sk-old"));
        fixture.secureStore.failingKeys.insert(QStringLiteral("oracolo_api_key"));
        fixture.server.respond(200, chatAnswer("ok"));
        QCOMPARE(awaitTask(fixture.service->generateNPC(QStringLiteral("alto"))), QStringLiteral("ok"));
        QCOMPARE(fixture.preferences.getString(QStringLiteral("oracolo_api_key")), std::optional<QString>("sk-old"));
        QVERIFY(fixture.secureStore.values.isEmpty());
    }

    // Without a keyring OpenAI names both the missing key and the keyring's failure.
    void unreachableKeyringFailsTheRequest()
    {
        // A read failure from the secure store leaves OpenAI with no key; its text is appended
        // after a space to kMissingKey and nothing is sent.
        Fixture fixture(QStringLiteral("openai"));
        fixture.secureStore.readFailure = QStringLiteral("Portachiavi non disponibile.");
        QCOMPARE(failureOf<StateError>(fixture.service->generateNPC(QStringLiteral("alto"))),
                 kMissingKey + QStringLiteral(" Portachiavi non disponibile."));
        QVERIFY(fixture.server.received().empty());
    }

    // Pollinations needs no key: a keyring that cannot be read does not stop it.
    void unreachableKeyringLeavesPollinationsWorking()
    {
        // The unreadable keyring still lets the request through, simply with no Authorization
        // header.
        Fixture fixture(QStringLiteral("pollinations"));
        fixture.secureStore.readFailure = QStringLiteral("Portachiavi non disponibile.");
        fixture.server.respond(200, chatAnswer("ok"));
        QCOMPARE(awaitTask(fixture.service->generateText(QStringLiteral("s"), QStringLiteral("u"))), QStringLiteral("ok"));
        const auto received = fixture.server.received();
        QCOMPARE(received.size(), std::size_t(1));
        QCOMPARE(received[0].header("Authorization"), std::optional<std::string>());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which gives the network manager the
// event loop that awaiting the tasks relies on.
QTEST_GUILESS_MAIN(TestAIService)
#include "test_ai_service.moc"
