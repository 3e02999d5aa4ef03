// The account subcommands run as the program itself, against the Firebase Auth emulator.
#include "account/auth_test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace questory::test;

namespace {

// Result of one run of the program; exitCode stays -1 when the process never started.
struct Outcome
{
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

class TestAccountCli : public QObject
{
    Q_OBJECT

private:
    // Built together with the test object, so its host is already read when initTestCase checks
    // it.
    AuthEmulator emulator;
    // Holds the data directory of every run, so all invocations within this test run share one
    // stored session and one set of lists.
    QTemporaryDir folder;

    // Starts the program with the given arguments in a child environment aimed at the emulator and
    // the temporary data folder. It then feeds input on stdin and collects the exit code, standard
    // output and standard error.
    Outcome run(const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUESTORY_DATA_DIR"), folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("FIREBASE_API_KEY"), QStringLiteral("test-key"));
        environment.insert(QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST"), emulator.host());
        environment.insert(QStringLiteral("ORACLE_IMAGE_API_URL"), QStringLiteral("http://127.0.0.1:9"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUESTORY_BINARY), arguments);
        if (!process.waitForStarted(30000))
            return {};
        // Closing the write channel after the input lets a password prompt see end of input
        // instead of waiting for more.
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(emulator.available(), "the Firebase Auth emulator fixture did not start");
        // Clears every emulator account, so the accounts created below start from an empty
        // project.
        emulator.reset();
    }

    void badUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no action") << QStringList{"account"};
        QTest::newRow("unknown action") << QStringList{"account", "log-in"};
        QTest::newRow("sign-in without e-mail") << QStringList{"account", "sign-in"};
        // The password is never an argument.
        QTest::newRow("password as argument") << QStringList{"account", "sign-in", "--email", "a@b.it", "--password", "x"};
        QTest::newRow("sync with arguments") << QStringList{"sync", "now"};
    }

    // Each data row must be refused with exit code 2 and a usage text on standard error.
    void badUsage()
    {
        QFETCH(QStringList, arguments);
        const Outcome outcome = run(arguments);
        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.err.contains(QStringLiteral("Usage:")), qPrintable(outcome.err));
    }

    // Signing in stores the session in the desktop keyring. Where there is none (as on
    // a build machine) the command says so and stores nothing anywhere else.
    void signInStatusSyncAndSignOut()
    {
        emulator.createVerifiedAccount("cli@example.com", "secret-words");
        const Outcome signIn = run({"account", "sign-in", "--email", "cli@example.com"}, "secret-words\n");
        // Exit code 1 is taken as the keyring-less branch. The error text must mention the secure
        // store, in one of its two accepted wordings.
        if (signIn.exitCode == 1) {
            QVERIFY2(signIn.err.contains(QStringLiteral("portachiavi")) || signIn.err.contains(QStringLiteral("archivio sicuro")),
                     qPrintable(signIn.err));
            const QDir data(folder.filePath(QStringLiteral("data")));
            // No file in the data directory may hold a refresh token, which shows the session was
            // not written outside the keyring.
            for (const QString &file : data.entryList(QDir::Files)) {
                QFile stored(data.filePath(file));
                QVERIFY(stored.open(QIODevice::ReadOnly));
                QVERIFY2(!stored.readAll().contains("refreshToken"), qPrintable(file));
            }
            // With no stored session the sync command fails as well.
            const Outcome sync = run({"sync"});
            QCOMPARE(sync.exitCode, 1);
            return;
        }
        // Any exit code other than 0 or 1 fails here.
        QCOMPARE(signIn.exitCode, 0);
        QCOMPARE(signIn.out.trimmed(), QStringLiteral("cli@example.com (verified)"));
        QCOMPARE(run({"account", "status"}).out.trimmed(), QStringLiteral("cli@example.com (verified)"));
        // The backend address leads nowhere: the sync fails with its text.
        const Outcome sync = run({"sync"});
        QCOMPARE(sync.exitCode, 1);
        QVERIFY(sync.err.startsWith(QStringLiteral("sync failed: ")));
        QCOMPARE(run({"account", "sign-out"}).exitCode, 0);
        QCOMPARE(run({"account", "status"}).out.trimmed(), QStringLiteral("signed out"));

        // A wrong password read from stdin must fail with exit code 1 and the exact error message.
        const Outcome wrong = run({"account", "sign-in", "--email", "cli@example.com"}, "not-it\n");
        QCOMPARE(wrong.exitCode, 1);
        QCOMPARE(wrong.err.trimmed(), QStringLiteral("Email o password non corretti."));
    }
};

QTEST_GUILESS_MAIN(TestAccountCli)
#include "test_account_cli.moc"
