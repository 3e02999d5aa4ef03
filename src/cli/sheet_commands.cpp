#include "cli/sheet_commands.h"

namespace questory::cli {

bool isSheetCommand(const QString &)
{
    return false;
}

int runSheetCommand(const QStringList &)
{
    return 2;
}

} // namespace questory::cli
