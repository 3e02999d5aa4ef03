// The Oracle page of a campaign whose gallery holds 200 pictures: opening the page (first
// frame, then the frame showing the restored last picture, and the memory it holds) and
// scrolling the gallery grid one rendered frame per step.
#include "app_harness.h"

#include "app/oracle/oracle_facade.h"
#include "app/oracle/oracolo_controller.h"
#include "data/game_repository.h"
#include "services/oracle_image_gallery_service.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

// Imports the statically linked QML module, so that the "import Questory" in the driver source and
// the main window's own imports resolve.
Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;
using namespace questory::bench;

namespace {

// The campaign written into the library and passed to the driver's open(); both benchmarks open
// this one campaign.
const QString campaignId = QStringLiteral("c-oracle");
constexpr int imageCount = 200;

// Draws a 768×1024 picture whose gradient colours, ellipse colour and ellipse width all depend on
// n, so the 200 gallery entries are different images rather than one picture repeated. It returns
// the picture encoded as PNG bytes.
QByteArray pictureFor(int n)
{
    QImage image(768, 1024, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 768, 1024);
    gradient.setColorAt(0, QColor::fromHsv((n * 37) % 360, 150, 200));
    gradient.setColorAt(1, QColor::fromHsv((n * 91) % 360, 200, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor::fromHsv((n * 53) % 360, 200, 240));
    // The horizontal radius cycles through 160..209: n = 7 gives 167, and n = 57 gives 167 again.
    painter.drawEllipse(QPoint(384, 400), 160 + n % 50, 220);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Resident memory of this process in MiB.
double residentMiB()
{
    // On Linux, the second field of statm is the resident set size counted in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // Pages are converted with the system page size; for example, 51200 pages of 4096 bytes give
    // 200 MiB. An unreadable file or a short line yields 0, so the memory counters then show
    // differences against 0 instead of failing the run.
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Paths shared by the one-time gallery writer and by every app started later; the temporary folder
// is deleted along with the object.
struct Library
{
    // Declared first, so it is constructed before the two paths that are computed from its path().
    QTemporaryDir folder;
    QString preferences;
    QString documents;
};

// A campaign and its gallery of 200 pictures, written once for all benchmarks.
Library &library()
{
    // An immediately invoked lambda initialises the function-local static once, so the 200
    // pictures are generated and saved only on the first call, whichever benchmark or window width
    // comes first.
    static Library instance = [] {
        Library made;
        made.preferences = QDir(made.folder.path()).filePath(QStringLiteral("oracle.sqlite"));
        made.documents = QDir(made.folder.path()).filePath(QStringLiteral("Documents"));
        // This store exists only during setup; it is released at the end of the lambda, before
        // each started app opens the same SQLite file through its own store.
        auto store = SqlitePreferencesStore::open(made.preferences);
        GameRepository repository(*store);
        Campaign campaign;
        campaign.id = campaignId;
        campaign.name = QStringLiteral("The Illustrated March");
        // Writes the campaign list straight through the repository with this single campaign, so
        // the app finds campaignId when the driver navigates to it.
        repository._writeJsonList(GameRepository::campaignsKey, {campaign.toJson()}, false);
        OracleImageGalleryOptions options;
        options.preferences = store.get();
        options.documentsFolder = made.documents;
        // Declared after store, so it is destroyed first; it holds store.get() as a raw pointer
        // through options.preferences.
        OracleImageGalleryService gallery(nullptr, campaignId, options);
        for (int i = 0; i < imageCount; ++i) {
            const OracleImageRequest request{OracleImageType::encounter, QStringLiteral("Incontro %1").arg(i),
                                             QStringLiteral("Scenario: palude %1").arg(i), QStringLiteral("epic"),
                                             QStringLiteral("high")};
            // Each save is awaited synchronously, so the whole gallery is on disk before any
            // benchmark starts the app.
            QCoro::waitFor(gallery.saveImage(pictureFor(i), QStringLiteral("Encounter illustration %1").arg(i),
                                             QStringLiteral("incontro"), QStringLiteral("Scenario: palude %1").arg(i),
                                             request));
        }
        return made;
    }();
    return instance;
}

// Starts the full application against the prepared library. Services are created from the saved
// preferences file and documents folder, exposed to QML and attached to a fresh engine, and then
// the main window is loaded. Any load problem ends the process through qFatal.
RunningApp startWithGallery()
{
    Library &made = library();
    RunningApp app;
    AppServices::Options options;
    const QString path = made.preferences;
    // The factory captures the path by value and opens a new store on every call, so the app never
    // shares the setup store.
    options.openPreferences = [path] { return std::unique_ptr<PreferencesStore>(SqlitePreferencesStore::open(path)); };
    options.documentsFolder = made.documents;
    app.services = QCoro::waitFor(AppServices::create(options));
    app.services->exposeToQml();
    app.engine = std::make_unique<QQmlApplicationEngine>();
    app.services->attachEngine(*app.engine);
    if (const QString problem = loadMainWindow(*app.engine); !problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    // The first root object is taken as the window that every resize and frame wait acts on.
    app.window = qobject_cast<QQuickWindow *>(app.engine->rootObjects().first());
    return app;
}

// A small QML object that drives the app's Navigator: open pushes the campaign detail screen with
// currentTab 2 and returns the result, back pops to the root, and current returns the top item.
const char driverSource[] = "import QtQuick\nimport Questory\nQtObject {\n"
                            "  function open(id) { return Navigator.push(\"CampaignDetailScreen\", { campaignId: id, currentTab: 2 }) }\n"
                            "  function back() { Navigator.popToRoot() }\n"
                            "  function current() { return Navigator.stack.currentItem }\n}\n";

// Breadth-first search over the visual item tree. The list grows with each item's children while
// it is being scanned, and the first item that both has objectName and is visible is returned, so
// a hidden item with the same name is passed over. Returns null when nothing matches.
QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> items{root};
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i)->objectName() == objectName && items.at(i)->isVisible())
            return items.at(i);
        items += items.at(i)->childItems();
    }
    return nullptr;
}

// state.range(0) is the window width (430 or 1200 pixels at a height of 800). Each of the five
// iterations opens the page, waits for the picture and goes back; the counters are per-iteration
// averages.
void BM_OpenOraclePage(benchmark::State &state)
{
    library();
    RunningApp app = startWithGallery();
    app.window->resize(int(state.range(0)), 800);
    waitForFrame(app.window);
    QQmlComponent driverComponent(app.engine.get());
    driverComponent.setData(driverSource, QUrl(QStringLiteral("qrc:/benchmark/OracleDriver.qml")));
    std::unique_ptr<QObject> driver(driverComponent.create());

    double firstFrame = 0;
    double pictureShown = 0;
    double held = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        QElapsedTimer timer;
        timer.start();
        QVariant detail;
        // Timing starts before the push, so first_frame_ms covers the navigation plus the first
        // rendered frame.
        QMetaObject::invokeMethod(driver.get(), "open", Q_RETURN_ARG(QVariant, detail), Q_ARG(QVariant, campaignId));
        waitForFrame(app.window);
        firstFrame += timer.nsecsElapsed() / 1e6;
        // Frames until the gallery's newest picture is decoded and on screen.
        for (int i = 0; i < 500; ++i) {
            QQuickItem *picture = findItem(app.window->contentItem(), QStringLiteral("currentImage"));
            if (picture && picture->property("status").toInt() == 1 /* Image.Ready */)
                break;
            // The wait is bounded at 500 frames, so a picture that never becomes Ready ends the
            // wait instead of hanging; picture_shown_ms then includes all those frames.
            waitForFrame(app.window);
        }
        // One more frame after Ready so the decoded picture is actually drawn. This is the same
        // timer as firstFrame, so picture_shown_ms includes the first frame.
        waitForFrame(app.window);
        pictureShown += timer.nsecsElapsed() / 1e6;
        // Memory added by opening the page, read before going back.
        held += residentMiB() - before;
        QMetaObject::invokeMethod(driver.get(), "back");
        waitForFrame(app.window);
        // Flushes deferred deletions, so the popped page is destroyed before the next iteration
        // reads its memory baseline.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double n = double(state.iterations());
    state.counters["first_frame_ms"] = firstFrame / n;
    state.counters["picture_shown_ms"] = pictureShown / n;
    state.counters["rss_growth_mib"] = held / n;
    // Absolute resident memory after all iterations, not an average.
    state.counters["rss_total_mib"] = residentMiB();
    // The driver is released before stop() tears down the engine it was created in.
    driver.reset();
    stop(app);
}
BENCHMARK(BM_OpenOraclePage)->Arg(430)->Arg(1200)->Iterations(5)->Unit(benchmark::kMillisecond);

// Opens the page and its gallery once. Each of the two iterations then scrolls the grid from top
// to bottom in 40-pixel steps, one rendered frame per step, and returns it to the top.
void BM_ScrollGalleryGrid(benchmark::State &state)
{
    library();
    RunningApp app = startWithGallery();
    app.window->resize(int(state.range(0)), 800);
    waitForFrame(app.window);
    QQmlComponent driverComponent(app.engine.get());
    driverComponent.setData(driverSource, QUrl(QStringLiteral("qrc:/benchmark/OracleDriver.qml")));
    std::unique_ptr<QObject> driver(driverComponent.create());
    QVariant detail;
    QMetaObject::invokeMethod(driver.get(), "open", Q_RETURN_ARG(QVariant, detail), Q_ARG(QVariant, campaignId));
    waitForFrame(app.window);
    QObject *page = findItem(app.window->contentItem(), QStringLiteral("oracoloScreen"));
    if (!page) {
        state.SkipWithError("no Oracle page");
        return;
    }
    const double beforeGallery = residentMiB();
    // The memory baseline is read just before the gallery opens, so rss_growth_peak_mib includes
    // what the gallery itself loads.
    QMetaObject::invokeMethod(page, "openGallery");
    QQuickItem *grid = nullptr;
    for (int i = 0; i < 500 && !grid; ++i) {
        waitForFrame(app.window);
        grid = findItem(app.window->contentItem(), QStringLiteral("galleryGrid"));
    }
    if (!grid) {
        state.SkipWithError("no gallery grid");
        return;
    }
    waitForFrame(app.window);
    // The largest contentY that still fills the view: contentHeight 9000 and height 800 give 8200,
    // which makes 206 steps (0 to 8200). If the content is shorter than the view, end is negative,
    // no step runs and frames stays 0, which the mean guards against.
    const qreal end = grid->property("contentHeight").toReal() - grid->property("height").toReal();
    double worst = 0;
    double total = 0;
    qint64 slowFrames = 0;
    qint64 frames = 0;
    double peak = 0;
    for (auto _ : state) {
        for (qreal y = 0; y <= end; y += 40) {
            QElapsedTimer timer;
            timer.start();
            grid->setProperty("contentY", y);
            waitForFrame(app.window);
            const double ms = timer.nsecsElapsed() / 1e6;
            worst = std::max(worst, ms);
            // A frame slower than 1000/60 ≈ 16.67 ms misses a 60 Hz refresh and is counted.
            slowFrames += ms > 1000.0 / 60 ? 1 : 0;
            total += ms;
            ++frames;
            // The peak is taken over every step of every pass.
            peak = std::max(peak, residentMiB());
        }
        // Resets the grid to the top, so each pass scrolls the same distance.
        grid->setProperty("contentY", 0);
        waitForFrame(app.window);
    }
    state.counters["frames"] = double(frames);
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / double(frames) : 0;
    state.counters["frames_over_16ms"] = double(slowFrames);
    state.counters["rss_growth_peak_mib"] = peak - beforeGallery;
    driver.reset();
    stop(app);
}
BENCHMARK(BM_ScrollGalleryGrid)->Arg(430)->Arg(1200)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQuickBenchmarks(argc, argv);
}
