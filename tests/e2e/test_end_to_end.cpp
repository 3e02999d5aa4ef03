// The desktop program's own clients (account, game-data sync, image gallery, image requests,
// account deletion) against the real questory-server over HTTPS, with accounts and tokens
// from the Firebase Auth emulator and a small Stable Diffusion look-alike as the image engine.
#include "account/auth_test_support.h"
#include "data/game_repository.h"
#include "services/ai_service.h"
#include "services/game_sync_service.h"
#include "services/network_trust.h"
#include "services/oracle_auth_service.h"
#include "services/oracle_image_gallery_service.h"
#include "support/await.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"

#include <httplib.h>

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>

using namespace questory;
using namespace questory::test;
using Status = GameSyncService::Status;

namespace {

// Password shared by every account the tests create.
const QString kPassword = QStringLiteral("dragons1");
// Campaign id given to each device's gallery service; cloudGallery reads images under the same id.
const QString kCampaign = QStringLiteral("c-1");

// Runs openssl in dir with its errors forwarded to the test output. Returns true only if it exits
// normally with code 0 within 60 s; if it fails to start, waitForFinished returns false.
bool openssl(const QString &dir, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A single-colour PNG of the given size, used both as engine output and as a gallery upload.
QByteArray pngOf(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A Stable Diffusion server as far as questory-server uses one: /sdapi/v1/txt2img answers
// {"images": [base64 PNG]} of the requested size, or of a forced one.
class FakeImageEngine
{
public:
    // Registers the handler, binds to a free loopback port and serves on its own thread. Handlers
    // run on server threads, so every field they share with the test is atomic.
    FakeImageEngine()
    {
        m_server.Post("/sdapi/v1/txt2img", [this](const httplib::Request &request, httplib::Response &response) {
            // Counted before the failing branch, so the test can see that a refused request still
            // reached the engine exactly once.
            ++m_requests;
            if (failing) {
                response.status = 500;
                response.set_content("<html><body>CUDA out of memory</body></html>", "text/html");
                return;
            }
            // Parsing does not throw, since exceptions are disabled; a body that is not a JSON
            // object gives width and height 0 and so a 422.
            const auto body = nlohmann::json::parse(request.body, nullptr, false);
            int width = body.is_object() ? body.value("width", 0) : 0;
            int height = body.is_object() ? body.value("height", 0) : 0;
            // Only forcedWidth is checked, but both dimensions are replaced, so the test must set
            // forcedHeight along with it.
            if (forcedWidth > 0) {
                width = forcedWidth;
                height = forcedHeight;
            }
            // Sizes outside 1 to 2048 in either dimension are refused as a client error.
            if (width <= 0 || height <= 0 || width > 2048 || height > 2048) {
                response.status = 422;
                response.set_content(R"({"detail":"bad size"})", "application/json");
                return;
            }
            const QByteArray png = pngOf(width, height, QColor(40, 90, 140));
            const nlohmann::json answer = {{"images", {png.toBase64().toStdString()}}, {"info", "{}"}};
            response.set_content(answer.dump(), "application/json");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop() is called, which is why it runs on its own thread.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    // stop() must come before join(), or join would wait forever on the blocked listener.
    ~FakeImageEngine()
    {
        m_server.stop();
        m_thread.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // False when binding failed or the server is not listening.
    bool running() const { return m_port > 0 && m_server.is_running(); }
    int requests() const { return m_requests; }

    // Set from the test thread and read by the handler on a server thread.
    std::atomic<bool> failing{false};
    std::atomic<int> forcedWidth{0};
    std::atomic<int> forcedHeight{0};

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<int> m_requests{0};
};

// One desktop installation: its own keyring, preferences, game data and documents folder,
// and the program's clients wired as at start-up.
struct Device
{
    // Each device has its own key store, preferences, network manager and documents folder, so two
    // devices share only the server and the account. The API key matches the server's
    // --firebase-api-key.
    Device(const QString &serverUrl, const QString &emulatorHost)
        : auth(&secure, &network, OracleAuthOptions{QStringLiteral("e2e-key"), emulatorHost, std::chrono::seconds(30)})
    {
        GameSyncOptions syncOptions;
        syncOptions.baseUrl = serverUrl;
        syncOptions.debounce = std::chrono::hours(1); // the test synchronises explicitly
        syncOptions.requestTimeout = std::chrono::seconds(60);
        // Sync works through the same auth, preferences and repository that the test reads, so
        // local changes and sync results can be seen directly.
        sync = std::make_unique<GameSyncService>(auth, preferences, repository, &network, syncOptions);

        OracleImageGalleryOptions galleryOptions;
        galleryOptions.preferences = &preferences;
        galleryOptions.documentsFolder = documents.path();
        galleryOptions.baseUrl = serverUrl;
        galleryOptions.network = &network;
        galleryOptions.requestTimeout = std::chrono::seconds(60);
        // The gallery is bound to kCampaign and keeps image files under this device's documents
        // folder.
        gallery = std::make_unique<OracleImageGalleryService>(&auth, kCampaign, galleryOptions);

        AIServiceOptions aiOptions;
        aiOptions.imageApiBaseUrl = serverUrl;
        aiOptions.imageGenerateTimeout = std::chrono::seconds(60);
        aiOptions.imageRequestTimeout = std::chrono::seconds(60);
        ai = std::make_unique<AIService>(preferences, secure, network, systemRandomSource(), aiOptions);
        // Gives the AI service this device's account, which it uses to authenticate its image
        // requests.
        ai->setAuthService(&auth);
    }

    void signIn(const QString &email) { await(auth.signIn(email, kPassword)); }
    QString token() { return await(auth.getIdToken()); }

    // One full sync round; callers read status() and lastErrorText() afterwards.
    void syncGameData()
    {
        await(sync->sync());
    }
    void saveCampaigns(QList<Campaign> list) { await(repository.saveCampaigns(std::move(list))); }
    // Maps each id to its name with " / description" appended when a description is set;
    // campaign("x", "Strahd", "from A") becomes "Strahd / from A".
    QMap<QString, QString> campaigns() const
    {
        QMap<QString, QString> byId;
        for (const auto &c : repository.loadCampaigns())
            byId[c.id] = c.name + (c.description.isEmpty() ? QString() : QStringLiteral(" / ") + c.description);
        return byId;
    }
    void syncGallery()
    {
        // The gallery sync call is wrapped in a coroutine lambda so await has a task to drive to
        // completion.
        auto run = [](OracleImageGalleryService *gallery) -> QCoro::Task<> { co_await gallery->syncWithCloud(); };
        await(run(gallery.get()));
    }

    MemorySecureStore secure;
    MemoryPreferencesStore preferences;
    // Reads and writes through preferences, which is declared first so it exists when the
    // repository is built.
    GameRepository repository{preferences};
    QNetworkAccessManager network;
    // Declared after secure and network because its constructor takes their addresses.
    OracleAuthService auth;
    QTemporaryDir documents;
    std::unique_ptr<GameSyncService> sync;
    std::unique_ptr<OracleImageGalleryService> gallery;
    std::unique_ptr<AIService> ai;
};

// Every campaign gets the same createdAt, so two campaigns differ only in id, name and
// description.
Campaign campaign(const QString &id, const QString &name, const QString &description = {})
{
    Campaign c;
    c.id = id;
    c.name = name;
    c.description = description;
    c.createdAt = *DateTime::parse(QStringLiteral("2025-01-01T10:00:00"));
    return c;
}

// Returns the message of a QuestoryError, or a "<no failure>" marker when the task succeeds; any
// other exception type propagates.
template<typename T>
QString failureOf(QCoro::Task<T> &&task)
{
    try {
        await(std::move(task));
    } catch (const QuestoryError &error) {
        return error.message();
    }
    return QStringLiteral("<no failure>");
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Order matters: the emulator and the engine are checked first, the certificates must exist
    // before the server starts, and m_url is set only once the server reports its address.
    void initTestCase()
    {
        QVERIFY2(m_emulator.available(), "the Firebase Auth emulator fixture is not running");
        m_emulator.reset();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_engine.running());

        // A private CA and a certificate for 127.0.0.1 from it; the program trusts the CA as
        // QUESTORY_CA_FILE would make it.
        const QString d = m_dir.path();
        // A self-signed CA valid for two days, allowed to sign certificates.
        QVERIFY(openssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                            "-days", "2", "-subj", "/CN=Questory E2E CA", "-addext",
                            "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"}));
        QVERIFY(openssl(d, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                            "-subj", "/CN=127.0.0.1"}));
        QFile extensions(d + "/server.ext");
        QVERIFY(extensions.open(QIODevice::WriteOnly));
        extensions.write("subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n");
        extensions.close();
        QVERIFY(openssl(d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                            "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"}));
        // addTrustedCaFile reports an empty problem on success; from here on the program's own
        // clients accept the server's certificate.
        QCOMPARE(addTrustedCaFile(d + "/ca.pem").problem, QString());

        // The server is given data/ for its data directory and its SQLite file, so the folder is
        // created before start.
        QVERIFY(QDir(d).mkpath(QStringLiteral("data")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the server's token checks at the emulator, so it accepts tokens the emulator
        // signs.
        environment.insert(QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST"), m_emulator.host());
        m_server.setProcessEnvironment(environment);
        // The server's own log stays visible in the test output.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // If this test dies halfway, the server goes with it instead of holding CTest's pipe open.
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // Port 0 lets the server pick a free port, which it reports in its "listening on" line.
        m_server.start(QStringLiteral(QUESTORY_SERVER_BINARY),
                       {"--listen", "127.0.0.1:0", "--data-dir", d + "/data", "--database",
                        "sqlite:" + d + "/data/e2e.sqlite3", "--tls-cert", d + "/server.pem", "--tls-key",
                        d + "/server.key", "--firebase-project", QString::fromStdString(AuthEmulator::project),
                        "--firebase-api-key", "e2e-key", "--image-engine", m_engine.url(), "--image-engine-api",
                        "sdapi", "--image-engine-timeout", "30", "--threads", "8"});
        QVERIFY2(m_server.waitForStarted(10000), qPrintable(m_server.errorString()));

        // Ready once it says where it listens (port 0: the server picked a free one).
        static const QRegularExpression listening(QStringLiteral("^listening on (https://127\\.0\\.0\\.1:\\d+)\\s*$"));
        QElapsedTimer clock;
        clock.start();
        // Reads lines until the address appears, 30 s pass or the server exits.
        while (m_url.isEmpty() && clock.elapsed() < 30000 && m_server.state() == QProcess::Running) {
            // Waits up to a second for output; continue returns to the loop so the time limit and
            // process state are checked again.
            if (!m_server.canReadLine() && !m_server.waitForReadyRead(1000))
                continue;
            while (m_server.canReadLine()) {
                const auto match = listening.match(QString::fromUtf8(m_server.readLine()));
                if (match.hasMatch())
                    m_url = match.captured(1);
            }
        }
        QVERIFY2(!m_url.isEmpty(), "questory-server did not report its address");
    }

    void cleanupTestCase()
    {
        // Tries a clean shutdown first and kills only if it takes longer than 15 s.
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(15000)) {
                m_server.kill();
                m_server.waitForFinished(5000);
            }
            // SIGTERM is a clean shutdown, not a crash.
            QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
            QCOMPARE(m_server.exitCode(), 0);
        }
    }

    // Two devices signed in to one account test merging, conflict resolution, deletions and large
    // uploads through the server.
    void twoDevicesSynchroniseOneAccount()
    {
        m_emulator.createVerifiedAccount("sync@example.com", kPassword.toStdString());
        Device a(m_url, m_emulator.host());
        Device b(m_url, m_emulator.host());
        a.signIn(QStringLiteral("sync@example.com"));
        b.signIn(QStringLiteral("sync@example.com"));

        // Edits on both devices merge.
        a.saveCampaigns({campaign("x", "Strahd"), campaign("t", "Tomb")});
        a.syncGameData();
        QVERIFY2(a.sync->status() == Status::synced, qPrintable(a.sync->lastErrorText()));
        b.saveCampaigns({campaign("y", "Yawning Portal")});
        b.syncGameData();
        QVERIFY2(b.sync->status() == Status::synced, qPrintable(b.sync->lastErrorText()));
        a.syncGameData();
        const QMap<QString, QString> merged{{"x", "Strahd"}, {"t", "Tomb"}, {"y", "Yawning Portal"}};
        QCOMPARE(a.campaigns(), merged);
        QCOMPARE(b.campaigns(), merged);

        // The same record changed differently on each side is a conflict, settled by choice.
        a.saveCampaigns({campaign("x", "Strahd", "from A"), campaign("t", "Tomb"), campaign("y", "Yawning Portal")});
        a.syncGameData();
        QCOMPARE(a.sync->status(), Status::synced);
        b.saveCampaigns({campaign("x", "Strahd", "from B"), campaign("t", "Tomb"), campaign("y", "Yawning Portal")});
        b.syncGameData();
        QCOMPARE(b.sync->status(), Status::conflict);
        QCOMPARE(b.sync->conflicts().size(), 1);
        QCOMPARE(b.sync->conflicts().at(0).key(), QStringLiteral("campaigns:x"));
        QCOMPARE(b.campaigns().value("x"), QStringLiteral("Strahd / from B"));
        // Passing true for campaigns:x keeps B's local version, as A's later sync showing "from B"
        // confirms.
        await(b.sync->resolveConflicts({{QStringLiteral("campaigns:x"), true}}));
        QVERIFY2(b.sync->status() == Status::synced, qPrintable(b.sync->lastErrorText()));
        a.syncGameData();
        QCOMPARE(a.campaigns().value("x"), QStringLiteral("Strahd / from B"));

        // A deletion travels as a tombstone and is not brought back by the other device.
        a.saveCampaigns({campaign("x", "Strahd", "from B"), campaign("y", "Yawning Portal")});
        a.syncGameData();
        // The server snapshot must hold t as a record with null data, not drop it.
        const nlohmann::json snapshot = cloudSnapshot(a.token());
        bool tombstone = false;
        for (const auto &record : snapshot.at("records"))
            tombstone |= record.at("id") == "t" && record.at("data").is_null();
        QVERIFY2(tombstone, snapshot.dump().c_str());
        b.syncGameData();
        QCOMPARE(b.sync->status(), Status::synced);
        QVERIFY(!b.campaigns().contains("t"));
        a.syncGameData();
        QVERIFY(!a.campaigns().contains("t"));

        // 450 changes go up in three guarded requests (200, 200, 50): three revision steps.
        QList<Campaign> many = a.repository.loadCampaigns();
        for (int i = 0; i < 450; ++i)
            many.append(campaign(QStringLiteral("bulk-%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Bulk %1").arg(i)));
        a.saveCampaigns(many);
        const qint64 before = cloudSnapshot(a.token()).at("revision").get<qint64>();
        a.syncGameData();
        QVERIFY2(a.sync->status() == Status::synced, qPrintable(a.sync->lastErrorText()));
        const nlohmann::json after = cloudSnapshot(a.token());
        QCOMPARE(after.at("revision").get<qint64>(), before + 3);
        b.syncGameData();
        QCOMPARE(b.campaigns().size(), 452);
        QCOMPARE(b.campaigns(), a.campaigns());
    }

    // Signing in as another account on the same device must keep the two accounts' data apart,
    // both locally and in the cloud.
    void anotherAccountOnTheSameDeviceSwapsTheData()
    {
        m_emulator.createVerifiedAccount("alice@example.com", kPassword.toStdString());
        m_emulator.createVerifiedAccount("bob@example.com", kPassword.toStdString());
        // Bob's cloud copy already holds a campaign, put there from his own machine.
        Device bobs(m_url, m_emulator.host());
        bobs.signIn(QStringLiteral("bob@example.com"));
        bobs.saveCampaigns({campaign("b1", "Bob's campaign")});
        bobs.syncGameData();
        QCOMPARE(bobs.sync->status(), Status::synced);

        Device device(m_url, m_emulator.host());
        device.signIn(QStringLiteral("alice@example.com"));
        device.saveCampaigns({campaign("a1", "Alice's campaign")});
        device.syncGameData();
        QCOMPARE(device.sync->status(), Status::synced);
        // Kept so Alice's cloud copy can still be read while Bob is signed in.
        const QString aliceToken = device.token();

        // Bob signs in on Alice's machine: his data replaces hers on screen, hers is set aside.
        await(device.auth.signOut());
        device.signIn(QStringLiteral("bob@example.com"));
        device.syncGameData();
        QVERIFY2(device.sync->status() == Status::synced, qPrintable(device.sync->lastErrorText()));
        QCOMPARE(device.campaigns(), (QMap<QString, QString>{{"b1", "Bob's campaign"}}));
        // Bob's cloud copy holding only b1 shows that Alice's a1 was not uploaded into his
        // account.
        const nlohmann::json bobCloud = cloudSnapshot(device.token());
        QCOMPARE(bobCloud.at("records").size(), size_t(1));
        QCOMPARE(bobCloud.at("records").at(0).at("id").get<std::string>(), std::string("b1"));

        // Alice again: her data comes back, and her cloud copy never saw Bob's.
        await(device.auth.signOut());
        device.signIn(QStringLiteral("alice@example.com"));
        device.syncGameData();
        QVERIFY2(device.sync->status() == Status::synced, qPrintable(device.sync->lastErrorText()));
        QCOMPARE(device.campaigns(), (QMap<QString, QString>{{"a1", "Alice's campaign"}}));
        const nlohmann::json aliceCloud = cloudSnapshot(aliceToken);
        QCOMPARE(aliceCloud.at("records").size(), size_t(1));
        QCOMPARE(aliceCloud.at("records").at(0).at("id").get<std::string>(), std::string("a1"));
    }

    // The server decides by the token's verified flag, not by what the device has stored locally.
    void theServerRefusesUnverifiedAccounts()
    {
        Device device(m_url, m_emulator.host());
        await(device.auth.signUp(QStringLiteral("unverified@example.com"), kPassword));
        // The device believes the address is verified (an edited or stale session); the
        // server goes by the token, which says otherwise.
        QString &session = device.secure.values[OracleAuthService::sessionKey];
        QVERIFY(session.contains(QStringLiteral("\"emailVerified\":false")));
        session.replace(QStringLiteral("\"emailVerified\":false"), QStringLiteral("\"emailVerified\":true"));
        QVERIFY(await(device.auth.currentUser())->emailVerified);

        device.saveCampaigns({campaign("u", "Unverified")});
        device.syncGameData();
        // Sync fails with the server's refusal message, and the local campaign remains in place.
        QCOMPARE(device.sync->status(), Status::error);
        QCOMPARE(device.sync->lastErrorText(),
                 QStringLiteral("Verifica il tuo indirizzo email per usare la sincronizzazione cloud."));
        QCOMPARE(device.campaigns().value("u"), QStringLiteral("Unverified"));
    }

    void galleryImagesTravelBetweenDevices()
    {
        m_emulator.createVerifiedAccount("gallery@example.com", kPassword.toStdString());
        Device a(m_url, m_emulator.host());
        Device b(m_url, m_emulator.host());
        a.signIn(QStringLiteral("gallery@example.com"));
        b.signIn(QStringLiteral("gallery@example.com"));

        const QByteArray png = pngOf(48, 32, Qt::darkGreen);
        const OracleImageRequest request{OracleImageType::npc, QStringLiteral("Mira"), QStringLiteral("Una maga"),
                                         QStringLiteral("dark"), QStringLiteral("medium")};
        // The accented description checks that non-ASCII text survives the trip through the
        // server.
        const OracleImageGalleryEntry saved = await(a.gallery->saveImage(
            png, QStringLiteral("Mira la maga"), QStringLiteral("ritratto"), QStringLiteral("Una maga àèìòù"), request));
        a.syncGallery();
        b.syncGallery();

        const auto images = await(b.gallery->getImages());
        QCOMPARE(images.size(), 1);
        const OracleImageGalleryEntry &copy = images.at(0);
        QCOMPARE(copy.id, saved.id);
        QCOMPARE(copy.title, saved.title);
        QCOMPARE(copy.fileNamePrefix, saved.fileNamePrefix);
        QCOMPARE(copy.description, saved.description);
        QCOMPARE(copy.request, saved.request);
        QVERIFY(copy.createdAt == saved.createdAt);
        // The image bytes arrive unchanged on the second device.
        QCOMPARE(await(b.gallery->readImage(copy)), png);

        // A deletion reaches the cloud; the cloud list keeps no deletion marks, so the other
        // device keeps its copy (and offers it to the cloud again).
        await(a.gallery->deleteImage(saved));
        a.syncGallery();
        QVERIFY(cloudGallery(a.token().toStdString()).empty());
        b.syncGallery();
        QCOMPARE(await(b.gallery->getImages()).size(), 1);
        QVERIFY(QFile::exists(copy.fileIn(b.gallery->campaignDirectory())));
    }

    // Checks the image path from device to server to engine: image size, map grid shape and
    // failure reporting.
    void imagesComeFromTheEngineThroughTheServer()
    {
        // A guest account is created silently by the first request.
        Device device(m_url, m_emulator.host());
        OracleImageRequest request{OracleImageType::npc, QStringLiteral("Mira"), QStringLiteral("Una maga elfica"),
                                   QStringLiteral("epic"), QStringLiteral("high")};
        const QByteArray npc = await(device.ai->generateOracleImage(request)).bytes;
        QVERIFY(npc.startsWith("\x89PNG\r\n\x1a\n"));
        // Output is a 1024 by 1024 image even though the test never set a size, so the size comes
        // from the server's request to the engine.
        QCOMPARE(QImage::fromData(npc).size(), QSize(1024, 1024));
        QVERIFY(await(device.auth.currentUser())->isAnonymous);

        // An engine that ignores the requested size: the map still takes a square grid.
        request.type = OracleImageType::dungeon;
        request.name = QStringLiteral("Cripta");
        // Forces 1000 by 1001, which gives no whole grid.
        m_engine.forcedWidth = 1000;
        m_engine.forcedHeight = 1001;
        const QImage map = QImage::fromData(await(device.ai->generateOracleImage(request)).bytes);
        m_engine.forcedWidth = 0;
        QVERIFY(!map.isNull());
        // Width must be a multiple of 24 and height a whole number of cells of width/24; a
        // 984-wide map has 41-pixel cells, so its height must be a multiple of 41.
        QCOMPARE(map.width() % 24, 0);
        QCOMPARE(map.height() % (map.width() / 24), 0);

        m_engine.failing = true;
        // Exactly one engine request for the failed generation shows it was not retried.
        const int before = m_engine.requests();
        const QString failure = failureOf(device.ai->generateOracleImage(request));
        m_engine.failing = false;
        QCOMPARE(m_engine.requests(), before + 1);
        QCOMPARE(failure, QStringLiteral("Il motore di immagini ha rifiutato la richiesta (500)."));
    }

    void deletingTheAccountRemovesItsData()
    {
        m_emulator.createVerifiedAccount("leaving@example.com", kPassword.toStdString());
        Device device(m_url, m_emulator.host());
        device.signIn(QStringLiteral("leaving@example.com"));
        device.saveCampaigns({campaign("z", "Zhentarim")});
        device.syncGameData();
        QCOMPARE(device.sync->status(), Status::synced);
        await(device.gallery->saveImage(pngOf(8, 8, Qt::red), QStringLiteral("Ritratto"), QStringLiteral("r")));
        device.syncGallery();
        const std::string token = device.token().toStdString();
        const QString oldUid = await(device.auth.currentUser())->uid;
        QCOMPARE(cloudSnapshot(QString::fromStdString(token)).at("records").size(), size_t(1));
        QCOMPARE(cloudGallery(token).size(), size_t(1));

        // Deleting the account also removes the stored session from the key store.
        await(device.ai->deleteOracleAccount());
        QVERIFY(!device.secure.values.contains(OracleAuthService::sessionKey));

        // The old token is still unexpired: the server has nothing left for it.
        const nlohmann::json snapshot = cloudSnapshot(QString::fromStdString(token));
        QCOMPARE(snapshot.at("revision").get<qint64>(), qint64(0));
        QVERIFY(snapshot.at("records").empty());
        QVERIFY(cloudGallery(token).empty());

        // The Firebase account is gone too: the address can be registered afresh.
        QVERIFY(!failureOf(device.auth.signIn(QStringLiteral("leaving@example.com"), kPassword)).isEmpty());
        await(device.auth.signUp(QStringLiteral("leaving@example.com"), kPassword));
        QVERIFY(await(device.auth.currentUser())->uid != oldUid);
    }

private:
    // A plain HTTPS client that trusts only the test CA, used to look at the server's state
    // without going through the program's own clients.
    httplib::Client rawClient() const
    {
        httplib::Client client(m_url.toStdString());
        client.set_ca_cert_path((m_dir.path() + "/ca.pem").toStdString().c_str());
        client.enable_server_certificate_verification(true);
        client.set_connection_timeout(10);
        client.set_read_timeout(60);
        return client;
    }

    // The account's snapshot as the server holds it.
    nlohmann::json cloudSnapshot(const QString &token) const
    {
        auto client = rawClient();
        auto result = client.Get("/api/game-sync", {{"Authorization", "Bearer " + token.toStdString()}});
        if (!result || result->status != 200)
            throw std::runtime_error("snapshot GET failed");
        return nlohmann::json::parse(result->body);
    }

    // Lists the kCampaign gallery as the server holds it for the token's account, with the same
    // error handling as cloudSnapshot.
    nlohmann::json cloudGallery(const std::string &token) const
    {
        auto client = rawClient();
        auto result = client.Get("/api/oracle-gallery/" + kCampaign.toStdString(),
                                 {{"Authorization", "Bearer " + token}});
        if (!result || result->status != 200)
            throw std::runtime_error("gallery GET failed");
        return nlohmann::json::parse(result->body).at("images");
    }

    AuthEmulator m_emulator;
    QTemporaryDir m_dir;
    FakeImageEngine m_engine;
    QProcess m_server;
    // Empty until initTestCase reads the server's "listening on" line.
    QString m_url;
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
