/*
 * Decides from the raw argument list what a launch should do, and dispatches subcommands.
 * classify() runs before any application object exists and relies on isSubcommand().
 * runSubcommand() tests the same is...Command predicates in the same order, so both agree on which
 * handler owns a name. Help and Unknown end in printUsage(). A Window launch must still check
 * isLeftOver() once Qt has removed its own options.
 */
#include "cli/command_line.h"

#include "cli/account_commands.h"
#include "cli/backup_commands.h"
#include "cli/image_commands.h"
#include "cli/oracle_commands.h"
#include "cli/sheet_commands.h"

#include <cstdio>

namespace questory::cli {

namespace {

const QString programUsage = QStringLiteral(
    "Usage: questory                      opens the window\n"
    "       questory dungeon --out FILE [--rooms N] [--theme T]\n"
    "       questory name [--style S]\n"
    "       questory npc [--level L]\n"
    "       questory encounter [--setting S]\n"
    "       questory item --rarity R --type T [--theme H]\n"
    "       questory sheet --character-json FILE --out FILE.pdf [--italian]\n"
    "       questory sheet --campaign NAME_OR_ID --out-dir DIR [--italian]\n"
    "       questory backup --out FILE [--images]\n"
    "       questory restore FILE [--merge]     (--merge: conflicts keep this device's version)\n"
    "Run \"questory COMMAND --help\" for a command's options.\n");

// "-help" is accepted as well, since subcommands read single-dash words as long options.
bool isHelp(const QString &argument)
{
    return argument == QLatin1String("-h") || argument == QLatin1String("--help") || argument == QLatin1String("-help");
}

} // namespace

bool isSubcommand(const QStringList &arguments)
{
    // With only the program name, isSubcommand() says false and classify() opens the window.
    if (arguments.size() < 2)
        return false;
    const QString &name = arguments.at(1);
    return isOracleCommand(name) || isSheetCommand(name) || isAccountCommand(name) || isImageCommand(name)
        || isBackupCommand(name);
}

Invocation classify(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return Invocation::Window;
    if (isSubcommand(arguments))
        return Invocation::Subcommand;
    const QString &first = arguments.at(1);
    if (isHelp(first))
        return Invocation::Help;
    // A bare word that names no subcommand, such as "questory dungeons", is Unknown. Anything
    // starting with "-" is left for Qt to judge.
    if (!first.startsWith(QLatin1Char('-')))
        return Invocation::Unknown;
    return Invocation::Window;
}

bool isLeftOver(const QStringList &arguments)
{
    return arguments.size() > 1;
}

int printUsage(Invocation invocation, const QString &unknown)
{
    const bool help = invocation == Invocation::Help;
    QString text = programUsage;
    // Help output never names an offending argument, even when one is passed.
    if (!help && !unknown.isEmpty())
        text.prepend(QStringLiteral("questory: unknown command or option \"%1\".\n").arg(unknown));
    const QByteArray utf8 = text.toUtf8();
    std::FILE *stream = help ? stdout : stderr;
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stream);
    std::fflush(stream);
    // The exit codes match those of the subcommands: 0 for help, 2 for usage errors.
    return help ? 0 : 2;
}

std::optional<int> runSubcommand(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const QString &name = arguments.at(1);
    if (isOracleCommand(name))
        return runOracleCommand(arguments);
    if (isSheetCommand(name))
        return runSheetCommand(arguments);
    if (isAccountCommand(name))
        return runAccountCommand(arguments);
    if (isImageCommand(name))
        return runImageCommand(arguments);
    if (isBackupCommand(name))
        return runBackupCommand(arguments);
    // Reached only when no predicate matched. After classify() returned Subcommand, one of the
    // branches above has already run.
    return std::nullopt;
}

} // namespace questory::cli
