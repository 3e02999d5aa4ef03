/*
 * Unit tests for ItalianDndTerms: Italian forms of monster names, sizes and types, and of
 * character options, the way back from a shown Italian option to its English one, and capitalising
 * a first letter. Each translator takes the text and a flag. With the flag set the Italian form is
 * expected, and with it clear the tests expect the text back unchanged. Monster-name rows are
 * grouped by how the name is found: listed names, built dragon names, giant creatures and swarms,
 * then word-by-word lookup.
 */
#include "data/italian_dnd_terms.h"

#include <QTest>

using namespace questory;

namespace {

// Twelve English subclass names used as the option list in the reverse-lookup rows and the round
// trip; the round trip holds only while their Italian forms all differ.
const QStringList kSubclasses = {
    QStringLiteral("Path of the Berserker"), QStringLiteral("College of Lore"),
    QStringLiteral("Life Domain"), QStringLiteral("Circle of the Land"),
    QStringLiteral("Champion"), QStringLiteral("Warrior of the Open Hand"),
    QStringLiteral("Oath of Devotion"), QStringLiteral("Hunter"), QStringLiteral("Thief"),
    QStringLiteral("Draconic Sorcery"), QStringLiteral("The Fiend"), QStringLiteral("Evoker"),
};

} // namespace

class TestItalianDndTerms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void monsterName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        // Listed names.
        QTest::newRow("stays English") << "Goblin" << "Goblin";
        // Listed names replace the whole name.
        QTest::newRow("treant") << "Treant" << "Ent";
        QTest::newRow("acolyte") << "Acolyte" << "Accolito";
        QTest::newRow("adult dragon") << "Adult Black Dragon" << "Drago nero adulto";
        // Gold takes the elided form "d'oro" in both listed and built dragon names (compare "Gold
        // Dragon Wyrmling").
        QTest::newRow("adult dragon, elided colour") << "Adult Gold Dragon" << "Drago d'oro adulto";
        QTest::newRow("axe beak") << "Axe Beak" << "Becco d'ascia";
        QTest::newRow("blink dog") << "Blink Dog" << "Cane intermittente";
        // The parenthesised part is given in the listing and kept as written.
        QTest::newRow("parenthesis") << "Deep Gnome (Svirfneblin)" << "Gnomo delle profondità (Svirfneblin)";
        QTest::newRow("lizardfolk") << "Lizardfolk" << "Umanoide lucertola";
        QTest::newRow("merfolk") << "Merfolk" << "Popolo del mare";
        QTest::newRow("nightmare") << "Nightmare" << "Incubo";
        QTest::newRow("thug") << "Thug" << "Delinquente";
        QTest::newRow("vampire spawn") << "Vampire Spawn" << "Progenie vampirica";
        QTest::newRow("werebear") << "Werebear" << "Licantropo orso";
        QTest::newRow("werewolf") << "Werewolf" << "Licantropo lupo";
        QTest::newRow("wraith") << "Wraith" << "Spettro incorporeo";
        QTest::newRow("specter") << "Specter" << "Spettro";
        QTest::newRow("mammoth") << "Mammoth" << "Mammut";
        QTest::newRow("water elemental") << "Water Elemental" << "Elementale dell'acqua";
        // The second table wins over the patterns below.
        QTest::newRow("diseased giant rat") << "Giant Rat (Diseased)" << "Ratto gigante (malato)";
        QTest::newRow("cloaker") << "Cloaker" << "Ammantato";
        QTest::newRow("doppelganger") << "Doppelganger" << "Doppelgänger";
        QTest::newRow("half-red dragon veteran") << "Half-Red Dragon Veteran" << "Veterano mezzodrago rosso";
        QTest::newRow("minotaur skeleton") << "Minotaur Skeleton" << "Scheletro minotauro";
        QTest::newRow("mummy lord") << "Mummy Lord" << "Mummia suprema";
        QTest::newRow("ogre zombie") << "Ogre Zombie" << "Ogre zombi";
        QTest::newRow("phase spider") << "Phase Spider" << "Ragno fase";
        QTest::newRow("rug of smothering") << "Rug of Smothering" << "Tappeto soffocante";
        QTest::newRow("slash") << "Succubus/Incubus" << "Succube/Incubo";
        QTest::newRow("will-o'-wisp") << "Will-o'-Wisp" << "Fuoco fatuo";
        QTest::newRow("gibbering mouther") << "Gibbering Mouther" << "Mouther gorgogliante";
        QTest::newRow("killer whale") << "Killer Whale" << "Orca assassina";
        // Built dragons.
        QTest::newRow("ancient dragon") << "Ancient Red Dragon" << "Drago rosso antico";
        QTest::newRow("young dragon") << "Young Brass Dragon" << "Drago d'ottone giovane";
        QTest::newRow("wyrmling") << "Silver Dragon Wyrmling" << "Cucciolo di drago d'argento";
        QTest::newRow("gold wyrmling") << "Gold Dragon Wyrmling" << "Cucciolo di drago d'oro";
        // The pattern is case-sensitive: a lower-case name matches neither it nor any word, so it
        // comes back unchanged.
        QTest::newRow("lower-case wyrmling") << "black dragon wyrmling" << "black dragon wyrmling";
        // An unknown colour fails the pattern and falls to word-by-word lookup, where "Dragon"
        // itself has no entry.
        QTest::newRow("unknown colour") << "Ancient Purple Dragon" << "Antico Purpureo Dragon";
        // A trailing newline also breaks the pattern, and word-by-word lookup keeps it in place.
        QTest::newRow("trailing newline") << "Young Red Dragon\n" << "Giovane Rosso Dragon\n";
        // Giant creatures and swarms.
        QTest::newRow("giant creature") << "Giant Crab" << "Granchio gigante";
        QTest::newRow("giant two words") << "Giant Wolf Spider" << "Ragno lupo gigante";
        QTest::newRow("giant beetle") << "Giant Fire Beetle" << "Scarabeo di fuoco gigante";
        // When X is not listed the name goes word by word, so a known word may be translated while
        // "Giant" stays, as in "Giant Orso".
        QTest::newRow("giant not listed") << "Giant Flea" << "Giant Flea";
        QTest::newRow("giant not listed, known word") << "Giant Bear" << "Giant Orso";
        QTest::newRow("swarm") << "Swarm of Bats" << "Sciame di pipistrelli";
        QTest::newRow("swarm two words") << "Swarm of Poisonous Snakes" << "Sciame di serpenti velenosi";
        QTest::newRow("swarm not listed") << "Swarm of Cranes" << "Swarm of Cranes";
        // Word by word.
        QTest::newRow("word by word") << "Dust Mephit" << "Polvere Mephit";
        QTest::newRow("phrase word") << "Riding Horse Skeleton" << "Da sella Cavallo Skeleton";
        QTest::newRow("no known word") << "Steam Mephit" << "Steam Mephit";
        QTest::newRow("double space kept") << "Dire  Wolf" << "Crudele  Lupo";
        QTest::newRow("case-sensitive word") << "wolf" << "wolf";
        QTest::newRow("empty") << "" << "";
    }

    void monsterName()
    {
        QFETCH(QString, name);
        QTEST(ItalianDndTerms::monsterName(name, true), "expected");
        // With the flag clear the name comes back unchanged.
        QCOMPARE(ItalianDndTerms::monsterName(name, false), name);
    }

    void namesThatStayEnglish()
    {
        // Names with no Italian form, which must be returned exactly as given.
        const QStringList names = QStringLiteral(
            "Berserker,Chimera,Cockatrice,Drow,Duergar,Gargoyle,Ghast,Ghoul,Gnoll,Goblin,Hobgoblin,"
            "Imp,Kobold,Kraken,Lich,Medusa,Mimic,Ogre,Pony,Quasit,Solar,Tarrasque,Troll,Wight,Worg,"
            "Zombie,Djinni,Glabrezu,Grimlock,Hezrou,Lamia,Lemure,Magmin,Marilith,Merrow,Nalfeshnee,"
            "Oni,Planetar,Quipper,Rakshasa,Remorhaz,Roc,Roper,Sahuagin,Vrock,Xorn").split(QLatin1Char(','));
        for (const QString &name : names)
            QCOMPARE(ItalianDndTerms::monsterName(name, true), name);
    }

    // The adult dragons are listed, and the listing agrees with the built form.
    void listedAdultDragonsMatchBuiltForm()
    {
        // For each of the ten colours the adult form must equal the young form with "giovane"
        // replaced by "adulto"; e.g. "Drago rosso giovane" chopped by seven characters leaves
        // "Drago rosso ", and "adulto" is appended.
        const QStringList colours = QStringLiteral("Black,Blue,Brass,Bronze,Copper,Gold,Green,Red,Silver,White")
                                        .split(QLatin1Char(','));
        for (const QString &colour : colours) {
            const QString young = ItalianDndTerms::monsterName(QStringLiteral("Young %1 Dragon").arg(colour), true);
            const QString adult = ItalianDndTerms::monsterName(QStringLiteral("Adult %1 Dragon").arg(colour), true);
            // Checked first so that chopped removes exactly the age word.
            QVERIFY2(young.endsWith(QStringLiteral(" giovane")), qPrintable(young));
            QCOMPARE(adult, young.chopped(int(qstrlen("giovane"))) + QStringLiteral("adulto"));
        }
    }

    void sizesAndTypes_data()
    {
        QTest::addColumn<bool>("isSize");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("expected");

        // Size keys are capitalised and type keys are lower case; each lookup is case-sensitive,
        // and an unknown term comes back unchanged.
        QTest::newRow("tiny") << true << "Tiny" << "Minuscola";
        QTest::newRow("medium") << true << "Medium" << "Media";
        QTest::newRow("gargantuan") << true << "Gargantuan" << "Colossale";
        QTest::newRow("size in lower case") << true << "tiny" << "tiny";
        QTest::newRow("unknown size") << true << "Titanic" << "Titanic";
        QTest::newRow("beast") << false << "beast" << "Bestia";
        QTest::newRow("undead") << false << "undead" << "Non morto";
        QTest::newRow("monstrosity") << false << "monstrosity" << "Mostruosità";
        QTest::newRow("capitalised type") << false << "Beast" << "Beast";
        QTest::newRow("unknown type") << false << "swarm of tiny beasts" << "swarm of tiny beasts";
    }

    void sizesAndTypes()
    {
        QFETCH(bool, isSize);
        QFETCH(QString, term);
        // Both functions share one signature, so the conditional yields one function pointer and
        // the rest of the test is shared.
        const auto translate = isSize ? &ItalianDndTerms::monsterSize : &ItalianDndTerms::monsterType;
        QTEST(translate(term, true), "expected");
        QCOMPARE(translate(term, false), term);
    }

    void characterOption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("species") << "Dragonborn" << "Draconide";
        QTest::newRow("same in Italian") << "Tiefling" << "Tiefling";
        QTest::newRow("class") << "Rogue" << "Ladro";
        // Two English options can share an Italian form: Rogue and Thief both show "Ladro".
        QTest::newRow("subclass sharing a form") << "Thief" << "Ladro";
        QTest::newRow("apostrophe") << "The Fiend" << "L'Immondo";
        QTest::newRow("lower case") << "rogue" << "rogue";
        QTest::newRow("custom") << "Artificer" << "Artificer";
    }

    void characterOption()
    {
        QFETCH(QString, text);
        QTEST(ItalianDndTerms::characterOption(text, true), "expected");
        QCOMPARE(ItalianDndTerms::characterOption(text, false), text);
    }

    void canonicalCharacterOption_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("expected");

        // Reverse lookup returns the first option whose Italian form equals the shown text; with
        // no match, the flag clear or no options, the shown text comes back unchanged.
        QTest::newRow("shared form, subclass list") << "Ladro" << true << kSubclasses << "Thief";
        QTest::newRow("subclass") << "Magia Draconica" << true << kSubclasses << "Draconic Sorcery";
        // "Guerriero" is not the Italian form of any subclass in the list, so it is returned as it
        // is.
        QTest::newRow("class is not a subclass") << "Guerriero" << true << kSubclasses << "Guerriero";
        QTest::newRow("English name typed") << "Thief" << true << kSubclasses << "Thief";
        QTest::newRow("not Italian") << "Ladro" << false << kSubclasses << "Ladro";
        // With both Rogue and Thief in the list, the one listed first wins for their shared form.
        QTest::newRow("first option wins") << "Ladro" << true
                                           << QStringList{QStringLiteral("Rogue"), QStringLiteral("Thief")}
                                           << "Rogue";
        // An option whose Italian form is itself still matches.
        QTest::newRow("option without Italian form") << "Oath of Vengeance" << true
                                                     << QStringList{QStringLiteral("Oath of Vengeance")}
                                                     << "Oath of Vengeance";
        QTest::newRow("custom entry") << "Collegio delle Spade" << true << kSubclasses << "Collegio delle Spade";
        QTest::newRow("no options") << "Ladro" << true << QStringList{} << "Ladro";
    }

    void canonicalCharacterOption()
    {
        QFETCH(QString, shown);
        QFETCH(bool, italian);
        QFETCH(QStringList, options);
        QTEST(ItalianDndTerms::canonicalCharacterOption(shown, italian, options), "expected");
    }

    // Every subclass survives the round trip through its Italian form.
    void subclassRoundTrip()
    {
        // Each subclass is shown in Italian and mapped back with the same list.
        for (const QString &subclass : kSubclasses) {
            const QString shown = ItalianDndTerms::characterOption(subclass, true);
            QCOMPARE(ItalianDndTerms::canonicalCharacterOption(shown, true, kSubclasses), subclass);
        }
    }

    void capitalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty") << "" << "";
        QTest::newRow("word") << "scimmia" << "Scimmia";
        QTest::newRow("only the first") << "ragno lupo" << "Ragno lupo";
        // Only the first character changes; accented letters follow Unicode case mapping.
        QTest::newRow("accented") << QStringLiteral("élan") << QStringLiteral("Élan");
        QTest::newRow("digit") << "1st" << "1st";
        // A first letter outside the Basic Multilingual Plane is a surrogate pair and must be
        // uppercased as one code point, here U+10428 to U+10400.
        QTest::newRow("outside the BMP") << QStringLiteral("\U00010428x") << QStringLiteral("\U00010400x");
    }

    void capitalize()
    {
        QFETCH(QString, text);
        QTEST(ItalianDndTerms::_capitalize(text), "expected");
    }
};

// No GUI is needed; the moc include provides the Q_OBJECT code for the class defined here.
QTEST_GUILESS_MAIN(TestItalianDndTerms)
#include "test_italian_dnd_terms.moc"
