#pragma once

#include <QStringList>
#include <optional>

namespace questory::cli {

// When the arguments name a subcommand ("dungeon", "sheet", ...), runs it without a
// window and returns its exit code; otherwise nullopt and the window opens.
// arguments are the full argv, program name first.
std::optional<int> runSubcommand(const QStringList &arguments);

// True when arguments[1] names a subcommand (decided before any application object exists).
bool isSubcommand(const QStringList &arguments);

} // namespace questory::cli
