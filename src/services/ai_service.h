#pragma once

#include "services/dungeon.h"
#include "services/oracle_image_request.h"
#include "services/backend_http.h"
#include "services/random_source.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace questory {

class PreferencesStore;
class SecureStore;
class OracleAuthService;

// Where the Oracle's texts come from; stored under "oracolo_provider" by value name.
enum class AIProvider { local, openai, pollinations };

QString aiProviderName(AIProvider provider);

// Addresses and limits of the chat-completion services.
struct AIServiceOptions
{
    // Scheme and host (and optional path prefix) to which "/v1/chat/completions" and
    // "/openai" are appended.
    QUrl openAiBaseUrl;
    QUrl pollinationsBaseUrl;
    // A chat answer that stalls for this long is abandoned.
    std::chrono::milliseconds transferTimeout{std::chrono::seconds(120)};

    // The program's image backend (ORACLE_IMAGE_API_URL); empty when none is configured.
    QString imageApiBaseUrl;
    // Limits of a whole image generation and of the backend's other requests.
    std::chrono::milliseconds imageGenerateTimeout{std::chrono::seconds(180)};
    std::chrono::milliseconds imageRequestTimeout{std::chrono::seconds(30)};

    // The public services, or OPENAI_BASE_URL / POLLINATIONS_BASE_URL when set.
    static AIServiceOptions fromEnvironment();
};

// The Oracle: offline generators, the two chat-completion clients and the procedural
// dungeon. Provider and API key are read afresh at every request, so a change applies
// to the next one. Generated texts are Italian whatever the interface language.
class AIService : public QObject
{
    Q_OBJECT

public:
    static const QString providerPreferenceKey; // "oracolo_provider"
    static const QString apiKeyName;            // "oracolo_api_key"

    AIService(PreferencesStore &preferences, SecureStore &secureStore, QNetworkAccessManager &network,
              std::shared_ptr<RandomSource> random = systemRandomSource(),
              AIServiceOptions options = AIServiceOptions::fromEnvironment(), QObject *parent = nullptr);
    ~AIService() override;

    // The program's single account service; attached once at start-up, not owned here.
    OracleAuthService *authService() const { return m_authService; }
    void setAuthService(OracleAuthService *authService) { m_authService = authService; }

    AIProvider provider() const;
    // The remote provider's key from the secure store. A clear-text key left in the
    // preferences by an older version is moved to the secure store on the way.
    [[nodiscard]] QCoro::Task<std::optional<QString>> apiKey();

    // One chat request to the selected remote provider.
    [[nodiscard]] QCoro::Task<QString> generateText(QString systemPrompt, QString userPrompt);
    [[nodiscard]] QCoro::Task<QString> generateNPC(QString challengeLevel);
    [[nodiscard]] QCoro::Task<QString> generateEncounter(QString setting);
    [[nodiscard]] QCoro::Task<QString> generateMagicItem(QString rarity, std::optional<QString> theme, QString itemType);
    [[nodiscard]] QCoro::Task<QString> generateDetailedDungeonDescription(int roomCount, QString theme);

    // A two-floor dungeon with its PNG map and description, always offline.
    [[nodiscard]] QCoro::Task<DungeonResult> generateDungeon(int roomCount, QString theme);
    [[nodiscard]] QCoro::Task<DungeonResult> generateDungeon(int roomCount, QString theme, quint64 seed);
    // The square grid laid over a dungeon illustration from the image backend.
    [[nodiscard]] QCoro::Task<QByteArray> _addDungeonGrid(QByteArray imageBytes);

    // Illustrations from the program's image backend, signed with the account's ID token
    // (a guest account is created silently the first time).
    bool hasOracleImageApi() const;
    const QString &imageApiBaseUrl() const { return m_options.imageApiBaseUrl; }
    [[nodiscard]] QCoro::Task<OracleGeneratedImage> generateOracleImage(OracleImageRequest request);
    // Deletes the account and its cloud data at the backend, then signs out.
    [[nodiscard]] QCoro::Task<> deleteOracleAccount();
    // One authenticated request to the backend; method "GET", "POST" or "DELETE".
    [[nodiscard]] QCoro::Task<BackendResponse> _requestImageApi(QString path, QString method = QStringLiteral("GET"),
                                                                std::optional<Json> body = std::nullopt);
    static Json _decodeImageApiResponse(const BackendResponse &response);
    static QString _imageApiError(const Json &object, int statusCode);

    // Offline generators (synchronous). They remember the last names handed out so that
    // two requests in a row do not repeat one; the command line calls them directly.
    QString generateFantasyName(const QString &style);
    QString _localNpc(const QString &challengeLevel);
    QString _localEncounter(const QString &setting);
    // Throws ArgumentError when type or rarity is blank.
    QString _localMagicItem(const QString &rarity, const std::optional<QString> &theme, const QString &itemType);
    QString _localDetailedDungeonDescription(int roomCount, const QString &theme);
    QString _newMagicItemName(const QString &base, const QString &theme);
    static int _rarityLevel(const QString &rarity);
    static QString _capitalize(const QString &text);

private:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    [[nodiscard]] QCoro::Task<QString> _chatCompletionOpenAI(QString systemPrompt, QString userPrompt);
    [[nodiscard]] QCoro::Task<QString> _chatCompletionPollinations(QString systemPrompt, QString userPrompt);
    [[nodiscard]] QCoro::Task<QString> _postChatCompletion(QUrl url, Headers headers, QString systemPrompt,
                                                           QString userPrompt, QString errorPrefix);
    [[nodiscard]] QCoro::Task<QString> _remoteMagicItem(QString rarity, std::optional<QString> theme, QString itemType);
    static Headers _openaiHeaders(const QString &key);
    static Headers _pollinationsHeaders(const std::optional<QString> &key);
    [[nodiscard]] QCoro::Task<BackendResponse> _sendImageApi(QString path, QByteArray verb, std::optional<Json> body,
                                                             std::chrono::milliseconds timeout);
    QString _imageApiUrl(const QString &path) const;
    static QString _magicItemPrompt(const std::optional<QString> &lastName, const QString &rarity,
                                    const std::optional<QString> &theme, const QString &itemType);

    PreferencesStore &m_preferences;
    SecureStore &m_secureStore;
    QNetworkAccessManager &m_network;
    std::shared_ptr<RandomSource> m_random;
    AIServiceOptions m_options;
    OracleAuthService *m_authService = nullptr;

    std::optional<QString> _lastMagicItemName;
    std::optional<QString> _lastNpcName;
    std::optional<QString> _lastFantasyName;
    int _magicItemNameSerial = 0;
};

} // namespace questory
