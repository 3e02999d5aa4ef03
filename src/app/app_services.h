#pragma once

#include "app/sagabinder_app.h"
#include "services/game_sync_service.h"
#include "services/oracle_auth_service.h"

#include <QString>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

class QGuiApplication;
class QNetworkAccessManager;
class QQmlEngine;
class QQmlApplicationEngine;

namespace questory {

class AccountController;
class BackupController;
class BackupService;
class AIService;
class GameFacade;
class GameSyncService;
class OracleAuthService;
class SecureStore;
class GameRepository;
class GameStore;
class LicenseRegistry;
class MessageHub;
class AIService;
class OracleAuthService;
class OracleFacade;
class SecureStore;
class PreferencesStore;
class PlayerViewHub;

// Names, icon and bundled fonts of the program; call once the application object exists.
void configureApplication(QGuiApplication &app);

// The long-lived services, built and wired in start-up order in one place and kept for
// the life of the program. The screens receive them as QML singletons.
class AppServices
{
public:
    struct Options
    {
        // The preferences store; the program's data folder by default.
        std::function<std::unique_ptr<PreferencesStore>()> openPreferences;
        // The SRD monster catalogue; the bundled one by default.
        QString monsterCatalogPath;
        SagabinderApp::Options app;
        // The desktop keyring by default.
        std::function<std::unique_ptr<SecureStore>()> openSecureStore;
        // Firebase and backend settings; from the environment by default.
        std::optional<OracleAuthOptions> auth;
        std::optional<GameSyncOptions> sync;
        // Where the Oracle saves pictures and keeps its galleries; the user's documents
        // folder when empty.
        QString documentsFolder;
        // Where the automatic backups go; the data folder's "backups" when empty and the
        // preferences store is the default one, otherwise none are made.
        QString backupFolder;
    };

    // Runs the start-up sequence. Throws the failing step's error (a QuestoryError for
    // an unreadable data file or catalogue).
    [[nodiscard]] static QCoro::Task<std::unique_ptr<AppServices>> create(Options options = {});
    ~AppServices();

    // Hands the services to QML as singletons; call before any QML is loaded.
    void exposeToQml();
    // Prepares an engine for the program's QML module and keeps its texts in the
    // interface language.
    void attachEngine(QQmlEngine &engine);

    PreferencesStore &preferences() const { return *m_preferences; }
    GameRepository &repository() const { return *m_repository; }
    GameStore &gameStore() const { return *m_gameStore; }
    MessageHub &messages() const { return *m_messages; }
    GameFacade &game() const { return *m_game; }
    SagabinderApp &app() const { return *m_app; }
    LicenseRegistry &licenses() const { return *m_licenses; }
    AIService &aiService() const { return *m_aiService; }
    OracleFacade &oracle() const { return *m_oracle; }
    OracleAuthService &auth() const { return *m_auth; }
    GameSyncService &sync() const { return *m_sync; }
    AccountController &account() const { return *m_account; }
    BackupService &backup() const { return *m_backup; }

private:
    AppServices();

    // Declared in build order; destroyed in reverse, dependents first.
    std::unique_ptr<LicenseRegistry> m_licenses;
    std::unique_ptr<PreferencesStore> m_preferences;
    std::unique_ptr<GameRepository> m_repository;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<SecureStore> m_secureStore;
    // The Oracle service with the program's single account service, then the game-data
    // sync service built from that account service.
    std::unique_ptr<AIService> m_aiService;
    std::unique_ptr<OracleAuthService> m_auth;
    std::unique_ptr<GameSyncService> m_sync;
    std::unique_ptr<GameStore> m_gameStore;
    std::unique_ptr<MessageHub> m_messages;
    std::unique_ptr<OracleFacade> m_oracle;
    std::unique_ptr<GameFacade> m_game;
    std::unique_ptr<SagabinderApp> m_app;
    std::unique_ptr<AccountController> m_account;
    // The player view's hidden combatants and its window.
    std::unique_ptr<PlayerViewHub> m_playerViews;
    // Backups to files and the automatic daily ones.
    std::unique_ptr<BackupService> m_backup;
    std::unique_ptr<BackupController> m_backupController;
};

// The main window's location in the QML module.
inline const QString mainWindowUrl = QStringLiteral("qrc:/qt/qml/Questory/qml/Main.qml");

// Loads the main window into engine. Returns an empty text on success, otherwise what
// went wrong (the QML errors).
QString loadMainWindow(QQmlApplicationEngine &engine);

} // namespace questory
