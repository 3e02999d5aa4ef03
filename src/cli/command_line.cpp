#include "cli/command_line.h"

#include "cli/image_commands.h"
#include "cli/oracle_commands.h"
#include "cli/sheet_commands.h"

namespace questory::cli {

bool isSubcommand(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return false;
    const QString &name = arguments.at(1);
    return isOracleCommand(name) || isSheetCommand(name) || isImageCommand(name);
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
    if (isImageCommand(name))
        return runImageCommand(arguments);
    return std::nullopt;
}

} // namespace questory::cli
