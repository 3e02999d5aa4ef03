// The campaign image gallery: files, index, legacy image and the cloud mirror against a
// fake backend served over HTTPS on this machine.
#include "fake_auth_service.h"
#include "fake_gallery_backend.h"
#include "oracle_test_support.h"
#include "services/oracle_image_gallery_service.h"
#include "support/memory_preferences_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace questory;
using namespace questory::test;

namespace {

// Campaign id of every Device by default; the fake backend paths use the same literal "c-1".
const QString kCampaign = QStringLiteral("c-1");

// Encodes a 12 by 10 image of one colour as PNG in memory; tests compare bytes read back against a
// fresh call with the same colour, so two calls with one colour are expected to give equal bytes.
QByteArray png(QColor colour = Qt::darkRed)
{
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Turns a task with no result into one yielding true, the form in which this file passes void
// tasks to awaitTask and failureOf.
QCoro::Task<bool> done(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

// One device: its own documents folder and preferences, the shared backend.
struct Device
{
    // The clock lambda captures this and returns now at each call, so a test sets now before a
    // save to fix that entry's createdAt.
    explicit Device(const QString &baseUrl, QString campaign = kCampaign)
    {
        // Devices start signed in as a verified account; sync tests replace the user to cover the
        // other cases.
        auth.user = FakeAuthService::verified();
        OracleImageGalleryOptions options;
        options.preferences = &preferences;
        options.documentsFolder = documents.path();
        options.baseUrl = baseUrl;
        options.network = &network;
        options.requestTimeout = std::chrono::seconds(20);
        options.clock = [this] { return now; };
        gallery = std::make_unique<OracleImageGalleryService>(&auth, std::move(campaign), options);
    }

    // Sets the clock first so the entry's createdAt equals at; every save here uses prefix
    // "ritratto-png" and description "Testo".
    OracleImageGalleryEntry save(const QString &title, const QDateTime &at, QByteArray bytes = png())
    {
        now = at;
        return awaitTask(gallery->saveImage(bytes, title, QStringLiteral("ritratto-png"), QStringLiteral("Testo")));
    }
    QList<OracleImageGalleryEntry> images() { return awaitTask(gallery->getImages()); }
    void sync() { awaitTask(done(gallery->syncWithCloud())); }
    QString folder() const { return gallery->campaignDirectory(); }
    // Titles come out in the order getImages returns, which the tests use to check sorting.
    QStringList titles()
    {
        QStringList result;
        for (const auto &entry : images())
            result.append(entry.title);
        return result;
    }

    // The gallery is declared last so it is destroyed first, before the preferences, network
    // manager and auth service it holds pointers to.
    QTemporaryDir documents;
    MemoryPreferencesStore preferences;
    QNetworkAccessManager network;
    FakeAuthService auth;
    QDateTime now = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    std::unique_ptr<OracleImageGalleryService> gallery;
};

// Builds a UTC time at the given hour of one fixed day, so ordering depends only on the hour.
QDateTime at(int hour)
{
    return QDateTime(QDate(2025, 3, 1), QTime(hour, 0), Qt::UTC);
}

// Builds an entry in the same shape as the local index, with null description and request, for
// putting straight into the fake backend.
Json entryJson(const QString &id, const QString &title, const QString &createdAt)
{
    Json entry = Json::object();
    entry["id"] = id.toStdString();
    entry["fileName"] = (id + QStringLiteral(".png")).toStdString();
    entry["title"] = title.toStdString();
    entry["fileNamePrefix"] = "incontro";
    entry["createdAt"] = createdAt.toStdString();
    entry["description"] = nullptr;
    entry["request"] = nullptr;
    return entry;
}

} // namespace

class TestOracleGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reading a new campaign creates its folder under the documents folder and stores an empty
    // JSON list "[]" as the index.
    void aNewCampaignStartsEmpty()
    {
        Device device(QStringLiteral("https://127.0.0.1:1"));
        QVERIFY(device.images().isEmpty());
        QVERIFY(QDir(device.folder()).exists());
        QVERIFY(device.folder().startsWith(device.documents.path() + QStringLiteral("/oracle-images/")));
        QCOMPARE(device.preferences.getString(device.gallery->_galleryKey()), QStringLiteral("[]"));
    }

    void campaignTokenIsUrlSafe()
    {
        // Standard Base64 of these bytes holds "+", "/" and "=".
        const QString id = QString::fromUtf8("\xff\xfe?>~");
        // The token must be Base64url with no padding and must decode back to the UTF-8 bytes of
        // the id.
        const QString token = OracleImageGalleryService::_campaignToken(id);
        QVERIFY(!token.contains(QLatin1Char('+')) && !token.contains(QLatin1Char('/')) && !token.contains(QLatin1Char('=')));
        QCOMPARE(QByteArray::fromBase64(token.toLatin1(), QByteArray::Base64UrlEncoding), id.toUtf8());
        Device device(QStringLiteral("https://127.0.0.1:1"), id);
        // The index, pending-deletion and legacy keys and the folder name all end with the same
        // token.
        QCOMPARE(device.gallery->_galleryKey(), QStringLiteral("oracle_image_gallery_") + token);
        QCOMPARE(device.gallery->_deletedKey(), QStringLiteral("oracle_image_gallery_deleted_") + token);
        QCOMPARE(device.gallery->_legacyKey(), QStringLiteral("oracle_last_image_") + token);
        QVERIFY(device.folder().endsWith(QStringLiteral("/oracle-images/") + token));
    }

    // A latest.png file plus metadata under the legacy key turn into one entry whose id starts
    // with "legacy-" and whose file is the id plus ".png".
    void legacyImageBecomesAnEntry()
    {
        Device device(QStringLiteral("https://127.0.0.1:1"));
        QDir().mkpath(device.folder());
        QFile latest(QDir(device.folder()).filePath(QStringLiteral("latest.png")));
        QVERIFY(latest.open(QIODevice::WriteOnly));
        latest.write(png());
        latest.close();
        const QString legacy =
            QStringLiteral(R"({"title":"NPC portrait","fileNamePrefix":"ritratto-png","request":{"type":"npc","name":"Mira","description":"d","style":"epic","quality":"high"}})");
        QVERIFY(device.preferences.setString(device.gallery->_legacyKey(), legacy));

        // The migrated entry keeps the title and request from the metadata and has no description.
        const auto entries = device.images();
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries[0].id.startsWith(QStringLiteral("legacy-")));
        QCOMPARE(entries[0].fileName, entries[0].id + QStringLiteral(".png"));
        QCOMPARE(entries[0].title, QStringLiteral("NPC portrait"));
        QVERIFY(entries[0].request && entries[0].request->name == QStringLiteral("Mira"));
        QVERIFY(!entries[0].description);
        QCOMPARE(awaitTask(device.gallery->readImage(entries[0])), png());
        // The earlier data stays where it was.
        QVERIFY(latest.exists());
        QCOMPARE(device.preferences.getString(device.gallery->_legacyKey()), legacy);
        // Once only: the next read finds the index.
        QCOMPARE(device.images().size(), 1);
    }

    // With no latest.png nothing is migrated and no error is raised; every other row fails with
    // FormatError before the index is written.
    void legacyMigrationEdges_data()
    {
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("message");
        QTest::newRow("no latest.png") << R"({"title":"t","fileNamePrefix":"p"})" << false << "";
        QTest::newRow("not an object") << "[1]" << true << "Metadati immagine precedenti non validi.";
        QTest::newRow("not json") << "{title" << true << "Metadati immagine precedenti non validi.";
        QTest::newRow("no prefix") << R"({"title":"t"})" << true << "Metadati immagine precedenti incompleti.";
        QTest::newRow("bad request") << R"({"title":"t","fileNamePrefix":"p","request":{"type":"map","name":"","description":"","style":"","quality":""}})"
                                     << true << "Tipo di immagine non riconosciuto.";
    }
    void legacyMigrationEdges()
    {
        QFETCH(QString, legacy);
        QFETCH(bool, withFile);
        QFETCH(QString, message);
        Device device(QStringLiteral("https://127.0.0.1:1"));
        QDir().mkpath(device.folder());
        if (withFile) {
            QFile latest(QDir(device.folder()).filePath(QStringLiteral("latest.png")));
            QVERIFY(latest.open(QIODevice::WriteOnly));
            latest.write(png());
        }
        // The legacy metadata is written before the first read, which is where migration runs.
        QVERIFY(device.preferences.setString(device.gallery->_legacyKey(), legacy));
        if (message.isEmpty()) {
            QVERIFY(device.images().isEmpty());
            QCOMPARE(device.preferences.getString(device.gallery->_legacyKey()), legacy);
        } else {
            QCOMPARE(failureOf<FormatError>(device.gallery->getImages()), message);
            // A failed migration must not leave an index behind.
            QVERIFY(!device.preferences.contains(device.gallery->_galleryKey()));
        }
    }

    // When the new index cannot be stored, the read fails with StateError and the folder is left
    // holding only latest.png, so whatever file the migration added is gone.
    void migrationIndexWriteFailureCleansUp()
    {
        Device device(QStringLiteral("https://127.0.0.1:1"));
        QDir().mkpath(device.folder());
        QFile latest(QDir(device.folder()).filePath(QStringLiteral("latest.png")));
        QVERIFY(latest.open(QIODevice::WriteOnly));
        latest.write(png());
        latest.close();
        QVERIFY(device.preferences.setString(device.gallery->_legacyKey(), QStringLiteral(R"({"title":"t","fileNamePrefix":"p"})")));
        // Marks the index key so that storing it fails.
        device.preferences.failingKeys.insert(device.gallery->_galleryKey());
        QCOMPARE(failureOf<StateError>(device.gallery->getImages()), QStringLiteral("Impossibile inizializzare la galleria immagini."));
        QCOMPARE(QDir(device.folder()).entryList(QDir::Files), QStringList{QStringLiteral("latest.png")});
    }

    // Entries are listed newest first by createdAt, not in save order: saved at hours 9, 11 and
    // 10, they list as 11, 10, 9.
    void savingReadingAndOrder()
    {
        Device device(QStringLiteral("https://127.0.0.1:1"));
        // Surrounding spaces are trimmed from the title.
        const auto first = device.save(QStringLiteral("  Prima  "), at(9));
        QCOMPARE(first.title, QStringLiteral("Prima"));
        QCOMPARE(first.fileNamePrefix, QStringLiteral("ritratto-png"));
        // createdAt is written in UTC with a trailing Z.
        QVERIFY(first.createdAt.toIsoString().endsWith(QLatin1Char('Z')));
        QCOMPARE(first.description, std::optional<QString>(QStringLiteral("Testo")));
        device.now = at(11);
        const auto blankDescription = awaitTask(device.gallery->saveImage(png(Qt::blue), QStringLiteral("Seconda"),
                                                                          QStringLiteral("incontro"), QStringLiteral("  ")));
        // A description of only spaces is stored as absent.
        QVERIFY(!blankDescription.description);
        device.save(QStringLiteral("Terza"), at(10));
        QCOMPARE(device.titles(), (QStringList{QStringLiteral("Seconda"), QStringLiteral("Terza"), QStringLiteral("Prima")}));
        QCOMPARE(awaitTask(device.gallery->readImage(blankDescription)), png(Qt::blue));

        // The stored index writes createdAt with milliseconds and a trailing Z, and each entry's
        // keys must come in this exact order when the Json is iterated.
        const Json stored = Json::parse(device.preferences.getString(device.gallery->_galleryKey())->toStdString());
        QCOMPARE(QString::fromStdString(stored[0]["createdAt"].get<std::string>()), QStringLiteral("2025-03-01T11:00:00.000Z"));
        std::vector<std::string> keys;
        for (const auto &[key, value] : stored[0].items())
            keys.push_back(key);
        QCOMPARE(keys, (std::vector<std::string>{"id", "fileName", "title", "fileNamePrefix", "createdAt", "description", "request"}));
    }

    // Empty bytes and a blank title are refused with ArgumentError before any file is written.
    void savingRefusals()
    {
        Device device(QStringLiteral("https://127.0.0.1:1"));
        QCOMPARE(failureOf<ArgumentError>(device.gallery->saveImage(QByteArray(), QStringLiteral("t"), QStringLiteral("p"))),
                 QStringLiteral("L’immagine è vuota."));
        QCOMPARE(failureOf<ArgumentError>(device.gallery->saveImage(png(), QStringLiteral("   "), QStringLiteral("p"))),
                 QStringLiteral("Titolo e nome file sono obbligatori."));
        QVERIFY(!QDir(device.folder()).exists() || QDir(device.folder()).isEmpty());

        // The first read creates the index, so the failure below comes from storing the updated
        // index, and the new image file must not remain in the folder.
        device.images();
        device.preferences.failingKeys.insert(device.gallery->_galleryKey());
        QCOMPARE(failureOf<StateError>(device.gallery->saveImage(png(), QStringLiteral("t"), QStringLiteral("p"))),
                 QStringLiteral("Impossibile salvare la galleria delle immagini."));
        QVERIFY(QDir(device.folder()).isEmpty());
    }

    // Deleting removes the file and the entry and records the id as pending for the cloud;
    // deleting the same entry again fails.
    void deleting()
    {
        Device device(QStringLiteral("https://127.0.0.1:1"));
        const auto keep = device.save(QStringLiteral("Resta"), at(9));
        const auto gone = device.save(QStringLiteral("Via"), at(10));
        awaitTask(done(device.gallery->deleteImage(gone)));
        QCOMPARE(device.titles(), QStringList{QStringLiteral("Resta")});
        QVERIFY(!QFile::exists(gone.fileIn(device.folder())));
        // The pending list holds only ids of deleted entries.
        QCOMPARE(device.preferences.getStringList(device.gallery->_deletedKey()), QStringList{gone.id});
        QCOMPARE(failureOf<StateError>(done(device.gallery->deleteImage(gone))),
                 QStringLiteral("L’immagine non è presente nella galleria."));

        // The pending list cannot be stored: the index is put back.
        device.preferences.failingKeys.insert(device.gallery->_deletedKey());
        QCOMPARE(failureOf<StateError>(done(device.gallery->deleteImage(keep))),
                 QStringLiteral("Impossibile salvare l’eliminazione dell’immagine."));
        QCOMPARE(device.titles(), QStringList{QStringLiteral("Resta")});
        QVERIFY(QFile::exists(keep.fileIn(device.folder())));

        // Neither the pending list nor the old index can be stored.
        device.preferences.failAfterWrites = 1;
        QCOMPARE(failureOf<StateError>(done(device.gallery->deleteImage(keep))),
                 QStringLiteral("Impossibile ripristinare la galleria dopo un’eliminazione non riuscita."));
    }

    // The shared fragment has no fileName, so each row supplies its own; the bad date row spells
    // out all keys because its createdAt differs.
    void badIndexEntries_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("message");
        const QString ok = QStringLiteral(R"("id":"a","title":"t","fileNamePrefix":"p","createdAt":"2025-03-01T10:00:00Z")");
        QTest::newRow("not a list") << R"({"id":"a"})" << "El catalogo della galleria non è valido.";
        QTest::newRow("not json") << "[{" << "El catalogo della galleria non è valido.";
        QTest::newRow("entry not object") << "[1]" << "Metadati della galleria non validi.";
        // A file name with a path separator or another extension than .png is refused as
        // incomplete metadata.
        QTest::newRow("path separator") << "[{" + ok + R"(,"fileName":"../a.png"}])" << "Metadati della galleria incompleti.";
        QTest::newRow("not png") << "[{" + ok + R"(,"fileName":"a.jpg"}])" << "Metadati della galleria incompleti.";
        // description must be a string or null; a number is refused.
        QTest::newRow("description number") << "[{" + ok + R"(,"fileName":"a.png","description":3}])" << "Metadati della galleria incompleti.";
        QTest::newRow("bad date") << R"([{"id":"a","fileName":"a.png","title":"t","fileNamePrefix":"p","createdAt":"ieri"}])"
                                  << "Data dell’immagine non valida.";
        QTest::newRow("request list") << "[{" + ok + R"(,"fileName":"a.png","request":[]}])" << "Richiesta immagine non valida.";
        QTest::newRow("request without style") << "[{" + ok + R"(,"fileName":"a.png","request":{"type":"npc","name":"n","description":"d","quality":"high"}}])"
                                               << "Richiesta immagine incompleta.";
        // Request types are case-sensitive: "NPC" is not recognised.
        QTest::newRow("request type") << "[{" + ok + R"(,"fileName":"a.png","request":{"type":"NPC","name":"n","description":"d","style":"epic","quality":"high"}}])"
                                      << "Tipo di immagine non riconosciuto.";
    }
    void badIndexEntries()
    {
        QFETCH(QString, index);
        QFETCH(QString, message);
        Device device(QStringLiteral("https://127.0.0.1:1"));
        // The index is written as raw text, so the read goes straight through the entry parsing.
        QVERIFY(device.preferences.setString(device.gallery->_galleryKey(), index));
        QCOMPARE(failureOf<FormatError>(device.gallery->getImages()), message);
    }

    // An indexed file deleted from disk makes reading, saving and deleting fail with one message
    // naming the entry's title; readImage on that entry has its own message.
    void aFileRemovedOutsideBlocksTheGallery()
    {
        Device device(QStringLiteral("https://127.0.0.1:1"));
        const auto lost = device.save(QStringLiteral("Perduta"), at(9));
        QFile::remove(lost.fileIn(device.folder()));
        const QString message = QStringLiteral("Immagine mancante nella galleria: Perduta.");
        QCOMPARE(failureOf<StateError>(device.gallery->getImages()), message);
        QCOMPARE(failureOf<StateError>(device.gallery->saveImage(png(), QStringLiteral("t"), QStringLiteral("p"))), message);
        QCOMPARE(failureOf<StateError>(done(device.gallery->deleteImage(lost))), message);
        QCOMPARE(failureOf<StateError>(device.gallery->readImage(lost)),
                 QStringLiteral("L’immagine non è più presente sul dispositivo."));
    }

    // Kinds 0 to 3: no user, a guest, an unverified account, and a verified account whose stored
    // credentials cannot be read.
    void accountsWithoutVerifiedMailDoNotSync_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("signed out") << 0;
        QTest::newRow("guest") << 1;
        QTest::newRow("unverified") << 2;
        QTest::newRow("keyring unreadable") << 3;
    }
    // In every case the sync ends without a single request reaching the backend and without asking
    // for a token.
    void accountsWithoutVerifiedMailDoNotSync()
    {
        QFETCH(int, kind);
        FakeGalleryBackend backend;
        Device device(backend.baseUrl());
        device.auth.user = kind == 0 ? std::nullopt
                         : kind == 1 ? std::optional(FakeAuthService::guest())
                                     : std::optional(FakeAuthService::unverified());
        if (kind == 3) {
            device.auth.user = FakeAuthService::verified();
            // The user looks verified, but reading from the secure store fails.
            device.auth.userFailure = QStringLiteral("Impossibile leggere dall'archivio sicuro: Unknown error");
        }
        device.save(QStringLiteral("Locale"), at(9));
        device.sync();
        QVERIFY(backend.server.received().empty());
        QCOMPARE(device.auth.tokenRequests, 0);
    }

    // Mirroring: the pending deletion is sent first with the bearer token, then the list is
    // fetched; a cloud entry missing locally is downloaded, and for an id present on both sides
    // the local title is kept.
    void mirrorsWithTheCloud()
    {
        FakeGalleryBackend backend;
        // The trailing slash in the base URL must not double the slash in the request paths.
        Device device(backend.baseUrl() + QStringLiteral("/"));
        const auto local = device.save(QStringLiteral("Titolo locale"), at(9));
        const auto deleted = device.save(QStringLiteral("Eliminata"), at(8));
        awaitTask(done(device.gallery->deleteImage(deleted)));
        // Another device uploaded one image, and the same one as ours under another title.
        backend.put("c-1", "remote", entryJson(QStringLiteral("remote"), QStringLiteral("Dal cloud"), QStringLiteral("2025-03-01T12:00:00Z")),
                    png(Qt::green));
        Json renamed = entryJson(local.id, QStringLiteral("Titolo nel cloud"), QStringLiteral("2025-03-01T09:00:00Z"));
        backend.put("c-1", local.id.toStdString(), renamed, png());
        backend.put("c-1", deleted.id.toStdString(), entryJson(deleted.id, QStringLiteral("Eliminata"), QStringLiteral("2025-03-01T08:00:00Z")), png());

        device.sync();

        const auto received = backend.server.received();
        QVERIFY(received.size() >= 3);
        // The deletion goes first, then the list.
        QCOMPARE(received[0].method, std::string("DELETE"));
        QCOMPARE(received[0].target, "/api/oracle-gallery/c-1/" + deleted.id.toStdString());
        QCOMPARE(received[0].header("Authorization"), std::string("Bearer test-id-token"));
        QCOMPARE(received[1].method, std::string("GET"));
        QCOMPARE(received[1].target, std::string("/api/oracle-gallery/c-1"));
        // The fallback is non-empty, so a missing key fails too: the pending list must exist and
        // be empty.
        QVERIFY(device.preferences.getStringList(device.gallery->_deletedKey()).value_or(QStringList{QStringLiteral("x")}).isEmpty());
        // The DELETE removed the entry from the fake backend.
        QCOMPARE(backend.gallery("c-1").count(deleted.id.toStdString()), std::size_t(0));

        // The cloud image came down; the local title won.
        QCOMPARE(device.titles(), (QStringList{QStringLiteral("Dal cloud"), QStringLiteral("Titolo locale")}));
        QCOMPARE(awaitTask(device.gallery->readImage(device.images().first())), png(Qt::green));
        // Both remaining local entries already exist in the cloud, so nothing is uploaded.
        QCOMPARE(backend.count("PUT"), 0);
    }

    // An entry the cloud lacks is uploaded with PUT: PNG content type, the body is the image
    // bytes, and the metadata header is the entry JSON in Base64url.
    void uploadsWhatTheCloudLacks()
    {
        FakeGalleryBackend backend;
        Device device(backend.baseUrl());
        const auto entry = device.save(QStringLiteral("Nuova"), at(9));
        device.sync();
        const auto received = backend.server.received();
        const auto put = std::find_if(received.begin(), received.end(), [](const auto &r) { return r.method == "PUT"; });
        QVERIFY(put != received.end());
        QCOMPARE(put->path, "/api/oracle-gallery/c-1/" + entry.id.toStdString());
        QCOMPARE(put->header("Content-Type"), std::string("image/png"));
        const std::string metadata = put->header("X-Oracle-Image-Metadata");
        // The metadata header carries no "=" padding.
        QVERIFY(metadata.find('=') == std::string::npos);
        QCOMPARE(Json::parse(QByteArray::fromBase64(QByteArray::fromStdString(metadata), QByteArray::Base64UrlEncoding).toStdString()).dump(),
                 entry.toJson().dump());
        QCOMPARE(QByteArray::fromStdString(put->body), png());

        // A second device of the same account receives it.
        Device other(backend.baseUrl());
        other.sync();
        QCOMPARE(other.titles(), QStringList{QStringLiteral("Nuova")});
        QCOMPARE(awaitTask(other.gallery->readImage(other.images().first())), png());
    }

    // A sync downloads again an indexed file removed from disk, provided the cloud holds it.
    void aMissingFileComesBackFromTheCloud()
    {
        FakeGalleryBackend backend;
        Device device(backend.baseUrl());
        const auto entry = device.save(QStringLiteral("Salvata"), at(9));
        device.sync();
        QFile::remove(entry.fileIn(device.folder()));
        device.sync();
        QCOMPARE(awaitTask(device.gallery->readImage(entry)), png());

        // Not in the cloud: the sync fails with the missing-image text.
        Device lonely(backend.baseUrl(), QStringLiteral("c-2"));
        // With no user nothing reaches the cloud, so campaign c-2 has no copy of this image.
        lonely.auth.user = std::nullopt;
        const auto lost = lonely.save(QStringLiteral("Sola"), at(9));
        QFile::remove(lost.fileIn(lonely.folder()));
        lonely.auth.user = FakeAuthService::verified();
        // With the file gone from both sides the sync fails with the missing-image message.
        QCOMPARE(failureOf<StateError>(done(lonely.gallery->syncWithCloud())),
                 QStringLiteral("Immagine mancante nella galleria: Sola."));
    }

    // A JSON body with an "error" field gives that text; any other body gives a generic message
    // with the HTTP status.
    void cloudFailures_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("list refused with text") << "GET" << 403 << R"({"error":"Account non verificato."})" << "Account non verificato.";
        QTest::newRow("list refused html") << "GET" << 502 << "<html>Bad gateway</html>" << "Sincronizzazione immagini non riuscita (502).";
        QTest::newRow("upload refused") << "PUT" << 413 << "{}" << "Sincronizzazione immagini non riuscita (413).";
    }
    void cloudFailures()
    {
        QFETCH(QString, method);
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, message);
        FakeGalleryBackend backend;
        Device device(backend.baseUrl());
        device.save(QStringLiteral("Locale"), at(9));
        const QString indexBefore = *device.preferences.getString(device.gallery->_galleryKey());
        backend.failMethod(method.toStdString(), status, body.toStdString());
        QCOMPARE(failureOf<StateError>(done(device.gallery->syncWithCloud())), message);
        // A failed sync leaves the local index exactly as it was.
        QCOMPARE(*device.preferences.getString(device.gallery->_galleryKey()), indexBefore);
    }

    // The list body must hold an "images" array; its entries go through the same checks as local
    // index entries, so "x.exe" is refused.
    void malformedCloudList_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("no images") << R"({"items":[]})" << "Elenco immagini cloud non valido.";
        QTest::newRow("images not a list") << R"({"images":{}})" << "Elenco immagini cloud non valido.";
        QTest::newRow("a bad entry") << R"({"images":[{"id":"x","fileName":"x.exe"}]})" << "Metadati della galleria incompleti.";
    }
    void malformedCloudList()
    {
        QFETCH(QString, body);
        QFETCH(QString, message);
        FakeGalleryBackend backend;
        backend.setListBody(body.toStdString());
        Device device(backend.baseUrl());
        QCOMPARE(failureOf<FormatError>(done(device.gallery->syncWithCloud())), message);
    }

    // A refused DELETE surfaces the server's error text, keeps the id pending, and no list request
    // follows; once the backend accepts, the next sync empties the pending list.
    void aRefusedDeletionStaysPending()
    {
        FakeGalleryBackend backend;
        Device device(backend.baseUrl());
        const auto entry = device.save(QStringLiteral("Via"), at(9));
        awaitTask(done(device.gallery->deleteImage(entry)));
        backend.failMethod("DELETE", 500, R"({"error":"Riprova."})");
        QCOMPARE(failureOf<StateError>(done(device.gallery->syncWithCloud())), QStringLiteral("Riprova."));
        QCOMPARE(device.preferences.getStringList(device.gallery->_deletedKey()), QStringList{entry.id});
        QCOMPARE(backend.count("GET", true), 0);
        backend.clearFailures();
        device.sync();
        QVERIFY(device.preferences.getStringList(device.gallery->_deletedKey())->isEmpty());
    }

    // A plain HTTP base URL makes the sync fail with StateError.
    void plainHttpIsRefused()
    {
        Device device(QStringLiteral("http://127.0.0.1:1"));
        QCOMPARE(failureOf<StateError>(done(device.gallery->syncWithCloud())),
                 QStringLiteral("Il backend immagini deve usare HTTPS fuori dallo sviluppo locale."));
    }

    // Calls made while a run is going fold into exactly one more run; every caller ends with it.
    void callsDuringARunFoldIntoOneMore()
    {
        FakeGalleryBackend backend;
        Device device(backend.baseUrl());
        // Slowing the list responses keeps the first run going while the other three calls are
        // made.
        backend.delayLists(std::chrono::milliseconds(400));
        int finished = 0;
        const auto call = [&]() -> QCoro::Task<> {
            co_await device.gallery->syncWithCloud();
            ++finished;
        };
        auto first = call();
        // Waiting for the first request ensures the later calls start while a run is already in
        // progress.
        QTRY_COMPARE(backend.server.received().size(), std::size_t(1));
        auto second = call();
        auto third = call();
        auto fourth = call();
        QTRY_COMPARE_WITH_TIMEOUT(finished, 4, 15000);
        // Two list requests: the first run plus one extra run for the three later calls together.
        QCOMPARE(backend.count("GET", true), 2);
    }

    // A picture saved or deleted while a synchronisation downloads survives that run's
    // final index write.
    void changesDuringASyncAreKept()
    {
        FakeGalleryBackend backend;
        Device device(backend.baseUrl());
        const auto old = device.save(QStringLiteral("Vecchia"), at(8));
        device.sync();
        backend.put("c-1", "remote", entryJson(QStringLiteral("remote"), QStringLiteral("Dal cloud"), QStringLiteral("2025-03-01T12:00:00Z")),
                    png(Qt::green));
        // Slowing downloads keeps the run busy while the save and delete below happen.
        backend.delayDownloads(std::chrono::milliseconds(500));
        // Clearing earlier requests lets downloading() see only this run's traffic.
        backend.server.clearReceived();
        bool synced = false;
        QString failure;
        // Named lambdas: a coroutine keeps using its lambda's captures after it suspends.
        const auto syncBody = [&]() -> QCoro::Task<> {
            try {
                co_await device.gallery->syncWithCloud();
                synced = true;
            } catch (const QuestoryError &error) {
                failure += error.message();
            }
        };
        auto syncing = syncBody();
        const auto downloading = [&backend] {
            const auto received = backend.server.received();
            return std::any_of(received.begin(), received.end(), [](const auto &r) {
                return r.method == "GET" && r.path.find("/remote") != std::string::npos;
            });
        };
        // Waits until the download of the remote entry is in flight before making local changes.
        QTRY_VERIFY(downloading());
        // Hour 10 makes the new save older than the downloaded entry at hour 12, giving the order
        // checked at the end.
        device.now = at(10);
        bool saved = false;
        const auto saveBody = [&]() -> QCoro::Task<> {
            try {
                co_await device.gallery->saveImage(png(), QStringLiteral("Durante"), QStringLiteral("incontro"));
                saved = true;
            } catch (const QuestoryError &error) {
                failure += error.message();
            }
        };
        auto saving = saveBody();
        bool deleted = false;
        const auto deleteBody = [&]() -> QCoro::Task<> {
            co_await device.gallery->deleteImage(old);
            deleted = true;
        };
        auto deleting = deleteBody();
        // Stops waiting when all three tasks are done or as soon as any of them records a failure.
        QTRY_VERIFY_WITH_TIMEOUT((synced && saved && deleted) || !failure.isEmpty(), 15000);
        QCOMPARE(failure, QString());
        // The old entry is gone, the save made during the run is present, and the downloaded entry
        // stays first.
        QCOMPARE(device.titles(), (QStringList{QStringLiteral("Dal cloud"), QStringLiteral("Durante")}));
        // The deletion made during the run is still pending afterwards.
        QCOMPARE(device.preferences.getStringList(device.gallery->_deletedKey()), QStringList{old.id});
    }
};

QTEST_MAIN(TestOracleGallery)
#include "test_oracle_gallery.moc"
