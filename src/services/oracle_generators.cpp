// The Oracle's offline generators: fixed Italian word tables assembled into labelled lines.

#include "services/ai_service.h"

#include "utils/errors.h"

#include <algorithm>
#include <array>
#include <vector>

namespace questory {

namespace {

using Table = std::vector<const char *>;

// One race an NPC can have. Each key, once lower-cased by generateFantasyName, equals an accepted
// text of a kNameStyles row, so the NPC's name follows its race.
struct NpcRace
{
    const char *key;  // style passed to the name generator
    const char *word; // written in the text
};

// Nine races, drawn by index in _localNpc. The word column is what appears after "Razza:", in the
// feminine form where Italian has one.
const std::array<NpcRace, 9> kNpcRaces{{
    {"Elfo", "elfa"},
    {"Nano", "nana"},
    {"Orco", "orco"},
    {"Draconico", "draconide"},
    {"Gnomo", "gnoma"},
    {"Halfling", "halfling"},
    {"Umano", "umana"},
    {"Goliath", "goliath"},
    {"Tiefling", "tiefling"},
}};

// Every Table in this file is non-empty and is read through pick, which draws an index with
// random.bounded(size).
const Table kNpcClasses{"bardo", "ranger", "chierico", "ladro", "mago", "guerriero", "druido", "warlock"};

// These entries have no final full stop. _localNpc appends one after each role, personality,
// appearance, goal and secret.
const Table kNpcRoles{
    "cartografo in cerca di una mappa perduta",
    "guaritrice che nasconde un debito pericoloso",
    "mercante itinerante con merci di dubbia provenienza",
    "ex guardia che protegge in segreto un testimone",
    "studioso ossessionato da un antico presagio",
    "messaggera che trasporta una lettera mai consegnata",
    "artigiano che ripara reliquie senza fare domande",
    "esploratore tornato da una spedizione senza i compagni",
};

const Table kNpcPersonalities{
    "parla sempre sottovoce e annota ogni promessa",
    "ride nei momenti meno opportuni per nascondere il nervosismo",
    "si fida degli animali più che delle persone",
    "non pronuncia mai il proprio nome dopo il tramonto",
    "offre sempre un pasto prima di parlare di affari",
    "ricorda ogni volto, ma finge di non riconoscere nessuno",
    "non riesce a mentire senza tamburellare le dita",
};

const Table kNpcAppearances{
    "porta un mantello rammendato con fili di colori diversi",
    "ha una cicatrice sottile e guanti sempre troppo puliti",
    "indossa un medaglione scheggiato che non lascia mai",
    "ha occhi attenti e stivali coperti di fango secco",
    "nasconde una mano sotto una fasciatura decorata",
};

const Table kNpcGoals{
    "vuole ritrovare qualcuno scomparso durante un viaggio",
    "cerca di saldare un debito prima che scada una promessa",
    "vuole impedire che una reliquia cada nelle mani sbagliate",
    "spera di riscattare un errore commesso in gioventù",
    "cerca un luogo sicuro per la propria comunità",
};

const Table kNpcSecrets{
    "ha già incontrato uno dei nemici del gruppo e ne conosce il vero nome",
    "la mappa che porta con sé cambia quando nessuno la guarda",
    "ha promesso la stessa informazione a due fazioni rivali",
    "il suo debito è stato pagato da uno sconosciuto che ora lo cerca",
};

// Each threat opens with the number of creatures, so it reads as a complete "Minaccia:" line once
// _localEncounter appends the period.
const Table kThreats{
    "3 goblin esploratori in cerca di un carico scomparso",
    "2 predoni guidati da una bestia ferita",
    "1 guardiano spettrale che scambia gli eroi per intrusi",
    "1 mostro territoriale attirato da una fonte di magia",
    "4 membri di una pattuglia disposti a trattare in cambio di un favore",
};

const Table kDifficulties{
    "moderata per un gruppo preparato",
    "impegnativa se i personaggi sono già feriti",
    "facile da evitare, ma rischiosa se affrontata frontalmente",
    "variabile: dipende da come i personaggi gestiscono la trattativa",
};

const Table kObjectives{
    "recuperare il carico prima che venga portato via",
    "proteggere chi si nasconde vicino alla minaccia",
    "convincere il guardiano che i personaggi non sono nemici",
    "scoprire perché la magia attira creature nella zona",
};

// Unlike the other encounter tables, each tactic already ends with a full stop, which is why
// _localEncounter adds none after "Tattiche:".
const Table kTactics{
    "Gli avversari cercano copertura e attaccano chi si separa dal gruppo.",
    "La creatura difende il proprio territorio e interrompe lo scontro se viene allontanata.",
    "La pattuglia osserva i personaggi e reagisce alle loro promesse o minacce.",
    "Il pericolo aumenta se gli eroi ignorano il terreno instabile.",
};

const Table kComplications{
    "il terreno cede a ogni rumore forte",
    "una seconda via di fuga si chiuderà tra pochi minuti",
    "un innocente è nascosto vicino al pericolo",
    "la creatura non vuole combattere: sta proteggendo qualcosa",
};

// Drawn only when a magic item gets no theme or a blank one. The pick is then used in the name,
// description and property, but no "Tema:" line is written.
const Table kFallbackThemes{"l’Aurora", "la Luna Velata", "le Maree", "la Brace", "il Corvo", "le Radici Antiche"};

// The adjectives are feminine. Combined with the three prepositions below they give 12 × 3 = 36
// possible names for a given base and theme.
const Table kNameAdjectives{
    "Antica", "Runica",    "Errante", "Silente",     "Crepuscolare", "Infranta",
    "Radiosa", "Velata", "Indomita", "Dimenticata", "Eterna",       "Sussurrante",
};

const Table kNamePrepositions{"di", "del", "della"};

// One row of the type-to-category table: a type belongs to the category when it contains any of
// the fragments.
struct ItemCategoryRule
{
    // Substrings matched against the lower-cased, trimmed type, so "armatur" covers both
    // "armatura" and "Armature di cuoio".
    Table fragments;
    // Italian category word. It selects the description and property texts, and for every category
    // except "arma" it is also the capitalised base of the item name.
    const char *category;
};

// First match wins, on the lower-cased, trimmed type.
const std::vector<ItemCategoryRule> kItemCategories{
    {{"armatur", "armor"}, "armatura"}, {{"scud"}, "scudo"},     {{"shield"}, "scudo"},    {{"pozion"}, "pozione"},
    {{"potion"}, "pozione"},            {{"anell"}, "anello"},   {{"ring"}, "anello"},     {{"bast"}, "bastone"},
    {{"staff"}, "bastone"},             {{"arco", "bow"}, "arco"}, {{"spad"}, "arma"},     {{"lama"}, "arma"},
    {{"weapon"}, "arma"},               {{"arma"}, "arma"},
};

// A text built around the theme: before + "theme" + after; without `after` the theme is not used.
struct ThemedText
{
    // Text placed before the quoted theme, or the whole text when after is null.
    const char *before;
    // Null when the text does not mention the theme; withTheme then returns before unchanged.
    const char *after;
};

// Chooses the property sentence by category and by whether the rarity is above common. The
// above-common texts for armour/shield and for the staff have a null after, so those properties
// never name the theme.
ThemedText itemProperty(const QString &category, bool aboveCommon)
{
    if (category == QStringLiteral("arma") || category == QStringLiteral("arco"))
        return aboveCommon ? ThemedText{"Una volta per riposo lungo, quando colpisce, infligge 1d6 danni aggiuntivi "
                                        "legati al tema ",
                                        "."}
                           : ThemedText{"La lama (o la punta) si illumina debolmente quando il tema ", " è vicino."};
    if (category == QStringLiteral("armatura") || category == QStringLiteral("scudo"))
        return aboveCommon ? ThemedText{"Concede +1 alla CA mentre viene indossato o impugnato.", nullptr}
                           : ThemedText{"Porta inciso il tema ", " e vibra in presenza di un pericolo imminente."};
    if (category == QStringLiteral("pozione"))
        return aboveCommon ? ThemedText{"Berla con un’azione ripristina 2d4 + 2 punti ferita; il sapore e il colore "
                                        "richiamano ",
                                        "."}
                           : ThemedText{"Berla produce un effetto lieve e sicuro ispirato a ",
                                        ", della durata di un minuto."};
    if (category == QStringLiteral("anello"))
        return aboveCommon ? ThemedText{"Una volta per riposo lungo, conferisce vantaggio a un tiro salvezza contro un "
                                        "effetto legato a ",
                                        "."}
                           : ThemedText{"Una volta per riposo lungo, permette di ritirare una prova fallita legata a ",
                                        "."};
    // A staff above common gets a fixed damage text; only the common variant mentions the theme.
    if (category == QStringLiteral("bastone"))
        return aboveCommon ? ThemedText{"Una volta per riposo lungo, sprigiona un impulso di energia a tema che "
                                        "infligge 2d6 danni a una creatura entro 18 metri (TS DES, metà danni se "
                                        "superato).",
                                        nullptr}
                           : ThemedText{"Può creare un piccolo segno luminoso ispirato a ", " a volontà."};
    // Reached by "oggetto" and by any category not tested above; both variants grant a d4.
    return aboveCommon ? ThemedText{"Una volta per riposo lungo, chi lo usa può aggiungere 1d4 a una prova o a un tiro "
                                    "salvezza pertinente al tema ",
                                    "."}
                       : ThemedText{"Una volta per riposo lungo, aiuta chi lo usa in una prova pertinente al tema ",
                                    " (1d4)."};
}

// Picks the description sentence by category. Unlike itemProperty it ignores rarity, and every
// branch returns a non-null after, so every description names the theme.
ThemedText itemDescription(const QString &category)
{
    if (category == QStringLiteral("pozione"))
        return {"Un liquido dall’aspetto cangiante, sigillato in un contenitore riconoscibile per i suoi riflessi "
                "legati a ",
                "."};
    if (category == QStringLiteral("armatura") || category == QStringLiteral("scudo"))
        return {"Una protezione lavorata con cura, decorata con incisioni che rappresentano ", "."};
    if (category == QStringLiteral("arma") || category == QStringLiteral("arco"))
        return {"Un’arma bilanciata con rune che si accendono quando viene usata contro una minaccia legata a ", "."};
    return {"Un manufatto antico, forgiato per custodire il potere e i segreti di ", "."};
}

// Puts the theme between straight double quotes. For example, {"Porta inciso il tema ", " e vibra
// ..."} with theme Maree gives: Porta inciso il tema "Maree" e vibra ...
QString withTheme(const ThemedText &text, const QString &theme)
{
    QString result = QString::fromUtf8(text.before);
    if (text.after)
        result += QLatin1Char('"') + theme + QLatin1Char('"') + QString::fromUtf8(text.after);
    return result;
}

// One name style: the style texts that select it and the two pools of pieces a name is built from.
struct NameStyle
{
    Table accepted; // lower-case style texts that select this row
    // Pieces that start the first word of a name and end the second word.
    Table firstParts;
    // Pieces that end the first word of a name and start the second word.
    Table secondParts;
};

// Nine named rows, then a fallback row that must stay last. generateFantasyName searches only up
// to the element before the end and falls on the final row when nothing matches. Accepted texts
// are lower-case because the style is lower-cased before comparing.
const std::vector<NameStyle> kNameStyles{
    {{"elfo", "elfa", "elfi", "elfish"},
     {"Ael", "Aeri", "Eli", "Lau", "Leth", "Nim", "Syl", "Tha", "Vael", "Yl"},
     {"driel", "lith", "mel", "nor", "rion", "wen", "thas", "riel", "wyn", "ara"}},
    {{"nano", "nana", "nani", "dwarf"},
     {"Brom", "Dora", "Gim", "Grun", "Krag", "Thora", "Ulf", "Varn", "Dur", "Hel"},
     {"bar", "din", "grim", "hild", "mar", "rak", "stenn", "var", "dora", "mli"}},
    {{"orco", "orchi", "orc"},
     {"Brak", "Durg", "Gor", "Krag", "Morg", "Ruk", "Thok", "Urz", "Grish", "Vola"},
     {"bash", "dok", "gar", "nak", "ruk", "thar", "zug", "mok", "gash", "ra"}},
    {{"draconico", "draconici", "dragonborn"},
     {"Arj", "Bal", "Draz", "Kyr", "Sza", "Ther", "Vor", "Qel", "Rhaz", "Zor"},
     {"ax", "daar", "jhan", "kesh", "myr", "raxx", "vyr", "thar", "zire", "vash"}},
    {{"gnomo", "gnoma", "gnomi", "gnomish"},
     {"Alvi", "Bimp", "Dim", "Fiz", "Nissa", "Perrin", "Tilli", "Wendel", "Zanna", "Bodd"},
     {"bottle", "cog", "dle", "fizz", "gadget", "merry", "spark", "wick", "whistle", "wob"}},
    {{"halfling", "halflings", "halflingish", "mediano"},
     {"Bil", "Cora", "Esme", "Fenn", "Lidda", "Milo", "Pip", "Rosie", "Tobi", "Willa"},
     {"bottle", "burrow", "button", "goodbarrel", "greenhill", "meadow", "smallfoot", "tealeaf", "underbough",
      "whistle"}},
    {{"umano", "umana", "umani", "human"},
     {"Ada", "Darian", "Elena", "Jon", "Kira", "Mara", "Nico", "Riven", "Talia", "Toren"},
     {"Altorre", "Brumafonda", "Ferro", "Lunargento", "Rocca", "Salice", "Settecampane", "Valle", "Ventoforte",
      "Vellargento"}},
    {{"goliath", "goliaths"},
     {"Aukan", "Eglath", "Gae-Al", "Ilikan", "Keot", "Lo-Kag", "Maveith", "Thalai", "Vaunea", "Uthal"},
     {"Alpine", "Anakalathai", "Elanithino", "Gathakanathi", "Irontree", "Kolae-Gileana", "Nakalathai",
      "Thuunlakalaga", "Uthal", "Yul"}},
    {{"tiefling", "tieflings"},
     {"Akta", "Ari", "Damakos", "Kallista", "Mordai", "Rieta", "Sarai", "Therai", "Zariel", "Kairon"},
     {"Ash", "Dawn", "Ember", "Hope", "Ire", "Lore", "Mercy", "Nights", "Shadow", "Torment"}},
    // Any other style.
    {{}, {"Ari", "Beren", "Calia", "Darian", "Elira", "Mira", "Toren"}, {"bruma", "ferro", "luna", "ombra", "pietra", "valle", "vento"}},
};

// Keys used for "casuale" and "random". Each equals an accepted text of a named row, so a random
// style never reaches the fallback row.
const Table kRandomStyles{"elfo", "nano", "orco", "draconico", "gnomo", "halfling", "umano", "goliath", "tiefling"};

// Upper bound on redraws when a new name equals the previous one; after that many, the repeat is
// returned as it is.
constexpr int kMaxNameRepeats = 20;

// One fixed dungeon room, written out as "Stanza k: title. text".
struct GuideRoom
{
    const char *title;
    const char *text;
};

// Eighteen rooms, the most a dungeon can have after clamping. They are used in order, room k
// taking entry k-1, so a shorter dungeon always consists of the first entries.
const std::array<GuideRoom, 18> kGuideRooms{{
    {"Ingresso crollato", "Pietre spezzate e vecchie impronte conducono verso il passaggio centrale; una lastra instabile può cedere sotto il peso."},
    {"Sala delle colonne", "Colonne segnate da incisioni sostengono il soffitto. Una nicchia nasconde un indizio sul percorso sicuro."},
    {"Corridoio allagato", "L’acqua bassa riflette una luce innaturale e copre una fenditura nel pavimento; qualcosa si muove oltre una grata."},
    {"Archivio abbandonato", "Scaffali marciti custodiscono appunti leggibili solo in parte e un meccanismo che apre una porta laterale."},
    {"Cappella silenziosa", "Un altare incrinato è circondato da candele spente. Un’offerta appropriata rivela un passaggio nascosto."},
    {"Anticamera sorvegliata", "Tracce recenti attraversano la polvere; un allarme rudimentale avverte chi presidia la stanza successiva."},
    {"Officina in rovina", "Un banco da lavoro conserva attrezzi recuperabili e un congegno che può essere riparato o manomesso."},
    {"Cripta sigillata", "Sarcofagi disposti lungo le pareti proteggono un simbolo legato alla storia del luogo e a un possibile guardiano."},
    {"Cisterna profonda", "Una passerella attraversa il bacino scuro; il rumore dell’acqua copre i movimenti e nasconde una piccola apertura."},
    {"Santuario centrale", "Al centro della sala si trova la fonte del potere del dungeon, custodita da una creatura o da un enigma a scelta del DM."},
    {"Galleria delle statue", "Figure di pietra indicano direzioni diverse; una sola posa corrisponde alla sequenza corretta per disattivare la trappola."},
    {"Camera del custode", "Una postazione fortificata offre copertura e contiene un registro con i turni di guardia e un accesso secondario."},
    {"Giardino sotterraneo", "Radici pallide crescono attorno a una sorgente luminosa; alcune piante sono utili, altre reagiscono al calore."},
    {"Laboratorio rituale", "Cerchi tracciati sul pavimento collegano ampolle e rune; alterare un simbolo può interrompere il rituale o scatenarne l’eco."},
    {"Ponte spezzato", "Un varco divide la stanza e costringe a cercare un percorso alternativo o ad attraversare le travi instabili."},
    {"Tesoro nascosto", "Un deposito protetto contiene una ricompensa e una prova che spiega perché il dungeon è stato abbandonato."},
    {"Forgia spenta", "Incudine e braciere sono ricoperti di cenere; riattivare la forgia fornisce calore ma attira l’attenzione nelle stanze vicine."},
    {"Uscita dimenticata", "Una porta mimetizzata sbocca all’esterno e può diventare una via di fuga o l’accesso per nuovi esploratori."},
}};

// Returns the entry at the index from random.bounded(size); at() checks the index. fromUtf8 keeps
// the accented letters and typographic apostrophes of the tables.
QString pick(RandomSource &random, const Table &table)
{
    return QString::fromUtf8(table.at(std::size_t(random.bounded(int(table.size())))));
}

// Case-sensitive substring test; callers lower-case the text first, which is why every fragment is
// lower-case. An empty fragment list yields false.
bool containsAny(const QString &text, const Table &fragments)
{
    return std::any_of(fragments.cbegin(), fragments.cend(),
                       [&text](const char *fragment) { return text.contains(QString::fromUtf8(fragment)); });
}

// Lines are separated by single newlines with none at the end; an empty string in the list shows
// as a blank line.
QString joinLines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Upper-cases only the first character and leaves the rest as given, so "spada lunga" becomes
// "Spada lunga"; empty text comes back unchanged.
QString AIService::_capitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

// Maps a rarity text to 0–4 by substring, testing higher levels first, because "molto raro" and
// "very rare" contain "raro" and "rare". Example: "Molto Raro" becomes "molto raro", misses level
// 4 and returns 3. Text matching nothing, such as "comune", gives 0.
int AIService::_rarityLevel(const QString &rarity)
{
    const QString text = rarity.toLower();
    if (containsAny(text, {"leggend", "legendary", "artefatto", "artifact"}))
        return 4;
    if (containsAny(text, {"molto raro", "very rare"}))
        return 3;
    if (containsAny(text, {"raro", "rare"}))
        return 2;
    if (containsAny(text, {"non comune", "uncommon"}))
        return 1;
    return 0;
}

// Builds a two-word name from the pieces of the row the style selects. The comparison uses the
// lower-cased style, so "Elfo" and "elfo" pick the same row, and an unknown style uses the
// fallback row.
QString AIService::generateFantasyName(const QString &style)
{
    QString key = style.toLower();
    // A random style is resolved before the row search, so it always lands on one of the nine
    // named rows.
    if (key == QStringLiteral("casuale") || key == QStringLiteral("random"))
        key = pick(*m_random, kRandomStyles);

    // Searching only up to cend() - 1 leaves the fallback row out of the match. When no row
    // accepts the key, find_if returns that end position, which is the fallback row itself, so row
    // is never past the end.
    const auto row = std::find_if(kNameStyles.cbegin(), kNameStyles.cend() - 1, [&key](const NameStyle &candidate) {
        return std::any_of(candidate.accepted.cbegin(), candidate.accepted.cend(),
                           [&key](const char *accepted) { return key == QString::fromUtf8(accepted); });
    });

    // The first word is a first-part piece followed by a second-part piece; the second word is a
    // second-part piece followed by a first-part piece. That makes four draws per name.
    const auto makeName = [&] {
        // One statement per pick: the order of the draws must not depend on the compiler.
        const QString firstHead = pick(*m_random, row->firstParts);
        const QString firstTail = pick(*m_random, row->secondParts);
        const QString secondHead = pick(*m_random, row->secondParts);
        const QString secondTail = pick(*m_random, row->firstParts);
        return firstHead + firstTail + QLatin1Char(' ') + secondHead + secondTail;
    };

    QString name = makeName();
    // Redraws while the name equals the last one returned, at most kMaxNameRepeats times. On the
    // first call _lastFantasyName is empty and nothing is redrawn.
    for (int repeats = 0; _lastFantasyName && name == *_lastFantasyName && repeats < kMaxNameRepeats; ++repeats)
        name = makeName();
    // Stored even when it is a repeat, so the next call compares against this name; the calls from
    // _localNpc update it too.
    _lastFantasyName = name;
    return name;
}

// Draws a race, a name in that race's style, then six table entries in a fixed order, and returns
// ten labelled lines.
QString AIService::_localNpc(const QString &challengeLevel)
{
    const NpcRace &race = kNpcRaces.at(std::size_t(m_random->bounded(int(kNpcRaces.size()))));
    const QString raceKey = QString::fromUtf8(race.key);
    QString name = generateFantasyName(raceKey);
    // After the first call, _lastFantasyName already holds this name. The second call therefore
    // retries up to kMaxNameRepeats times for a name different from the previous NPC's.
    if (_lastNpcName && name == *_lastNpcName)
        name = generateFantasyName(raceKey);
    _lastNpcName = name;

    // Each draw sits in its own statement so the sequence of random draws stays fixed, as in
    // generateFantasyName.
    const QString role = pick(*m_random, kNpcRoles);
    const QString personality = pick(*m_random, kNpcPersonalities);
    const QString appearance = pick(*m_random, kNpcAppearances);
    const QString goal = pick(*m_random, kNpcGoals);
    const QString secret = pick(*m_random, kNpcSecrets);
    const QString npcClass = pick(*m_random, kNpcClasses);

    // An empty challenge level is written as "da definire"; the last line is always the same text.
    return joinLines({
        QStringLiteral("Nome: ") + name,
        QStringLiteral("Razza: ") + QString::fromUtf8(race.word),
        QStringLiteral("Classe: ") + npcClass,
        QStringLiteral("Livello di sfida richiesto: ")
            + (challengeLevel.isEmpty() ? QStringLiteral("da definire") : challengeLevel),
        QStringLiteral("Aspetto: ") + appearance + QLatin1Char('.'),
        QStringLiteral("Ruolo: ") + role + QLatin1Char('.'),
        QStringLiteral("Obiettivo: ") + goal + QLatin1Char('.'),
        QStringLiteral("Personalità: ") + personality + QLatin1Char('.'),
        QStringLiteral("Segreto: ") + secret + QLatin1Char('.'),
        QStringLiteral("Legame con la trama: può offrire un indizio concreto in cambio dell’aiuto del gruppo."),
    });
}

// Makes five draws in a fixed order and returns eight lines. The setting is used as given, without
// trimming, and only an empty one is replaced.
QString AIService::_localEncounter(const QString &setting)
{
    const QString threat = pick(*m_random, kThreats);
    const QString difficulty = pick(*m_random, kDifficulties);
    const QString objective = pick(*m_random, kObjectives);
    const QString tactic = pick(*m_random, kTactics);
    const QString complication = pick(*m_random, kComplications);
    // place appears twice: in "Scenario:" and inside the description sentence.
    const QString place = setting.isEmpty() ? QStringLiteral("un luogo inesplorato") : setting;

    return joinLines({
        QStringLiteral("Scenario: ") + place + QLatin1Char('.'),
        QStringLiteral("Minaccia: ") + threat + QLatin1Char('.'),
        QStringLiteral("Difficoltà stimata: ") + difficulty + QLatin1Char('.'),
        QStringLiteral("Descrizione: nella quiete di ") + place
            + QStringLiteral(", gli avversari si rivelano quando i personaggi si avvicinano alla loro zona. La "
                             "tensione cresce mentre cercano di raggiungere il proprio obiettivo senza aggravare la "
                             "situazione."),
        QStringLiteral("Obiettivo: ") + objective + QLatin1Char('.'),
        QStringLiteral("Tattiche: ") + tactic,
        QStringLiteral("Complicazione: ") + complication + QLatin1Char('.'),
        QStringLiteral("Spunto per il DM: mostra un indizio della minaccia prima dello scontro e lascia ai personaggi "
                       "la possibilità di trattare, aggirarla o affrontarla."),
    });
}

// Example: type "spada lunga", rarity "Raro", no theme. "spad" gives category "arma", so the base
// stays "Spada lunga" and a fallback theme is drawn. "raro" gives level 2, so the property is the
// above-common 1d6 text, and no "Tema:" line appears.
QString AIService::_localMagicItem(const QString &rarity, const std::optional<QString> &theme, const QString &itemType)
{
    const QString type = itemType.trimmed();
    const QString trimmedRarity = rarity.trimmed();
    const QString typedTheme = theme ? theme->trimmed() : QString();
    // Both values are checked after trimming, so whitespace-only values also throw ArgumentError.
    // A missing or blank theme is allowed.
    if (type.isEmpty() || trimmedRarity.isEmpty())
        throw ArgumentError(QStringLiteral("Tipo e rarità dell’oggetto sono obbligatori."));

    const QString lowerType = type.toLower();
    QString category = QStringLiteral("oggetto");
    // The first matching rule wins, so row order matters: "armatura" also contains "arma" and is
    // caught by the earlier "armatur" rule. A type that matches no rule stays "oggetto".
    for (const ItemCategoryRule &rule : kItemCategories) {
        if (containsAny(lowerType, rule.fragments)) {
            category = QString::fromUtf8(rule.category);
            break;
        }
    }

    // For "arma" and "oggetto" the typed type becomes the base; other categories use the category
    // word, so "anello d'oro" gives base "Anello".
    const bool keepsTypedWord = category == QStringLiteral("arma") || category == QStringLiteral("oggetto");
    const QString base = _capitalize(keepsTypedWord ? type : category);
    // The fallback pick consumes a random draw only when no usable theme was typed, and it happens
    // before the name draws.
    const QString itemTheme = typedTheme.isEmpty() ? pick(*m_random, kFallbackThemes) : typedTheme;
    const QString name = _newMagicItemName(base, itemTheme);
    // Passing the untrimmed rarity is harmless because only substrings are tested. Any level above
    // 0, from "non comune" up, selects the stronger property text.
    const bool aboveCommon = _rarityLevel(rarity) > 0;

    QStringList lines{
        QStringLiteral("Nome: ") + name,
        QStringLiteral("Tipo: ") + type,
        QStringLiteral("Rarità: ") + trimmedRarity,
    };
    // "Tema:" is written only for a theme the caller typed, never for a fallback.
    if (!typedTheme.isEmpty())
        lines.append(QStringLiteral("Tema: ") + typedTheme);
    // This empty entry becomes the blank line between the header and the description.
    lines.append(QString());
    lines.append(QStringLiteral("Descrizione: ") + withTheme(itemDescription(category), itemTheme));
    lines.append(QStringLiteral("Proprietà: ") + withTheme(itemProperty(category, aboveCommon), itemTheme));
    return joinLines(lines);
}

// Puts a random adjective and preposition around base and theme, avoiding a repeat of the previous
// item name.
QString AIService::_newMagicItemName(const QString &base, const QString &theme)
{
    const auto makeName = [&] {
        const QString adjective = pick(*m_random, kNameAdjectives);
        const QString preposition = pick(*m_random, kNamePrepositions);
        return adjective + QLatin1Char(' ') + base + QLatin1Char(' ') + preposition + QLatin1Char(' ') + theme;
    };

    QString name;
    // Stops at the first name that differs from the last one, trying at most 20 times among the 36
    // combinations for this base and theme.
    for (int attempt = 0; attempt < 20; ++attempt) {
        name = makeName();
        if (!_lastMagicItemName || name != *_lastMagicItemName)
            break;
    }
    // If every attempt repeated, a running serial is appended: the first such collision yields
    // "... (1)" and the next "(2)". The serial only grows.
    if (_lastMagicItemName && name == *_lastMagicItemName) {
        ++_magicItemNameSerial;
        name += QStringLiteral(" (") + QString::number(_magicItemNameSerial) + QLatin1Char(')');
    }
    // The suffixed form is stored, so the next plain name can never equal it.
    _lastMagicItemName = name;
    return name;
}

// Returns a fixed-structure outline in which only the room count and theme vary; it makes no
// random draws.
QString AIService::_localDetailedDungeonDescription(int roomCount, const QString &theme)
{
    // A count of 2 gives 4 rooms and 30 gives 18. The upper bound equals the size of kGuideRooms,
    // so the index below stays in range.
    const int n = std::clamp(roomCount, 4, 18);
    const QString trimmedTheme = theme.trimmed();

    QStringList lines{
        QStringLiteral("Dungeon: ") + (trimmedTheme.isEmpty() ? QStringLiteral("senza tema definito") : trimmedTheme),
        QStringLiteral("Struttura: ") + QString::number(n)
            + QStringLiteral(" stanze collegate da corridoi; l’ingresso conduce verso il cuore del complesso e un "
                             "passaggio secondario può offrire una via alternativa."),
        QString(),
    };
    for (int k = 1; k <= n; ++k) {
        // Room k uses entry k - 1, so the text numbers rooms from 1.
        const GuideRoom &room = kGuideRooms.at(std::size_t(k - 1));
        lines.append(QStringLiteral("Stanza ") + QString::number(k) + QStringLiteral(": ")
                     + QString::fromUtf8(room.title) + QStringLiteral(". ") + QString::fromUtf8(room.text));
    }
    lines.append(QString());
    lines.append(QStringLiteral("Collegamenti: procedi dall’ingresso alle stanze in sequenza; inserisci porte chiuse o "
                                "deviazioni dove la mappa mostra strozzature."));
    // The archive and chapel are rooms 4 and 5. The minimum of four rooms means the archive is
    // always listed; the chapel appears from five rooms up.
    lines.append(QStringLiteral("Segreto: un indizio nell’archivio o nella cappella rivela come raggiungere un accesso "
                                "nascosto."));
    lines.append(QStringLiteral("Spunto per il DM: usa rumori, tracce e dettagli ambientali per anticipare i pericoli "
                                "prima che i personaggi entrino nelle stanze."));
    return joinLines(lines);
}

} // namespace questory
