/*
 * Runs the "questory sheet" command in process through cli::runSheetCommand, capturing stderr, and
 * checks exit codes, messages and the files it writes. Exit code 0 means success, 2 means a usage
 * error and 1 means the input or output could not be handled. One mode turns a single character
 * JSON file into one PDF. The other writes a PDF for each character of a stored campaign, found by
 * name or id in a SQLite preferences store. init() points QUESTORY_DATA_DIR at a fresh temporary
 * folder before every test, and storeCampaigns() fills the store there. Written PDFs are read back
 * with PdfProbe.
 */
#include "pdf_probe.h"

#include "cli/sheet_commands.h"
#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"
#include "utils/json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace questory;
using questory::test::PdfProbe;

namespace {

// PDF_TEST_FIXTURES is a string literal that the build must define for this file to compile.
const QString fixtures = QStringLiteral(PDF_TEST_FIXTURES);

// Collects what the command writes on the standard error stream.
class StderrCapture
{
public:
    // stderr is flushed first so earlier buffered output is not caught. File descriptor 2 is then
    // saved with dup and pointed at the temporary file, so anything written to it afterwards lands
    // in the file.
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    // Puts stderr back even when text() was never called.
    ~StderrCapture() { restore(); }

    // Restores first, because that flushes stderr into the file; the read then starts from the
    // beginning.
    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    // m_saved below zero means stderr is already restored, which lets text() and the destructor
    // both call this safely.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

// Prepends the program name and "sheet" the way argv would hold them. Stderr is always captured,
// but it is handed to the caller only when errors is non-null.
int run(const QStringList &options, QString *errors = nullptr)
{
    StderrCapture capture;
    const int code = cli::runSheetCommand(QStringList{QStringLiteral("questory"), QStringLiteral("sheet")} + options);
    const QString text = capture.text();
    if (errors)
        *errors = text;
    return code;
}

// The name goes through Json's dump, so quotes, slashes and accents become a valid JSON string,
// while the ids are inserted as they are. Class "Wizard" at level 4 later reads "Wizard Liv. 4" on
// the sheet.
QString characterJson(const QString &id, const QString &campaignId, const QString &name)
{
    return QStringLiteral(R"({"id":"%1","campaignId":"%2","name":%3,"className":"Wizard","level":4})")
        .arg(id, campaignId, QString::fromStdString(Json(name.toStdString()).dump()));
}

} // namespace

class TestSheetCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test. Replacing the pointer deletes the previous folder, so no test sees
    // another's store or files.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        // Never the user's own data.
        qputenv("QUESTORY_DATA_DIR", m_temp->filePath(QStringLiteral("data")).toUtf8());
    }

    void isSheetCommand()
    {
        QVERIFY(cli::isSheetCommand(QStringLiteral("sheet")));
        // Only the exact word "sheet" selects the command.
        QVERIFY(!cli::isSheetCommand(QStringLiteral("sheets")));
        QVERIFY(!cli::isSheetCommand(QStringLiteral("dungeon")));
    }

    void writesTheSheetOfACharacterFile_data()
    {
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QString>("classLine");
        QTest::newRow("as stored") << false << "Fighter Liv. 3";
        QTest::newRow("italian") << true << "Guerriero Liv. 3";
    }

    void writesTheSheetOfACharacterFile()
    {
        QFETCH(bool, italian);
        QFETCH(QString, classLine);
        const QString out = m_temp->filePath(QStringLiteral("aria.pdf"));
        QStringList options{"--character-json", fixtures + "/aria.json", "--out", out};
        if (italian)
            options << "--italian";
        QString errors;
        QCOMPARE(run(options, &errors), 0);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));

        PdfProbe probe(out);
        QCOMPARE(probe.pageCount(), 1);
        QCOMPARE(probe.valueAbove(QStringLiteral("NOME DEL PERSONAGGIO")), QStringLiteral("Aria Valente"));
        QCOMPARE(probe.valueAbove(QStringLiteral("CLASSE E LIVELLO")), classLine);
    }

    // Option errors expect code 2. Unreadable input, input with the wrong shape, an unwritable
    // output and a missing store expect code 1. Each row also gives a piece of text the message
    // must contain.
    void badInputFailsWithAMessage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        const QString out = QStringLiteral("OUT/sheet.pdf");
        QTest::newRow("no options") << QStringList{} << 2 << "Usage:";
        QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "colour";
        QTest::newRow("stray argument") << QStringList{"aria.json"} << 2 << "aria.json";
        QTest::newRow("json without out") << QStringList{"--character-json", fixtures + "/aria.json"} << 2 << "--out";
        QTest::newRow("both kinds")
            << QStringList{"--character-json", fixtures + "/aria.json", "--out", out, "--campaign", "x"} << 2 << "either";
        QTest::newRow("campaign without folder") << QStringList{"--campaign", "x"} << 2 << "--out-dir";
        QTest::newRow("missing file") << QStringList{"--character-json", fixtures + "/absent.json", "--out", out}
                                      << 1 << "absent.json";
        QTest::newRow("folder as character") << QStringList{"--character-json", fixtures, "--out", out} << 1
                                             << "cannot read";
        QTest::newRow("malformed json") << QStringList{"--character-json", fixtures + "/malformed.json", "--out", out}
                                        << 1 << "malformed.json";
        QTest::newRow("a list, not a character") << QStringList{"--character-json", fixtures + "/list.json", "--out", out}
                                                 << 1 << "list.json";
        QTest::newRow("real where an integer belongs")
            << QStringList{"--character-json", fixtures + "/wrong_type.json", "--out", out} << 1 << "level";
        // The parent folder of the output does not exist, and the command must not create it.
        QTest::newRow("output folder missing")
            << QStringList{"--character-json", fixtures + "/aria.json", "--out", "OUT/missing/sheet.pdf"} << 1
            << "cannot write";
        QTest::newRow("output is a folder") << QStringList{"--character-json", fixtures + "/aria.json", "--out", "OUT"}
                                            << 1 << "cannot write";
        // Campaign mode with nothing stored must fail with a message instead of creating an empty
        // store.
        QTest::newRow("no data store") << QStringList{"--campaign", "Marca", "--out-dir", "OUT/sheets"} << 1
                                       << "no stored campaigns";
    }

    void badInputFailsWithAMessage()
    {
        QFETCH(QStringList, options);
        QFETCH(int, code);
        QFETCH(QString, message);
        // Each "OUT" in the options becomes this test's temporary folder path.
        options.replaceInStrings(QStringLiteral("OUT"), m_temp->path());

        QString errors;
        QCOMPARE(run(options, &errors), code);
        QVERIFY2(errors.contains(message), qPrintable(errors));
        // Nothing half-written, and no data store conjured up by a read.
        QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("sheet.pdf"))));
        QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("data/preferences.sqlite"))));
    }

    // A campaign is found by name in any letter case, or by id.
    void writesOneSheetPerCharacterOfACampaign_data()
    {
        QTest::addColumn<QString>("campaign");
        QTest::newRow("by name") << "La Marca Oscura";
        QTest::newRow("by name, other case") << "la marca oscura";
        QTest::newRow("by id") << "c0000000-0000-4000-8000-000000000001";
    }

    void writesOneSheetPerCharacterOfACampaign()
    {
        QFETCH(QString, campaign);
        storeCampaigns();
        const QString outDir = m_temp->filePath(QStringLiteral("out/sheets"));

        QString errors;
        QCOMPARE(run({"--campaign", campaign, "--out-dir", outDir}, &errors), 0);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));

        QStringList written = QDir(outDir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        QStringList expected{"scheda-Sir-Gawain-the-Bold.pdf", "scheda-Sir-Gawain-the-Bold-2.pdf",
                             "scheda-AC-DC--Rock.pdf", "scheda-..-..-escape.pdf", "scheda----.pdf",
                             "scheda-personaggio.pdf"};
        // Sorted so the list matches the name order that entryList uses.
        expected.sort();
        QCOMPARE(written, expected);
        // Names with path separators stay inside the folder.
        QCOMPARE(QDir(m_temp->filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"sheets"});

        PdfProbe probe(QDir(outDir).filePath(QStringLiteral("scheda-AC-DC--Rock.pdf")));
        QCOMPARE(probe.pageCount(), 1);
        QCOMPARE(probe.valueAbove(QStringLiteral("NOME DEL PERSONAGGIO")), QStringLiteral("AC/DC: Rock"));
        QCOMPARE(probe.valueAbove(QStringLiteral("CLASSE E LIVELLO")), QStringLiteral("Wizard Liv. 4"));
    }

    void campaignErrors_data()
    {
        QTest::addColumn<QString>("campaign");
        QTest::addColumn<QString>("message");
        // An unknown name must be echoed back. A name shared by two campaigns must fail with a
        // message that lists the id of the second one, ending in 003.
        QTest::newRow("unknown") << "Terre Perdute" << "Terre Perdute";
        QTest::newRow("two of that name") << "Gemelle" << "c0000000-0000-4000-8000-000000000003";
    }

    void campaignErrors()
    {
        QFETCH(QString, campaign);
        QFETCH(QString, message);
        storeCampaigns();
        QString errors;
        QCOMPARE(run({"--campaign", campaign, "--out-dir", m_temp->filePath(QStringLiteral("out"))}, &errors), 1);
        QVERIFY2(errors.contains(message), qPrintable(errors));
        QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("out/scheda-personaggio.pdf"))));
    }

    // 200 copies of U+00E8 take 400 bytes; with "scheda-" and ".pdf" that would be 411. The name
    // must be shortened to at most 255 bytes while keeping its beginning. Campaign 002 is named by
    // id because its name "Gemelle" is shared with campaign 003.
    void veryLongNameStillMakesAFile()
    {
        storeCampaigns({characterJson("d0000000-0000-4000-8000-000000000001", "c0000000-0000-4000-8000-000000000002",
                                      QString(200, QChar(0x00E8)))}); // 400 bytes of UTF-8
        const QString outDir = m_temp->filePath(QStringLiteral("long"));
        QCOMPARE(run({"--campaign", "c0000000-0000-4000-8000-000000000002", "--out-dir", outDir}), 0);
        const QStringList written = QDir(outDir).entryList(QDir::Files);
        QCOMPARE(written.size(), 1);
        QVERIFY(written.first().startsWith(QStringLiteral("scheda-\u00E8\u00E8")));
        QVERIFY(written.first().toUtf8().size() <= 255);
    }

private:
    // Opens the store under QUESTORY_DATA_DIR and saves one campaign "La Marca Oscura" plus two
    // campaigns both named "Gemelle". A failing QVERIFY returns from this helper and marks the
    // calling test failed.
    void storeCampaigns(const QStringList &extraCharacters = {})
    {
        auto store = SqlitePreferencesStore::openDefault();
        const QString marca = QStringLiteral("c0000000-0000-4000-8000-000000000001");
        QVERIFY(store->setString(GameRepository::campaignsKey,
                                 QStringLiteral(R"([{"id":"%1","name":"La Marca Oscura"},)"
                                                R"({"id":"c0000000-0000-4000-8000-000000000002","name":"Gemelle"},)"
                                                R"({"id":"c0000000-0000-4000-8000-000000000003","name":"Gemelle"}])")
                                     .arg(marca)));
        // Six characters belong to "La Marca Oscura": a repeated name, separator characters, only
        // '?' and only spaces. The last entry belongs to campaign 009, which is not among the
        // stored campaigns.
        QStringList characters{
            characterJson("a0000000-0000-4000-8000-000000000001", marca, "Sir Gawain the Bold"),
            characterJson("a0000000-0000-4000-8000-000000000002", marca, "AC/DC: Rock"),
            characterJson("a0000000-0000-4000-8000-000000000003", marca, "../../escape"),
            characterJson("a0000000-0000-4000-8000-000000000004", marca, "???"),
            characterJson("a0000000-0000-4000-8000-000000000005", marca, "Sir Gawain the Bold"),
            characterJson("a0000000-0000-4000-8000-000000000006", marca, "   "),
            characterJson("b0000000-0000-4000-8000-000000000001", "c0000000-0000-4000-8000-000000000009", "Estraneo"),
        };
        characters += extraCharacters;
        QVERIFY(store->setString(GameRepository::charactersKey,
                                 QLatin1Char('[') + characters.join(QLatin1Char(',')) + QLatin1Char(']')));
    }

    std::unique_ptr<QTemporaryDir> m_temp;
};

QTEST_MAIN(TestSheetCommand)
#include "test_sheet_command.moc"
