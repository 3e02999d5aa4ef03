/*
 * Implements the "sheet" subcommand, which writes character PDF sheets in one of two modes. One
 * mode reads a single character from a JSON file; the other writes every stored character of one
 * campaign into a folder. runSheetCommand() parses its own arguments without SubcommandParser and
 * rejects mixed or incomplete option pairs as usage errors (2). It catches QuestoryError and
 * standard exceptions from the writers, printing "questory sheet: message" and returning 1. Files
 * are written through QSaveFile, and each written path is printed on its own line. In campaign
 * mode one set of taken names is shared across the loop, so characters in one run get distinct
 * file names.
 */
#include "cli/sheet_commands.h"

#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"
#include "models/campaign.h"
#include "models/character.h"
#include "services/character_pdf_service.h"
#include "utils/errors.h"
#include "utils/json.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTextBoundaryFinder>

#include <cstdio>

namespace questory::cli {

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

const QString usageText = QStringLiteral(
    "Usage: questory sheet --character-json FILE --out FILE.pdf [--italian]\n"
    "       questory sheet --campaign NAME_OR_ID --out-dir DIR [--italian]\n");

void printTo(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

int fail(const QString &message)
{
    printTo(stderr, QStringLiteral("questory sheet: %1\n").arg(message));
    return exitFailure;
}

int usageError(const QString &message)
{
    // Only the usage text follows the message, not the parser's option help as in
    // SubcommandParser::usageError().
    printTo(stderr, QStringLiteral("questory sheet: %1\n%2").arg(message, usageText));
    return exitUsage;
}

// Throws QuestoryError with a message fit for the command's error line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // Written beside the target and renamed into place, so a failed run never leaves a
    // truncated sheet behind.
    QSaveFile file(path);
    // A short write counts as failure; commit() is reached only after every byte is written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw StateError(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

Character readCharacterFile(const QString &path)
{
    QFile file(path);
    // A folder or a missing path is refused before reading. For a missing path the message says
    // "no such file" instead of the file's error string.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw ArgumentError(QStringLiteral("cannot read %1: %2")
                                .arg(QDir::toNativeSeparators(path),
                                     QFileInfo::exists(path) ? file.errorString() : QStringLiteral("no such file")));
    // A QuestoryError raised while parsing or converting is rethrown as one FormatError that names
    // the file and carries the inner message.
    try {
        const Json value = json::parse(file.readAll());
        if (!value.is_object())
            throw FormatError(QStringLiteral("a character is a JSON object"));
        return Character::fromJson(value);
    } catch (const QuestoryError &error) {
        throw FormatError(QStringLiteral("%1 does not hold a readable character: %2")
                              .arg(QDir::toNativeSeparators(path), error.message()));
    }
}

// The longest start of text, in whole user-perceived characters, within maxBytes of UTF-8.
QString leftWithinBytes(const QString &text, qsizetype maxBytes)
{
    // Each grapheme cluster's UTF-8 size is added in turn. The loop stops before the cluster that
    // would pass maxBytes, so no character is split. Example: "ééé" (precomposed é, 2 bytes each)
    // with maxBytes 5 keeps "éé" (4 bytes), since a third é would make 6. Empty text gives an
    // empty result.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype bytes = 0;
    while (graphemes.toNextBoundary() != -1) {
        const qsizetype end = graphemes.position();
        bytes += QStringView(text).mid(kept, end - kept).toUtf8().size();
        if (bytes > maxBytes)
            break;
        kept = end;
    }
    return text.left(kept);
}

// The sheet's file name inside an output folder: the document name of the print dialog,
// shortened to the usual 255-byte limit of a file name and numbered when two characters
// would share it (compared ignoring case, for case-insensitive file systems).
QString sheetFileName(const QString &characterName, QSet<QString> &taken)
{
    // 255 − 7 − 4 − 8 = 236 bytes are left for the base. The 8 bytes leave room for a "-number"
    // suffix added below.
    constexpr qsizetype maxBaseBytes = 255 - 7 /* scheda- */ - 4 /* .pdf */ - 8 /* -number */;
    QString base = leftWithinBytes(CharacterPdfService::_fileName(characterName), maxBaseBytes);
    // If nothing is left of the name, the fixed base "personaggio" is used.
    if (base.isEmpty())
        base = QStringLiteral("personaggio");
    // Concatenated, not formatted: a name may itself contain "%1".
    QString name = QStringLiteral("scheda-") + base + QStringLiteral(".pdf");
    // With base B, the first sheet is scheda-B.pdf and the next with the same base is
    // scheda-B-2.pdf, then -3. A base that differs only in case also collides, because the set
    // holds case-folded names.
    for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
        name = QStringLiteral("scheda-") + base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".pdf");
    // The chosen name is recorded, so later calls in the same loop skip it.
    taken.insert(name.toCaseFolded());
    return name;
}

// Lookup order: exact id first, then the trimmed name compared exactly, and only when that finds
// nothing, compared ignoring case. Two or more matches at a name stage throw an error that lists
// their ids, so a shared name never picks a campaign by itself.
Campaign findCampaign(const QList<Campaign> &campaigns, const QString &nameOrId)
{
    for (const Campaign &campaign : campaigns) {
        if (campaign.id == nameOrId)
            return campaign;
    }
    // The id is matched untrimmed; names are compared with outer spaces removed on both sides.
    const QString wanted = nameOrId.trimmed();
    QList<Campaign> matches;
    for (const Campaign &campaign : campaigns) {
        if (campaign.name.trimmed() == wanted)
            matches.append(campaign);
    }
    if (matches.isEmpty()) {
        for (const Campaign &campaign : campaigns) {
            if (campaign.name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
                matches.append(campaign);
        }
    }
    if (matches.isEmpty())
        throw ArgumentError(QStringLiteral("no campaign named or with id \"%1\"").arg(nameOrId));
    if (matches.size() > 1) {
        QStringList ids;
        for (const Campaign &campaign : matches)
            ids.append(campaign.id);
        throw ArgumentError(QStringLiteral("several campaigns are named \"%1\"; choose one by id: %2")
                                .arg(nameOrId, ids.join(QStringLiteral(", "))));
    }
    return matches.first();
}

int writeSingleSheet(const QString &jsonPath, const QString &outPath, bool italian)
{
    const Character character = readCharacterFile(jsonPath);
    writeFile(outPath, CharacterPdfService::buildPdf(character, italian));
    printTo(stdout, QDir::toNativeSeparators(outPath) + QLatin1Char('\n'));
    return 0;
}

int writeCampaignSheets(const QString &nameOrId, const QString &outDir, bool italian)
{
    // Reading must not create a data store where there is none.
    const QString storePath = QDir(SqlitePreferencesStore::defaultDataDirectory()).filePath(QStringLiteral("preferences.sqlite"));
    if (!QFileInfo::exists(storePath))
        return fail(QStringLiteral("no stored campaigns (no data in %1)")
                        .arg(QDir::toNativeSeparators(SqlitePreferencesStore::defaultDataDirectory())));

    const auto store = SqlitePreferencesStore::openDefault();
    const GameRepository repository(*store);
    const Campaign campaign = findCampaign(repository.loadCampaigns(), nameOrId);

    QList<Character> characters;
    // Characters are matched by campaignId in the order loadCharacters() returns them. That order
    // decides which of two same-named characters gets the unnumbered file name.
    for (const Character &character : repository.loadCharacters()) {
        if (character.campaignId == campaign.id)
            characters.append(character);
    }

    QDir dir(outDir);
    // mkpath(".") creates outDir with any missing parents and succeeds if it already exists. The
    // folder is created even when the campaign has no characters.
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(outDir)));
    if (characters.isEmpty()) {
        printTo(stdout, QStringLiteral("The campaign \"%1\" has no characters; nothing written.\n").arg(campaign.name));
        return 0;
    }

    QSet<QString> taken;
    // A write error throws out of the loop. Sheets already written stay, and the remaining ones
    // are not attempted.
    for (const Character &character : characters) {
        const QString path = dir.filePath(sheetFileName(character.name, taken));
        writeFile(path, CharacterPdfService::buildPdf(character, italian));
        printTo(stdout, QDir::toNativeSeparators(path) + QLatin1Char('\n'));
    }
    return 0;
}

} // namespace

bool isSheetCommand(const QString &name)
{
    return name == QLatin1String("sheet");
}

int runSheetCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption characterJson(QStringLiteral("character-json"),
                                           QStringLiteral("A character in its stored JSON form."), QStringLiteral("FILE"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The PDF file to write."), QStringLiteral("FILE.pdf"));
    const QCommandLineOption campaign(QStringLiteral("campaign"),
                                      QStringLiteral("A stored campaign, by name or id: one sheet per character."),
                                      QStringLiteral("NAME_OR_ID"));
    const QCommandLineOption outDir(QStringLiteral("out-dir"),
                                    QStringLiteral("The folder for the campaign's sheets (created if missing)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption italian(QStringLiteral("italian"),
                                     QStringLiteral("Show species, class and subclass in Italian."));
    parser.addOptions({help, characterJson, out, campaign, outDir, italian});

    // The parser expects the program name first; the command name is not an option.
    QStringList parsed = arguments;
    // The subcommand name is removed, so [questory, sheet, --out, x.pdf] parses as [questory,
    // --out, x.pdf]. The program text itself stays as it was.
    if (parsed.size() >= 2)
        parsed.removeAt(1);
    if (!parser.parse(parsed))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        QString options = parser.helpText();
        // The parser's first help line, its own usage line, is dropped and the two-form usageText
        // put in its place.
        options = options.mid(options.indexOf(QLatin1Char('\n')) + 1);
        printTo(stdout, usageText + options);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    // Each mode is chosen by either of its two options. single == whole therefore catches both no
    // options at all and options from both modes, e.g. --out together with --campaign.
    const bool single = parser.isSet(characterJson) || parser.isSet(out);
    const bool whole = parser.isSet(campaign) || parser.isSet(outDir);
    if (single == whole)
        return usageError(QStringLiteral("give either --character-json with --out, or --campaign with --out-dir"));

    try {
        if (single) {
            if (!parser.isSet(characterJson) || !parser.isSet(out))
                return usageError(QStringLiteral("--character-json and --out go together"));
            // An empty value such as --out "" is refused as a usage error, because it names no
            // file.
            if (parser.value(out).isEmpty())
                return usageError(QStringLiteral("--out needs a file name"));
            return writeSingleSheet(parser.value(characterJson), parser.value(out), parser.isSet(italian));
        }
        if (!parser.isSet(campaign) || !parser.isSet(outDir))
            return usageError(QStringLiteral("--campaign and --out-dir go together"));
        if (parser.value(outDir).isEmpty())
            return usageError(QStringLiteral("--out-dir needs a folder"));
        return writeCampaignSheets(parser.value(campaign), parser.value(outDir), parser.isSet(italian));
    } catch (const QuestoryError &error) {
        return fail(error.message());
    } catch (const std::exception &error) {
        return fail(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace questory::cli
