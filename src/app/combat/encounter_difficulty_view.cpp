/*
 * Turns an assessed encounter difficulty into the flat map shown by the combat tracker's
 * difficulty line, and keeps that map current. A store change, a new store or a new encounter id
 * reruns the assessment, and summaryChanged is emitted only when some value of the map differs.
 */
#include "app/combat/encounter_difficulty_view.h"

#include "state/game_store.h"

namespace questory {

namespace {

QString bandName(DifficultyBand band)
{
    // NoParty, like any value outside the listed cases, falls through to "none".
    switch (band) {
    case DifficultyBand::NoParty:
        break;
    case DifficultyBand::BelowLow:
        return QStringLiteral("belowLow");
    case DifficultyBand::Low:
        return QStringLiteral("low");
    case DifficultyBand::Moderate:
        return QStringLiteral("moderate");
    case DifficultyBand::High:
        return QStringLiteral("high");
    case DifficultyBand::BeyondHigh:
        return QStringLiteral("beyondHigh");
    }
    return QStringLiteral("none");
}

} // namespace

QVariantMap difficultySummary(const EncounterDifficulty &difficulty)
{
    // XP sums go to QML as numbers (doubles hold them exactly).
    return {{QStringLiteral("hasParty"), difficulty.partySize > 0},
            {QStringLiteral("partySize"), difficulty.partySize},
            {QStringLiteral("xp"), double(difficulty.monsterXp)},
            {QStringLiteral("low"), double(difficulty.budget.low)},
            {QStringLiteral("moderate"), double(difficulty.budget.moderate)},
            {QStringLiteral("high"), double(difficulty.budget.high)},
            {QStringLiteral("counted"), difficulty.countedMonsters},
            {QStringLiteral("unknown"), difficulty.unknownMonsters},
            {QStringLiteral("band"), bandName(difficulty.band)}};
}

// Seeded with the summary of a default difficulty, so QML reads a complete map before any store or
// id is set.
EncounterDifficultyView::EncounterDifficultyView(QObject *parent)
    : QObject(parent)
    , m_summary(difficultySummary({}))
{
}

void EncounterDifficultyView::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void EncounterDifficultyView::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    // The old store's connection is dropped first, so only the current store triggers rebuild().
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, &EncounterDifficultyView::rebuild);
    rebuild();
}

void EncounterDifficultyView::setEncounterId(const QString &id)
{
    if (m_encounterId == id)
        return;
    m_encounterId = id;
    rebuild();
    Q_EMIT encounterIdChanged();
}

void EncounterDifficultyView::rebuild()
{
    EncounterDifficulty difficulty;
    // The default difficulty is summarized in three cases: there is no store, the id is empty, or
    // no encounter has the id (say after its deletion). That gives the same map the constructor
    // starts with.
    if (m_store && !m_encounterId.isEmpty()) {
        if (const auto encounter = m_store->encounterById(m_encounterId))
            difficulty = assessEncounterDifficulty(*encounter, m_store->charactersOf(encounter->campaignId),
                                                   m_store->monsterTemplates());
    }
    QVariantMap summary = difficultySummary(difficulty);
    // Every store change lands here. Comparing the maps keeps unrelated changes from emitting
    // summaryChanged.
    if (summary == m_summary)
        return;
    m_summary = std::move(summary);
    Q_EMIT summaryChanged();
}

} // namespace questory
