#pragma once

#include <QStringList>

namespace questory::cli {

// "dungeon", "name", "npc", "encounter", "item".
bool isOracleCommand(const QString &name);
// arguments: full argv (program name, command, options). Returns the exit code.
int runOracleCommand(const QStringList &arguments);

} // namespace questory::cli
