// The Oracle page's state: names and descriptions for image requests, the generations
// with their illustrations, saving and restoring pictures.
#include "app/message_hub.h"
#include "app/oracle/oracle_facade.h"
#include "app/oracle/oracolo_controller.h"
#include "fake_auth_service.h"
#include "https_test_server.h"
#include "l10n/translations.h"
#include "oracle_test_support.h"
#include "services/ai_service.h"
#include "services/oracle_image_gallery_service.h"
#include "support/memory_preferences_store.h"
#include "support/memory_secure_store.h"
#include "utils/json.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace questory;
using namespace questory::test;

namespace {

// Exercises OracoloController against an OracleFacade backed by a local HTTPS image server, a
// guest fake account and a temporary documents folder. Page assembles those pieces and registers
// its facade as the instance. open creates a controller, attaches the facade, sets the campaign
// and waits for restored, so earlier pictures are back before a test looks. Tests start a
// generation, wait until busy clears, then check text, image fields, the server's requests,
// gallery entries, and the files and messages saveImage leaves. The English catalogue is installed
// first, so titles and messages compare in English while backend errors stay Italian.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(90, 60, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The JSON a successful image answer carries, with the PNG as base64.
std::string imageAnswer(const QByteArray &png)
{
    Json answer = Json::object();
    answer["id"] = "img";
    answer["name"] = "n";
    answer["mimeType"] = "image/png";
    answer["imageBase64"] = png.toBase64().toStdString();
    return answer.dump();
}

struct Page
{
    explicit Page(bool withBackend = true)
        : messages(nullptr)
    {
        AIServiceOptions options;
        // Without a backend the address is empty, so text generation still works and only the
        // image step fails with the not-configured message.
        options.imageApiBaseUrl = withBackend ? server.baseUrl() : QString();
        service = std::make_unique<AIService>(preferences, secureStore, network, systemRandomSource(), options);
        auth.user = FakeAuthService::guest();
        service->setAuthService(&auth);
        OracleFacade::Options facadeOptions;
        facadeOptions.documentsFolder = documents.path();
        oracle = std::make_unique<OracleFacade>(*service, preferences, secureStore, network, messages, facadeOptions);
        // Makes this facade the instance before any controller is opened.
        OracleFacade::setInstance(oracle.get());
    }

    std::unique_ptr<OracoloController> open(const QString &campaignId = QStringLiteral("camp-1"))
    {
        auto controller = std::make_unique<OracoloController>();
        controller->setOracle(oracle.get());
        // The spy exists before setCampaignId, so a restored signal emitted during that call is
        // still caught; only if none came is it waited for, up to 5 s.
        QSignalSpy restored(controller.get(), &OracoloController::restored);
        controller->setCampaignId(campaignId);
        if (restored.isEmpty())
            restored.wait(5000);
        return controller;
    }

    static void waitIdle(OracoloController &controller)
    {
        // Polls the busy flag for up to 15 s while the event loop runs, so both the generation and
        // the image request can finish.
        QTRY_VERIFY_WITH_TIMEOUT(!controller.busy(), 15000);
    }

    QList<OracleImageGalleryEntry> galleryOf(OracoloController &controller)
    {
        return awaitTask(controller.galleryService()->getImages());
    }

    // The server is declared before service and oracle, so it is destroyed after them.
    HttpsTestServer server;
    QTemporaryDir documents;
    MemoryPreferencesStore preferences;
    MemorySecureStore secureStore;
    QNetworkAccessManager network;
    MessageHub messages;
    FakeAuthService auth;
    std::unique_ptr<AIService> service;
    std::unique_ptr<OracleFacade> oracle;
};

} // namespace

class TestOracoloController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Loads the English catalogue, which the expected titles such as NPC portrait and the
        // "Error: " and "saved to" message prefixes rely on.
        QVERIFY(installCatalogue(*QCoreApplication::instance(), QStringLiteral("en"), m_translator));
    }

    void nameFromDescription_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // A line that opens with Nome: in any letter case yields the rest of that line, trimmed.
        QTest::newRow("first line") << "Nome: Mira Vel\nRazza: Elfo" << "Mira Vel";
        QTest::newRow("any case, trimmed") << "Intro\nNOME:   Kael  \n" << "Kael";
        // The first Nome: line has an empty name, so the search moves on to the next line and
        // finds Bo.
        QTest::newRow("empty name skipped") << "Nome:   \nnome: Bo" << "Bo";
        QTest::newRow("colon inside the name") << "Nome: Ser Aldo: il Grigio" << "Ser Aldo: il Grigio";
        // Nome: counts only at the start of a line, so the fallback PNG is returned here.
        QTest::newRow("not at the start") << "Il Nome: Nessuno" << "PNG";
        QTest::newRow("no name line") << "Scenario: palude" << "PNG";
    }
    void nameFromDescription()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(OracoloController::nameFromDescription(text, QStringLiteral("PNG")), name);
    }

    void descriptionForImageRequest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("result");
        QTest::newRow("short, trimmed") << "  breve \n" << 10 << "breve";
        QTest::newRow("exactly the limit") << "0123456789" << 10 << "0123456789";
        // Limit 10: the space sits at index 9, past 80 % of 10, so the cut falls there and nine
        // a's remain.
        QTest::newRow("cut at a late space") << "aaaaaaaaa bbbbbb" << 10 << "aaaaaaaaa";
        // The only space is at index 4, before 80 % of the limit, so the text is cut hard at 10
        // units.
        QTest::newRow("space too early: hard cut") << "aaaa bbbbbbbbbbbb" << 10 << "aaaa bbbbb";
        // The space at index 8 is exactly 80 % of 10, and it still gives a hard cut: a space
        // counts only when it comes later.
        QTest::newRow("space at exactly 80 %: hard cut") << "aaaaaaaa bbbbbbb" << 10 << "aaaaaaaa b";
        // The hard cut gives eight a's and two tabs, and the trailing tabs are then trimmed.
        QTest::newRow("trailing blanks after the cut") << "aaaaaaaa\t\t\tzz" << 10 << "aaaaaaaa";
        // A dragon emoji is two UTF-16 units; the cut never splits it.
        QTest::newRow("surrogate pair at the edge") << QStringLiteral("aaaaaaaaa\U0001F409bb") << 10 << "aaaaaaaaa";
        // Here the pair occupies units 8 and 9, inside the limit, so it is kept whole.
        QTest::newRow("surrogate pair inside") << QStringLiteral("aaaaaaaa\U0001F409bb") << 10 << QStringLiteral("aaaaaaaa\U0001F409");
        QTest::newRow("long guide") << QString(3000, QLatin1Char('x')) << 2500 << QString(2500, QLatin1Char('x'));
    }
    void descriptionForImageRequest()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QString, result);
        QCOMPARE(OracoloController::descriptionForImageRequest(text, maxLength), result);
    }

    void npcWithPortraitIsShownAndStored()
    {
        Page page;
        const QByteArray png = pngOf(40, 50);
        page.server.respond(200, imageAnswer(png));
        auto controller = page.open();
        QVERIFY(!controller->hasImage());
        // The input is trimmed, and true means a generation started.
        QVERIFY(controller->generateNpc(QStringLiteral("  alto  ")));
        QVERIFY(controller->busy());
        QCOMPARE(controller->loadingKey(), QStringLiteral("npcLoading"));
        // Only one generation at a time.
        QVERIFY(!controller->generateEncounter(QStringLiteral("palude")));
        Page::waitIdle(*controller);

        QVERIFY(controller->text().startsWith(QStringLiteral("Nome: ")));
        QCOMPARE(controller->requestType(), QStringLiteral("npc"));
        QVERIFY(controller->hasImage());
        QCOMPARE(controller->imageTitle(), QStringLiteral("NPC portrait"));
        QCOMPARE(controller->imagePrefix(), QStringLiteral("ritratto-png"));
        QVERIFY(controller->imageUrl().toString().startsWith(QStringLiteral("image://oracle/")));
        // The image request's name is what nameFromDescription takes from the generated text.
        const Json sent = Json::parse(page.server.received().at(0).body);
        QCOMPARE(QString::fromStdString(sent["name"].get<std::string>()),
                 OracoloController::nameFromDescription(controller->text(), QString()));

        // The gallery save follows the image asynchronously, so the count is polled.
        QTRY_COMPARE(page.galleryOf(*controller).size(), 1);
        const auto entry = page.galleryOf(*controller).first();
        QCOMPARE(entry.title, QStringLiteral("NPC portrait"));
        // The stored description is the full generated text, so reopening can restore it.
        QCOMPARE(entry.description, std::optional<QString>(controller->text()));
        QVERIFY(entry.request && entry.request->type == OracleImageType::npc);

        // Reopening the page brings the picture, its request and its text back.
        const QString text = controller->text();
        // Destroying the controller first means the reopened page can get its state only from the
        // gallery.
        controller.reset();
        auto reopened = page.open();
        QVERIFY(reopened->hasImage());
        QCOMPARE(reopened->imagePrefix(), QStringLiteral("ritratto-png"));
        QCOMPARE(reopened->text(), text);
        QCOMPARE(reopened->requestType(), QStringLiteral("npc"));
    }

    void aFailedImageKeepsTheTextAndCanBeRetried()
    {
        Page page;
        page.server.respond(500, "<html>down</html>", "text/html");
        auto controller = page.open();
        QVERIFY(controller->generateEncounter(QStringLiteral("rovine sotterranee")));
        Page::waitIdle(*controller);
        QVERIFY(controller->text().startsWith(QStringLiteral("Scenario: ")));
        QVERIFY(controller->hasRequest());
        QVERIFY(!controller->hasImage());
        // The backend error reaches MessageHub with the English Error prefix and the Italian
        // backend text.
        QCOMPARE(page.messages.lastMessage(), QStringLiteral("Error: Il backend ha restituito una risposta non valida."));
        const auto first = page.server.received();
        // An encounter's image request is named Incontro in, followed by the scene text.
        QCOMPARE(QString::fromStdString(Json::parse(first.at(0).body)["name"].get<std::string>()),
                 QStringLiteral("Incontro in rovine sotterranee"));

        // "Generate PNG" repeats only the image request.
        page.server.respond(200, imageAnswer(pngOf(30, 30)));
        const QString text = controller->text();
        QVERIFY(controller->regenerateImage());
        // The loading key differs from a first generation, so the page can show a regeneration
        // state.
        QCOMPARE(controller->loadingKey(), QStringLiteral("oracleImageRegenerating"));
        Page::waitIdle(*controller);
        QVERIFY(controller->hasImage());
        QCOMPARE(controller->text(), text);
        QCOMPARE(controller->imageTitle(), QStringLiteral("Encounter illustration"));
        const auto all = page.server.received();
        QCOMPARE(all.size(), std::size_t(2));
        // The retried body equals the first byte for byte, and the text is left unchanged.
        QCOMPARE(all.at(1).body, first.at(0).body);
    }

    void withoutBackendTheTextStillArrives()
    {
        Page page(false);
        auto controller = page.open();
        // An empty third argument does not stop the generation.
        QVERIFY(controller->generateMagicItem(QStringLiteral("raro"), QStringLiteral("spada lunga"), QString()));
        Page::waitIdle(*controller);
        QVERIFY(controller->text().contains(QStringLiteral("spada lunga"), Qt::CaseInsensitive));
        QCOMPARE(controller->requestType(), QStringLiteral("item"));
        // The failed image step is reported while the generated text is still kept.
        QCOMPARE(page.messages.lastMessage(),
                 QStringLiteral("Error: Il backend immagini non è configurato. Imposta ORACLE_IMAGE_API_URL."));
    }

    void blankInputsStartNothing()
    {
        Page page;
        auto controller = page.open();
        QVERIFY(!controller->generateNpc(QStringLiteral("   ")));
        QVERIFY(!controller->generateEncounter(QString()));
        // A blank second argument refuses the call, even when the other two are filled.
        QVERIFY(!controller->generateMagicItem(QStringLiteral("raro"), QStringLiteral("  "), QStringLiteral("fuoco")));
        QVERIFY(!controller->busy());
        // With no request made yet, there is nothing to regenerate.
        QVERIFY(!controller->regenerateImage());
    }

    void proceduralDungeonSavesIntoDungeons()
    {
        Page page;
        auto controller = page.open();
        // The map is drawn without the backend: no request is sent and hasRequest stays false.
        QVERIFY(controller->generateDungeon(QStringLiteral("Ghiaccio"), 6));
        Page::waitIdle(*controller);
        QVERIFY(!controller->hasRequest());
        QCOMPARE(controller->imagePrefix(), QStringLiteral("dungeon"));
        QCOMPARE(controller->imageTitle(), QStringLiteral("Dungeon illustration"));
        QVERIFY(!controller->text().isEmpty());
        QVERIFY(page.server.received().empty());

        controller->saveImage();
        const QDir folder(page.documents.filePath(QStringLiteral("dungeons")));
        const QStringList files = folder.entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // The saved name is dungeon- followed by thirteen digits and .png, inside the dungeons
        // folder.
        QVERIFY(QRegularExpression(QStringLiteral("^dungeon-\\d{13}\\.png$")).match(files.first()).hasMatch());
        QCOMPARE(page.messages.lastMessage(), QStringLiteral("Dungeon saved to: ") + folder.filePath(files.first()));
        // A map made with 6 rooms is saved at 1296 by 1680.
        QCOMPARE(QImage(folder.filePath(files.first())).size(), QSize(1296, 1680));

        // A fantasy name clears picture and request; the gallery keeps the map.
        QVERIFY(controller->generateFantasyName(QStringLiteral("Elfo")));
        Page::waitIdle(*controller);
        QVERIFY(!controller->hasImage());
        QVERIFY(!controller->hasRequest());
        QVERIFY(!controller->text().isEmpty());
        // The gallery keeps the earlier map after the name generation.
        QTRY_COMPARE(page.galleryOf(*controller).size(), 1);
    }

    void detailedDungeonSavesIntoDungeons()
    {
        Page page;
        // The answer is 1024 by 1536 so the grid step accepts it.
        page.server.respond(200, imageAnswer(pngOf(1024, 1536)));
        auto controller = page.open();
        QVERIFY(controller->generateDetailedDungeonMap(QStringLiteral("Non morti"), 16));
        Page::waitIdle(*controller);
        QCOMPARE(controller->imagePrefix(), QStringLiteral("dungeon-dettagliato"));
        QCOMPARE(controller->requestType(), QStringLiteral("dungeon"));
        const Json sent = Json::parse(page.server.received().at(0).body);
        // The English title is sent as the request name.
        QCOMPARE(sent["name"].get<std::string>(), std::string("Dungeon illustration"));
        const QString prompt = QString::fromStdString(sent["description"].get<std::string>());
        // The prompt begins with the theme and the requested chamber count.
        QVERIFY(prompt.startsWith(QStringLiteral("Create an original, richly detailed fantasy dungeon map. Theme: Non morti. "
                                                 "Include approximately 16 distinct chambers")));
        QVERIFY(prompt.endsWith(QStringLiteral(". Do not include labels, text, interface elements, or a frame.")));

        controller->saveImage();
        const QStringList files = QDir(page.documents.filePath(QStringLiteral("dungeons"))).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // Detailed maps also go to dungeons, under their own prefix.
        QVERIFY(files.first().startsWith(QStringLiteral("dungeon-dettagliato-")));
        QVERIFY(page.messages.lastMessage().startsWith(QStringLiteral("Dungeon saved to: ")));
    }

    void otherImagesSaveIntoOracle()
    {
        Page page;
        page.server.respond(200, imageAnswer(pngOf(20, 20)));
        auto controller = page.open();
        QVERIFY(controller->generateMagicItem(QStringLiteral("raro"), QStringLiteral("anello"), QStringLiteral("ghiaccio")));
        Page::waitIdle(*controller);
        controller->saveImage();
        const QStringList files = QDir(page.documents.filePath(QStringLiteral("oracle"))).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // Non-dungeon images go to the oracle folder, under a prefix taken from the request type.
        QVERIFY(files.first().startsWith(QStringLiteral("oggetto-magico-")));
        QVERIFY(page.messages.lastMessage().startsWith(QStringLiteral("Image saved to: ")));

        // A folder that cannot be made gives the failure message.
        QFile blocker(page.documents.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        OracleFacade::Options options;
        // The documents folder is a regular file, so the oracle folder under it cannot be created.
        options.documentsFolder = blocker.fileName();
        OracleFacade blocked(*page.service, page.preferences, page.secureStore, page.network, page.messages, options);
        // The controller keeps its current image and switches to the blocked facade, so the save
        // fails.
        controller->setOracle(&blocked);
        controller->saveImage();
        QVERIFY(page.messages.lastMessage().startsWith(QStringLiteral("Could not save the image: ")));
    }

    void switchingCampaignResetsThePage()
    {
        Page page;
        auto controller = page.open(QStringLiteral("camp-a"));
        QVERIFY(controller->generateDungeon(QStringLiteral("Classico"), 6));
        Page::waitIdle(*controller);
        QTRY_COMPARE(page.galleryOf(*controller).size(), 1);
        QSignalSpy restored(controller.get(), &OracoloController::restored);
        // Changing campaign clears image and text at once, before the new campaign is restored.
        controller->setCampaignId(QStringLiteral("camp-b"));
        QVERIFY(!controller->hasImage());
        QVERIFY(controller->text().isEmpty());
        // restored may already have fired inside setCampaignId, so the spy is checked before
        // waiting.
        QVERIFY(!restored.isEmpty() || restored.wait(5000));
        QVERIFY(!controller->hasImage());
        // The map was stored under camp-a, so camp-b's gallery is empty.
        QVERIFY(page.galleryOf(*controller).isEmpty());
    }

private:
    // Kept as a member so the installed translator lives as long as the test object does.
    QTranslator m_translator;
};

QTEST_MAIN(TestOracoloController)
#include "test_oracolo_controller.moc"
