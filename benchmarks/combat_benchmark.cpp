// The combat screens against a large bestiary and a crowded fight: one keystroke in the
// bestiary search (322 SRD and 1,000 custom monsters, shown in Italian), and one damage
// applied in a tracker of 40 combatants until the tracker has rebuilt its cards.
#include "app/combat/bestiary_model.h"
#include "app/combat/combat_tracker.h"
#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace questory;

namespace {

QList<MonsterTemplate> srdCatalogue()
{
    QFile file(srdCatalogResource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The SRD catalogue is missing.");
    return parseSrdMonsterCatalog(file.readAll());
}

QList<MonsterTemplate> customMonsters(int count)
{
    static const QStringList sizes{QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")};
    static const QStringList types{QStringLiteral("beast"), QStringLiteral("undead"), QStringLiteral("fiend")};
    QList<MonsterTemplate> monsters;
    for (int i = 0; i < count; ++i) {
        MonsterTemplate m;
        m.id = QStringLiteral("custom-%1").arg(i);
        m.name = QStringLiteral("Marsh Horror %1").arg(i);
        m.ac = 10 + i % 10;
        m.hp = 5 + i;
        m.dexMod = i % 5 - 1;
        m.challengeRating = QString::number(i % 20);
        m.size = sizes.at(i % sizes.size());
        m.type = types.at(i % types.size());
        m.isCustom = true;
        monsters << m;
    }
    return monsters;
}

// Typing "drago rosso" and deleting it again, one character per iteration.
void BM_BestiaryKeystroke(benchmark::State &state)
{
    QList<MonsterTemplate> templates = srdCatalogue();
    const qsizetype srdCount = templates.size();
    templates << customMonsters(1000);
    BestiaryModel model;
    model.setTemplates(templates, true);

    const QString word = QStringLiteral("drago rosso");
    QStringList steps;
    for (int n = 1; n <= word.size(); ++n)
        steps << word.left(n);
    for (int n = word.size() - 1; n >= 0; --n)
        steps << word.left(n);
    qsizetype step = 0;
    for (auto _ : state) {
        model.setQuery(steps.at(step));
        step = (step + 1) % steps.size();
        benchmark::DoNotOptimize(model.count());
    }
    state.counters["srd"] = double(srdCount);
    state.counters["templates"] = double(model.totalCount());
}
BENCHMARK(BM_BestiaryKeystroke)->Unit(benchmark::kMicrosecond);

struct Fight
{
    QTemporaryDir dir;
    std::unique_ptr<SqlitePreferencesStore> prefs = SqlitePreferencesStore::open(dir.filePath(QStringLiteral("preferences.sqlite")));
    GameRepository repository{*prefs};
    GameStore store{repository, {}};
    CombatTracker tracker;
    Encounter encounter;

    Fight()
    {
        store.load();
        QList<Combatant> combatants;
        for (int i = 0; i < 40; ++i) {
            Combatant c;
            c.id = QStringLiteral("combatant-%1").arg(i);
            c.name = QStringLiteral("Goblin %1").arg(i + 1);
            c.initiative = i % 20;
            c.dexMod = i % 5;
            c.maxHp = 1000;
            c.currentHp = 500;
            combatants << c;
        }
        auto task = store.addEncounter(QStringLiteral("campaign"), combatants, QStringLiteral("Siege"));
        drain(task);
        encounter = *store.encounterById(store.encountersOf(QStringLiteral("campaign")).first().id);
        tracker.setStore(&store);
        tracker.setEncounterId(encounter.id);
    }

    template<typename Task>
    static void drain(Task &task)
    {
        while (!task.isReady())
            QCoreApplication::processEvents();
        // The reloads that the writes announced.
        QCoreApplication::processEvents();
    }
};

// Damage (or healing, alternately) through the store, including its writes, the
// reloads they announce and the tracker's rebuilds.
void BM_TrackerDamageEndToEnd(benchmark::State &state)
{
    Fight fight;
    const QString target = fight.encounter.combatants.at(20).id;
    int n = 0;
    for (auto _ : state) {
        auto task = fight.tracker.damage(target, (n++ % 2) ? 3 : -3);
        Fight::drain(task);
        benchmark::DoNotOptimize(fight.tracker.rowCount());
    }
}
BENCHMARK(BM_TrackerDamageEndToEnd)->Unit(benchmark::kMillisecond);

// The tracker's own part: rebuilding the banner and the 40 cards after a change.
void BM_TrackerRebuild(benchmark::State &state)
{
    Fight fight;
    for (auto _ : state) {
        Q_EMIT fight.store.changed();
        benchmark::DoNotOptimize(fight.tracker.currentName());
    }
}
BENCHMARK(BM_TrackerRebuild)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
