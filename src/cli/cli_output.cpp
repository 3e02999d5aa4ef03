/*
 * Provides the shared output and parsing helpers for subcommands. Text goes out as UTF-8 and is
 * flushed at once. SubcommandParser turns parse results and thrown errors into the exit codes 0, 1
 * and 2. A subcommand calls parse() first, and only when it returns nullopt does it hand its work
 * to runReportingFailures().
 */
#include "cli/cli_output.h"

#include "utils/errors.h"

#include <QCommandLineParser>
#include <exception>

namespace questory::cli {

namespace {

constexpr int exitSuccess = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

} // namespace

void write(std::FILE *stream, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stream);
    std::fflush(stream);
}

void writeLine(std::FILE *stream, const QString &text)
{
    // Only a trailing "\n" counts, so text already ending in "\r\n" gets nothing added.
    write(stream, text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n'));
}

int SubcommandParser::usageError(const QString &message) const
{
    writeLine(stderr, program + QStringLiteral(": ") + message);
    writeLine(stderr, parser.helpText());
    return exitUsage;
}

std::optional<int> SubcommandParser::parse(const QStringList &arguments, const QCommandLineOption &help) const
{
    // The program and subcommand names are dropped, then the program text is put back in front,
    // because QCommandLineParser skips the first element. Example: [questory, image, --out, a.png]
    // becomes [questory image, --out, a.png].
    QStringList toParse = arguments.mid(2);
    toParse.prepend(program);
    if (!parser.parse(toParse))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        writeLine(stdout, parser.helpText());
        return exitSuccess;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument \"%1\".").arg(parser.positionalArguments().constFirst()));
    return std::nullopt;
}

int SubcommandParser::runReportingFailures(const std::function<int()> &work) const
{
    try {
        return work();
    } catch (const ArgumentError &error) {
        return usageError(error.message());
    } catch (const QuestoryError &error) {
        writeLine(stderr, program + QStringLiteral(": ") + error.message());
        return exitFailure;
    } catch (const std::exception &error) {
        writeLine(stderr, program + QStringLiteral(": ") + QString::fromLocal8Bit(error.what()));
        return exitFailure;
    }
}

} // namespace questory::cli
