#pragma once

#include <QStringList>

namespace questory::cli {

// "questory backup --out FILE [--images]" and "questory restore FILE [--merge]".
bool isBackupCommand(const QString &name);
// arguments: the full argv, program name first. Exit code 0, 1 (failure) or 2 (usage).
int runBackupCommand(const QStringList &arguments);

} // namespace questory::cli
