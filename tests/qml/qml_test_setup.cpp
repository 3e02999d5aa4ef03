/*
 * Builds the program's services over in-memory stores for QML tests and gives those tests a
 * scriptable object to seed and inspect data. QmlTestServices constructs the repository, store,
 * facades and app in a fixed order; attach then registers them as the process-wide instances the
 * QML side reads. Fixtures keeps a reference to those services and turns each QML call into a
 * store operation, blocking on its coroutine with QCoro::waitFor so the test sees the result at
 * once. The system language list is a file-level variable that the app reads through a callback
 * and that reset restores.
 */
#include "qml_test_setup.h"

#include "app/combat/player_view_hub.h"
#include "app/oracle/oracle_facade.h"
#include "services/ai_service.h"
#include "utils/json.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QCoro/QCoroTask>

namespace questory::test {

namespace {
// The app reads this through the systemLanguages callback each time it asks, so setSystemLanguages
// changes what the app sees from then on.
QStringList s_systemLanguages{QStringLiteral("en-US")};

// The bundled SRD bestiary, as the program loads it: the screens are tested over it.
QList<MonsterTemplate> bundledMonsters()
{
    // The function-local static makes the first call load the catalog, blocking on its coroutine;
    // later calls and later QmlTestServices get a copy of it.
    static const QList<MonsterTemplate> monsters = QCoro::waitFor(loadSrdMonsterCatalog());
    return monsters;
}
}

// Members are built in header declaration order, so preferences exists before repository uses it,
// repository before store, and messages before game.
QmlTestServices::QmlTestServices()
    : repository(preferences)
    , store(repository, bundledMonsters())
    , messages(nullptr)
    , game(store, messages)
{
    registerProgramLicenses(licenses);
    registerBundledLicenses(licenses);
    SagabinderApp::Options options;
    options.systemLanguages = [] { return s_systemLanguages; };
    options.version = QStringLiteral("1.0.0");
    options.buildNumber = QStringLiteral("12");
    // The app is made only after both license sets are registered and the options filled; the
    // store is then loaded before initState runs.
    app = std::make_unique<SagabinderApp>(store, preferences, licenses, options);
    store.load();
    app->initState();
    AIServiceOptions aiOptions;
    // ai is created before the oracle because OracleFacade takes it by reference.
    ai = std::make_unique<AIService>(preferences, secureStore, network, systemRandomSource(), aiOptions);
    OracleFacade::Options oracleOptions;
    oracleOptions.documentsFolder = documents.path();
    // The oracle's link opener opens nothing and reports failure.
    oracleOptions.openUrl = [](const QUrl &) { return false; };
    oracle = std::make_unique<OracleFacade>(*ai, preferences, secureStore, network, messages, oracleOptions);
    playerViews = std::make_unique<PlayerViewHub>(store, preferences, &messages);
}

QmlTestServices::~QmlTestServices() = default;

void QmlTestServices::attach(QQmlEngine &engine)
{
    // These instances point at members of this object, so it must outlive any engine that uses
    // them; calling attach again re-points them to the same objects.
    MessageHub::setInstance(&messages);
    GameFacade::setInstance(&game);
    OracleFacade::setInstance(oracle.get());
    SagabinderApp::setInstance(app.get());
    PlayerViewHub::setInstance(playerViews.get());
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // A language change in the app makes the engine re-evaluate its translated bindings; Qt drops
    // the connection when either object is destroyed.
    QObject::connect(app.get(), &SagabinderApp::languageChanged, &engine, &QQmlEngine::retranslate);
}

Fixtures::Fixtures(QmlTestServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

void Fixtures::reset()
{
    SyncData empty;
    // Every key GameRepository::syncKeys lists gets an empty value, so each synced list is emptied
    // in one replacement.
    for (const auto &[syncKey, preferenceKey] : GameRepository::syncKeys())
        empty[syncKey] = {};
    QCoro::waitFor(m_services.repository.replaceSyncData(empty));
    // waitFor has blocked until the replacement finished, so this reload reads the emptied data.
    m_services.store.load();
    m_services.preferences.failingKeys.clear();
    s_systemLanguages = {QStringLiteral("en-US")};
    m_services.app->setLocale(QString());
}

QString Fixtures::addCampaign(const QString &name, const QString &editionId, const QString &dmName, const QString &description)
{
    const Campaign campaign = QCoro::waitFor(
        m_services.store.addCampaign(name, game_edition::fromId(editionId), dmName, description));
    return campaign.id;
}

void Fixtures::addCharacter(const QString &campaignId)
{
    Character character;
    // Only id and campaignId are set; every other field keeps Character's default.
    character.id = m_services.store.newId();
    character.campaignId = campaignId;
    QCoro::waitFor(m_services.store.addCharacter(character));
}

QVariantList Fixtures::characters(const QString &campaignId) const
{
    QVariantList result;
    for (const Character &character : m_services.store.charactersOf(campaignId))
        result.append(QVariant::fromValue(character));
    return result;
}

void Fixtures::addEncounter(const QString &campaignId)
{
    QCoro::waitFor(m_services.store.addEncounter(campaignId, {}, QStringLiteral("Ambush")));
}

namespace {

// A caller's own "id" wins; only a missing one is filled, though callers draw a new id either way.
// The map goes through compact JSON text and the project's parser, so fromJson sees the stored
// form: {name: "Bob"} with id "x" becomes {"id":"x","name":"Bob"}.
Json jsonOf(QVariantMap fields, const QString &id)
{
    if (!fields.contains(QStringLiteral("id")))
        fields.insert(QStringLiteral("id"), id);
    return json::parse(QJsonDocument::fromVariant(fields).toJson(QJsonDocument::Compact));
}

} // namespace

QString Fixtures::addCharacterWith(const QString &campaignId, const QVariantMap &fields)
{
    QVariantMap withCampaign = fields;
    // Unlike "id", "campaignId" is always overwritten by the argument.
    withCampaign.insert(QStringLiteral("campaignId"), campaignId);
    const Character character = Character::fromJson(jsonOf(withCampaign, m_services.store.newId()));
    // The id returned is the one on the record the store hands back.
    return QCoro::waitFor(m_services.store.addCharacter(character)).id;
}

QString Fixtures::addCustomMonster(const QVariantMap &fields)
{
    QVariantMap custom = fields;
    // isCustom is forced to true whatever the fields say.
    custom.insert(QStringLiteral("isCustom"), true);
    const MonsterTemplate monster = MonsterTemplate::fromJson(jsonOf(custom, m_services.store.newId()));
    QCoro::waitFor(m_services.store.addCustomMonster(monster));
    return monster.id;
}

QString Fixtures::addEncounterWith(const QString &campaignId, const QString &name, const QVariantList &combatants)
{
    QList<Combatant> list;
    for (const QVariant &fields : combatants)
        list.append(Combatant::fromJson(jsonOf(fields.toMap(), m_services.store.newId())));
    return QCoro::waitFor(m_services.store.addEncounter(campaignId, list, name)).id;
}

QString Fixtures::addSession(const QString &campaignId, const QString &title, const QString &date, const QString &summary,
                             const QString &loot)
{
    // Both an empty date and one DateTime::parse rejects fall back to now; "2025-03-14T20:15:00"
    // is used as given.
    const DateTime when = date.isEmpty() ? DateTime::now() : DateTime::parse(date).value_or(DateTime::now());
    const Session session = QCoro::waitFor(m_services.store.addSession(campaignId, when, loot, {}, summary, title));
    return session.id;
}

void Fixtures::deleteCampaign(const QString &campaignId)
{
    QCoro::waitFor(m_services.store.deleteCampaign(campaignId));
}

void Fixtures::setCampaignCreatedAt(const QString &campaignId, const QString &createdAt)
{
    auto campaign = m_services.store.campaignById(campaignId);
    // An unknown campaign id changes nothing.
    if (!campaign)
        return;
    // An unparsable createdAt keeps the campaign's current value, but the campaign is still
    // written back.
    campaign->createdAt = DateTime::parse(createdAt).value_or(campaign->createdAt);
    QCoro::waitFor(m_services.store.updateCampaign(*campaign));
}

QVariantList Fixtures::stored(const QString &key) const
{
    const auto text = m_services.preferences.getString(key);
    // A missing key gives an empty list, as does stored text that is not a JSON array.
    if (!text)
        return {};
    return QJsonDocument::fromJson(text->toUtf8()).toVariant().toList();
}

QVariant Fixtures::preference(const QString &key) const
{
    const auto text = m_services.preferences.getString(key);
    // A missing key yields an invalid QVariant, which QML sees as undefined.
    return text ? QVariant(*text) : QVariant();
}

void Fixtures::setSystemLanguages(const QStringList &languages)
{
    s_systemLanguages = languages;
}

QString Fixtures::nowIso() const
{
    // The current time as DateTime formats it, so tests compare against the same format the store
    // writes.
    return DateTime::now().toIsoString();
}

} // namespace questory::test
