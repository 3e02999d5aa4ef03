#pragma once

#include "app/game_facade.h"
#include "app/licenses.h"
#include "app/message_hub.h"
#include "app/sagabinder_app.h"
#include "data/game_repository.h"
#include "state/game_store.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <memory>

namespace questory {
class AIService;
class OracleFacade;
class PlayerViewHub;
}

namespace questory::test {

// The services the screens expect, over an in-memory preferences store, with the
// English system language, version 1.0.0 and build number 12.
class QmlTestServices
{
public:
    QmlTestServices();
    ~QmlTestServices();

    // Hands the services to QML and prepares engine like the program does.
    void attach(QQmlEngine &engine);

    MemoryPreferencesStore preferences;
    GameRepository repository;
    GameStore store;
    MessageHub messages;
    GameFacade game;
    LicenseRegistry licenses;
    std::unique_ptr<SagabinderApp> app;
    // The Oracle, offline, keeping its pictures in a throw-away documents folder.
    QTemporaryDir documents;
    MemorySecureStore secureStore;
    QNetworkAccessManager network;
    std::unique_ptr<AIService> ai;
    std::unique_ptr<OracleFacade> oracle;
    std::unique_ptr<PlayerViewHub> playerViews;
};

// What the Quick tests use to arrange data and look at what was stored, as the
// context property "Fixtures".
class Fixtures : public QObject
{
    Q_OBJECT

public:
    explicit Fixtures(QmlTestServices &services, QObject *parent = nullptr);

    // Empties every list and goes back to the system language.
    Q_INVOKABLE void reset();
    Q_INVOKABLE QString addCampaign(const QString &name, const QString &editionId = QStringLiteral("5e"),
                                    const QString &dmName = QString(), const QString &description = QString());
    Q_INVOKABLE void addCharacter(const QString &campaignId);
    // The campaign's Character values, as the character list hands them to the editor.
    Q_INVOKABLE QVariantList characters(const QString &campaignId) const;
    Q_INVOKABLE void addEncounter(const QString &campaignId);
    // Records from their JSON form (a JS object); "id" (and "campaignId") are filled in
    // when missing. Each returns the record's id.
    Q_INVOKABLE QString addCharacterWith(const QString &campaignId, const QVariantMap &fields);
    Q_INVOKABLE QString addCustomMonster(const QVariantMap &fields);
    Q_INVOKABLE QString addEncounterWith(const QString &campaignId, const QString &name, const QVariantList &combatants);
    // date is ISO-8601 ("2025-03-14T20:15:00"); empty means now.
    Q_INVOKABLE QString addSession(const QString &campaignId, const QString &title, const QString &date = QString(),
                                   const QString &summary = QString(), const QString &loot = QString());
    Q_INVOKABLE void deleteCampaign(const QString &campaignId);
    // Moves a campaign's creation time (ISO-8601), so list order and creation order differ.
    Q_INVOKABLE void setCampaignCreatedAt(const QString &campaignId, const QString &createdAt);
    // The stored JSON list under key, parsed (an array of objects).
    Q_INVOKABLE QVariantList stored(const QString &key) const;
    // The stored text under key, or undefined.
    Q_INVOKABLE QVariant preference(const QString &key) const;
    Q_INVOKABLE void setSystemLanguages(const QStringList &languages);
    Q_INVOKABLE QString nowIso() const;

private:
    QmlTestServices &m_services;
};

} // namespace questory::test
