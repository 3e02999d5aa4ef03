/*
 * Produces game content either locally or through a remote chat-completion service, chosen by a
 * stored preference. Each public generator checks provider() first: local uses the _local helpers,
 * and any other provider goes through generateText, which dispatches to the OpenAI or Pollinations
 * path. Both paths fetch the API key, build headers and share _postChatCompletion, which posts the
 * prompt pair and extracts the text of the first choice. apiKey moves a key found in the
 * preferences into the secure store. The coroutines hold a QPointer and stop touching members if
 * the service is destroyed while they await. Dungeon work is handed to background builders.
 */
#include "services/ai_service.h"

#include "data/preferences_store.h"
#include "data/secure_store.h"
#include "services/dungeon_map.h"
#include "services/network_reply.h"
#include "utils/errors.h"
#include "utils/json.h"

#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace questory {

namespace {

const char *const kDefaultOpenAiBaseUrl = "https://api.openai.com";
const char *const kDefaultPollinationsBaseUrl = "https://text.pollinations.ai";

// Shown when there is no usable OpenAI key; the keyring error text may be appended to it.
const QString kOpenAiMissingKey = QStringLiteral("Devi impostare la tua API key OpenAI prima di usare l'Oracolo.");

const QString kNpcSystemPrompt = QStringLiteral("Sei un esperto narratore di D&D 5e.");
// These system prompts ask the model for content usable at the table, written in Italian; the
// encounter and dungeon prompts explicitly rule out writing an image prompt.
const QString kEncounterSystemPrompt = QStringLiteral(
    "Sei un esperto narratore e Dungeon Master di D&D 5e. Scrivi in italiano una scheda d’incontro pratica e "
    "immediatamente utilizzabile, non un prompt per un’immagine.");
const QString kMagicItemSystemPrompt = QStringLiteral(
    "Sei un esperto narratore di D&D 5e. Crea oggetti magici giocabili, coerenti con tipo, rarità e tema richiesti; "
    "non inventare effetti slegati dalla richiesta. Rispondi in italiano in testo semplice, senza JSON o formattazione "
    "Markdown.");
const QString kDungeonGuideSystemPrompt = QStringLiteral(
    "Sei un Dungeon Master esperto di D&D 5e. Scrivi in italiano una guida pratica alla mappa di un dungeon, non un "
    "prompt per un’immagine.");

QUrl baseUrlFromEnvironment(const char *variable, const char *fallback)
{
    // A variable that is unset or contains only whitespace falls back to the built-in address.
    const QString configured = qEnvironmentVariable(variable).trimmed();
    return QUrl(configured.isEmpty() ? QString::fromLatin1(fallback) : configured);
}

// Base address (trailing slashes dropped) + path.
QUrl endpoint(const QUrl &base, const QString &path)
{
    QString text = base.toString();
    // Every trailing slash is dropped so the path joins with exactly one separator, even when the
    // base ends in several slashes.
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return QUrl(text + path);
}

// An API key must not cross the network in clear text; plain HTTP is accepted only for a
// service on this machine.
void requireSafeTransport(const QUrl &url)
{
    // Any HTTPS address passes, whatever the host.
    if (url.scheme() == QStringLiteral("https"))
        return;
    const QString host = url.host();
    // Only these four host spellings count as this machine; any other host over http throws.
    const bool loopback = host == QStringLiteral("localhost") || host == QStringLiteral("127.0.0.1")
        || host == QStringLiteral("::1") || host == QStringLiteral("[::1]");
    if (url.scheme() == QStringLiteral("http") && loopback)
        return;
    throw StateError(QStringLiteral("Il servizio di testo deve usare HTTPS: ") + url.toString());
}

QString readChatAnswer(const QByteArray &body)
{
    // The whole body is parsed, but only choices[0].message.content is used; each missing or
    // wrongly typed step raises its own FormatError naming the field.
    const Json answer = json::parse(body);
    json::requireObject(answer, "Risposta del servizio di testo");
    const auto choices = answer.find("choices");
    if (choices == answer.end() || !choices->is_array() || choices->empty())
        throw FormatError(QStringLiteral("Risposta del servizio di testo senza \"choices\"."));
    const Json &first = choices->front();
    const auto message = first.is_object() ? first.find("message") : first.end();
    if (message == first.end() || !message->is_object())
        throw FormatError(QStringLiteral("Risposta del servizio di testo senza \"message\"."));
    const auto content = message->find("content");
    if (content == message->end() || !content->is_string())
        throw FormatError(QStringLiteral("Risposta del servizio di testo senza \"content\"."));
    return json::toQString(*content).trimmed();
}

} // namespace

// Preference key that holds the provider name as produced by aiProviderName.
const QString AIService::providerPreferenceKey = QStringLiteral("oracolo_provider");
// The same name keys both the legacy clear-text preference and the secure-store entry.
const QString AIService::apiKeyName = QStringLiteral("oracolo_api_key");

QString aiProviderName(AIProvider provider)
{
    switch (provider) {
    case AIProvider::local:
        return QStringLiteral("local");
    case AIProvider::openai:
        return QStringLiteral("openai");
    case AIProvider::pollinations:
        return QStringLiteral("pollinations");
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    return QStringLiteral("local");
}

AIServiceOptions AIServiceOptions::fromEnvironment()
{
    AIServiceOptions options;
    options.openAiBaseUrl = baseUrlFromEnvironment("OPENAI_BASE_URL", kDefaultOpenAiBaseUrl);
    options.pollinationsBaseUrl = baseUrlFromEnvironment("POLLINATIONS_BASE_URL", kDefaultPollinationsBaseUrl);
    // Unlike the two text services, the image address has no fallback and is taken from the raw,
    // untrimmed variable.
    options.imageApiBaseUrl = qEnvironmentVariable("ORACLE_IMAGE_API_URL");
    return options;
}

// A null random source is replaced by systemRandomSource(), and the options are moved in.
AIService::AIService(PreferencesStore &preferences, SecureStore &secureStore, QNetworkAccessManager &network,
                     std::shared_ptr<RandomSource> random, AIServiceOptions options, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_secureStore(secureStore)
    , m_network(network)
    , m_random(random ? std::move(random) : systemRandomSource())
    , m_options(std::move(options))
{
}

AIService::~AIService() = default;

AIProvider AIService::provider() const
{
    // No stored value and an unrecognised name both mean local, so a corrupt preference turns
    // remote calls off instead of failing.
    const std::optional<QString> stored = m_preferences.getString(providerPreferenceKey);
    if (!stored)
        return AIProvider::local;
    for (const AIProvider candidate : {AIProvider::local, AIProvider::openai, AIProvider::pollinations}) {
        if (*stored == aiProviderName(candidate))
            return candidate;
    }
    return AIProvider::local;
}

QCoro::Task<std::optional<QString>> AIService::apiKey()
{
    QPointer<AIService> self(this);
    // A key still held in the clear-text preferences takes priority over the secure store, and it
    // is returned whether or not the write reports success.
    const std::optional<QString> legacy = m_preferences.getString(apiKeyName);
    if (legacy) {
        // Only drop the clear-text copy once the secure store holds the key; a failed step is
        // simply tried again at the next request.
        const bool moved = co_await m_secureStore.write(apiKeyName, *legacy);
        // self is checked because the write suspends the coroutine and the service may be
        // destroyed in the meantime, after which m_preferences must not be touched.
        if (self && moved)
            (void)m_preferences.remove(apiKeyName);
        co_return legacy;
    }
    // Without a legacy key, the secure store's answer is passed through, including nullopt.
    co_return co_await m_secureStore.read(apiKeyName);
}

QCoro::Task<QString> AIService::generateText(QString systemPrompt, QString userPrompt)
{
    switch (provider()) {
    case AIProvider::openai:
        co_return co_await _chatCompletionOpenAI(std::move(systemPrompt), std::move(userPrompt));
    case AIProvider::pollinations:
        co_return co_await _chatCompletionPollinations(std::move(systemPrompt), std::move(userPrompt));
    case AIProvider::local:
        break;
    }
    // Every generation checks the provider first, so this is only reached by a programming error.
    throw StateError(QStringLiteral("Nessun servizio di testo remoto selezionato."));
}

QCoro::Task<QString> AIService::generateNPC(QString challengeLevel)
{
    // Every public generator returns the local result without touching the network when the
    // provider is local.
    if (provider() == AIProvider::local)
        co_return _localNpc(challengeLevel);
    co_return co_await generateText(
        kNpcSystemPrompt,
        QStringLiteral("Crea un NPC non giocatore per D&D 5e con queste caratteristiche: Tensione/livello di sfida "
                       "richiesto: ")
            + challengeLevel
            + QStringLiteral(". Fornisci nome, razza, classe, descrizione fisica, motivazione, tratti personalità e un "
                             "eventuale legame con la trama. Mantieni il tutto conciso ma dettagliato."));
}

QCoro::Task<QString> AIService::generateEncounter(QString setting)
{
    if (provider() == AIProvider::local)
        co_return _localEncounter(setting);
    co_return co_await generateText(
        kEncounterSystemPrompt,
        QStringLiteral("Crea un incontro per D&D 5e ambientato in: ") + setting
            + QStringLiteral(
                ". Includi avversari con quantità plausibili, difficoltà stimata, obiettivo dei personaggi, descrizione "
                "narrativa di ciò che vedono e di come inizia lo scontro, tattiche degli avversari, una complicazione "
                "ambientale e uno spunto per il Dungeon Master. Usa sezioni con i titoli Scenario, Minaccia, Difficoltà "
                "stimata, Descrizione, Obiettivo, Tattiche, Complicazione e Spunto per il DM. Non limitarti a descrivere "
                "l’illustrazione."));
}

QCoro::Task<QString> AIService::generateMagicItem(QString rarity, std::optional<QString> theme, QString itemType)
{
    if (provider() == AIProvider::local)
        co_return _localMagicItem(rarity, theme, itemType);
    co_return co_await _remoteMagicItem(std::move(rarity), std::move(theme), std::move(itemType));
}

QCoro::Task<QString> AIService::generateDetailedDungeonDescription(int roomCount, QString theme)
{
    if (provider() == AIProvider::local)
        co_return _localDetailedDungeonDescription(roomCount, theme);
    // The room count appears twice in the prompt, once as the number of rooms and once as the
    // upper bound of the numbering; for example, 6 rooms are numbered 1 to 6.
    const QString rooms = QString::number(roomCount);
    co_return co_await generateText(
        kDungeonGuideSystemPrompt,
        QStringLiteral("Descrivi un dungeon dettagliato a tema \"") + theme + QStringLiteral("\" con ") + rooms
            + QStringLiteral(" stanze collegate. Spiega l’atmosfera e la struttura generale, poi descrivi ogni stanza "
                             "numerandola da 1 a ")
            + rooms
            + QStringLiteral(" con elementi visivi, contenuti, pericoli o indizi e possibili interazioni. Aggiungi i "
                             "collegamenti tra le stanze, un segreto facoltativo e uno spunto pratico per il Dungeon "
                             "Master. Usa titoli chiari e dettagli utilizzabili al tavolo."));
}

QCoro::Task<QString> AIService::_remoteMagicItem(QString rarity, std::optional<QString> theme, QString itemType)
{
    QPointer<AIService> self(this);
    // The prompt carries the last accepted name so the model is told not to repeat it.
    QString answer = co_await generateText(kMagicItemSystemPrompt,
                                           _magicItemPrompt(_lastMagicItemName, rarity, theme, itemType));
    // If the service was destroyed during the request, the answer is returned unchanged, because
    // _lastMagicItemName can no longer be read or updated.
    if (!self)
        co_return answer;

    QString nameLine;
    // The first line that starts with nome:, in any letter case, is taken as the name line; the
    // name is the trimmed text after its first colon.
    for (const QString &line : answer.split(QLatin1Char('\n'))) {
        if (line.toLower().startsWith(QStringLiteral("nome:"))) {
            nameLine = line;
            break;
        }
    }
    const QString name = nameLine.isEmpty() ? QString() : nameLine.mid(nameLine.indexOf(QLatin1Char(':')) + 1).trimmed();
    // When there is no name line or the name is empty, the answer is returned untouched and the
    // remembered name stays as it was.
    if (name.isEmpty())
        co_return answer;

    // If the model repeats the previous name anyway, the name line is rebuilt locally:
    // _newMagicItemName receives the capitalized type and the trimmed theme, or l’Aurora when the
    // theme is absent or blank.
    if (_lastMagicItemName && name == *_lastMagicItemName) {
        const QString trimmedTheme = theme ? theme->trimmed() : QString();
        const QString newName = _newMagicItemName(_capitalize(itemType.trimmed()),
                                                  trimmedTheme.isEmpty() ? QStringLiteral("l’Aurora") : trimmedTheme);
        // indexOf finds the exact line picked above, so only that line is replaced and the rest of
        // the answer stays as it was.
        answer.replace(answer.indexOf(nameLine), nameLine.size(), QStringLiteral("Nome: ") + newName);
        co_return answer;
    }
    // Only a fresh name is remembered; a rebuilt name is not, so the next prompt still forbids the
    // repeated one.
    _lastMagicItemName = name;
    co_return answer;
}

QString AIService::_magicItemPrompt(const std::optional<QString> &lastName, const QString &rarity,
                                    const std::optional<QString> &theme, const QString &itemType)
{
    QString prompt;
    // Each call appends one line plus a newline, so the prompt ends with a newline.
    const auto line = [&prompt](const QString &text) {
        prompt += text;
        prompt += QLatin1Char('\n');
    };
    line(QStringLiteral("Crea un solo oggetto magico per D&D 5e."));
    line(QStringLiteral("- Rarità: ") + rarity);
    line(QStringLiteral("- Tipo: ") + itemType);
    // The theme line and the forbidden-name line appear only when their value is present and
    // non-empty.
    if (theme && !theme->isEmpty())
        line(QStringLiteral("- Tema: ") + *theme);
    if (lastName && !lastName->isEmpty())
        line(QStringLiteral("- Non riutilizzare questo nome: ") + *lastName);
    line(QStringLiteral("Fornisci un nome nuovo, una descrizione concreta e un effetto adatto al tipo e bilanciato per "
                        "la rarità. Non modificare il tipo, la rarità o il tema indicati."));
    line(QStringLiteral("Usa queste righe: Nome, Tipo, Rarità, Tema, Descrizione, Proprietà."));
    return prompt;
}

AIService::Headers AIService::_openaiHeaders(const QString &key)
{
    // The key is sent as a Bearer token, encoded as UTF-8.
    return {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + key.toUtf8()}};
}

AIService::Headers AIService::_pollinationsHeaders(const std::optional<QString> &key)
{
    Headers headers{{"Content-Type", "application/json"}};
    // Pollinations works without a key, so Authorization is added only for a key that is present
    // and non-empty; without that header, _postChatCompletion skips the transport check.
    if (key && !key->isEmpty())
        headers.append({"Authorization", "Bearer " + key->toUtf8()});
    return headers;
}

QCoro::Task<QString> AIService::_chatCompletionOpenAI(QString systemPrompt, QString userPrompt)
{
    QPointer<AIService> self(this);
    std::optional<QString> key;
    QString keyringFailure;
    try {
        // A StateError from the keyring is kept for the message below instead of propagating; any
        // other exception still propagates.
        key = co_await apiKey();
    } catch (const StateError &error) {
        keyringFailure = error.message();
    }
    // Without a readable keyring the user needs both facts: a key is needed, and why it
    // could not be read.
    if (!key || key->isEmpty())
        throw StateError(keyringFailure.isEmpty() ? kOpenAiMissingKey : kOpenAiMissingKey + QLatin1Char(' ') + keyringFailure);
    // Checked after the key check, so a missing key is reported first; past this point m_options
    // is read, which needs a live service.
    if (!self)
        throw StateError(QStringLiteral("Richiesta annullata."));
    co_return co_await _postChatCompletion(endpoint(m_options.openAiBaseUrl, QStringLiteral("/v1/chat/completions")),
                                           _openaiHeaders(*key), std::move(systemPrompt), std::move(userPrompt),
                                           QStringLiteral("Errore API testo (OpenAI): "));
}

QCoro::Task<QString> AIService::_chatCompletionPollinations(QString systemPrompt, QString userPrompt)
{
    QPointer<AIService> self(this);
    // The key is optional here, so a keyring that cannot be read only means no key.
    std::optional<QString> key;
    try {
        key = co_await apiKey();
    } catch (const StateError &) {
        // Any keyring StateError is treated as having no key, so the request goes out without
        // authentication.
        key.reset();
    }
    if (!self)
        throw StateError(QStringLiteral("Richiesta annullata."));
    co_return co_await _postChatCompletion(endpoint(m_options.pollinationsBaseUrl, QStringLiteral("/openai")),
                                           _pollinationsHeaders(key), std::move(systemPrompt), std::move(userPrompt),
                                           QStringLiteral("Errore API testo (Pollinations): "));
}

QCoro::Task<QString> AIService::_postChatCompletion(QUrl url, Headers headers, QString systemPrompt,
                                                    QString userPrompt, QString errorPrefix)
{
    // Only requests that carry an Authorization header go through requireSafeTransport; keyless
    // Pollinations calls may use plain HTTP to any host.
    const bool carriesKey = std::any_of(headers.cbegin(), headers.cend(),
                                        [](const auto &header) { return header.first == "Authorization"; });
    if (carriesKey)
        requireSafeTransport(url);

    Json system = Json::object();
    system["role"] = "system";
    system["content"] = systemPrompt.toStdString();
    Json user = Json::object();
    user["role"] = "user";
    user["content"] = userPrompt.toStdString();
    Json body = Json::object();
    // The model name and temperature are fixed and are the same for both providers.
    body["model"] = "gpt-4o-mini";
    body["messages"] = Json::array({system, user});
    body["temperature"] = 0.9;

    QNetworkRequest request(url);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // setTransferTimeout takes milliseconds, so the count of transferTimeout is used as a
    // millisecond value; Qt aborts a stalled transfer, and that shows up below as
    // OperationCanceledError.
    request.setTransferTimeout(int(m_options.transferTimeout.count()));

    // The compact JSON body is sent as UTF-8, and the reply is awaited through the guard until it
    // finishes.
    const ReplyGuard reply(m_network.post(request, json::dumpCompact(body).toUtf8()));
    co_await reply.get();
    if (!reply) // the network access manager went away meanwhile
        throw StateError(QStringLiteral("Richiesta annullata."));

    // A missing HTTP status means no HTTP response arrived, so the error comes from the transport
    // rather than from the service.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Nothing else aborts these requests, so a cancelled one ran out of time.
    if (!status.isValid() && reply->error() == QNetworkReply::OperationCanceledError)
        throw StateError(QStringLiteral("Il servizio di testo non ha risposto in tempo."));
    if (!status.isValid())
        throw StateError(reply->errorString());
    // The body is read before the status check so that a non-200 error can quote what the service
    // sent, placed after the provider prefix.
    const QByteArray received = reply->readAll();
    if (status.toInt() != 200)
        throw StateError(errorPrefix + QString::fromUtf8(received));
    co_return readChatAnswer(received);
}

QCoro::Task<DungeonResult> AIService::generateDungeon(int roomCount, QString theme)
{
    // Without a seed from the caller, one is computed by dungeonSeed from the room count and
    // theme, and the call is passed to the seeded overload.
    const quint64 seed = dungeonSeed(roomCount, theme);
    co_return co_await generateDungeon(roomCount, std::move(theme), seed);
}

QCoro::Task<DungeonResult> AIService::generateDungeon(int roomCount, QString theme, quint64 seed)
{
    // Let the caller's progress dialog paint before the drawing takes the event loop; the
    // PNG encoding then runs on a worker thread.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return co_await buildDungeonInBackground(roomCount, std::move(theme), seed);
}

QCoro::Task<QByteArray> AIService::_addDungeonGrid(QByteArray imageBytes)
{
    // The image bytes are moved into addDungeonGridInBackground, which does the grid drawing.
    co_return co_await addDungeonGridInBackground(std::move(imageBytes));
}

} // namespace questory
