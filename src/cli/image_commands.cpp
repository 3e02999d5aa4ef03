/*
 * Implements the "image" subcommand. It declares its options, lets SubcommandParser handle help
 * and parse errors, and checks the required options and the image type itself. Only then does it
 * build the store, keychain, network and services and wait for one generated image. Missing or bad
 * options give exit code 2 before any of those objects exist. Failures during generation become
 * "program image: message" with exit code 1. On success the PNG's path is printed on standard
 * output.
 */
#include "cli/image_commands.h"

#include "cli/cli_output.h"
#include "data/secure_store.h"
#include "data/sqlite_preferences_store.h"
#include "services/ai_service.h"
#include "services/oracle_auth_service.h"
#include "utils/await_task.h"
#include "utils/errors.h"

#include <QCommandLineParser>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <optional>

namespace questory::cli {

namespace {

enum ExitCode { Success = 0, Failure = 1 };

} // namespace

bool isImageCommand(const QString &name)
{
    return name == QStringLiteral("image");
}

int runImageCommand(const QStringList &arguments)
{
    // value(0) gives an empty string for an empty list, so a missing or empty program name falls
    // back to "questory".
    const QString program = (arguments.value(0).isEmpty() ? QStringLiteral("questory") : arguments.at(0))
        + QStringLiteral(" image");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Asks the image backend (ORACLE_IMAGE_API_URL) for an illustration and writes it as a PNG file. "
        "The account's session is the program's own; without one a guest account is created."));
    // "-out x" is read as "--out x" rather than as the single letters o, u and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("npc, item, encounter or dungeon."),
                                  QStringLiteral("TYPE"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Name of what is drawn (up to 120 characters)."),
                                  QStringLiteral("N"));
    const QCommandLineOption description(QStringLiteral("description"),
                                         QStringLiteral("What the picture shows (up to 2500 characters)."),
                                         QStringLiteral("D"));
    // Style and quality have default values, so value() returns them even when unset. Type, name,
    // description and out have none and are checked below.
    const QCommandLineOption style(QStringLiteral("style"), QStringLiteral("epic (default), dark or illustrated."),
                                   QStringLiteral("S"), QStringLiteral("epic"));
    const QCommandLineOption quality(QStringLiteral("quality"), QStringLiteral("high (default) or medium."),
                                     QStringLiteral("Q"), QStringLiteral("high"));
    const QCommandLineOption backend(QStringLiteral("backend"),
                                     QStringLiteral("Base URL of the image backend; ORACLE_IMAGE_API_URL by default."),
                                     QStringLiteral("URL"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Where to write the PNG file."),
                                 QStringLiteral("FILE"));
    parser.addOptions({help, type, name, description, style, quality, backend, out});

    const SubcommandParser command{parser, program};
    if (const std::optional<int> done = command.parse(arguments, help))
        return *done;
    // Only the first missing option in this order is reported, named by its first name, e.g.
    // "--type is required.".
    for (const QCommandLineOption &required : {type, name, description, out}) {
        if (!parser.isSet(required))
            return command.usageError(QStringLiteral("--%1 is required.").arg(required.names().constFirst()));
    }
    // The type is checked before the work starts, so an unknown type is a usage error (2), not a
    // failure (1).
    const std::optional<OracleImageType> imageType = oracleImageTypeFromName(parser.value(type));
    if (!imageType)
        return command.usageError(QStringLiteral("--type must be npc, item, encounter or dungeon."));

    return command.runReportingFailures([&] {
        AIServiceOptions options = AIServiceOptions::fromEnvironment();
        // --backend replaces only the image URL; every other field of options stays as
        // fromEnvironment() set it.
        if (parser.isSet(backend))
            options.imageApiBaseUrl = parser.value(backend);
        // The objects are declared in dependency order. The stores and network are handed to auth
        // and service, and all of them are destroyed only when this lambda returns, after the
        // awaited task.
        const std::unique_ptr<SqlitePreferencesStore> preferences = SqlitePreferencesStore::openDefault();
        KeychainSecureStore secureStore;
        QNetworkAccessManager network;
        OracleAuthService auth(&secureStore, &network, OracleAuthOptions::fromEnvironment());
        AIService service(*preferences, secureStore, network, systemRandomSource(), options);
        service.setAuthService(&auth);

        const OracleImageRequest request{*imageType, parser.value(name), parser.value(description), parser.value(style),
                                         parser.value(quality)};
        // Anything thrown while awaiting the image is turned by runReportingFailures() into exit
        // code 1 with its message.
        const OracleGeneratedImage image = awaitTask(service.generateOracleImage(request));

        // Written whole or not at all.
        QSaveFile file(parser.value(out));
        // A short write counts as failure. In that case commit() is never reached and the target
        // file is left as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(image.bytes) != image.bytes.size() || !file.commit()) {
            writeLine(stderr, QStringLiteral("%1: could not write %2: %3").arg(program, parser.value(out), file.errorString()));
            return int(Failure);
        }
        // Only the written path is printed, on one line of standard output.
        writeLine(stdout, parser.value(out));
        return int(Success);
    });
}

} // namespace questory::cli
