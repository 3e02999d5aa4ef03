/*
 * Maps English rules terms kept in game data to Italian display text, and leaves them as they are
 * when the interface is not Italian. Each category lives in a Table built once, on first use, from
 * a fixed list of English–Italian pairs. Sizes, creature types and character options are single
 * exact lookups that fall back to the English text. A monster name goes through a fixed sequence:
 * the two listed-name tables, then pattern builders for aged dragons, wyrmlings, giant creatures
 * and swarms, and finally a word-by-word pass. canonicalCharacterOption runs the character table
 * backwards over a caller's option list.
 */
#include "data/italian_dnd_terms.h"

#include <QHash>
#include <QRegularExpression>
#include <initializer_list>
#include <utility>

namespace questory {

namespace {

using Row = std::pair<const char *, const char *>;

// A fixed English-to-Italian table: rows in their listed order plus an index for lookups.
class Table
{
public:
    // Each row's English text becomes both an entry of the ordered key list and a key of the hash.
    // A key repeated in the rows would appear twice in keys(), while the hash would keep only its
    // last Italian text.
    Table(std::initializer_list<Row> rows)
    {
        // One slot per row is reserved up front, so the appends below never reallocate.
        m_keys.reserve(qsizetype(rows.size()));
        for (const auto &[english, italian] : rows) {
            // Decoding the literals as UTF-8 keeps accented Italian text such as "Mostruosità" or
            // "Profondità" intact.
            const QString key = QString::fromUtf8(english);
            m_keys.append(key);
            m_values.insert(key, QString::fromUtf8(italian));
        }
    }

    // Returns a pointer into the hash rather than a copy, so callers can tell a missing key
    // (nullptr) from a present one. The pointer stays valid because every table is a
    // function-local static that is never changed after construction.
    const QString *find(const QString &key) const
    {
        const auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? nullptr : &*it;
    }

    // Callers pass the English text itself as fallback, so unknown terms are shown untranslated.
    // Builders pass an empty QString instead, where a missing entry must be detectable.
    QString value(const QString &key, const QString &fallback) const
    {
        const QString *found = find(key);
        return found ? *found : fallback;
    }

    // Keys in row order, which the hash cannot supply because QHash iteration order is
    // unspecified.
    const QStringList &keys() const { return m_keys; }

private:
    // Exists only to remember row order; all lookups go through m_values.
    QStringList m_keys;
    QHash<QString, QString> m_values;
};

// Each accessor keeps its table in a function-local static that is built on the first call. C++
// guarantees this initialisation runs once, even when first calls happen concurrently, and every
// later call shares the same object.
const Table &sizes()
{
    static const Table table{
        {"Tiny", "Minuscola"}, {"Small", "Piccola"}, {"Medium", "Media"},
        {"Large", "Grande"}, {"Huge", "Enorme"}, {"Gargantuan", "Colossale"},
    };
    return table;
}

// These keys are lower case and matching is exact, so "Beast" with a capital does not match and
// comes back unchanged from monsterType.
const Table &creatureTypes()
{
    static const Table table{
        {"aberration", "Aberrazione"}, {"beast", "Bestia"}, {"celestial", "Celestiale"},
        {"construct", "Costrutto"}, {"dragon", "Drago"}, {"elemental", "Elementale"},
        {"fey", "Fatato"}, {"fiend", "Immondo"}, {"giant", "Gigante"},
        {"humanoid", "Umanoide"}, {"monstrosity", "Mostruosità"}, {"ooze", "Melma"},
        {"plant", "Pianta"}, {"undead", "Non morto"},
    };
    return table;
}

// Species, classes and subclasses share one table. "Rogue" and "Thief" both map to "Ladro", so
// canonicalCharacterOption returns whichever of the two comes first in the caller's list.
const Table &characterOptions()
{
    static const Table table{
        // Species
        {"Dragonborn", "Draconide"}, {"Dwarf", "Nano"}, {"Elf", "Elfo"}, {"Gnome", "Gnomo"},
        {"Goliath", "Goliath"}, {"Halfling", "Halfling"}, {"Human", "Umano"}, {"Orc", "Orco"},
        {"Tiefling", "Tiefling"},
        // Classes
        {"Barbarian", "Barbaro"}, {"Bard", "Bardo"}, {"Cleric", "Chierico"}, {"Druid", "Druido"},
        {"Fighter", "Guerriero"}, {"Monk", "Monaco"}, {"Paladin", "Paladino"},
        {"Ranger", "Ranger"}, {"Rogue", "Ladro"}, {"Sorcerer", "Stregone"},
        {"Warlock", "Warlock"}, {"Wizard", "Mago"},
        // Subclasses
        {"Path of the Berserker", "Cammino del Berserker"},
        {"College of Lore", "Collegio della Sapienza"}, {"Life Domain", "Dominio della Vita"},
        {"Circle of the Land", "Circolo della Terra"}, {"Champion", "Campione"},
        {"Warrior of the Open Hand", "Via della Mano Aperta"},
        {"Oath of Devotion", "Giuramento di Devozione"}, {"Hunter", "Cacciatore"},
        {"Thief", "Ladro"}, {"Draconic Sorcery", "Magia Draconica"},
        {"The Fiend", "L'Immondo"}, {"Evoker", "Invocatore"},
    };
    return table;
}

// The colours are lower case and carry their preposition where Italian needs one ("d'oro", "di
// rame"), because the dragon builders append them straight after "Drago" or "Cucciolo di drago".
// These keys must cover every alternative in kColours; a colour missing here would come back as an
// empty text inside the built name.
const Table &dragonColours()
{
    static const Table table{
        {"Black", "nero"}, {"Blue", "blu"}, {"Brass", "d'ottone"}, {"Bronze", "di bronzo"},
        {"Copper", "di rame"}, {"Gold", "d'oro"}, {"Green", "verde"}, {"Red", "rosso"},
        {"Silver", "d'argento"}, {"White", "bianco"},
    };
    return table;
}

// Keyed by the words that follow "Giant " in a monster name. The values are lower-case nouns that
// giantCreatureName capitalises.
const Table &giantCreatures()
{
    static const Table table{
        {"Ape", "scimmia"}, {"Badger", "tasso"}, {"Bat", "pipistrello"}, {"Boar", "cinghiale"},
        {"Centipede", "centopiedi"}, {"Constrictor Snake", "serpente costrittore"},
        {"Crab", "granchio"}, {"Crocodile", "coccodrillo"}, {"Eagle", "aquila"},
        {"Elk", "alce"}, {"Fire Beetle", "scarabeo di fuoco"}, {"Frog", "rana"},
        {"Goat", "capra"}, {"Hyena", "iena"}, {"Lizard", "lucertola"}, {"Octopus", "polpo"},
        {"Owl", "gufo"}, {"Poisonous Snake", "serpente velenoso"}, {"Rat", "ratto"},
        {"Scorpion", "scorpione"}, {"Sea Horse", "cavalluccio marino"}, {"Shark", "squalo"},
        {"Spider", "ragno"}, {"Toad", "rospo"}, {"Vulture", "avvoltoio"}, {"Wasp", "vespa"},
        {"Weasel", "donnola"}, {"Wolf Spider", "ragno lupo"},
    };
    return table;
}

// Keyed by the plural that follows "Swarm of ". The values stay lower case because they come after
// "Sciame di ".
const Table &swarms()
{
    static const Table table{
        {"Bats", "pipistrelli"}, {"Beetles", "coleotteri"}, {"Centipedes", "centopiedi"},
        {"Insects", "insetti"}, {"Poisonous Snakes", "serpenti velenosi"},
        {"Quippers", "quipper"}, {"Rats", "ratti"}, {"Ravens", "corvi"},
        {"Spiders", "ragni"}, {"Wasps", "vespe"},
    };
    return table;
}

// Established Italian names of SRD monsters.
const Table &monsterNamesA()
{
    // Looked up before every other rule in monsterName, so a name listed here wins over both the
    // second table and every pattern builder.
    static const Table table{
        {"Acolyte", "Accolito"},
        {"Adult Black Dragon", "Drago nero adulto"},
        {"Adult Blue Dragon", "Drago blu adulto"},
        {"Adult Brass Dragon", "Drago d'ottone adulto"},
        {"Adult Bronze Dragon", "Drago di bronzo adulto"},
        {"Adult Copper Dragon", "Drago di rame adulto"},
        {"Adult Gold Dragon", "Drago d'oro adulto"},
        {"Adult Green Dragon", "Drago verde adulto"},
        {"Adult Red Dragon", "Drago rosso adulto"},
        {"Adult Silver Dragon", "Drago d'argento adulto"},
        {"Adult White Dragon", "Drago bianco adulto"},
        {"Air Elemental", "Elementale dell'aria"},
        {"Androsphinx", "Androsfinge"},
        {"Animated Armor", "Armatura animata"},
        {"Ape", "Scimmia"},
        {"Archmage", "Arcimago"},
        {"Assassin", "Assassino"},
        {"Awakened Shrub", "Arbusto risvegliato"},
        {"Awakened Tree", "Albero risvegliato"},
        {"Axe Beak", "Becco d'ascia"},
        {"Baboon", "Babbuino"},
        {"Badger", "Tasso"},
        {"Bandit", "Bandito"},
        {"Bandit Captain", "Capitano dei banditi"},
        {"Barbed Devil", "Diavolo uncinato"},
        {"Basilisk", "Basilisco"},
        {"Bat", "Pipistrello"},
        {"Bearded Devil", "Diavolo barbuto"},
        {"Berserker", "Berserker"},
        {"Black Bear", "Orso nero"},
        {"Black Pudding", "Budino nero"},
        {"Blink Dog", "Cane intermittente"},
        {"Blood Hawk", "Falco sanguinario"},
        {"Boar", "Cinghiale"},
        {"Bone Devil", "Diavolo delle ossa"},
        {"Brown Bear", "Orso bruno"},
        {"Camel", "Cammello"},
        {"Cat", "Gatto"},
        {"Centaur", "Centauro"},
        {"Chain Devil", "Diavolo delle catene"},
        {"Chimera", "Chimera"},
        {"Clay Golem", "Golem d'argilla"},
        {"Cloud Giant", "Gigante delle nuvole"},
        {"Cockatrice", "Cockatrice"},
        {"Commoner", "Popolano"},
        {"Constrictor Snake", "Serpente costrittore"},
        {"Crab", "Granchio"},
        {"Crocodile", "Coccodrillo"},
        {"Cult Fanatic", "Fanatico del culto"},
        {"Cultist", "Cultista"},
        {"Death Dog", "Cane della morte"},
        {"Deep Gnome (Svirfneblin)", "Gnomo delle profondità (Svirfneblin)"},
        {"Deer", "Cervo"},
        {"Dire Wolf", "Lupo crudele"},
        {"Draft Horse", "Cavallo da tiro"},
        {"Dragon Turtle", "Tartaruga dragona"},
        {"Drow", "Drow"},
        {"Druid", "Druido"},
        {"Dryad", "Driade"},
        {"Duergar", "Duergar"},
        {"Eagle", "Aquila"},
        {"Earth Elemental", "Elementale della terra"},
        {"Elephant", "Elefante"},
        {"Elk", "Alce"},
        {"Fire Elemental", "Elementale del fuoco"},
        {"Fire Giant", "Gigante del fuoco"},
        {"Flesh Golem", "Golem di carne"},
        {"Flying Snake", "Serpente volante"},
        {"Flying Sword", "Spada volante"},
        {"Frog", "Rana"},
        {"Frost Giant", "Gigante del gelo"},
        {"Gargoyle", "Gargoyle"},
        {"Gelatinous Cube", "Cubo gelatinoso"},
        {"Ghast", "Ghast"},
        {"Ghost", "Fantasma"},
        {"Ghoul", "Ghoul"},
        {"Gladiator", "Gladiatore"},
        {"Gnoll", "Gnoll"},
        {"Goat", "Capra"},
        {"Goblin", "Goblin"},
        {"Gray Ooze", "Melma grigia"},
        {"Green Hag", "Megera verde"},
        {"Griffon", "Grifone"},
        {"Guard", "Guardia"},
        {"Harpy", "Arpia"},
        {"Hawk", "Falco"},
        {"Hell Hound", "Segugio infernale"},
        {"Hill Giant", "Gigante delle colline"},
        {"Hippogriff", "Ippogrifo"},
        {"Hobgoblin", "Hobgoblin"},
        {"Hydra", "Idra"},
        {"Ice Devil", "Diavolo del ghiaccio"},
        {"Imp", "Imp"},
        {"Iron Golem", "Golem di ferro"},
        {"Jackal", "Sciacallo"},
        {"Knight", "Cavaliere"},
        {"Kobold", "Kobold"},
        {"Kraken", "Kraken"},
        {"Lich", "Lich"},
        {"Lion", "Leone"},
        {"Lizardfolk", "Umanoide lucertola"},
        {"Mage", "Mago"},
        {"Mammoth", "Mammut"},
        {"Manticore", "Manticora"},
        {"Mastiff", "Mastino"},
        {"Medusa", "Medusa"},
        {"Merfolk", "Popolo del mare"},
        {"Mimic", "Mimic"},
        {"Minotaur", "Minotauro"},
        {"Mule", "Mulo"},
        {"Mummy", "Mummia"},
        {"Nightmare", "Incubo"},
        {"Noble", "Nobile"},
        {"Octopus", "Polpo"},
        {"Ogre", "Ogre"},
        {"Orc", "Orco"},
        {"Owl", "Gufo"},
        {"Owlbear", "Orsogufo"},
        {"Panther", "Pantera"},
        {"Pegasus", "Pegaso"},
        {"Pit Fiend", "Diavolo della fossa"},
        {"Poisonous Snake", "Serpente velenoso"},
        {"Polar Bear", "Orso polare"},
        {"Pony", "Pony"},
        {"Priest", "Sacerdote"},
        {"Quasit", "Quasit"},
        {"Rat", "Ratto"},
        {"Raven", "Corvo"},
        {"Rhinoceros", "Rinoceronte"},
        {"Riding Horse", "Cavallo da sella"},
        {"Skeleton", "Scheletro"},
        {"Solar", "Solar"},
        {"Specter", "Spettro"},
        {"Spider", "Ragno"},
        {"Sprite", "Folletto"},
        {"Spy", "Spia"},
        {"Stone Giant", "Gigante delle pietre"},
        {"Stone Golem", "Golem di pietra"},
        {"Storm Giant", "Gigante delle tempeste"},
        {"Tarrasque", "Tarrasque"},
        {"Thug", "Delinquente"},
        {"Tiger", "Tigre"},
        {"Treant", "Ent"},
        {"Tribal Warrior", "Guerriero tribale"},
        {"Troll", "Troll"},
        {"Unicorn", "Unicorno"},
        {"Vampire", "Vampiro"},
        {"Vampire Spawn", "Progenie vampirica"},
        {"Veteran", "Veterano"},
        {"Vulture", "Avvoltoio"},
        {"Warhorse", "Cavallo da guerra"},
        {"Water Elemental", "Elementale dell'acqua"},
        {"Weasel", "Donnola"},
        {"Werebear", "Licantropo orso"},
        {"Wereboar", "Licantropo cinghiale"},
        {"Wererat", "Licantropo ratto"},
        {"Weretiger", "Licantropo tigre"},
        {"Werewolf", "Licantropo lupo"},
        {"Wight", "Wight"},
        {"Winter Wolf", "Lupo invernale"},
        {"Wolf", "Lupo"},
        {"Worg", "Worg"},
        {"Wraith", "Spettro incorporeo"},
        {"Wyvern", "Viverna"},
        {"Zombie", "Zombie"},
    };
    return table;
}

// More established names, consulted after the first table.
const Table &monsterNamesB()
{
    // "Giant Rat (Diseased)" is listed here because otherwise the giant pattern would capture "Rat
    // (Diseased)". giantCreatures has no such key, so the name would fall through to the
    // word-by-word pass.
    static const Table table{
        {"Giant Rat (Diseased)", "Ratto gigante (malato)"},
        {"Cloaker", "Ammantato"},
        {"Gorgon", "Gorgone"},
        {"Darkmantle", "Mantoscuro"},
        {"Djinni", "Djinni"},
        {"Doppelganger", "Doppelgänger"},
        {"Erinyes", "Erinni"},
        {"Guardian Naga", "Naga guardiano"},
        {"Gynosphinx", "Ginosfinge"},
        {"Half-Red Dragon Veteran", "Veterano mezzodrago rosso"},
        {"Hunter Shark", "Squalo cacciatore"},
        {"Ice Mephit", "Mephit del ghiaccio"},
        {"Invisible Stalker", "Persecutore invisibile"},
        {"Magma Mephit", "Mephit del magma"},
        {"Minotaur Skeleton", "Scheletro minotauro"},
        {"Mummy Lord", "Mummia suprema"},
        {"Nalfeshnee", "Nalfeshnee"},
        {"Night Hag", "Megera notturna"},
        {"Ochre Jelly", "Gelatina ocra"},
        {"Ogre Zombie", "Ogre zombi"},
        {"Phase Spider", "Ragno fase"},
        {"Pseudodragon", "Pseudodrago"},
        {"Purple Worm", "Verme purpureo"},
        {"Reef Shark", "Squalo della barriera"},
        {"Roc", "Roc"},
        {"Roper", "Roper"},
        {"Rug of Smothering", "Tappeto soffocante"},
        {"Rust Monster", "Mostro della ruggine"},
        {"Saber-Toothed Tiger", "Tigre dai denti a sciabola"},
        {"Sahuagin", "Sahuagin"},
        {"Salamander", "Salamandra"},
        {"Satyr", "Satiro"},
        {"Scout", "Esploratore"},
        {"Sea Hag", "Megera marina"},
        {"Shadow", "Ombra"},
        {"Shambling Mound", "Cumulo strisciante"},
        {"Shield Guardian", "Guardiano protettore"},
        {"Shrieker", "Stridulo"},
        {"Succubus/Incubus", "Succube/Incubo"},
        {"Triceratops", "Triceratopo"},
        {"Tyrannosaurus Rex", "Tirannosauro rex"},
        {"Violet Fungus", "Fungo violaceo"},
        {"Will-o'-Wisp", "Fuoco fatuo"},
        {"Gibbering Mouther", "Mouther gorgogliante"},
        {"Glabrezu", "Glabrezu"},
        {"Grimlock", "Grimlock"},
        {"Hezrou", "Hezrou"},
        {"Homunculus", "Omuncolo"},
        {"Horned Devil", "Diavolo cornuto"},
        {"Killer Whale", "Orca assassina"},
        {"Lamia", "Lamia"},
        {"Lemure", "Lemure"},
        {"Magmin", "Magmin"},
        {"Marilith", "Marilith"},
        {"Merrow", "Merrow"},
        {"Oni", "Oni"},
        {"Planetar", "Planetar"},
        {"Quipper", "Quipper"},
        {"Rakshasa", "Rakshasa"},
        {"Remorhaz", "Remorhaz"},
        {"Vrock", "Vrock"},
        {"Xorn", "Xorn"},
    };
    return table;
}

// Single words of monster names, for names that no other rule covers.
const Table &nameWords()
{
    // Adjectives and nouns share one table. The word-by-word pass keeps English word order, so
    // "Dust Mephit" becomes "Polvere Mephit".
    static const Table table{
        {"Adult", "Adulto"}, {"Ancient", "Antico"}, {"Awakened", "Risvegliato"},
        {"Animated", "Animata"}, {"Armor", "Armatura"}, {"Axe", "Ascia"}, {"Beak", "Becco"},
        {"Black", "Nero"}, {"Blue", "Blu"}, {"Brass", "Ottone"}, {"Bronze", "Bronzo"},
        {"Brown", "Bruno"}, {"Captain", "Capitano"}, {"Chain", "Catena"}, {"Clay", "Argilla"},
        {"Cloud", "Nuvole"}, {"Constrictor", "Costrittore"}, {"Copper", "Rame"},
        {"Cult", "Culto"}, {"Dark", "Oscuro"}, {"Death", "Morte"}, {"Deep", "Profondità"},
        {"Dire", "Crudele"}, {"Draft", "Da tiro"}, {"Dust", "Polvere"}, {"Earth", "Terra"},
        {"Fire", "Fuoco"}, {"Flesh", "Carne"}, {"Flying", "Volante"}, {"Frost", "Gelo"},
        {"Gelatinous", "Gelatinoso"}, {"Gold", "Oro"}, {"Gray", "Grigio"}, {"Green", "Verde"},
        {"Half-Red", "Mezzorosso"}, {"Hell", "Infernale"}, {"Hill", "Collina"},
        {"Horned", "Cornuto"}, {"Ice", "Ghiaccio"}, {"Invisible", "Invisibile"},
        {"Iron", "Ferro"}, {"Killer", "Assassino"}, {"Magma", "Magma"}, {"Night", "Notte"},
        {"Ochre", "Ocra"}, {"Poisonous", "Velenoso"}, {"Polar", "Polare"},
        {"Purple", "Purpureo"}, {"Red", "Rosso"}, {"Riding", "Da sella"}, {"Sea", "Mare"},
        {"Silver", "Argento"}, {"Stone", "Pietra"}, {"Storm", "Tempesta"},
        {"Violet", "Violaceo"}, {"Water", "Acqua"}, {"White", "Bianco"},
        {"Winter", "Invernale"}, {"Young", "Giovane"},
        {"Ape", "Scimmia"}, {"Badger", "Tasso"}, {"Bat", "Pipistrello"}, {"Bear", "Orso"},
        {"Beetle", "Scarabeo"}, {"Boar", "Cinghiale"}, {"Centipede", "Centopiedi"},
        {"Crab", "Granchio"}, {"Crocodile", "Coccodrillo"}, {"Dog", "Cane"},
        {"Eagle", "Aquila"}, {"Elephant", "Elefante"}, {"Elk", "Alce"}, {"Frog", "Rana"},
        {"Goat", "Capra"}, {"Hawk", "Falco"}, {"Horse", "Cavallo"}, {"Hyena", "Iena"},
        {"Jackal", "Sciacallo"}, {"Lion", "Leone"}, {"Lizard", "Lucertola"}, {"Mule", "Mulo"},
        {"Octopus", "Polpo"}, {"Owl", "Gufo"}, {"Panther", "Pantera"}, {"Rat", "Ratto"},
        {"Raven", "Corvo"}, {"Shark", "Squalo"}, {"Snake", "Serpente"}, {"Spider", "Ragno"},
        {"Tiger", "Tigre"}, {"Vulture", "Avvoltoio"}, {"Weasel", "Donnola"},
        {"Whale", "Balena"}, {"Wolf", "Lupo"},
    };
    return table;
}

// Whole-name patterns; anchoredPattern also refuses a trailing newline, which "$" would let through.
QRegularExpression wholeName(const char *pattern)
{
    // The group that anchoredPattern wraps around the pattern does not capture, so group numbers
    // in the callers' patterns are unchanged.
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
}

// The alternation is a capturing group, so when it is embedded in a larger pattern the colour
// becomes the next numbered capture: group 2 after the age in agedDragonName, and group 1 in
// wyrmlingName.
const char *const kColours = "(Black|Blue|Brass|Bronze|Copper|Gold|Green|Red|Silver|White)";

// Builds "Drago <colour> <age>": "Ancient Brass Dragon" gives "Drago d'ottone antico". Returns an
// empty text when the name does not match, which monsterName reads as a signal to try the next
// builder.
QString agedDragonName(const QString &name)
{
    // Static, so the pattern is compiled only on the first call. Appending to a QByteArray joins
    // the age group, the colour group and " Dragon" into one text before wholeName anchors it.
    static const QRegularExpression pattern =
        wholeName((QByteArray("(Adult|Ancient|Young) ") + kColours + " Dragon").constData());
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    const QString age = match.captured(1);
    // The pattern admits only three ages, so anything that is neither Adult nor Ancient is Young
    // and becomes "giovane".
    const QString italianAge = age == QLatin1String("Adult")     ? QStringLiteral("adulto")
                               : age == QLatin1String("Ancient") ? QStringLiteral("antico")
                                                                 : QStringLiteral("giovane");
    // The colour goes before the age to follow Italian word order: "Young Red Dragon" gives "Drago
    // rosso giovane".
    return QStringLiteral("Drago ") + dragonColours().value(match.captured(2), {})
        + QLatin1Char(' ') + italianAge;
}

// "Red Dragon Wyrmling" gives "Cucciolo di drago rosso". Returns an empty text unless the whole
// name is a colour followed by " Dragon Wyrmling".
QString wyrmlingName(const QString &name)
{
    static const QRegularExpression pattern =
        wholeName((QByteArray(kColours) + " Dragon Wyrmling").constData());
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    return QStringLiteral("Cucciolo di drago ") + dragonColours().value(match.captured(1), {});
}

// Accepts only "Giant " followed by a creature that giantCreatures knows: "Giant Elk" gives "Alce
// gigante". "Giant Wolf", which has no entry, returns empty and moves on to the later rules.
QString giantCreatureName(const QString &name)
{
    // "(.+)" takes the whole rest of the name, so a multi-word creature such as "Constrictor
    // Snake" is looked up as one key.
    static const QRegularExpression pattern = wholeName("Giant (.+)");
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    const QString *creature = giantCreatures().find(match.captured(1));
    if (!creature)
        return {};
    // The table holds lower-case nouns; capitalising makes the creature the first word of the
    // Italian name: "serpente costrittore" becomes "Serpente costrittore gigante".
    return ItalianDndTerms::_capitalize(*creature) + QStringLiteral(" gigante");
}

// "Swarm of Rats" gives "Sciame di ratti". A plural missing from swarms returns empty.
QString swarmName(const QString &name)
{
    static const QRegularExpression pattern = wholeName("Swarm of (.+)");
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    const QString *creatures = swarms().find(match.captured(1));
    if (!creatures)
        return {};
    return QStringLiteral("Sciame di ") + *creatures;
}

// Each word is swapped for its nameWords entry, or kept when it has none, so the result has
// exactly as many space-separated parts as the input. Words that are not known stay in English.
QString wordByWordName(const QString &name)
{
    // Splitting at single spaces keeps empty parts, so runs of spaces survive the join.
    QStringList words = name.split(QLatin1Char(' '));
    for (QString &word : words)
        word = nameWords().value(word, word);
    return words.join(QLatin1Char(' '));
}

} // namespace

// "Huge" gives "Enorme". A size missing from the table comes back as given, and so does any size
// when italian is false.
QString ItalianDndTerms::monsterSize(const QString &size, bool italian)
{
    return italian ? sizes().value(size, size) : size;
}

// Same shape as monsterSize, but over the lower-case creature-type table.
QString ItalianDndTerms::monsterType(const QString &type, bool italian)
{
    return italian ? creatureTypes().value(type, type) : type;
}

// The order of the rules decides the result: exact lists first, then the four builders, then word
// by word. For example, "Young Black Dragon" is in neither list, so agedDragonName produces "Drago
// nero giovane".
QString ItalianDndTerms::monsterName(const QString &name, bool italian)
{
    if (!italian)
        return name;
    // trimmed returns a copy without surrounding whitespace, so any padding in a table entry never
    // reaches the display.
    if (const QString *listed = monsterNamesA().find(name))
        return listed->trimmed();
    if (const QString *listed = monsterNamesB().find(name))
        return listed->trimmed();
    // Each builder answers an empty text when its pattern does not apply.
    for (auto build : {agedDragonName, wyrmlingName, giantCreatureName, swarmName}) {
        // The builders share one signature, so the braced list deduces to an initializer_list of
        // function pointers. The first non-empty result is returned, and the builders after it are
        // not called.
        QString built = build(name);
        if (!built.isEmpty())
            return built;
    }
    // Reached only when neither table lists the name and no builder matched.
    return wordByWordName(name);
}

QString ItalianDndTerms::characterOption(const QString &text, bool italian)
{
    // Exact forward lookup; an option without an Italian entry (such as "Goliath" or a custom one)
    // is shown as stored.
    return italian ? characterOptions().value(text, text) : text;
}

// Inverse of characterOption, limited to englishOptions. With options {"Rogue", "Thief"} and shown
// "Ladro", the result is "Rogue", the first match. When italian is false, the shown text is
// already English and is returned directly.
QString ItalianDndTerms::canonicalCharacterOption(const QString &shown, bool italian,
                                                  const QStringList &englishOptions)
{
    if (!italian)
        return shown;
    for (const QString &option : englishOptions) {
        // Because the option itself is the fallback, an option with no Italian entry matches its
        // own English text.
        if (characterOptions().value(option, option) == shown)
            return option;
    }
    // Also reached when englishOptions is empty.
    return shown;
}

QString ItalianDndTerms::_capitalize(const QString &text)
{
    // The guard is needed because at(0) on an empty QString is out of range.
    if (text.isEmpty())
        return text;
    // Take a whole surrogate pair, so a character outside the BMP is not cut in half.
    const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    // Only the first one or two UTF-16 units are upper-cased; the rest is untouched, so "alce"
    // becomes "Alce".
    return text.left(length).toUpper() + text.mid(length);
}

QStringList ItalianDndTerms::listedMonsterNames()
{
    // Keys of the first table followed by keys of the second, each in row order. A name listed in
    // both tables would appear twice.
    return monsterNamesA().keys() + monsterNamesB().keys();
}

} // namespace questory
