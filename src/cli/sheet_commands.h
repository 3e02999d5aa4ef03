#pragma once

#include <QStringList>

namespace questory::cli {

// "sheet".
bool isSheetCommand(const QString &name);
// arguments: full argv (program name, command, options). Returns the exit code.
int runSheetCommand(const QStringList &arguments);

} // namespace questory::cli
