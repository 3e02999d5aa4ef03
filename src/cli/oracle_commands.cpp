#include "cli/oracle_commands.h"

namespace questory::cli {

bool isOracleCommand(const QString &)
{
    return false;
}

int runOracleCommand(const QStringList &)
{
    return 2;
}

} // namespace questory::cli
