// Writes to a data store without end until it is killed, printing a line for every write
// once it has completed (committed):
//   "hp N"        the linked combatant and character both have N hit points
//   "deleted ID"  the campaign ID and everything in it are gone
// Used by test_store_durability, which kills this process at random moments.
#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <cstdio>

using namespace questory;

namespace {

const QString campaignId = QStringLiteral("c0000000-0000-4000-8000-000000000000");
const QString heroId = QStringLiteral("a0000000-0000-4000-8000-000000000000");
const QString encounterId = QStringLiteral("e0000000-0000-4000-8000-000000000000");
const QString combatantId = QStringLiteral("k0000000-0000-4000-8000-000000000000");

void print(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The starting library, written in one go: a campaign, a hero among 40 characters with
// pictures (so that every write of the characters takes a while), and a fight.
QCoro::Task<> setUp(GameRepository &repository)
{
    Campaign campaign;
    campaign.id = campaignId;
    campaign.name = QStringLiteral("Base");
    QList<Character> characters;
    const QString avatar(15 * 1024, QLatin1Char('A'));
    for (int i = 0; i < 40; ++i) {
        Character c;
        c.id = i == 0 ? heroId : QStringLiteral("a0000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
        c.campaignId = campaignId;
        c.name = QStringLiteral("Hero %1").arg(i);
        c.maxHp = 2000000000;
        c.avatarData = avatar;
        characters << c;
    }
    Combatant hero;
    hero.id = combatantId;
    hero.name = QStringLiteral("Hero 0");
    hero.maxHp = 2000000000;
    hero.isPlayer = true;
    hero.characterId = heroId;
    Encounter fight;
    fight.id = encounterId;
    fight.campaignId = campaignId;
    fight.name = QStringLiteral("Fight");
    fight.combatants = {hero};
    QList<ListWrite> lists{ListWrite::of(GameRepository::campaignsKey, QList<Campaign>{campaign}),
                           ListWrite::of(GameRepository::charactersKey, characters),
                           ListWrite::of(GameRepository::encountersKey, QList<Encounter>{fight})};
    co_await repository.saveLists(std::move(lists));
}

QCoro::Task<> writeForever(GameRepository &repository, GameStore &store)
{
    if (!store.campaignById(campaignId)) {
        co_await setUp(repository);
        store.load();
    }
    for (int step = 0;; ++step) {
        co_await store.healCombatant(encounterId, combatantId, 1);
        print(QStringLiteral("hp %1").arg(store.encounterById(encounterId)->combatants.first().currentHp));
        if (step % 4 == 3) {
            // A campaign with something of every kind, removed again in one operation.
            const Campaign doomed = co_await store.addCampaign(QStringLiteral("Doomed"), GameEdition::dnd5e, {}, {});
            Character c;
            c.id = store.newId();
            c.campaignId = doomed.id;
            co_await store.addCharacter(c);
            co_await store.addSession(doomed.id, DateTime::now(), {}, {}, {}, {});
            co_await store.addEncounter(doomed.id, {}, QStringLiteral("Doomed fight"));
            co_await store.deleteCampaign(doomed.id);
            print(QStringLiteral("deleted %1").arg(doomed.id));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: store_writer_helper STORE\n", stderr);
        return 2;
    }
    auto prefs = SqlitePreferencesStore::open(QString::fromLocal8Bit(argv[1]));
    GameRepository repository(*prefs);
    GameStore store(repository, {});
    store.load();
    // Kept alive while its coroutine runs: the coroutine reads the captures.
    const auto write = [&]() -> QCoro::Task<> {
        try {
            co_await writeForever(repository, store);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "write failed: %s\n", e.what());
            QCoreApplication::exit(1);
        }
    };
    auto running = write();
    return app.exec();
}
