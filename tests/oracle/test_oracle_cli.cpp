/*
 * Tests the oracle subcommands in two ways: in-process through runOracleCommand with output
 * captured, and through the built executable started with QProcess. All in-process cases share one
 * temporary folder, made the data directory in initTestCase before any case runs, and each checks
 * exit code, standard output and standard error together. The dungeon case also reads back the
 * written map image, and both name cases match output against one pattern built from two syllable
 * lists. The executable cases check that unknown words print the usage with exit 2 and that a
 * subcommand's own options reach it.
 */
#include "cli/command_line.h"
#include "cli/oracle_commands.h"
#include "cli_test_support.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace questory::cli;

namespace {

using Outcome = questory::test::CliOutcome;

// Runs the command with standard output and error sent to files, then reads them back.
Outcome run(const QStringList &arguments, const QString &folder)
{
    return questory::test::runCapturingOutput(runOracleCommand, arguments, folder);
}

} // namespace

class TestOracleCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The text commands open the program's preferences store: keep it in the test folder.
        qputenv("QUESTORY_DATA_DIR", m_folder.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    // isOracleCommand matches exactly: "dungeon" is accepted, "Dungeon" is refused.
    void recognisesItsCommands()
    {
        for (const char *name : {"dungeon", "name", "npc", "encounter", "item"})
            QVERIFY(isOracleCommand(QString::fromLatin1(name)));
        QVERIFY(!isOracleCommand(QStringLiteral("Dungeon")));
        QVERIFY(isSubcommand({QStringLiteral("questory"), QStringLiteral("npc")}));
    }

    void textCommands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // The expected strings are substrings of generated text, so only the fixed lines that echo
        // the arguments are named.
        QTest::newRow("npc") << QStringList{"questory", "npc", "--level", "alto"} << "Livello di sfida richiesto: alto\n";
        QTest::newRow("encounter without setting") << QStringList{"questory", "encounter"} << "Scenario: un luogo inesplorato.\n";
        QTest::newRow("item") << QStringList{"questory", "item", "--rarity", "raro", "--type", "Spada lunga", "--theme", "Brace"}
                              << "Tipo: Spada lunga\nRarità: raro\nTema: Brace\n";
        // For help the check is just that the option line "--rooms <N>" appears.
        QTest::newRow("help") << QStringList{"questory", "dungeon", "--help"} << "--rooms <N>";
    }
    // Success here means exit 0, output that ends with a newline and a standard error that is
    // exactly empty.
    void textCommands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Outcome outcome = run(arguments, m_folder.path());
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY2(outcome.out.contains(expected), qPrintable(outcome.out));
        QVERIFY(outcome.out.endsWith('\n'));
        QCOMPARE(outcome.err, QString());
    }

    void dungeonWritesMapAndPrintsDescription()
    {
        const QString path = m_folder.filePath(QStringLiteral("map.png"));
        // Six rooms must come out as two floors, the second holding three rooms, as the next two
        // checks require.
        const Outcome outcome = run({"questory", "dungeon", "--rooms", "6", "--theme", "Ghiaccio", "--out", path}, m_folder.path());
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.out.startsWith(QStringLiteral("Dungeon Ghiaccio su 2 piani con 6 stanze collegate.\n")));
        QVERIFY(outcome.out.contains(QStringLiteral("PIANO 2: 3 stanze.\n")));
        // The map is read back from disk; its pixel size must be exactly 1296 by 1680.
        QCOMPARE(QImage(m_folder.filePath(QStringLiteral("map.png"))).size(), QSize(1296, 1680));
    }

    // A dwarf name is two words made of the dwarf syllables: head+tail, tail+head.
    void nameFollowsStyle()
    {
        const Outcome outcome = run({"questory", "name", "--style", "Nano"}, m_folder.path());
        QCOMPARE(outcome.exitCode, 0);
        // The pattern is anchored at both ends, so any extra text or a missing final newline fails
        // the match.
        QVERIFY2(dwarfName().match(outcome.out).hasMatch(), qPrintable(outcome.out));
        QCOMPARE(outcome.err, QString());
    }

    // The built program, through main(): Qt's own options must not eat a subcommand's,
    // and anything unknown prints the usage instead of opening the window.
    void mainPath_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        // Unknown words exit 2 and name the offending word on standard error.
        QTest::newRow("unknown subcommand") << QStringList{"archive", "--out", "x"} << 2 << "unknown command or option \"archive\"";
        QTest::newRow("unknown option") << QStringList{"--out", "x"} << 2 << "unknown command or option \"--out\"";
        QTest::newRow("stray word") << QStringList{"campaigns"} << 2 << "Usage: questory";
        // The empty substring always matches; the help text is checked on standard output instead,
        // where it must mention the name subcommand.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "";
        // --stile is not an option of name, so the error must name it.
        QTest::newRow("subcommand's bad option") << QStringList{"name", "--stile", "Elfo"} << 2 << "stile";
    }
    void mainPath()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        // The child inherits this process's environment, so QUESTORY_DATA_DIR set in initTestCase
        // also applies to it.
        QProcess program;
        program.start(QStringLiteral(QUESTORY_EXECUTABLE), arguments);
        QVERIFY(program.waitForStarted());
        // A window that opened would never finish by itself.
        QVERIFY2(program.waitForFinished(60000), "the program did not exit");
        // A crash would give CrashExit, so a normal exit is required before the exit code is
        // compared.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString errText = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(errText.contains(err), qPrintable(errText));
        if (exitCode == 0)
            QVERIFY(program.readAllStandardOutput().contains("questory name"));
    }

    void mainPathKeepsSubcommandStyle()
    {
        // Casual names would match the dwarf pattern one time in nine; three runs in a row
        // rule out an ignored --style.
        for (int run = 0; run < 3; ++run) {
            QProcess program;
            // Each run is a separate process, so each draws a new name.
            program.start(QStringLiteral(QUESTORY_EXECUTABLE), {QStringLiteral("name"), QStringLiteral("--style"), QStringLiteral("Nano")});
            QVERIFY(program.waitForFinished(60000));
            QCOMPARE(program.exitCode(), 0);
            const QString out = QString::fromUtf8(program.readAllStandardOutput());
            QVERIFY2(dwarfName().match(out).hasMatch(), qPrintable(out));
        }
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // The output path lives in the test folder; badArguments checks that no row ever creates
        // it.
        const QString out = m_folder.filePath(QStringLiteral("bad.png"));
        QTest::newRow("rooms not a number") << QStringList{"questory", "dungeon", "--rooms", "dieci", "--out", out} << 2 << "--rooms";
        QTest::newRow("no output file") << QStringList{"questory", "dungeon", "--rooms", "6"} << 2 << "--out is required";
        QTest::newRow("unknown option") << QStringList{"questory", "npc", "--livello", "3"} << 2 << "livello";
        QTest::newRow("stray argument") << QStringList{"questory", "name", "Elfo"} << 2 << "Elfo";
        QTest::newRow("missing type") << QStringList{"questory", "item", "--rarity", "raro"} << 2 << "--type is required";
        QTest::newRow("blank type") << QStringList{"questory", "item", "--rarity", "raro", "--type", " "} << 2
                                    << "Tipo e rarità dell’oggetto sono obbligatori.";
        QTest::newRow("value missing") << QStringList{"questory", "npc", "--level"} << 2 << "level";
        // The parent folders do not exist, so writing fails at run time: exit 1, not the usage
        // exit 2.
        QTest::newRow("unwritable output")
            << QStringList{"questory", "dungeon", "--out", m_folder.filePath(QStringLiteral("missing/dir/map.png"))} << 1
            << "Could not write the map";
        // sheet is not an oracle command, so the usage is printed.
        QTest::newRow("not an oracle command") << QStringList{"questory", "sheet"} << 2 << "Usage";
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Outcome outcome = run(arguments, m_folder.path());
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
        QCOMPARE(outcome.out, QString());
        // A refused command must leave no map file behind.
        QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("bad.png"))));
    }

private:
    // Builds the pattern head+tail, a space, tail+head, newline; for example "Gimbar dinUlf"
    // followed by a newline matches, and the match is case-sensitive.
    static QRegularExpression dwarfName()
    {
        const QString heads = QStringLiteral("(Brom|Dora|Gim|Grun|Krag|Thora|Ulf|Varn|Dur|Hel)");
        const QString tails = QStringLiteral("(bar|din|grim|hild|mar|rak|stenn|var|dora|mli)");
        return QRegularExpression(QStringLiteral("^") + heads + tails + QLatin1Char(' ') + tails + heads + QStringLiteral("\n$"));
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(TestOracleCli)
#include "test_oracle_cli.moc"
