#include "cli/image_commands.h"

#include "data/secure_store.h"
#include "data/sqlite_preferences_store.h"
#include "services/ai_service.h"
#include "services/oracle_auth_service.h"
#include "utils/await_task.h"
#include "utils/errors.h"

#include <QCommandLineParser>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <cstdio>
#include <exception>
#include <optional>

namespace questory::cli {

namespace {

enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

void writeLine(std::FILE *stream, const QString &text)
{
    const QByteArray utf8 = (text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')).toUtf8();
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stream);
    std::fflush(stream);
}

} // namespace

bool isImageCommand(const QString &name)
{
    return name == QStringLiteral("image");
}

int runImageCommand(const QStringList &arguments)
{
    const QString program = (arguments.value(0).isEmpty() ? QStringLiteral("questory") : arguments.at(0))
        + QStringLiteral(" image");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Asks the image backend (ORACLE_IMAGE_API_URL) for an illustration and writes it as a PNG file. "
        "The account's session is the program's own; without one a guest account is created."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("npc, item, encounter or dungeon."),
                                  QStringLiteral("TYPE"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Name of what is drawn (up to 120 characters)."),
                                  QStringLiteral("N"));
    const QCommandLineOption description(QStringLiteral("description"),
                                         QStringLiteral("What the picture shows (up to 2500 characters)."),
                                         QStringLiteral("D"));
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
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument \"%1\".").arg(parser.positionalArguments().constFirst()));
    for (const QCommandLineOption &required : {type, name, description, out}) {
        if (!parser.isSet(required))
            return usageError(QStringLiteral("--%1 is required.").arg(required.names().constFirst()));
    }
    const std::optional<OracleImageType> imageType = oracleImageTypeFromName(parser.value(type));
    if (!imageType)
        return usageError(QStringLiteral("--type must be npc, item, encounter or dungeon."));

    try {
        AIServiceOptions options = AIServiceOptions::fromEnvironment();
        if (parser.isSet(backend))
            options.imageApiBaseUrl = parser.value(backend);
        const std::unique_ptr<SqlitePreferencesStore> preferences = SqlitePreferencesStore::openDefault();
        KeychainSecureStore secureStore;
        QNetworkAccessManager network;
        OracleAuthService auth(&secureStore, &network, OracleAuthOptions::fromEnvironment());
        AIService service(*preferences, secureStore, network, systemRandomSource(), options);
        service.setAuthService(&auth);

        const OracleImageRequest request{*imageType, parser.value(name), parser.value(description), parser.value(style),
                                         parser.value(quality)};
        const OracleGeneratedImage image = awaitTask(service.generateOracleImage(request));

        // Written whole or not at all.
        QSaveFile file(parser.value(out));
        if (!file.open(QIODevice::WriteOnly) || file.write(image.bytes) != image.bytes.size() || !file.commit()) {
            writeLine(stderr, QStringLiteral("%1: could not write %2: %3").arg(program, parser.value(out), file.errorString()));
            return Failure;
        }
        writeLine(stdout, parser.value(out));
        return Success;
    } catch (const ArgumentError &error) {
        return usageError(error.message());
    } catch (const QuestoryError &error) {
        writeLine(stderr, program + QStringLiteral(": ") + error.message());
        return Failure;
    } catch (const std::exception &error) {
        writeLine(stderr, program + QStringLiteral(": ") + QString::fromLocal8Bit(error.what()));
        return Failure;
    }
}

} // namespace questory::cli
