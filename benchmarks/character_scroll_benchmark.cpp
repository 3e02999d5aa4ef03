// A campaign of 200 characters, each with an avatar picture: scrolling its character
// list from top to bottom offscreen, one rendered frame per step. Reports the worst and
// the mean frame time.
#include "app_harness.h"

#include "data/game_repository.h"
#include "large_library.h"
#include "utils/avatar_image.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

// Links the statically built plugin in, so that the driver component below can resolve its import
// of the Questory module.
Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;
using namespace questory::bench;

namespace {

// The same id is written into the stored campaign and passed to the driver's open(), so the pushed
// screen finds this campaign.
const QString campaignId = QStringLiteral("c-scroll");

// Draws a different 480 x 360 picture per character and returns it as avatar text. For n = 10 the
// background hue is 370 % 360 = 10 and the ellipse is 100 px wide; for n = 11 the hue is 47 and
// the width 101.
QString avatarFor(int n)
{
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromHsv((n * 37) % 360, 160, 180));
    painter.setBrush(QColor::fromHsv((n * 53) % 360, 200, 240));
    painter.drawEllipse(QPoint(240, 170), 90 + n % 30, 120);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return encodeAvatarImage(png);
}

// The file lives in the caller's temporary folder, so that folder must outlive the running app
// that reads it.
QString partyLibrary(QTemporaryDir &folder)
{
    const QString path = QDir(folder.path()).filePath(QStringLiteral("party.sqlite"));
    auto store = SqlitePreferencesStore::open(path);
    GameRepository repository(*store);
    Campaign campaign;
    campaign.id = campaignId;
    campaign.name = QStringLiteral("The Long March");
    QList<Json> characters;
    for (int i = 0; i < 200; ++i) {
        Character c;
        c.id = benchId("a", i);
        c.campaignId = campaignId;
        // Three-digit padding: i = 7 gives "Hero 007". Levels run 1 to 20 and current HP 10 to 39
        // of 40.
        c.name = QStringLiteral("Hero %1").arg(i, 3, 10, QLatin1Char('0'));
        c.className = QStringLiteral("Fighter");
        c.race = QStringLiteral("Human");
        c.level = 1 + i % 20;
        c.maxHp = 40;
        c.currentHp = 10 + i % 30;
        c.avatarData = avatarFor(i);
        characters << c.toJson();
    }
    // The campaign and its 200 characters are stored before start() runs, so they are already
    // there when the app loads its data.
    repository._writeJsonList(GameRepository::campaignsKey, {campaign.toJson()}, false);
    repository._writeJsonList(GameRepository::charactersKey, characters, false);
    return path;
}

// The longest scrollable view on screen: the character list.
QObject *findList(QQuickItem *item)
{
    // bestHeight starts at 0, so a view with no content is never chosen; null comes back when no
    // visible Flickable has any.
    QObject *best = nullptr;
    qreal bestHeight = 0;
    // Walk the visual tree: pages in a StackView are visual, not QObject, children.
    QList<QQuickItem *> items{item};
    // Breadth-first walk over a list that grows while it is read. Indexing, not iterators, keeps
    // this valid when appending reallocates.
    for (qsizetype i = 0; i < items.size(); ++i)
        items += items.at(i)->childItems();
    for (QQuickItem *child : items) {
        // Matching by class name takes in every item derived from Flickable, list views included.
        if (!child->inherits("QQuickFlickable") || !child->isVisible())
            continue;
        const qreal height = child->property("contentHeight").toReal();
        if (height > bestHeight) {
            best = child;
            bestHeight = height;
        }
    }
    return best;
}

void BM_ScrollCharacterList(benchmark::State &state)
{
    QTemporaryDir folder;
    RunningApp app = start(partyLibrary(folder));
    // Width comes from the benchmark argument (430 or 1200), height is fixed at 800. One frame is
    // drawn before navigating.
    app.window->resize(int(state.range(0)), 800);
    waitForFrame(app.window);
    QQmlComponent driverComponent(app.engine.get());
    // Built on the app's own engine so that Navigator resolves from the loaded module; open()
    // pushes the campaign's detail screen.
    driverComponent.setData("import QtQuick\nimport Questory\nQtObject {\n"
                            "  function open(id) { Navigator.push(\"CampaignDetailScreen\", { campaignId: id }) }\n}\n",
                            QUrl(QStringLiteral("qrc:/benchmark/ScrollDriver.qml")));
    std::unique_ptr<QObject> driver(driverComponent.create());
    QMetaObject::invokeMethod(driver.get(), "open", Q_ARG(QVariant, campaignId));
    // findList skips items that are not visible, so the pushed screen gets two frames before it is
    // searched.
    waitForFrame(app.window);
    waitForFrame(app.window);

    QObject *list = findList(app.window->contentItem());
    if (!list) {
        state.SkipWithError("no character list on screen");
        return;
    }
    // The largest contentY that still fills the view. With 8,000 px of content and a 720 px view,
    // end is 7,280 and one pass steps 0, 40, …, 7,280: 183 frames. If the content is shorter than
    // the view, end is negative, no frame is timed and the mean falls back to 0.
    const qreal end = list->property("contentHeight").toReal() - list->property("height").toReal();
    double worst = 0;
    double worstLastPass = 0;
    double total = 0;
    qint64 slowFrames = 0;
    qint64 frames = 0;
    for (auto _ : state) {
        // Down the list, 40 px a frame (a brisk scroll at 60 Hz). The first pass creates
        // every card and decodes every picture; later passes show the steady state.
        worstLastPass = 0;
        for (qreal y = 0; y <= end; y += 40) {
            QElapsedTimer timer;
            timer.start();
            list->setProperty("contentY", y);
            waitForFrame(app.window);
            // Each sample covers both the scroll and the wait. waitForFrame's result is not
            // checked, so a frame that never arrives counts as about 10,000 ms.
            const double ms = timer.nsecsElapsed() / 1e6;
            worst = std::max(worst, ms);
            worstLastPass = std::max(worstLastPass, ms);
            // Counted as slow when over one 60 Hz frame, 1000 / 60 ≈ 16.67 ms.
            slowFrames += ms > 1000.0 / 60 ? 1 : 0;
            total += ms;
            ++frames;
        }
        // Back to the top so that each pass starts alike. This frame is not added to the frame
        // statistics.
        list->setProperty("contentY", 0);
        waitForFrame(app.window);
    }
    // worst and mean span every pass, the first one included; worst_frame_last_pass_ms covers only
    // the final pass.
    state.counters["frames"] = double(frames);
    state.counters["worst_frame_ms"] = worst;
    state.counters["frames_over_16ms"] = double(slowFrames);
    state.counters["worst_frame_last_pass_ms"] = worstLastPass;
    state.counters["mean_frame_ms"] = frames ? total / double(frames) : 0;
    // The driver is released while the engine that created it still exists; stop() then destroys
    // the engine.
    driver.reset();
    stop(app);
}
// Three passes at each window width.
BENCHMARK(BM_ScrollCharacterList)->Arg(430)->Arg(1200)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQuickBenchmarks(argc, argv);
}
