// Runs the Oracle's Quick tests (qml/tst_*.qml) against the real screens, with the Oracle
// talking to a local HTTPS image backend and a stand-in account service.
#include "app/oracle/oracle_facade.h"
#include "fake_auth_service.h"
#include "https_test_server.h"
#include "qml_test_setup.h"
#include "services/ai_service.h"
#include "services/oracle_image_gallery_service.h"
#include "utils/json.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// Hosts the Oracle's Quick tests. Setup creates one set of test services and one OracleFixtures
// for the first engine, then attaches the same objects to each engine the runner provides.
// OracleFixtures owns a local HTTPS server, a guest fake account, a temporary documents folder,
// and an AIService and OracleFacade wired to them. Its invokable methods let QML tests prime
// server answers and inspect requests, opened URLs, gallery contents and saved files. The static
// plugin import makes the application's QML types available to those engines.
Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;

namespace {

// Encodes a solid image of the given colour as PNG bytes, so each gallery picture can be made
// distinct.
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

} // namespace

// What the Oracle's Quick tests arrange and look at, as the context property "OracleFixtures".
class OracleFixtures : public QObject
{
    Q_OBJECT

public:
    explicit OracleFixtures(test::QmlTestServices &services, QObject *parent = nullptr)
        : QObject(parent)
        , m_services(services)
    {
        // m_server and m_documents are built before this body, so their address and path can be
        // used here.
        AIServiceOptions options;
        options.imageApiBaseUrl = m_server.baseUrl();
        m_ai = std::make_unique<AIService>(services.preferences, services.secureStore, services.network,
                                           systemRandomSource(), options);
        m_auth.user = test::FakeAuthService::guest();
        m_ai->setAuthService(&m_auth);
        OracleFacade::Options oracleOptions;
        oracleOptions.documentsFolder = m_documents.path();
        // Records each URL and returns m_browserWorks, so tests can simulate a browser that fails
        // to open.
        oracleOptions.openUrl = [this](const QUrl &url) {
            m_openedUrls.append(url.toString());
            return m_browserWorks;
        };
        m_oracle = std::make_unique<OracleFacade>(*m_ai, services.preferences, services.secureStore, services.network,
                                                  services.messages, oracleOptions);
        // A default 48 by 64 answer is primed, so image requests succeed until a test chooses
        // another answer.
        respondWithImage(48, 64);
    }

    OracleFacade *oracle() const { return m_oracle.get(); }

    // Every image request answers with a PNG of that size.
    Q_INVOKABLE void respondWithImage(int width, int height)
    {
        Json answer = Json::object();
        answer["id"] = "img";
        answer["name"] = "n";
        answer["mimeType"] = "image/png";
        answer["imageBase64"] = pngOf(width, height, QColor(150, 40, 40)).toBase64().toStdString();
        m_server.respond(200, answer.dump());
    }
    Q_INVOKABLE void respondWithFailure(int status, const QString &body)
    {
        // Failure bodies are always served as text/html, whatever the status.
        m_server.respond(status, body.toStdString(), "text/html");
    }
    Q_INVOKABLE int imageRequestCount() const { return int(m_server.received().size()); }
    Q_INVOKABLE QString lastRequestName() const
    {
        const auto received = m_server.received();
        // Empty when nothing has arrived; otherwise the name field of the newest request body,
        // which must be JSON with a text name.
        return received.empty() ? QString()
                                : QString::fromStdString(Json::parse(received.back().body)["name"].get<std::string>());
    }
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    Q_INVOKABLE void setBrowserWorks(bool works) { m_browserWorks = works; }

    // Stores count pictures in the campaign's gallery, the newest titled "<title> <count>".
    Q_INVOKABLE void addGalleryImages(const QString &campaignId, const QString &title, int count,
                                      const QString &description = QString())
    {
        const auto gallery = m_oracle->createGallery(campaignId);
        for (int i = 1; i <= count; ++i) {
            // Hue steps by 37 degrees per picture, so consecutive pictures differ: picture 1 has
            // hue 37 and picture 10 has hue 10, since 370 mod 360 is 10.
            const QByteArray bytes = pngOf(120, 90, QColor::fromHsv((i * 37) % 360, 160, 200));
            // Blocks until each save completes, so the pictures are stored by the time the QML
            // call returns.
            QCoro::waitFor(gallery->saveImage(bytes, title + QLatin1Char(' ') + QString::number(i),
                                              QStringLiteral("incontro"), description,
                                              OracleImageRequest{OracleImageType::encounter, QStringLiteral("Incontro"),
                                                                 QStringLiteral("Scenario: palude"), QStringLiteral("epic"),
                                                                 QStringLiteral("high")}));
        }
    }
    // Removes the newest picture's file behind the gallery's back.
    Q_INVOKABLE void removeNewestFile(const QString &campaignId)
    {
        const auto gallery = m_oracle->createGallery(campaignId);
        const auto entries = QCoro::waitFor(gallery->getImages());
        // Deletes only the file; the gallery's entry stays, so tests see a listed picture whose
        // file is missing.
        QFile::remove(entries.first().fileIn(gallery->campaignDirectory()));
    }
    Q_INVOKABLE int galleryCount(const QString &campaignId)
    {
        const auto gallery = m_oracle->createGallery(campaignId);
        return int(QCoro::waitFor(gallery->getImages()).size());
    }
    Q_INVOKABLE QStringList savedFiles(const QString &folder) const
    {
        // The folder is relative to the temporary documents folder the facade saves into.
        return QDir(m_documents.filePath(folder)).entryList(QDir::Files);
    }

private:
    test::QmlTestServices &m_services;
    // Declared before m_ai and m_oracle, so the server and folder outlive them during
    // reverse-order destruction.
    test::HttpsTestServer m_server;
    QTemporaryDir m_documents;
    test::FakeAuthService m_auth;
    std::unique_ptr<AIService> m_ai;
    std::unique_ptr<OracleFacade> m_oracle;
    QStringList m_openedUrls;
    bool m_browserWorks = true;
};

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Created only once and reused by later engines, so primed answers, opened URLs and
        // galleries carry over between test files.
        if (!m_services) {
            m_services = std::make_unique<test::QmlTestServices>();
            m_oracle = std::make_unique<OracleFixtures>(*m_services);
        }
        m_services->attach(*engine);
        // Points the facade instance at the shared oracle again for each new engine.
        OracleFacade::setInstance(m_oracle->oracle());
        // The engine is the parent of each new Fixtures object, so that object goes away with its
        // engine.
        engine->rootContext()->setContextProperty(QStringLiteral("Fixtures"), new test::Fixtures(*m_services, engine));
        engine->rootContext()->setContextProperty(QStringLiteral("OracleFixtures"), m_oracle.get());
    }

private:
    std::unique_ptr<test::QmlTestServices> m_services;
    std::unique_ptr<OracleFixtures> m_oracle;
};

QUICK_TEST_MAIN_WITH_SETUP(questory_oracle_qml, Setup)

#include "test_oracle_qml_main.moc"
