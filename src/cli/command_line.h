#pragma once

#include <QStringList>
#include <optional>

namespace questory::cli {

// What the command line asks for, decided before any application object exists, so
// Qt's own options (such as --style) cannot eat a subcommand's options.
enum class Invocation {
    Window,     // no arguments, or only options for Qt itself: the window opens
    Subcommand, // arguments[1] names a subcommand
    Help,       // -h / --help: the usage on standard output, exit 0
    Unknown,    // anything else: the usage on standard error, exit 2
};
// arguments are the full argv, program name first. Arguments starting with "-" other
// than help count as Window here: only Qt knows which of them are its own, so the window
// path checks what Qt leaves over with isLeftOver().
Invocation classify(const QStringList &arguments);

// True when arguments (as QGuiApplication left them, Qt's options removed) still hold
// anything besides the program name: an option nobody understands.
bool isLeftOver(const QStringList &arguments);

// Writes the program's usage to stdout (Help) or stderr and returns the exit code:
// 0 for Help, 2 otherwise. unknown names the offending argument (may be empty).
int printUsage(Invocation invocation, const QString &unknown = QString());

// When the arguments name a subcommand ("dungeon", "sheet", ...), runs it without a
// window and returns its exit code; otherwise nullopt and the window opens.
// arguments are the full argv, program name first.
std::optional<int> runSubcommand(const QStringList &arguments);

// True when arguments[1] names a subcommand (decided before any application object exists).
bool isSubcommand(const QStringList &arguments);

} // namespace questory::cli
