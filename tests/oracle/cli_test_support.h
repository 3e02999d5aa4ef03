#pragma once

// Runs a subcommand in the test's own process with its standard output and error captured,
// as a user at a terminal would see them.

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <unistd.h>

namespace questory::test {

struct CliOutcome
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs command(arguments) with standard output and error sent to files in folder, then
// reads them back. Redirecting the descriptors (not only the FILE streams) also catches
// what Qt writes to them.
template<typename Command>
CliOutcome runCapturingOutput(Command &&command, const QStringList &arguments, const QString &folder)
{
    const auto capture = [&](std::FILE *stream, int descriptor, const QString &path, auto &&body) {
        std::fflush(stream);
        const int saved = dup(descriptor);
        std::FILE *file = std::fopen(path.toLocal8Bit().constData(), "w");
        dup2(fileno(file), descriptor);
        body();
        std::fflush(stream);
        dup2(saved, descriptor);
        close(saved);
        std::fclose(file);
        QFile result(path);
        result.open(QIODevice::ReadOnly);
        return QString::fromUtf8(result.readAll());
    };
    CliOutcome outcome;
    outcome.err = capture(stderr, STDERR_FILENO, folder + QStringLiteral("/err.txt"), [&] {
        outcome.out = capture(stdout, STDOUT_FILENO, folder + QStringLiteral("/out.txt"),
                              [&] { outcome.exitCode = command(arguments); });
    });
    return outcome;
}

} // namespace questory::test
