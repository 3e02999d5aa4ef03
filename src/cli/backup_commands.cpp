/*
 * Runs the command-line backup and restore commands over the game data store. runBackupCommand
 * builds a label such as "questory backup" and dispatches by the command word. Each command parses
 * its own options with QCommandLineParser, reports usage errors with the help text and code 2, and
 * otherwise opens the SQLite preferences store, wraps it in a GameRepository and a BackupService,
 * and drives the service's coroutines to their end with runToEnd on a local event loop. Backup
 * stops when no store file exists; restore reads and checks the whole file before it opens or
 * creates the store.
 */
#include "cli/backup_commands.h"

#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"
#include "services/backup_service.h"
#include "utils/errors.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QCoro/QCoroTask>
#include <cstdio>
#include <exception>
#include <optional>

namespace questory::cli {

namespace {

// Process exit codes.
enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

void writeLine(std::FILE *stream, const QString &text)
{
    // A newline is added only when the text lacks one, so help text that already ends in one is
    // not followed by a blank line.
    const QByteArray utf8 = (text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')).toUtf8();
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stream);
    std::fflush(stream);
}

// Runs the event loop until the task ends; its failure is rethrown.
template<typename T>
T runToEnd(QCoro::Task<T> task)
{
    // A nested event loop lets the coroutine's asynchronous steps run inside a synchronous
    // command.
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    // The runner coroutine starts at once; it stores the result or the exception, marks done and
    // stops the loop.
    auto runner = [&]() -> QCoro::Task<> {
        try {
            result = co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
        loop.quit();
    }();
    // A task that already finished has set done; a quit before exec does not stop a later exec, so
    // exec is skipped then.
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    // With no error caught, result always holds a value, because the runner either assigns it or
    // records the exception.
    return std::move(*result);
}

void runToEnd(QCoro::Task<> task)
{
    // The void task is wrapped in one that returns true, so the value-returning runToEnd can drive
    // it; the true is discarded.
    auto wrapped = [](QCoro::Task<> inner) -> QCoro::Task<bool> {
        co_await std::move(inner);
        co_return true;
    };
    (void)runToEnd(wrapped(std::move(task)));
}

QString dataFolder()
{
    return SqlitePreferencesStore::defaultDataDirectory();
}

// The service gets the user's documents folder and a backups folder under the data folder.
BackupOptions serviceOptions()
{
    BackupOptions options;
    options.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.backupFolder = QDir(dataFolder()).filePath(QStringLiteral("backups"));
    return options;
}

int runBackup(const QString &program, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes all game data (campaigns, characters, sessions, encounters, custom monsters and the Oracle "
        "galleries' index) to one JSON backup file, whole or not at all."));
    // ParseAsLongOptions lets -out and -images be written with one dash, the same as --out and
    // --images.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Where to write the backup."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption images(QStringLiteral("images"),
                                    QStringLiteral("Also embeds the galleries' pictures (Base64; larger file)."));
    parser.addOptions({help, out, images});

    // Usage errors print the reason after the program label, then the full help, and give code 2.
    const auto usageError = [&](const QString &message) {
        writeLine(stderr, program + QStringLiteral(": ") + message);
        writeLine(stderr, parser.helpText());
        return int(Usage);
    };
    // arguments holds the program, the command word, then the options; the label replaces the
    // first two as the program name the parser expects. Example: "questory backup --out b.json" is
    // parsed as "questory backup", "--out", "b.json".
    QStringList toParse = arguments.mid(2);
    toParse.prepend(program);
    if (!parser.parse(toParse))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        writeLine(stdout, parser.helpText());
        return Success;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument \"%1\".").arg(parser.positionalArguments().constFirst()));
    // --out given with an empty value counts as missing.
    if (!parser.isSet(out) || parser.value(out).isEmpty())
        return usageError(QStringLiteral("--out is required."));

    // Reading must not create a data store where there is none.
    const QString storePath = QDir(dataFolder()).filePath(QStringLiteral("preferences.sqlite"));
    // A missing store file ends the command with code 1 before openDefault runs.
    if (!QFileInfo::exists(storePath)) {
        writeLine(stderr, program + QStringLiteral(": no game data to back up (no data in %1).")
                              .arg(QDir::toNativeSeparators(dataFolder())));
        return Failure;
    }
    try {
        const auto store = SqlitePreferencesStore::openDefault();
        GameRepository repository(*store);
        BackupService service(repository, serviceOptions());
        // The export runs to its end here; a failure arrives as an exception below, printed with
        // the target path. On success only the path goes to stdout.
        runToEnd(service.exportTo(parser.value(out), parser.isSet(images)));
        writeLine(stdout, QDir::toNativeSeparators(parser.value(out)));
        return Success;
    } catch (const QuestoryError &error) {
        writeLine(stderr, QStringLiteral("%1: %2 (%3)").arg(program, error.message(),
                                                             QDir::toNativeSeparators(parser.value(out))));
        return Failure;
    } catch (const std::exception &error) {
        // Standard exception texts are read in the local 8-bit encoding.
        writeLine(stderr, program + QStringLiteral(": ") + QString::fromLocal8Bit(error.what()));
        return Failure;
    }
}

int runRestore(const QString &program, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Puts a backup file back. By default it replaces all game data; the data as it was is first saved "
        "in the \"backups\" folder of the data folder. With --merge the backup is joined with the data here: "
        "records found on one side only are kept, and a record both sides hold in different versions keeps "
        "this device's version (the number of such conflicts is printed; the window's Restore lets you "
        "choose). A damaged or foreign file is refused and nothing changes."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption merge(QStringLiteral("merge"),
                                   QStringLiteral("Merges instead of replacing; conflicts keep this device's version."));
    parser.addOptions({help, merge});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The backup file to restore."));

    const auto usageError = [&](const QString &message) {
        writeLine(stderr, program + QStringLiteral(": ") + message);
        writeLine(stderr, parser.helpText());
        return int(Usage);
    };
    QStringList toParse = arguments.mid(2);
    toParse.prepend(program);
    if (!parser.parse(toParse))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        writeLine(stdout, parser.helpText());
        return Success;
    }
    const QStringList files = parser.positionalArguments();
    // Exactly one file: none reports that FILE is required, more names the second one as
    // unexpected.
    if (files.size() != 1)
        return usageError(files.isEmpty() ? QStringLiteral("the backup FILE is required.")
                                          : QStringLiteral("unexpected argument \"%1\".").arg(files.at(1)));
    const QString file = files.constFirst();

    try {
        // The whole file is read and checked before the data store is even opened.
        const BackupContents contents = BackupService::load(file);

        // mkpath creates the data folder and its parents when needed and also succeeds when the
        // folder exists; only then is the store opened there.
        if (!QDir().mkpath(dataFolder())) {
            writeLine(stderr, program + QStringLiteral(": cannot create the data folder %1.")
                                  .arg(QDir::toNativeSeparators(dataFolder())));
            return Failure;
        }
        const auto store = SqlitePreferencesStore::openDefault();
        GameRepository repository(*store);
        BackupService service(repository, serviceOptions());
        // With --merge both sides are kept and counts are printed; without it the data is replaced
        // and the service returns where the previous data was saved.
        if (parser.isSet(merge)) {
            const auto outcome = runToEnd(service.restoreMerge(contents));
            writeLine(stdout, QStringLiteral("Merged %1: %2 records added, %3 conflicts kept this device's version, "
                                             "%4 pictures added.")
                                  .arg(QDir::toNativeSeparators(file))
                                  .arg(outcome.added)
                                  .arg(outcome.conflicts)
                                  .arg(outcome.imagesAdded));
        } else {
            const QString safetyCopy = runToEnd(service.restoreReplace(contents));
            // The record count comes from the loaded backup contents, not from the store after the
            // restore.
            writeLine(stdout, QStringLiteral("Restored %1: %2 records. The previous data is in %3.")
                                  .arg(QDir::toNativeSeparators(file))
                                  .arg(contents.recordCount())
                                  .arg(QDir::toNativeSeparators(safetyCopy)));
        }
        return Success;
    } catch (const QuestoryError &error) {
        // Failures name the backup file, so the message shows which file was refused.
        writeLine(stderr, QStringLiteral("%1: %2 (%3)").arg(program, error.message(), QDir::toNativeSeparators(file)));
        return Failure;
    } catch (const std::exception &error) {
        writeLine(stderr, program + QStringLiteral(": ") + QString::fromLocal8Bit(error.what()));
        return Failure;
    }
}

} // namespace

bool isBackupCommand(const QString &name)
{
    return name == QStringLiteral("backup") || name == QStringLiteral("restore");
}

int runBackupCommand(const QStringList &arguments)
{
    const QString name = arguments.value(1);
    // The program name, or "questory" when it is empty, joined by a space with the command word,
    // as in "questory restore".
    const QString program = (arguments.value(0).isEmpty() ? QStringLiteral("questory") : arguments.at(0))
        + QLatin1Char(' ') + name;
    // isBackupCommand accepts exactly these two words; any word here other than backup runs as
    // restore.
    return name == QStringLiteral("backup") ? runBackup(program, arguments) : runRestore(program, arguments);
}

} // namespace questory::cli
