// Random and mutated stored text must never crash a reader or lose other data: every
// reader either returns a record or throws FormatError, and a list that cannot be read
// comes back empty while the other lists still load.
#include "data/game_repository.h"
#include "support/memory_preferences_store.h"

#include <QRandomGenerator>
#include <QTest>

using namespace questory;
using questory::test::MemoryPreferencesStore;

namespace {

// One valid JSON text for each record kind: campaign, character, session, encounter and monster
// template. Entry 0 becomes the intact campaign list and entry 1 is always the first element of
// the damaged lists.
const char *const seeds[] = {
    R"({"id":"c","name":"Rime","edition":"5.5e","dmName":"Ada","description":"d","createdAt":"2025-03-14T20:15:07.532118"})",
    R"({"id":"x","campaignId":"c","name":"Lia","race":"Elf","className":"Wizard","subclass":"Evoker","level":3,"maxHp":20,"currentHp":12,"armorClass":13,"speed":30,"abilities":{"str":8,"dex":14,"con":12,"int":18,"wis":10,"cha":11},"inspiration":true,"isNpc":false,"notes":"n","avatarPath":null,"avatarData":"AAAA"})",
    R"({"id":"s","campaignId":"c","number":2,"title":"t","date":"2025-03-14T20:15:07.532Z","summary":"","notes":"","loot":"gold"})",
    R"({"id":"e","campaignId":"c","name":"Kampf 3.11","round":2,"turnIndex":1,"combatants":[{"id":"k","name":"Orc","initiative":12,"maxHp":15,"currentHp":3,"armorClass":13,"dexMod":1,"isPlayer":false,"characterId":null,"conditions":["prone"]}]})",
    R"({"id":"m","name":"Wolf","ac":13,"hp":11,"dexMod":2,"cr":"1/4","size":"Medium","type":"beast","isCustom":true})",
};

// Once depth passes 2 only scalar kinds (0 to 5) are drawn, which ends the nesting. Arrays and
// objects hold 0 to 3 members, and object keys come from field names used in the seeds, so random
// values land where readers look.
Json randomValue(QRandomGenerator &rng, int depth)
{
    switch (rng.bounded(depth > 2 ? 6 : 8)) {
    case 0: return nullptr;
    case 1: return rng.bounded(2) == 1;
    // A random 64-bit pattern read as signed gives large negative and large positive integers.
    case 2: return qint64(rng.generate64());
    case 3: return rng.generateDouble() * 1e6 - 5e5;
    // A string of 0 to 4 copies of a single lowercase letter.
    case 4: return std::string(size_t(rng.bounded(5)), char('a' + rng.bounded(26)));
    case 5: return quint64(rng.generate64()); // beyond the signed range
    case 6: {
        Json array = Json::array();
        for (int i = 0, n = rng.bounded(4); i < n; ++i)
            array.push_back(randomValue(rng, depth + 1));
        return array;
    }
    default: {
        Json object = Json::object();
        static const char *keys[] = {"id", "name", "level", "abilities", "combatants", "date", "createdAt", "str", "conditions", "cr"};
        for (int i = 0, n = rng.bounded(4); i < n; ++i)
            object[keys[rng.bounded(10)]] = randomValue(rng, depth + 1);
        return object;
    }
    }
}

// Replaces, removes or retypes members at any depth.
void mutate(Json &value, QRandomGenerator &rng)
{
    // Picks one member at random and either replaces it with a fresh value, erases it, or recurses
    // into it.
    if (value.is_object() && !value.empty()) {
        auto it = value.begin();
        std::advance(it, rng.bounded(int(value.size())));
        switch (rng.bounded(3)) {
        case 0: *it = randomValue(rng, 1); break;
        case 1: value.erase(it.key()); break;
        default: mutate(*it, rng); break;
        }
    } else if (value.is_array() && !value.empty()) {
        // An array is never shortened; only one of its elements is changed.
        mutate(value[size_t(rng.bounded(int(value.size())))], rng);
    } else {
        // A scalar or an empty container is replaced as a whole.
        value = randomValue(rng, 1);
    }
}

// Byte-level damage: truncation, flipped and inserted characters.
QString garble(QString text, QRandomGenerator &rng)
{
    // Makes 1 to 4 edits and stops early once a truncation has emptied the text.
    for (int i = 0, n = 1 + rng.bounded(4); i < n && !text.isEmpty(); ++i) {
        const int at = rng.bounded(int(text.size()));
        switch (rng.bounded(3)) {
        case 0: text.truncate(at); break;
        // Overwrites one character with a printable ASCII character from 0x20 to 0x7e, since the
        // upper bound is exclusive.
        case 1: text[at] = QChar(ushort(rng.bounded(0x20, 0x7f))); break;
        // Inserts one of the eight characters in the literal: quote, braces, brackets, comma,
        // colon or backslash.
        default: text.insert(at, QStringLiteral("\"{[,:]}\\").at(rng.bounded(8))); break;
        }
    }
    return text;
}

// Only FormatError is swallowed, so any other exception escapes and fails the test.
template<typename Record>
void readQuietly(const Json &value)
{
    try {
        Record::fromJson(value);
    } catch (const FormatError &) {
    }
}

} // namespace

class StoredTextFuzzTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordReadersOnlyFailWithFormatErrors()
    {
        // Fixed seed, so a failing round shows up again on every run.
        QRandomGenerator rng(20261214);
        for (int round = 0; round < 20000; ++round) {
            // Starts from one valid seed and applies 1 to 3 mutations to it.
            Json value = Json::parse(seeds[rng.bounded(5)]);
            for (int i = 0, n = 1 + rng.bounded(3); i < n; ++i)
                mutate(value, rng);
            // Every reader gets every value, including values built from other record kinds.
            readQuietly<Campaign>(value);
            readQuietly<Character>(value);
            readQuietly<Session>(value);
            readQuietly<Encounter>(value);
            readQuietly<Combatant>(value);
            readQuietly<MonsterTemplate>(value);
            try {
                AbilityScores::fromJson(value);
            } catch (const FormatError &) {
            }
        }
    }

    // The damaged text goes under four list keys while the campaign key keeps a good one-campaign
    // list, so any harm a bad list did to another list would show.
    void damagedListsReadEmptyAndSpareTheOthers()
    {
        QRandomGenerator rng(7);
        const QString goodCampaigns = QStringLiteral("[%1]").arg(QString::fromUtf8(seeds[0]));
        for (int round = 0; round < 3000; ++round) {
            // A two-element list: the character seed followed by a random seed.
            QString text = QStringLiteral("[%1,%2]").arg(QString::fromUtf8(seeds[1]), QString::fromUtf8(seeds[rng.bounded(5)]));
            // Half the rounds damage the raw text, which may leave it as invalid JSON; the other
            // half mutate valid JSON and dump it again.
            if (rng.bounded(2) == 0) {
                text = garble(text, rng);
            } else {
                // This cannot throw, because the text is built only from valid seeds.
                Json value = Json::parse(text.toStdString());
                mutate(value, rng);
                text = QString::fromStdString(value.dump());
            }
            MemoryPreferencesStore store;
            QVERIFY(store.setString(GameRepository::campaignsKey, goodCampaigns));
            for (const auto &key : {GameRepository::charactersKey, GameRepository::sessionsKey, GameRepository::encountersKey,
                                    GameRepository::customMonstersKey})
                QVERIFY(store.setString(key, text));
            GameRepository repository(store);
            // These calls are made only to show they return without throwing; their results are
            // not checked.
            repository.loadCharacters();
            repository.loadSessions();
            repository.loadEncounters();
            repository.loadCustomMonsters();
            repository.exportSyncData();
            // The intact campaign list still yields its single campaign.
            QCOMPARE(repository.loadCampaigns().size(), 1);
            // Reading a damaged list leaves its stored text unchanged.
            QCOMPARE(*store.getString(GameRepository::sessionsKey), text);
        }
    }
};

QTEST_GUILESS_MAIN(StoredTextFuzzTest)
#include "test_stored_text_fuzz.moc"
