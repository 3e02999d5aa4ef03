// questory image: its arguments and the refusals that come before any network use.
#include "cli/command_line.h"
#include "cli/image_commands.h"
#include "cli_test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace questory::cli;

namespace {

using Outcome = questory::test::CliOutcome;

// Runs runImageCommand through the shared capture helper with the test folder, so every case reads
// exit code, standard output and standard error from one Outcome.
Outcome run(const QStringList &arguments, const QString &folder)
{
    return questory::test::runCapturingOutput(runImageCommand, arguments, folder);
}

} // namespace

class TestImageCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The data directory goes inside the temporary folder, and both variables are cleared so the
    // "no backend" row finds nothing configured whatever the surrounding environment holds.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("QUESTORY_DATA_DIR", m_folder.filePath(QStringLiteral("data")).toLocal8Bit());
        qunsetenv("ORACLE_IMAGE_API_URL");
        qunsetenv("FIREBASE_API_KEY");
        // isSubcommand takes the whole argument list with the program name first, as main receives
        // it.
        QVERIFY(isSubcommand({QStringLiteral("questory"), QStringLiteral("image")}));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // The list ends on --out without a value, so every row appends "x.png" first to give --out
        // its file.
        const QStringList base{"questory", "image", "--name", "Mira", "--description", "Una maga", "--out"};
        QTest::newRow("missing type") << (base + QStringList{"x.png"}) << 2 << "--type is required.";
        QTest::newRow("unknown type") << (base + QStringList{"x.png", "--type", "map"}) << 2
                                      << "--type must be npc, item, encounter or dungeon.";
        QTest::newRow("stray argument") << (base + QStringList{"x.png", "--type", "npc", "extra"}) << 2
                                        << "unexpected argument \"extra\".";
        // With no --backend and no environment URL this is a configuration failure, exit 1, unlike
        // the argument errors above that exit 2.
        QTest::newRow("no backend") << (base + QStringList{"x.png", "--type", "npc"}) << 1
                                    << "Il backend immagini non è configurato. Imposta ORACLE_IMAGE_API_URL.";
        QTest::newRow("plain http") << (base + QStringList{"x.png", "--type", "npc", "--backend", "http://127.0.0.1:9"}) << 1
                                    << "Il backend immagini deve usare HTTPS fuori dallo sviluppo locale.";
        // 121 characters is one over the limit of 120 in the message; an HTTPS --backend is given
        // so the backend checks pass and the length check is reached.
        QTest::newRow("name too long")
            << QStringList{"questory", "image", "--type", "item", "--name", QString(121, QLatin1Char('n')), "--description",
                           "d", "--out", "x.png", "--backend", "https://127.0.0.1:9"}
            << 2 << "Il nome può contenere al massimo 120 caratteri e la descrizione al massimo 2500.";
        QTest::newRow("bad style") << (base + QStringList{"x.png", "--type", "npc", "--style", "noir", "--backend", "https://127.0.0.1:9"})
                                   << 2 << "Stile o qualità dell’immagine non validi.";
    }
    // Every refusal must write nothing to standard output and create no x.png, checked as the same
    // relative path given on the command line.
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Outcome outcome = run(arguments, m_folder.path());
        QCOMPARE(outcome.exitCode, exitCode);
        QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
        QVERIFY(outcome.out.isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("x.png")));
    }

    void help()
    {
        // --help succeeds with exit 0 and its text on standard output must list the description
        // option.
        const Outcome outcome = run({QStringLiteral("questory"), QStringLiteral("image"), QStringLiteral("--help")}, m_folder.path());
        QCOMPARE(outcome.exitCode, 0);
        QVERIFY(outcome.out.contains(QStringLiteral("--description <D>")));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestImageCli)
#include "test_image_cli.moc"
