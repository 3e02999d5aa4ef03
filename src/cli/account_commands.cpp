/*
 * Runs the command-line account and sync commands. runAccountCommand sends "sync" to runSync and
 * every other word to runAccount, and turns any QuestoryError or standard exception into one line
 * on stderr and exit code 1. Each command builds its own Account bundle of keychain store, network
 * manager and auth service, awaits the service's coroutines with awaitTask, then prints its
 * result. Sign-in reads the password from standard input, with echo off when that input is a
 * terminal.
 */
#include "cli/account_commands.h"

#include "data/game_repository.h"
#include "data/secure_store.h"
#include "data/sqlite_preferences_store.h"
#include "services/game_sync_service.h"
#include "services/oracle_auth_service.h"
#include "utils/await_task.h"
#include "utils/errors.h"

#include <QCommandLineParser>
#include <QNetworkAccessManager>
#include <cstdio>
#include <exception>
#include <optional>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace questory::cli {

namespace {

// Process exit codes; Conflicts is returned only by sync.
enum ExitCode { Success = 0, Failure = 1, Usage = 2, Conflicts = 3 };

void writeLine(std::FILE *stream, const QString &text)
{
    // Each line gets a newline, is written as UTF-8 and flushed, so it appears in order with the
    // prompt written through fputs.
    const QByteArray utf8 = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stream);
    std::fflush(stream);
}

const QString usageText = QStringLiteral(
    "Usage:\n"
    "  questory account status                 Shows who is signed in.\n"
    "  questory account sign-in --email EMAIL   Signs in; the password is read from standard input\n"
    "                                           (or typed at the terminal without echo).\n"
    "  questory account sign-out                Forgets the stored session.\n"
    "  questory sync                            Synchronises the game data once and prints the result.\n"
    "Exit codes: 0 done, 1 failure, 2 usage, 3 (sync) conflicts left to resolve in the program.\n");

// Prints the problem, if any, then the full usage text, both to stderr, and returns the usage code
// so callers can return it directly.
int usage(const QString &problem = {})
{
    if (!problem.isEmpty())
        writeLine(stderr, problem);
    writeLine(stderr, usageText);
    return Usage;
}

// One line of the terminal without echo, or one line of standard input when it is not
// a terminal (scripts). The line ending is not part of the password.
std::optional<QString> readPassword()
{
    // Echo is turned off only for a real terminal; piped input from scripts is read as it comes.
    const bool terminal = ::isatty(STDIN_FILENO) == 1;
    // The original terminal settings are kept here so they can be put back once the line is read.
    termios saved{};
    if (terminal) {
        std::fputs("Password: ", stderr);
        std::fflush(stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        // Only ECHO is cleared, so line input stays as it was and the user still ends the password
        // with Enter.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool read = bool(std::getline(std::cin, line));
    // Echo is restored first, then a newline is printed because the user's Enter was not echoed.
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputs("\n", stderr);
    }
    // Only end of input with nothing read means no password; a last line without a newline is
    // still used, and an empty line gives an empty password.
    if (!read && line.empty())
        return std::nullopt;
    // A trailing carriage return from Windows line endings is dropped.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

QString describe(const std::optional<OracleSignedInUser> &user)
{
    // No user prints "signed out", a guest prints "guest" with its uid, any other user prints the
    // email with "verified" or "not verified".
    if (!user)
        return QStringLiteral("signed out");
    if (user->isAnonymous)
        return QStringLiteral("guest (%1)").arg(user->uid);
    return QStringLiteral("%1 (%2)").arg(user->email, user->emailVerified ? QStringLiteral("verified")
                                                                          : QStringLiteral("not verified"));
}

// Members are built in declaration order, so the store and network manager exist before auth
// receives their addresses; destruction runs in reverse, auth first.
struct Account
{
    KeychainSecureStore secureStore;
    QNetworkAccessManager network;
    // The auth service's settings come from the environment.
    OracleAuthService auth{&secureStore, &network, OracleAuthOptions::fromEnvironment()};
};

int runSync()
{
    Account account;
    // The preferences store is opened at its default place; the repository and the sync service
    // both work through it.
    std::unique_ptr<PreferencesStore> preferences = SqlitePreferencesStore::openDefault();
    GameRepository repository(*preferences);
    GameSyncService sync(account.auth, *preferences, repository, &account.network);
    // One sync pass runs to its end; its outcome is read from status afterwards, not from the
    // task.
    awaitTask(sync.sync());
    switch (sync.status()) {
    case GameSyncService::synced:
        writeLine(stdout, QStringLiteral("synced"));
        return Success;
    // Conflicts are only listed, one line each with type and label; choosing a version is left to
    // the graphical program.
    case GameSyncService::conflict: {
        writeLine(stdout, QStringLiteral("conflicts: %1 (open Questory to choose which versions to keep)")
                              .arg(sync.conflicts().size()));
        for (const auto &conflict : sync.conflicts())
            writeLine(stdout, QStringLiteral("  %1 %2").arg(conflict.type, conflict.label()));
        return Conflicts;
    }
    case GameSyncService::signedOut:
        writeLine(stderr, QStringLiteral("not synced: no account signed in (questory account sign-in --email EMAIL)"));
        return Failure;
    case GameSyncService::waitingForAccount:
        writeLine(stderr, QStringLiteral("not synced: verify your email address first"));
        return Failure;
    // An error, or a status still syncing after the task ended, falls through to the failure line
    // with the last error text.
    case GameSyncService::error:
    case GameSyncService::syncing:
        break;
    }
    writeLine(stderr, QStringLiteral("sync failed: ") + sync.lastErrorText());
    return Failure;
}

int runAccount(const QStringList &arguments)
{
    QCommandLineParser parser;
    // ParseAsOptions lets --email come after the action word, as in "account sign-in --email
    // EMAIL".
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const QCommandLineOption emailOption(QStringLiteral("email"), QStringLiteral("Account e-mail address."),
                                         QStringLiteral("EMAIL"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help."));
    parser.addOption(emailOption);
    parser.addOption(helpOption);
    // arguments: program, "account", action, options...; the parser takes "account" for
    // the program name.
    if (!parser.parse(arguments.mid(1)))
        return usage(parser.errorText());
    if (parser.isSet(helpOption)) {
        writeLine(stdout, usageText);
        return Success;
    }
    const QStringList positional = parser.positionalArguments();
    // Exactly one action word; none or two are usage errors.
    if (positional.size() != 1)
        return usage(QStringLiteral("account: name one action (status, sign-in or sign-out)."));
    const QString action = positional.at(0);

    // The account services are built only after the arguments are checked, so a usage error
    // reaches no keychain or network.
    Account account;
    if (action == QLatin1String("status")) {
        // status and sign-out refuse --email instead of silently ignoring it.
        if (parser.isSet(emailOption))
            return usage(QStringLiteral("account status takes no --email."));
        writeLine(stdout, describe(awaitTask(account.auth.currentUser())));
        return Success;
    }
    if (action == QLatin1String("sign-out")) {
        if (parser.isSet(emailOption))
            return usage(QStringLiteral("account sign-out takes no --email."));
        awaitTask(account.auth.signOut());
        writeLine(stdout, QStringLiteral("signed out"));
        return Success;
    }
    if (action == QLatin1String("sign-in")) {
        const QString email = parser.value(emailOption);
        // An email of spaces only counts as missing.
        if (email.trimmed().isEmpty())
            return usage(QStringLiteral("account sign-in needs --email EMAIL (the password is read from standard input)."));
        const auto password = readPassword();
        if (!password)
            return usage(QStringLiteral("account sign-in: no password on standard input."));
        // A failed sign-in throws and reaches the catch in runAccountCommand; on success the
        // signed-in user is read back and printed.
        awaitTask(account.auth.signIn(email, *password));
        writeLine(stdout, describe(awaitTask(account.auth.currentUser())));
        return Success;
    }
    return usage(QStringLiteral("account: unknown action \"%1\".").arg(action));
}

} // namespace

bool isAccountCommand(const QString &name)
{
    return name == QLatin1String("account") || name == QLatin1String("sync");
}

int runAccountCommand(const QStringList &arguments)
{
    try {
        // value(1) gives an empty string when no command word follows the program, and that case
        // goes to runAccount.
        if (arguments.value(1) == QLatin1String("sync")) {
            if (arguments.size() > 2) {
                // sync accepts only --help or -h on its own; any other extra argument is a usage
                // error.
                if (arguments.size() == 3 && (arguments[2] == QLatin1String("--help") || arguments[2] == QLatin1String("-h"))) {
                    writeLine(stdout, usageText);
                    return Success;
                }
                return usage(QStringLiteral("sync takes no arguments."));
            }
            return runSync();
        }
        return runAccount(arguments);
    } catch (const QuestoryError &error) {
        writeLine(stderr, error.message());
        return Failure;
    } catch (const std::exception &error) {
        writeLine(stderr, QString::fromUtf8(error.what()));
        return Failure;
    }
}

} // namespace questory::cli
