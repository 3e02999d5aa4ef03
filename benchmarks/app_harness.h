#pragma once

// Runs the program's start-up sequence up to the shown window (offscreen) and waits for
// rendered frames, for benchmarks of what a user sees.

#include "app/app_services.h"
#include "data/sqlite_preferences_store.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QCoro/QCoroTask>

namespace questory::bench {

// Waits for the window's next rendered frame; false after ten seconds without one.
inline bool waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}

struct RunningApp
{
    std::unique_ptr<AppServices> services;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
};

// The program's start-up sequence up to the shown window.
inline RunningApp start(const QString &path)
{
    RunningApp app;
    AppServices::Options options;
    options.openPreferences = [path] { return std::unique_ptr<PreferencesStore>(SqlitePreferencesStore::open(path)); };
    app.services = QCoro::waitFor(AppServices::create(options));
    app.services->exposeToQml();
    app.engine = std::make_unique<QQmlApplicationEngine>();
    app.services->attachEngine(*app.engine);
    if (const QString problem = loadMainWindow(*app.engine); !problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    app.window = qobject_cast<QQuickWindow *>(app.engine->rootObjects().first());
    return app;
}

inline void stop(RunningApp &app)
{
    app.engine.reset();
    app.services.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the benchmarks with a GUI application on the offscreen platform, rendering on the
// GUI thread so that frameSwapped follows each frame directly.
inline int runQuickBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    configureApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace questory::bench
