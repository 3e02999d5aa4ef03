/*
 * Checks the offline generators of AIService against fixture files and fixed rules: NPCs,
 * encounters, magic items, rarity levels, fantasy names and dungeon guides. Each test builds its
 * own Oracle, which pairs the service with empty in-memory stores and either system randomness or
 * a ScriptedRandom fed a list of picks. Asynchronous operations are resolved with awaitTask,
 * failures are read with failureOf, and the private helpers are called directly where a test needs
 * one line of output or a draw count. Data-driven slots take their rows from the matching _data
 * slot through QFETCH.
 */
#include "services/ai_service.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"
#include "oracle_test_support.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTest>

using namespace questory;
using namespace questory::test;

namespace {

// Reads a fixture file to compare exactly against generator output.
QString fixture(const QString &name)
{
    // ORACLE_FIXTURES is a string literal macro naming the fixture directory; the name is joined
    // to it with a slash.
    QFile file(QStringLiteral(ORACLE_FIXTURES "/") + name);
    // qFatal aborts the whole test binary, not just the current row, so a missing fixture cannot
    // be mistaken for a failed comparison.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    // Decoded as UTF-8 so the accented Italian text in fixtures compares equal to the QString the
    // service returns.
    return QString::fromUtf8(file.readAll());
}

// One service with its own stores and random source.
struct Oracle
{
    // Members are built in declaration order, so the stores and network manager exist before the
    // service takes them, and the service is destroyed before them. Without an argument, the
    // service draws from system randomness.
    explicit Oracle(std::shared_ptr<RandomSource> random = systemRandomSource())
        : service(preferences, secureStore, network, std::move(random), AIServiceOptions{})
    {
    }
    MemoryPreferencesStore preferences;
    MemorySecureStore secureStore;
    QNetworkAccessManager network;
    AIService service;
};

// Syllable tables for one naming style, used by fitsRow to check generated names without knowing
// which parts were drawn.
struct NameRow
{
    QStringList firstParts;
    QStringList secondParts;
};

// firstParts and secondParts are matched case-sensitively, so capitalised tails such as the
// goliath ones must appear exactly as written.
const NameRow elvish{{"Ael", "Aeri", "Eli", "Lau", "Leth", "Nim", "Syl", "Tha", "Vael", "Yl"},
                     {"driel", "lith", "mel", "nor", "rion", "wen", "thas", "riel", "wyn", "ara"}};
const NameRow dwarvish{{"Brom", "Dora", "Gim", "Grun", "Krag", "Thora", "Ulf", "Varn", "Dur", "Hel"},
                       {"bar", "din", "grim", "hild", "mar", "rak", "stenn", "var", "dora", "mli"}};
const NameRow halfling{{"Bil", "Cora", "Esme", "Fenn", "Lidda", "Milo", "Pip", "Rosie", "Tobi", "Willa"},
                       {"bottle", "burrow", "button", "goodbarrel", "greenhill", "meadow", "smallfoot", "tealeaf",
                        "underbough", "whistle"}};
const NameRow goliath{{"Aukan", "Eglath", "Gae-Al", "Ilikan", "Keot", "Lo-Kag", "Maveith", "Thalai", "Vaunea", "Uthal"},
                      {"Alpine", "Anakalathai", "Elanithino", "Gathakanathi", "Irontree", "Kolae-Gileana", "Nakalathai",
                       "Thuunlakalaga", "Uthal", "Yul"}};
const NameRow fallbackStyle{{"Ari", "Beren", "Calia", "Darian", "Elira", "Mira", "Toren"},
                            {"bruma", "ferro", "luna", "ombra", "pietra", "valle", "vento"}};

// True when name is "<first><second> <second><first>" with parts of the row.
bool fitsRow(const QString &name, const NameRow &row)
{
    // Split on single spaces only, so a doubled or trailing space gives more than two words and
    // the name is rejected.
    const QStringList words = name.split(QLatin1Char(' '));
    if (words.size() != 2)
        return false;
    // Any head with a matching tail is enough, so heads that share a prefix cannot cause a false
    // rejection. Example with dwarvish: "Brombar" matches head "Brom" with tail "bar", and
    // "barBrom" matches head "bar" with tail "Brom".
    const auto composed = [](const QString &word, const QStringList &heads, const QStringList &tails) {
        for (const QString &head : heads) {
            if (word.startsWith(head) && tails.contains(word.mid(head.size())))
                return true;
        }
        return false;
    };
    return composed(words[0], row.firstParts, row.secondParts) && composed(words[1], row.secondParts, row.firstParts);
}

} // namespace

// Registers NameRow so it can be used as a QTest column type and read back with QFETCH.
Q_DECLARE_METATYPE(NameRow)

class TestOracleGenerators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void npcLayout_data()
    {
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("challengeLevel");
        QTest::addColumn<QString>("expectedFixture");
        // The row names pair pick 0 with the first-entries fixture and pick -1 with the
        // last-entries fixture. The second row also checks the layout when the challenge level is
        // empty.
        QTest::newRow("first entries") << QList<int>{0} << "alto" << "npc_first_picks.txt";
        QTest::newRow("last entries, no level") << QList<int>{-1} << "" << "npc_last_picks.txt";
    }
    void npcLayout()
    {
        QFETCH(QList<int>, picks);
        QFETCH(QString, challengeLevel);
        QFETCH(QString, expectedFixture);
        Oracle oracle(std::make_shared<ScriptedRandom>(picks));
        // With no provider stored, the public operation takes the offline path.
        QCOMPARE(awaitTask(oracle.service.generateNPC(challengeLevel)), fixture(expectedFixture));
    }

    // Runs on system randomness, so it checks a property over 200 draws rather than exact text.
    void npcNamesDoNotRepeatBackToBack()
    {
        Oracle oracle;
        // Starts empty, so the first iteration always passes the inequality check.
        QString previous;
        for (int i = 0; i < 200; ++i) {
            // Only the first line of the NPC sheet holds the name, and it keeps its "Nome: "
            // prefix.
            const QString name = oracle.service._localNpc(QString()).section(QLatin1Char('\n'), 0, 0);
            QVERIFY(name.startsWith(QStringLiteral("Nome: ")));
            QVERIFY2(name != previous, qPrintable(name));
            previous = name;
        }
    }

    void encounterLayout_data()
    {
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expectedFixture");
        // The second row checks how the layout reads when no setting is given.
        QTest::newRow("first entries") << QList<int>{0} << "la foresta di Brumavalle" << "encounter_first_picks.txt";
        QTest::newRow("last entries, no place") << QList<int>{-1} << "" << "encounter_last_picks.txt";
    }
    void encounterLayout()
    {
        QFETCH(QList<int>, picks);
        QFETCH(QString, setting);
        QFETCH(QString, expectedFixture);
        Oracle oracle(std::make_shared<ScriptedRandom>(picks));
        QCOMPARE(awaitTask(oracle.service.generateEncounter(setting)), fixture(expectedFixture));
    }

    void magicItemLayout_data()
    {
        QTest::addColumn<QString>("itemType");
        QTest::addColumn<QString>("rarity");
        // The optional theme column separates a given theme from the fallback-theme case.
        QTest::addColumn<std::optional<QString>>("theme");
        QTest::addColumn<QString>("expectedFixture");
        QTest::newRow("typed base word, theme line") << "Spada lunga" << "raro" << std::optional<QString>("Fuoco")
                                                     << "item_long_sword.txt";
        // "Rara" is rated common by _rarityLevel (see rarityLevels), so this row also exercises
        // the common branch.
        QTest::newRow("category base word, fallback theme")
            << "armatura di piastre" << "Rara" << std::optional<QString>() << "item_plate_armour_no_theme.txt";
    }
    void magicItemLayout()
    {
        QFETCH(QString, itemType);
        QFETCH(QString, rarity);
        QFETCH(std::optional<QString>, theme);
        QFETCH(QString, expectedFixture);
        // With every pick scripted to 0, the random parts of the item are fixed, so the whole text
        // can be compared with a fixture.
        Oracle oracle(std::make_shared<ScriptedRandom>(QList<int>{0}));
        QCOMPARE(awaitTask(oracle.service.generateMagicItem(rarity, theme, itemType)), fixture(expectedFixture));
    }

    // Name, description and property by category and by common / above common.
    void magicItemCategories_data()
    {
        QTest::addColumn<QString>("itemType");
        QTest::addColumn<QString>("rarity");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("property");

        // Each description is shared by several categories; "X" is the theme passed to
        // _localMagicItem below.
        const QString weapon = QStringLiteral(
            "Un’arma bilanciata con rune che si accendono quando viene usata contro una minaccia legata a \"X\".");
        const QString protection =
            QStringLiteral("Una protezione lavorata con cura, decorata con incisioni che rappresentano \"X\".");
        const QString artefact =
            QStringLiteral("Un manufatto antico, forgiato per custodire il potere e i segreti di \"X\".");
        const QString liquid = QStringLiteral("Un liquido dall’aspetto cangiante, sigillato in un contenitore "
                                              "riconoscibile per i suoi riflessi legati a \"X\".");

        // English types are mapped to Italian base words ("Longbow" becomes "Arco"), and common
        // rarity selects the milder property.
        QTest::newRow("longbow, common") << "Longbow" << "common" << "Antica Arco di X" << weapon
                                         << "La lama (o la punta) si illumina debolmente quando il tema \"X\" è vicino.";
        QTest::newRow("blade, rare") << "lama ricurva" << "rare" << "Antica Lama ricurva di X" << weapon
                                     << "Una volta per riposo lungo, quando colpisce, infligge 1d6 danni aggiuntivi "
                                        "legati al tema \"X\".";
        // "Scudo d'arma" contains "arma", yet it gets the protection text, so the shield check
        // must run before the weapon check.
        QTest::newRow("shield before weapon") << "Scudo d'arma" << "uncommon" << "Antica Scudo di X" << protection
                                              << "Concede +1 alla CA mentre viene indossato o impugnato.";
        QTest::newRow("armor, English") << "Chain armor" << "comune" << "Antica Armatura di X" << protection
                                        << "Porta inciso il tema \"X\" e vibra in presenza di un pericolo imminente.";
        QTest::newRow("potion, common") << "pozione di cura" << "comune" << "Antica Pozione di X" << liquid
                                        << "Berla produce un effetto lieve e sicuro ispirato a \"X\", della durata di "
                                           "un minuto.";
        // The padded type and rarity check that the Tipo and Rarità lines echo the trimmed inputs.
        QTest::newRow("potion, English, very rare")
            << "  Potion of Healing " << " Very Rare " << "Antica Pozione di X" << liquid
            << "Berla con un’azione ripristina 2d4 + 2 punti ferita; il sapore e il colore richiamano \"X\".";
        QTest::newRow("ring, common") << "Anello d'oro" << "comune" << "Antica Anello di X" << artefact
                                      << "Una volta per riposo lungo, permette di ritirare una prova fallita legata a "
                                         "\"X\".";
        QTest::newRow("ring, English, legendary")
            << "signet ring" << "Legendary" << "Antica Anello di X" << artefact
            << "Una volta per riposo lungo, conferisce vantaggio a un tiro salvezza contro un effetto legato a \"X\".";
        QTest::newRow("staff, common") << "Staff" << "common" << "Antica Bastone di X" << artefact
                                       << "Può creare un piccolo segno luminoso ispirato a \"X\" a volontà.";
        QTest::newRow("staff, artefact")
            << "bastone nodoso" << "artefatto" << "Antica Bastone di X" << artefact
            << "Una volta per riposo lungo, sprigiona un impulso di energia a tema che infligge 2d6 danni a una creatura "
               "entro 18 metri (TS DES, metà danni se superato).";
        QTest::newRow("anything else, common") << "amuleto" << "comune" << "Antica Amuleto di X" << artefact
                                               << "Una volta per riposo lungo, aiuta chi lo usa in una prova pertinente "
                                                  "al tema \"X\" (1d4).";
        QTest::newRow("anything else, uncommon")
            << "amuleto" << "non comune" << "Antica Amuleto di X" << artefact
            << "Una volta per riposo lungo, chi lo usa può aggiungere 1d4 a una prova o a un tiro salvezza pertinente "
               "al tema \"X\".";
    }
    void magicItemCategories()
    {
        QFETCH(QString, itemType);
        QFETCH(QString, rarity);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, property);
        Oracle oracle(std::make_shared<ScriptedRandom>(QList<int>{0}));
        const QStringList lines = oracle.service._localMagicItem(rarity, QStringLiteral("X"), itemType).split('\n');
        // The item sheet has seven lines: four header lines, a blank separator, then description
        // and property.
        QCOMPARE(lines.size(), 7);
        // With picks at 0, every name comes out as "Antica <base> di X", so only the base word
        // varies between rows.
        QCOMPARE(lines[0], QStringLiteral("Nome: ") + name);
        QCOMPARE(lines[1], QStringLiteral("Tipo: ") + itemType.trimmed());
        QCOMPARE(lines[2], QStringLiteral("Rarità: ") + rarity.trimmed());
        QCOMPARE(lines[3], QStringLiteral("Tema: X"));
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[5], QStringLiteral("Descrizione: ") + description);
        QCOMPARE(lines[6], QStringLiteral("Proprietà: ") + property);
    }

    void rarityLevels_data()
    {
        QTest::addColumn<QString>("rarity");
        QTest::addColumn<int>("level");
        QTest::newRow("comune") << "comune" << 0;
        // Only the masculine "raro" counts as rare: "Rara" falls to level 0 while "Rare" reaches
        // 2.
        QTest::newRow("feminine form stays common") << "Rara" << 0;
        QTest::newRow("raro") << "raro" << 2;
        QTest::newRow("Rare") << "Rare" << 2;
        QTest::newRow("non comune") << "Non comune" << 1;
        QTest::newRow("uncommon") << "uncommon" << 1;
        // "molto raro" contains "raro" and "Non comune" contains "comune", yet they map to 3 and
        // 1, so the more specific forms must win.
        QTest::newRow("molto raro") << "molto raro" << 3;
        QTest::newRow("Very Rare") << "Very Rare" << 3;
        QTest::newRow("leggendario") << "Leggendario" << 4;
        // Matching ignores case, as "ARTIFACT" and "Leggendario" show.
        QTest::newRow("artifact") << "ARTIFACT" << 4;
    }
    void rarityLevels()
    {
        QFETCH(QString, rarity);
        QFETCH(int, level);
        QCOMPARE(AIService::_rarityLevel(rarity), level);
    }

    void magicItemNeedsTypeAndRarity_data()
    {
        QTest::addColumn<QString>("itemType");
        QTest::addColumn<QString>("rarity");
        // A whitespace-only type is rejected like an empty one, so the check looks at the trimmed
        // value.
        QTest::newRow("blank type") << "   " << "raro";
        QTest::newRow("blank rarity") << "spada" << "";
    }
    void magicItemNeedsTypeAndRarity()
    {
        QFETCH(QString, itemType);
        QFETCH(QString, rarity);
        Oracle oracle;
        // The exact message is compared, so changing its wording breaks this test.
        QCOMPARE(failureOf<ArgumentError>(oracle.service.generateMagicItem(rarity, std::nullopt, itemType)),
                 QStringLiteral("Tipo e rarità dell’oggetto sono obbligatori."));
    }

    // When 20 attempts all repeat the last name, a serial makes it unique.
    void magicItemSerialAfterTwentyRepeats()
    {
        // Kept as a separate pointer so the test can read the draw counter after handing it to the
        // Oracle.
        auto random = std::make_shared<ScriptedRandom>(QList<int>{0});
        Oracle oracle(random);
        const auto nameOf = [&] {
            return oracle.service._localMagicItem(QStringLiteral("raro"), QStringLiteral("Fuoco"), QStringLiteral("Spada"))
                .section(QLatin1Char('\n'), 0, 0);
        };
        QCOMPARE(nameOf(), QStringLiteral("Nome: Antica Spada di Fuoco"));
        // The second call sees the same name as the first, so it goes through the retry loop.
        const int before = random->calls;
        QCOMPARE(nameOf(), QStringLiteral("Nome: Antica Spada di Fuoco (1)"));
        QCOMPARE(random->calls - before, 20 * 2); // adjective and preposition per attempt
        // The plain name differs from the previous "(1)" name, so it is accepted on the first try;
        // the check compares only against the immediately previous name.
        QCOMPARE(nameOf(), QStringLiteral("Nome: Antica Spada di Fuoco"));
        // The serial goes on to 2 instead of restarting at 1, so the counter survives the plain
        // name in between.
        QCOMPARE(nameOf(), QStringLiteral("Nome: Antica Spada di Fuoco (2)"));
    }

    // Runs on system randomness: within 100 calls, variety alone must avoid repeats, and no name
    // may need a "(n)" serial.
    void magicItemNamesDifferBackToBack()
    {
        Oracle oracle;
        QString previous;
        for (int i = 0; i < 100; ++i) {
            const QString name = oracle.service._localMagicItem(QStringLiteral("raro"), std::nullopt, QStringLiteral("Anello"))
                                     .section(QLatin1Char('\n'), 0, 0);
            QVERIFY(name != previous);
            QVERIFY2(!name.contains(QLatin1Char('(')), qPrintable(name));
            previous = name;
        }
    }

    void fantasyNameStyles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<NameRow>("row");
        QTest::newRow("Elfo") << "Elfo" << elvish;
        // Style matching accepts Italian and English forms in any case.
        QTest::newRow("ELFISH") << "ELFISH" << elvish;
        QTest::newRow("elfi") << "elfi" << elvish;
        QTest::newRow("dwarf") << "dwarf" << dwarvish;
        QTest::newRow("mediano") << "Mediano" << halfling;
        QTest::newRow("Goliath") << "Goliath" << goliath;
        QTest::newRow("Sconosciuto") << "Sconosciuto" << fallbackStyle;
        QTest::newRow("empty") << "" << fallbackStyle;
        // The leading space sends " elfo" to the fallback style, so the style is not trimmed
        // before matching.
        QTest::newRow("not trimmed") << " elfo" << fallbackStyle;
    }
    void fantasyNameStyles()
    {
        QFETCH(QString, style);
        QFETCH(NameRow, row);
        Oracle oracle;
        QString previous;
        for (int i = 0; i < 60; ++i) {
            // generateFantasyName returns directly, unlike the task-based generators.
            const QString name = oracle.service.generateFantasyName(style);
            QVERIFY2(fitsRow(name, row), qPrintable(name));
            QVERIFY2(name != previous, qPrintable(name));
            previous = name;
        }
    }

    void randomStyleDrawsOneOfTheNamedStyles()
    {
        // First pick chooses the style (index 8 = tiefling), then the four name parts.
        Oracle oracle(std::make_shared<ScriptedRandom>(QList<int>{8, 0, 1, 2, 3}));
        // "Casuale" is not one of the style rows above. The expected name shows that the first
        // draw picks a named style instead of falling back.
        QCOMPARE(oracle.service.generateFantasyName(QStringLiteral("Casuale")), QStringLiteral("AktaDawn EmberKallista"));
    }

    void fantasyNameGivesUpAfterTwentyOneNames()
    {
        // Every draw returns 0, so each attempt yields the same dwarvish name.
        auto random = std::make_shared<ScriptedRandom>(QList<int>{0});
        Oracle oracle(random);
        // "Nano" selects the dwarvish row: first and second part 0 give "Brom" and "bar", hence
        // "Brombar barBrom".
        QCOMPARE(oracle.service.generateFantasyName(QStringLiteral("Nano")), QStringLiteral("Brombar barBrom"));
        const int before = random->calls;
        QCOMPARE(oracle.service.generateFantasyName(QStringLiteral("Nano")), QStringLiteral("Brombar barBrom"));
        // 21 names at four part draws each make 84 draws. The repeated name is then returned as
        // is, with no serial as magic items get.
        QCOMPARE(random->calls - before, 21 * 4);
    }

    void dungeonGuide_data()
    {
        QTest::addColumn<int>("roomCount");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("rooms");
        QTest::addColumn<QString>("firstLine");
        // The room count is clamped to 4 through 18: 2 and -3 become 4, 30 becomes 18, and 10 is
        // kept. The theme is trimmed, and a blank one becomes "senza tema definito".
        QTest::newRow("2 rooms become 4") << 2 << "Cripta" << 4 << "Dungeon: Cripta";
        QTest::newRow("10 rooms, blank theme") << 10 << "   " << 10 << "Dungeon: senza tema definito";
        QTest::newRow("30 rooms become 18") << 30 << "  Rovine " << 18 << "Dungeon: Rovine";
        QTest::newRow("negative") << -3 << "" << 4 << "Dungeon: senza tema definito";
    }
    void dungeonGuide()
    {
        QFETCH(int, roomCount);
        QFETCH(QString, theme);
        QFETCH(int, rooms);
        QFETCH(QString, firstLine);
        Oracle oracle;
        // Uses system randomness, yet the 4-room case is compared with a fixture below, so that
        // guide must not depend on random draws.
        const QString guide = awaitTask(oracle.service.generateDetailedDungeonDescription(roomCount, theme));
        const QStringList lines = guide.split('\n');
        // Three header lines, one line per room, and four closing lines; for 4 rooms that is 11
        // lines.
        QCOMPARE(lines.size(), 3 + rooms + 4);
        QCOMPARE(lines.first(), firstLine);
        QVERIFY(lines[1].startsWith(QStringLiteral("Struttura: %1 stanze collegate").arg(rooms)));
        // Room lines start at index 3, so the last room sits at index 3 + rooms - 1 and must be
        // numbered rooms.
        QCOMPARE(lines[3 + rooms - 1].section(QLatin1Char(':'), 0, 0), QStringLiteral("Stanza %1").arg(rooms));
        // At the 18-room maximum, the last room is always the fixed forgotten-exit text.
        if (rooms == 18)
            QCOMPARE(lines[3 + 17], QStringLiteral("Stanza 18: Uscita dimenticata. Una porta mimetizzata sbocca "
                                                   "all’esterno e può diventare una via di fuga o l’accesso per nuovi "
                                                   "esploratori."));
        if (roomCount == 2)
            QCOMPARE(guide, fixture(QStringLiteral("dungeon_guide_4_rooms.txt")));
    }
};

// Runs the test slots under a QCoreApplication, without a GUI, which gives awaitTask and
// QNetworkAccessManager an application object.
QTEST_GUILESS_MAIN(TestOracleGenerators)
#include "test_oracle_generators.moc"
