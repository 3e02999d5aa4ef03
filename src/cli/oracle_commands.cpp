/*
 * Implements five offline generator subcommands from one table. commands() gives each name,
 * summary and option list. runOracleCommand() builds a QCommandLineParser from the matching entry,
 * parses through SubcommandParser and enforces the required options. It then runs either the
 * dungeon builder or a text generator of an AIService built without an auth service. Dungeon
 * writes a PNG map and prints its description; the others print one line. runText() sends every
 * name other than name, npc and encounter to the magic-item branch.
 */
#include "cli/oracle_commands.h"

#include "cli/cli_output.h"
#include "data/secure_store.h"
#include "data/sqlite_preferences_store.h"
#include "services/ai_service.h"
#include "services/dungeon.h"
#include "utils/errors.h"

#include <QCommandLineParser>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <optional>

namespace questory::cli {

namespace {

enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

// One option of a subcommand. Every entry in the table has a valueName, so every option takes a
// value.
struct OptionSpec
{
    QString name;
    QString valueName;
    QString description;
    bool required = false;
};

struct CommandSpec
{
    QString name;
    QString summary;
    QList<OptionSpec> options;
};

const QList<CommandSpec> &commands()
{
    // Built once, on first use. findCommand() returns pointers into this list, which stay valid
    // because the list is never changed.
    static const QList<CommandSpec> list{
        {QStringLiteral("dungeon"),
         QStringLiteral("Generates a two-floor dungeon, writes its PNG map and prints its description."),
         {{QStringLiteral("rooms"), QStringLiteral("N"), QStringLiteral("Number of rooms (4 to 18; default 10)."), false},
          {QStringLiteral("theme"), QStringLiteral("T"),
           QStringLiteral("Theme: Classico, Ghiaccio, Vulcanico, Natura, Non morti (default Classico)."), false},
          {QStringLiteral("out"), QStringLiteral("FILE"), QStringLiteral("Where to write the PNG map."), true}}},
        {QStringLiteral("name"), QStringLiteral("Prints a fantasy name."),
         {{QStringLiteral("style"), QStringLiteral("S"),
           QStringLiteral("Casuale, Elfo, Nano, Orco, Draconico, Gnomo, Halfling, Umano, Goliath, Tiefling "
                          "(default Casuale)."),
           false}}},
        {QStringLiteral("npc"), QStringLiteral("Prints a non-player character."),
         {{QStringLiteral("level"), QStringLiteral("L"), QStringLiteral("Requested challenge level."), false}}},
        {QStringLiteral("encounter"), QStringLiteral("Prints an encounter."),
         {{QStringLiteral("setting"), QStringLiteral("S"), QStringLiteral("Environment or place."), false}}},
        {QStringLiteral("item"), QStringLiteral("Prints a magic item."),
         {{QStringLiteral("rarity"), QStringLiteral("R"), QStringLiteral("Rarity, e.g. raro."), true},
          {QStringLiteral("type"), QStringLiteral("T"), QStringLiteral("Item type, e.g. spada lunga."), true},
          {QStringLiteral("theme"), QStringLiteral("H"), QStringLiteral("Optional theme."), false}}},
    };
    return list;
}

// An exact, case-sensitive match; "Dungeon" or "NPC" gives nullptr.
const CommandSpec *findCommand(const QString &name)
{
    for (const CommandSpec &command : commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// The generators behind name, npc, encounter and item: the Oracle service, always offline here.
class OfflineOracle
{
public:
    // Members are initialised in declaration order, so m_preferences, m_secureStore and m_network
    // exist before m_service is built from them. The service is also destroyed first.
    OfflineOracle()
        : m_preferences(SqlitePreferencesStore::openDefault())
        , m_service(*m_preferences, m_secureStore, m_network)
    {
    }
    AIService &service() { return m_service; }

private:
    std::unique_ptr<SqlitePreferencesStore> m_preferences;
    KeychainSecureStore m_secureStore;
    QNetworkAccessManager m_network;
    AIService m_service;
};

int runDungeon(const QCommandLineParser &parser)
{
    bool ok = true;
    // A non-numeric or empty --rooms, such as "ten", leaves ok false and throws ArgumentError.
    // That becomes a usage error with the help text.
    const int rooms = parser.isSet(QStringLiteral("rooms")) ? parser.value(QStringLiteral("rooms")).toInt(&ok) : 10;
    if (!ok)
        throw ArgumentError(QStringLiteral("--rooms needs a whole number."));
    const QString theme = parser.isSet(QStringLiteral("theme")) ? parser.value(QStringLiteral("theme"))
                                                                : QStringLiteral("Classico");
    const QString path = parser.value(QStringLiteral("out"));

    const DungeonResult result = buildDungeon(rooms, theme, dungeonSeed(rooms, theme));

    // Written whole or not at all, so an existing map is never left truncated.
    QSaveFile file(path);
    // A write failure returns 1 directly instead of throwing, so this message is printed rather
    // than one from runReportingFailures().
    if (!file.open(QIODevice::WriteOnly) || file.write(result.pngBytes) != result.pngBytes.size() || !file.commit()) {
        writeLine(stderr, QStringLiteral("Could not write the map to %1: %2").arg(path, file.errorString()));
        return Failure;
    }
    // write(), not writeLine(): the description is printed as it is, with no line ending added.
    write(stdout, result.description);
    return Success;
}

int runText(const QString &command, const QCommandLineParser &parser)
{
    OfflineOracle oracle;
    AIService &service = oracle.service();
    QString text;
    if (command == QStringLiteral("name")) {
        text = service.generateFantasyName(parser.isSet(QStringLiteral("style")) ? parser.value(QStringLiteral("style"))
                                                                                 : QStringLiteral("Casuale"));
    } else if (command == QStringLiteral("npc")) {
        // An unset --level gives an empty string, which is trimmed and passed on unchanged.
        text = service._localNpc(parser.value(QStringLiteral("level")).trimmed());
    } else if (command == QStringLiteral("encounter")) {
        text = service._localEncounter(parser.value(QStringLiteral("setting")).trimmed());
    } else {
        const QString theme = parser.value(QStringLiteral("theme")).trimmed();
        // A blank or whitespace-only --theme becomes nullopt, so the generator gets no theme
        // rather than an empty one.
        text = service._localMagicItem(parser.value(QStringLiteral("rarity")),
                                       theme.isEmpty() ? std::nullopt : std::optional<QString>(theme),
                                       parser.value(QStringLiteral("type")));
    }
    writeLine(stdout, text);
    return Success;
}

} // namespace

bool isOracleCommand(const QString &name)
{
    return findCommand(name) != nullptr;
}

int runOracleCommand(const QStringList &arguments)
{
    // runSubcommand() calls this only after isOracleCommand() matched, so this message appears
    // only on a direct call.
    if (arguments.size() < 2 || !isOracleCommand(arguments.at(1))) {
        writeLine(stderr, QStringLiteral("Usage: questory dungeon|name|npc|encounter|item [options]"));
        return Usage;
    }
    // Never null here, because the check above found the same name.
    const CommandSpec &command = *findCommand(arguments.at(1));
    const QString program = (arguments.at(0).isEmpty() ? QStringLiteral("questory") : arguments.at(0)) + QLatin1Char(' ')
        + command.name;

    QCommandLineParser parser;
    parser.setApplicationDescription(command.summary);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help is handled here: QCommandLineParser::showHelp() would end the whole process.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    parser.addOption(help);
    // No option has a default, so value() of an unset option is empty. isSet() decides the
    // defaults in runDungeon() and runText().
    for (const OptionSpec &option : command.options)
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));

    const SubcommandParser subcommand{parser, program};
    if (const std::optional<int> done = subcommand.parse(arguments, help))
        return *done;
    // Checked in table order, and only the first missing one is reported; for item that is
    // --rarity before --type.
    for (const OptionSpec &option : command.options) {
        if (option.required && !parser.isSet(option.name))
            return subcommand.usageError(QStringLiteral("--%1 is required.").arg(option.name));
    }

    // Both branches run inside runReportingFailures(), so the ArgumentError from a bad --rooms
    // prints the help and returns 2.
    return subcommand.runReportingFailures([&] {
        if (command.name == QStringLiteral("dungeon"))
            return runDungeon(parser);
        return runText(command.name, parser);
    });
}

} // namespace questory::cli
