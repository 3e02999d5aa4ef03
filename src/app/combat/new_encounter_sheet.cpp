/*
 * Backs the new-encounter sheet: the campaign's characters that can be ticked into the party, a
 * bestiary with a copy count for each monster template, the live difficulty of that choice, and
 * the creation of the encounter. Ticked ids are kept in m_selected in ticking order. Counts live
 * in m_counts, with m_countOrder holding the order of first addition, and both orders carry into
 * the combatant list. startCombat() checks the choice, then a detached coroutine writes the
 * encounter and hands its new id to a QML callback.
 */
#include "app/combat/new_encounter_sheet.h"

#include "app/combat/encounter_difficulty_view.h"

#include "app/game_facade.h"
#include "app/message_hub.h"
#include "state/game_store.h"
#include "utils/errors.h"

namespace questory {

NewEncounterSheet::NewEncounterSheet(QObject *parent)
    : QObject(parent)
    , m_bestiary(new BestiaryModel(this))
{
    // The bestiary asks the sheet for each template's count, so its rows show copies without
    // holding counts themselves.
    m_bestiary->setCopiesSource([this](const QString &id) { return copies(id); });
    connect(m_bestiary, &BestiaryModel::queryChanged, this, &NewEncounterSheet::searchTextChanged);
    // Levels, the ticked party and the bestiary all move the difficulty.
    connect(this, &NewEncounterSheet::partyChanged, this, &NewEncounterSheet::difficultyChanged);
}

void NewEncounterSheet::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    setStore(game ? &game->store() : nullptr);
    Q_EMIT gameChanged();
}

void NewEncounterSheet::setStore(GameStore *store)
{
    if (m_store == store)
        return;
    disconnect(m_connection);
    m_store = store;
    if (m_store)
        m_connection = connect(m_store, &GameStore::changed, this, [this] {
            rebuild();
            // False here, unlike the forced rebuild below when the store itself is swapped.
            rebuildBestiary(false);
        });
    rebuild();
    rebuildBestiary(true);
}

void NewEncounterSheet::setMessages(MessageHub *messages)
{
    if (m_messages == messages)
        return;
    m_messages = messages;
    Q_EMIT messagesChanged();
}

void NewEncounterSheet::setCampaignId(const QString &campaignId)
{
    if (m_campaignId == campaignId)
        return;
    m_campaignId = campaignId;
    rebuild();
    Q_EMIT campaignIdChanged();
}

void NewEncounterSheet::setItalian(bool italian)
{
    if (m_italian == italian)
        return;
    m_italian = italian;
    // The language flag goes to the bestiary together with the templates, so switching it always
    // rebuilds them.
    rebuildBestiary(true);
    Q_EMIT italianChanged();
}

void NewEncounterSheet::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void NewEncounterSheet::rebuild()
{
    // m_selected is not pruned here. Ids of characters that left the list stay ticked but are
    // skipped when combatants and difficulty are built.
    m_characters = (m_store && !m_campaignId.isEmpty()) ? m_store->charactersOf(m_campaignId) : QList<Character>();
    Q_EMIT partyChanged();
}

void NewEncounterSheet::rebuildBestiary(bool always)
{
    // The bestiary only changes with the custom monsters, which are immutable and
    // unique by id; other changes of the store leave it (and the search) alone.
    QStringList customIds;
    if (m_store) {
        for (const MonsterTemplate &monster : m_store->customMonsters())
            customIds.append(monster.id);
    }
    // The ids are compared in order, so the same monsters listed in another order also count as a
    // change.
    if (!always && customIds == m_customIds)
        return;
    m_customIds = customIds;
    QList<MonsterTemplate> templates = m_store ? m_store->monsterTemplates() : QList<MonsterTemplate>();
    m_bestiary->setTemplates(std::move(templates), m_italian);
    Q_EMIT difficultyChanged();
}

QVariantList NewEncounterSheet::party() const
{
    QVariantList rows;
    for (const Character &character : m_characters) {
        // One multi-argument arg(): a chained one would expand a "%n" inside a translation.
        const QString subtitle = QStringLiteral("%1 %2 • %3 %4 • %5 %6")
                                     .arg(qtTrId("armorClass"), QString::number(character.armorClass),
                                          QString::number(character.maxHp), qtTrId("currentHitPointsShort"),
                                          qtTrId("levelShort"), QString::number(character.level));
        rows.append(QVariantMap{{QStringLiteral("characterId"), character.id},
                                {QStringLiteral("name"), character.name},
                                {QStringLiteral("subtitle"), subtitle},
                                {QStringLiteral("selected"), m_selected.contains(character.id)}});
    }
    return rows;
}

void NewEncounterSheet::toggleCharacter(const QString &characterId)
{
    // removeOne() reports whether the id was ticked. If it was not, the id is ticked at the end,
    // so the list keeps ticking order.
    if (!m_selected.removeOne(characterId))
        m_selected.append(characterId);
    Q_EMIT partyChanged();
}

int NewEncounterSheet::copies(const QString &templateId) const
{
    return m_counts.value(templateId, 0);
}

void NewEncounterSheet::addCopy(const QString &templateId)
{
    auto it = m_counts.find(templateId);
    // A template's first copy also fixes its place in m_countOrder.
    if (it == m_counts.end()) {
        m_counts.insert(templateId, 1);
        m_countOrder.append(templateId);
    } else {
        ++it.value();
    }
    // The bestiary is told which template's count moved.
    m_bestiary->copiesChanged(templateId);
    Q_EMIT difficultyChanged();
}

void NewEncounterSheet::removeCopy(const QString &templateId)
{
    auto it = m_counts.find(templateId);
    if (it == m_counts.end())
        return;
    // A count never stays below 1. At 0 the template leaves both m_counts and m_countOrder, so
    // copies() reads 0 again.
    if (--it.value() < 1) {
        m_counts.erase(it);
        m_countOrder.removeOne(templateId);
    }
    m_bestiary->copiesChanged(templateId);
    Q_EMIT difficultyChanged();
}

QStringList NewEncounterSheet::countedTemplateIds() const
{
    return m_countOrder;
}

QList<Combatant> NewEncounterSheet::buildCombatants() const
{
    QList<Combatant> combatants;
    // Without a store no ids can be drawn, so no combatants are built.
    if (!m_store)
        return combatants;

    for (const QString &characterId : m_selected) {
        const auto it = std::find_if(m_characters.cbegin(), m_characters.cend(),
                                     [&](const Character &c) { return c.id == characterId; });
        if (it == m_characters.cend())
            continue; // deleted while the sheet was open
        Combatant combatant;
        combatant.id = m_store->newId();
        combatant.name = it->name;
        combatant.dexMod = it->abilities.dexMod();
        // A player's initiative starts equal to the DEX modifier, and the character's current hit
        // points carry over rather than its maximum.
        combatant.initiative = combatant.dexMod;
        combatant.maxHp = it->maxHp;
        combatant.currentHp = it->currentHp;
        combatant.armorClass = it->armorClass;
        combatant.isPlayer = true;
        combatant.characterId = it->id;
        combatants.append(combatant);
    }

    for (const QString &templateId : m_countOrder) {
        const int n = copies(templateId);
        const auto monster = m_bestiary->templateById(templateId);
        if (n < 1 || !monster)
            continue; // removed from the bestiary meanwhile
        // Three copies of a template named Goblin become "Goblin 1", "Goblin 2" and "Goblin 3". A
        // single copy keeps the plain name.
        for (int i = 1; i <= n; ++i) {
            Combatant combatant;
            combatant.id = m_store->newId();
            // Joined, not formatted: a name may itself hold "%2".
            combatant.name = n > 1 ? monster->name + QLatin1Char(' ') + QString::number(i) : monster->name;
            combatant.initiative = monster->dexMod;
            combatant.dexMod = monster->dexMod;
            combatant.maxHp = monster->hp;
            combatant.currentHp = monster->hp;
            combatant.armorClass = monster->ac;
            combatants.append(combatant);
        }
    }
    return combatants;
}

EncounterDifficulty NewEncounterSheet::assessDifficulty() const
{
    // Levels of the ticked characters still in the list, in ticking order.
    QList<int> levels;
    for (const QString &characterId : m_selected) {
        const auto it = std::find_if(m_characters.cbegin(), m_characters.cend(),
                                     [&](const Character &c) { return c.id == characterId; });
        if (it != m_characters.cend())
            levels.append(it->level);
    }
    QStringList ratings;
    for (const QString &templateId : m_countOrder) {
        const auto monster = m_bestiary->templateById(templateId);
        if (!monster)
            continue;
        // Each copy adds its challenge rating once: two copies of a template rated "1/2" add "1/2"
        // twice.
        for (int i = copies(templateId); i > 0; --i)
            ratings.append(monster->challengeRating);
    }
    return assessEncounterDifficulty(levels, ratings);
}

QVariantMap NewEncounterSheet::difficulty() const
{
    return difficultySummary(assessDifficulty());
}

QString NewEncounterSheet::encounterName() const
{
    const QString trimmed = m_name.trimmed();
    // A blank or all-space name falls back to the translated default.
    return trimmed.isEmpty() ? qtTrId("combat") : trimmed;
}

QCoro::Task<std::optional<Encounter>> NewEncounterSheet::create()
{
    QList<Combatant> combatants = buildCombatants();
    // With no combatants or no store, the user is told to pick combatants and no encounter is
    // made.
    if (combatants.isEmpty() || !m_store) {
        show(qtTrId("selectCombatants"));
        co_return std::nullopt;
    }
    GameStore *store = m_store;
    co_return co_await store->addEncounter(m_campaignId, std::move(combatants), encounterName());
}

bool NewEncounterSheet::startCombat(QObject *context, const QJSValue &onCreated)
{
    // The check runs before the coroutine starts, so QML gets false at once for an empty choice.
    if (!m_store || buildCombatants().isEmpty()) {
        show(qtTrId("selectCombatants"));
        return false;
    }
    // The coroutine runs on its own. hasContext separates a context that was given and has since
    // been destroyed from no context at all.
    runCreation(context, onCreated, context != nullptr);
    return true;
}

QCoro::Task<> NewEncounterSheet::runCreation(QPointer<QObject> context, QJSValue onCreated, bool hasContext)
{
    // The sheet closes at once; the message hub outlives it.
    QPointer<MessageHub> messages = m_messages;
    std::optional<Encounter> encounter;
    // A failed creation ends here, with its text shown through the hub pointer taken before the
    // await.
    try {
        encounter = co_await create();
    } catch (const QuestoryError &error) {
        if (messages)
            messages->showError(error.message());
        co_return;
    } catch (const std::exception &error) {
        if (messages)
            messages->showError(QString::fromUtf8(error.what()));
        co_return;
    }
    // The callback is skipped when no encounter was made, when a given context has been destroyed,
    // or when onCreated is not a function.
    if (!encounter || (hasContext && !context) || !onCreated.isCallable())
        co_return;
    const QJSValue outcome = onCreated.call({QJSValue(encounter->id)});
    // An exception thrown inside the QML callback comes back as an error value and is only logged.
    if (outcome.isError())
        qWarning("%s", qPrintable(outcome.toString()));
}

void NewEncounterSheet::addCustomMonster(const QVariant &monster)
{
    // A value that is not a MonsterTemplate is ignored without a message.
    if (!monster.canConvert<MonsterTemplate>())
        return;
    auto task = addCustomMonsterTask(monster.value<MonsterTemplate>());
    Q_UNUSED(task)
}

QCoro::Task<bool> NewEncounterSheet::addCustomMonsterTask(MonsterTemplate monster)
{
    // self guards the failure message after the await, since the sheet may be gone by then.
    QPointer<NewEncounterSheet> self(this);
    if (!m_store)
        co_return false;
    try {
        co_await m_store->addCustomMonster(std::move(monster));
    } catch (const QuestoryError &error) {
        if (self)
            self->show(qtTrId("customMonsterSaveFailed").arg(error.message()));
        co_return false;
    }
    co_return true;
}

QString NewEncounterSheet::templateName(const QString &templateId) const
{
    const auto monster = m_bestiary->templateById(templateId);
    return monster ? monster->name : QString();
}

void NewEncounterSheet::removeCustomMonster(const QString &templateId)
{
    auto task = removeCustomMonsterTask(templateId);
    Q_UNUSED(task)
}

QCoro::Task<bool> NewEncounterSheet::removeCustomMonsterTask(QString templateId)
{
    QPointer<NewEncounterSheet> self(this);
    if (!m_store)
        co_return false;
    try {
        co_await m_store->deleteCustomMonster(templateId);
    } catch (const QuestoryError &error) {
        if (self)
            self->show(qtTrId("customMonsterRemoveFailed").arg(error.message()));
        co_return false;
    }
    // The store deletion succeeded, so true is returned even when the sheet is gone.
    if (!self)
        co_return true;
    // Any copies counted for the removed monster are dropped, so it leaves both the combatant list
    // and the difficulty.
    if (self->m_counts.remove(templateId) > 0) {
        self->m_countOrder.removeOne(templateId);
        self->m_bestiary->copiesChanged(templateId);
        Q_EMIT self->difficultyChanged();
    }
    co_return true;
}

QString NewEncounterSheet::newMonsterId() const
{
    // Draws a fresh id from the store; empty without a store.
    return m_store ? m_store->newId() : QString();
}

void NewEncounterSheet::show(const QString &text)
{
    // Without a message hub the text is dropped.
    if (m_messages)
        m_messages->show(text);
}

} // namespace questory
