// Start-up to the first rendered frame of the campaigns screen, with an empty library
// and with a large one, and opening a campaign to its detail's first frame (offscreen).
// The large library should start within 1.5 times the empty one.
#include "app/app_services.h"
#include "data/game_repository.h"
#include "data/sqlite_preferences_store.h"
#include "app_harness.h"
#include "large_library.h"
#include "state/game_store.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QCoro/QCoroTask>

// Imports the statically linked QML plugin so that "import Questory" in the driver component below
// can be resolved.
Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;
using namespace questory::bench;

namespace {

QString libraryPath(bool large)
{
    // The static directory lives for the whole process, so each library file is built once and
    // reused by every benchmark and iteration; it is removed at exit.
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(large ? QStringLiteral("large.sqlite") : QStringLiteral("empty.sqlite"));
    // The large library is written only on the first call. For the empty one the store is just
    // opened, and nothing is written to it.
    if (!QFile::exists(path)) {
        auto store = SqlitePreferencesStore::open(path);
        if (large) {
            // The repository writes through the store, which is declared first and so outlives it.
            GameRepository repository(*store);
            bench::writeLargeLibrary(repository);
        }
    }
    return path;
}

void startUpToFirstFrame(benchmark::State &state, bool large)
{
    const QString path = libraryPath(large);
    // Each iteration starts a fresh app from the same file, so the measured time covers services,
    // QML loading and the first render.
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        RunningApp app = start(path);
        // SkipWithError marks the run as failed, and the benchmark loop ends at its next check.
        if (!waitForFrame(app.window))
            state.SkipWithError("no frame rendered");
        // Registered with UseManualTime, so only this value counts and stop(app) below is not
        // measured.
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        stop(app);
    }
}

// The part of start-up before any QML: services built and every list loaded.
void BM_ServicesLargeLibrary(benchmark::State &state)
{
    const QString path = libraryPath(true);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        AppServices::Options options;
        // The lambda captures the path by value and opens a new store on each call.
        options.openPreferences = [path] { return std::unique_ptr<PreferencesStore>(SqlitePreferencesStore::open(path)); };
        // waitFor runs an event loop until the creation task finishes; the services are destroyed
        // at the end of the body, after the time is recorded.
        auto services = QCoro::waitFor(AppServices::create(options));
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_StartUpEmptyLibrary(benchmark::State &state) { startUpToFirstFrame(state, false); }
void BM_StartUpLargeLibrary(benchmark::State &state) { startUpToFirstFrame(state, true); }

// From a tap on the newest campaign to the first frame of its detail screen.
void BM_OpenCampaignLargeLibrary(benchmark::State &state)
{
    // The app is started once, outside the loop, so only navigation is timed.
    RunningApp app = start(libraryPath(true));
    waitForFrame(app.window);
    // first() requires a non-empty campaign list.
    const QString campaignId = app.services->gameStore().campaigns().first().id;
    QQmlComponent driverComponent(app.engine.get());
    // The driver is created in the running app's engine, so Navigator resolves in the same engine
    // as the displayed window.
    driverComponent.setData("import QtQuick\nimport Questory\nQtObject {\n"
                            "  function open(id) { Navigator.push(\"CampaignDetailScreen\", { campaignId: id }) }\n"
                            "  function back() { Navigator.popToRoot() }\n}\n",
                            QUrl(QStringLiteral("qrc:/benchmark/Driver.qml")));
    std::unique_ptr<QObject> driver(driverComponent.create());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // QML function parameters are untyped, so the id is passed as a QVariant.
        QMetaObject::invokeMethod(driver.get(), "open", Q_ARG(QVariant, campaignId));
        if (!waitForFrame(app.window))
            state.SkipWithError("no frame rendered");
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        // Going back and waiting for the frame returns the app to the root screen before the next
        // iteration, outside the measured time.
        QMetaObject::invokeMethod(driver.get(), "back");
        waitForFrame(app.window);
    }
    // The driver is destroyed while its engine is still alive.
    driver.reset();
    stop(app);
}

} // namespace

BENCHMARK(BM_StartUpEmptyLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpLargeLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ServicesLargeLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenCampaignLargeLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    return runQuickBenchmarks(argc, argv);
}
