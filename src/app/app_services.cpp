/*
 * Builds the program's long-lived services, hands them to QML as singletons and loads the main
 * window. create() is a coroutine: it awaits the repository and the monster catalogue, gives each
 * service references to services built before it, starts the sync service and the first daily
 * backup without awaiting them, and returns the owning AppServices. exposeToQml() must run before
 * QML is loaded; attachEngine() adds the module's import path and retranslation; loadMainWindow()
 * turns a failed load into a readable message.
 */
#include "app/app_services.h"

#include "app/account/account_controller.h"
#include "app/app_fonts.h"
#include "app/combat/player_view_hub.h"
#include "app/campaigns/backup_controller.h"
#include "app/game_facade.h"
#include "app/licenses.h"
#include "app/message_hub.h"
#include "app/oracle/oracle_facade.h"
#include "services/oracle_auth_service.h"
#include "data/game_repository.h"
#include "data/monsters.h"
#include "data/secure_store.h"
#include "services/ai_service.h"
#include "services/backup_service.h"
#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"

#include <QGuiApplication>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

namespace questory {

void configureApplication(QGuiApplication &app)
{
    // The data folder derives from the application name; keep it stable.
    QCoreApplication::setApplicationName(QStringLiteral("questory"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUESTORY_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Questory"));
    QGuiApplication::setDesktopFileName(QStringLiteral("questory"));
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/icons/app_icon_foreground.png")));
    // The returned family list is not needed here; a font that fails is already logged inside.
    loadBundledFonts();
}

AppServices::AppServices() = default;
AppServices::~AppServices() = default;

QCoro::Task<std::unique_ptr<AppServices>> AppServices::create(Options options)
{
    // The constructor is private, so std::make_unique cannot call it; new works here because
    // create() is a member of the class.
    std::unique_ptr<AppServices> services(new AppServices());

    // Licence entries first; their texts are read only when the licence page opens.
    services->m_licenses = std::make_unique<LicenseRegistry>();
    registerProgramLicenses(*services->m_licenses);
    registerBundledLicenses(*services->m_licenses);

    // The repository over the preferences store (the same store the rest uses).
    services->m_preferences = options.openPreferences ? options.openPreferences() : SqlitePreferencesStore::openDefault();
    // create() suspends until the repository is ready; every later step uses it.
    services->m_repository = co_await GameRepository::create(*services->m_preferences);

    // The Oracle service with the program's single account service; then the sync service
    // from that account service, the preferences store and the repository, started
    // without waiting for it.
    services->m_network = std::make_unique<QNetworkAccessManager>();
    // An injected store replaces the desktop keyring.
    services->m_secureStore = options.openSecureStore ? options.openSecureStore() : std::make_unique<KeychainSecureStore>();
    services->m_aiService = std::make_unique<AIService>(*services->m_preferences, *services->m_secureStore,
                                                        *services->m_network);
    // The secure store and network manager are passed as raw pointers; they are members declared
    // before m_auth, so they are destroyed after it.
    services->m_auth = std::make_unique<OracleAuthService>(services->m_secureStore.get(), services->m_network.get(),
                                                           options.auth.value_or(OracleAuthOptions::fromEnvironment()));
    // The account service is built after the AI service, so it is attached here rather than passed
    // to the constructor.
    services->m_aiService->setAuthService(services->m_auth.get());
    services->m_sync = std::make_unique<GameSyncService>(*services->m_auth, *services->m_preferences,
                                                         *services->m_repository, services->m_network.get(),
                                                         options.sync.value_or(GameSyncOptions::fromEnvironment()));
    // Sync starts now and runs alongside the rest of start-up; create() does not wait for it.
    services->m_sync->start();

    // An empty path selects the bundled SRD catalogue resource.
    const QString catalogPath = options.monsterCatalogPath.isEmpty() ? srdCatalogResource : options.monsterCatalogPath;
    QList<MonsterTemplate> srdMonsters = co_await loadSrdMonsterCatalog(catalogPath);

    services->m_gameStore = std::make_unique<GameStore>(*services->m_repository, std::move(srdMonsters));
    services->m_gameStore->load();

    // Created without a QObject parent, so only the unique_ptr deletes it.
    services->m_messages = std::make_unique<MessageHub>(nullptr);
    services->m_game = std::make_unique<GameFacade>(*services->m_gameStore, *services->m_messages);
    OracleFacade::Options oracleOptions;
    oracleOptions.documentsFolder = options.documentsFolder;
    services->m_oracle = std::make_unique<OracleFacade>(*services->m_aiService, *services->m_preferences,
                                                        *services->m_secureStore, *services->m_network,
                                                        *services->m_messages, std::move(oracleOptions));
    // options was taken by value, so its app options can be moved out.
    services->m_app = std::make_unique<SagabinderApp>(*services->m_gameStore, *services->m_preferences,
                                                      *services->m_licenses, std::move(options.app));
    services->m_app->initState();
    services->m_account = std::make_unique<AccountController>(services->m_auth.get(), services->m_sync.get(),
                                                              *services->m_messages);
    services->m_playerViews = std::make_unique<PlayerViewHub>(*services->m_gameStore, *services->m_preferences,
                                                              services->m_messages.get());

    // Backups: the automatic one of the day is written now if due (and again at the first
    // change of a new day); a failure is logged and never holds the program up.
    BackupOptions backupOptions;
    backupOptions.documentsFolder = options.documentsFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : options.documentsFolder;
    backupOptions.backupFolder = options.backupFolder;
    // An injected preferences store with no folder given leaves backupFolder empty, so backups
    // never go into the default data directory.
    if (backupOptions.backupFolder.isEmpty() && !options.openPreferences)
        backupOptions.backupFolder = QDir(SqlitePreferencesStore::defaultDataDirectory()).filePath(QStringLiteral("backups"));
    services->m_backup = std::make_unique<BackupService>(*services->m_repository, std::move(backupOptions));
    services->m_backupController = std::make_unique<BackupController>(services->m_backup.get(), *services->m_messages);
    BackupService *backup = services->m_backup.get();
    // The QPointer lets the task skip the backup when the service is already gone. Errors are
    // caught here because no caller awaits these tasks.
    const auto dailyBackup = [](QPointer<BackupService> service) -> QCoro::Task<> {
        try {
            if (service)
                co_await service->dailyBackupIfDue();
        } catch (const std::exception &error) {
            qWarning("The automatic backup failed: %s", error.what());
        }
    };
    // The BackupService is the connection's context, so the connection ends when it is destroyed;
    // each repository change starts one check.
    QObject::connect(services->m_repository.get(), &GameRepository::changed, backup,
                     [backup, dailyBackup] { [[maybe_unused]] auto running = dailyBackup(backup); });
    // The first check starts immediately and is not awaited, so start-up does not wait on file
    // writing.
    [[maybe_unused]] auto firstBackup = dailyBackup(backup);
    co_return services;
}

// Only non-owning pointers are handed over; the objects stay owned by this AppServices.
void AppServices::exposeToQml()
{
    MessageHub::setInstance(m_messages.get());
    GameFacade::setInstance(m_game.get());
    OracleFacade::setInstance(m_oracle.get());
    SagabinderApp::setInstance(m_app.get());
    AccountController::setInstance(m_account.get());
    PlayerViewHub::setInstance(m_playerViews.get());
    BackupController::setInstance(m_backupController.get());
}

void AppServices::attachEngine(QQmlEngine &engine)
{
    // The QML module is compiled into the program under this resource path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Changing the interface language makes the engine re-evaluate its translated texts.
    QObject::connect(m_app.get(), &SagabinderApp::languageChanged, &engine, &QQmlEngine::retranslate);
}

QString loadMainWindow(QQmlApplicationEngine &engine)
{
    QStringList problems;
    // Warnings raised during load() are collected into a local list. The connection is removed
    // right after, so later warnings cannot reach that list once it is gone.
    const auto connection = QObject::connect(&engine, &QQmlApplicationEngine::warnings, &engine,
                                             [&problems](const QList<QQmlError> &warnings) {
                                                 for (const QQmlError &warning : warnings)
                                                     problems.append(warning.toString());
                                             });
    engine.load(QUrl(mainWindowUrl));
    QObject::disconnect(connection);
    // A created root object counts as success, even if warnings were collected.
    if (!engine.rootObjects().isEmpty())
        return {};
    // Without collected warnings, a generic message still makes the result non-empty.
    return problems.isEmpty() ? QStringLiteral("The main window could not be created.") : problems.join(QLatin1Char('\n'));
}

} // namespace questory
