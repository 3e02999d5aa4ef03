#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <optional>

class QCommandLineOption;
class QCommandLineParser;

namespace questory::cli {

// Writes text as UTF-8 and flushes at once, so standard output and error keep their order
// when both go to one terminal or file.
void write(std::FILE *stream, const QString &text);

// As write(), with a line ending added unless the text already has one.
void writeLine(std::FILE *stream, const QString &text);

// Shared by the subcommands that describe their options with QCommandLineParser and name
// themselves "program subcommand" in their messages.
struct SubcommandParser
{
    QCommandLineParser &parser;
    QString program;

    // "program: message", then the help, on standard error; returns the usage exit code (2).
    int usageError(const QString &message) const;

    // Parses arguments[2...] (arguments[0] is the program, [1] the subcommand). Returns the
    // exit code when the command is already done: a parse error or a stray positional
    // argument (2), or help shown on standard output (0). nullopt: go on.
    std::optional<int> parse(const QStringList &arguments, const QCommandLineOption &help) const;

    // Runs the command's work: a failure is reported as "program: message" with exit code 1,
    // an ArgumentError as a usage error.
    int runReportingFailures(const std::function<int()> &work) const;
};

} // namespace questory::cli
