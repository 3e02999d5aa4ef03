// Renders the screens with fixture data at several window widths, offscreen, and
// writes one PNG per screen and width:
//   questory_screenshots [output folder]      (default: ./screenshots)
#include "app/app_services.h"
#include "app/combat/new_encounter_sheet.h"
#include "app/oracle/oracle_facade.h"
#include "app/oracle/oracolo_controller.h"
#include "services/ai_service.h"
#include "services/oracle_image_gallery_service.h"
#include "data/sqlite_preferences_store.h"
#include "state/game_store.h"

#include <algorithm>
#include <QDir>
#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QCoro/QCoroTask>

// Imports the statically linked Questory QML module so that the import Questory line in the driver
// source and the main window resolve.
Q_IMPORT_QML_PLUGIN(QuestoryPlugin)

using namespace questory;

namespace {

const int widths[] = {360, 430, 800, 1200};
const int height = 800;

// Moves the window to a screen state from QML, the way a user's taps would.
const char driverSource[] = R"(
import QtQuick
import Questory
QtObject {
    function home() { Navigator.popToRoot() }
    function show(name, properties) {
        Navigator.popToRoot()
        return Navigator.push(name, properties)
    }
    function current() { return Navigator.stack.currentItem }
    function pushPreview(title, fileUrl, description) {
        return Navigator.stack.push("qrc:/qt/qml/Questory/qml/oracle/OracleImagePreviewScreen.qml",
                                    { imageTitle: title, fileUrl: fileUrl, description: description })
    }
}
)";

// Runs a nested event loop for a fixed time rather than waiting on a condition, so bindings,
// layouts, asynchronous loads and transitions get a chance to finish before the next step.
void settle(int milliseconds = 250)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Holds the window being captured, the QML driver object that navigates it and the output folder
// for the images.
struct Shooter
{
    QQuickWindow *window;
    QObject *driver;
    QString folder;

    // Picks the invokeMethod form by how many arguments were given, because the number of
    // arguments has to match the QML function; with both left default the zero-argument form is
    // used, as for current and home. If the call fails the result stays an invalid QVariant.
    QVariant call(const char *method, const QVariant &a = {}, const QVariant &b = {})
    {
        QVariant result;
        if (!b.isNull() || b.isValid())
            QMetaObject::invokeMethod(driver, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        else if (a.isValid())
            QMetaObject::invokeMethod(driver, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
        else
            QMetaObject::invokeMethod(driver, method, Q_RETURN_ARG(QVariant, result));
        return result;
    }

    // Returns the navigator stack's current item, or null when the call yields no object.
    QObject *current() { return call("current").value<QObject *>(); }

    // Shoots the current state at every width; prepare runs once the width is set.
    void shoot(const QString &name, const std::function<void()> &prepare = {})
    {
        for (const int width : widths) {
            // The short wait after resizing lets the layout adapt to the new width before prepare
            // runs, so dialogs and sheets opened by prepare are laid out for that width; prepare
            // is called again at every width.
            window->resize(width, height);
            settle(100);
            if (prepare)
                prepare();
            settle();
            const QImage image = window->grabWindow();
            const QString file = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(width));
            // A failed write only logs a warning, and the remaining widths and screens are still
            // shot.
            if (!image.save(file))
                qWarning("could not write %s", qPrintable(file));
        }
    }
};

// Adds two campaigns: a bare one, and one with a long title, author and description, three
// characters and three sessions. main takes the first campaign listed by the store as the rich one
// and the last as the quiet one.
QCoro::Task<> addFixtures(GameStore &store)
{
    const Campaign quiet = co_await store.addCampaign(QStringLiteral("Lost Mine of Phandelver"), GameEdition::dnd5e, {}, {});
    const Campaign rich = co_await store.addCampaign(
        QStringLiteral("The Chronicles of Neverwinter and the Sunless Citadel Beneath the Old Road"), GameEdition::dnd2024,
        QStringLiteral("Ada Brightwater"),
        QStringLiteral("A band of unlikely heroes follows rumours of a buried citadel where a dragon cult gathers "
                       "strength. Every step brings them closer to the Emerald Enclave's secrets."));
    for (const char *name : {"Thalia", "Borin", "Nim"}) {
        Character character;
        character.id = store.newId();
        character.campaignId = rich.id;
        character.name = QString::fromLatin1(name);
        co_await store.addCharacter(character);
    }
    // Sessions are dated 14 days before, 7 days before and on this base evening; the middle one
    // has every text field empty.
    const QDateTime base(QDate(2025, 3, 14), QTime(20, 15), Qt::LocalTime);
    co_await store.addSession(rich.id, DateTime(base.addDays(-14)), QStringLiteral("120 gp, a silver dagger"),
                              {}, QStringLiteral("The party met in Neverwinter and took the job."), QStringLiteral("The job"));
    co_await store.addSession(rich.id, DateTime(base.addDays(-7)), {}, {}, {}, QString());
    co_await store.addSession(rich.id, DateTime(base), QStringLiteral("Potion of healing, map of the lower halls, 45 sp"),
                              QStringLiteral("The cult leader escaped."),
                              QStringLiteral("Down the old well into the buried temple. A long fight with the goblins "
                                             "of the lower halls, a trapped corridor and a strange green light in the "
                                             "shrine that nobody dared to touch."),
                              QStringLiteral("The buried temple of the forgotten dragon cult"));
    // The quiet campaign needs no further data here; main finds it again through the store's
    // campaign list.
    Q_UNUSED(quiet);
}

// A stand-in NPC portrait: a hooded figure in warm light.
QByteArray portraitPng()
{
    // Paints a 768 x 1024 portrait, a radial gradient lit around (384, 380) behind three ellipses
    // for body, hood and face, and returns it as PNG-encoded bytes written into memory through a
    // QBuffer.
    QImage image(768, 1024, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(384, 380, 700);
    light.setColorAt(0, QColor(196, 140, 72));
    light.setColorAt(1, QColor(28, 18, 14));
    painter.fillRect(image.rect(), light);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(54, 34, 40));
    painter.drawEllipse(QRectF(184, 560, 400, 620));
    painter.setBrush(QColor(70, 44, 52));
    painter.drawEllipse(QRectF(244, 230, 280, 360));
    painter.setBrush(QColor(222, 184, 150));
    painter.drawEllipse(QRectF(300, 320, 168, 210));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Waits until the Oracle page of the current detail screen has finished its work.
OracoloController *oracleController(QObject *detail)
{
    // Looks for the child named oracoloScreen inside the detail screen and then for the
    // OracoloController under it; a null detail or a missing child at either step gives null.
    QObject *page = detail ? detail->findChild<QObject *>(QStringLiteral("oracoloScreen")) : nullptr;
    return page ? page->findChild<OracoloController *>() : nullptr;
}

void waitForOracle(OracoloController *controller)
{
    // Polls the controller every 50 ms for at most 200 rounds, about 10 seconds, while it reports
    // busy, and then waits another 400 ms so the page can show the result; with a null controller
    // only the final wait happens.
    for (int i = 0; controller && controller->busy() && i < 200; ++i)
        settle(50);
    settle(400);
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is used only when QT_QPA_PLATFORM is unset, so the tool runs without
    // a display but can still be pointed at a real one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    configureApplication(app);
    const QString folder = app.arguments().value(1, QStringLiteral("screenshots"));
    QDir().mkpath(folder);

    // Preferences and documents live in a temporary directory that is deleted when main returns,
    // so every run starts without campaigns and the first shot shows the empty list.
    QTemporaryDir data;
    AppServices::Options options;
    const QString path = QDir(data.path()).filePath(QStringLiteral("preferences.sqlite"));
    options.openPreferences = [path] { return std::unique_ptr<PreferencesStore>(SqlitePreferencesStore::open(path)); };
    // A fixed system language and build number keep the shots the same from run to run.
    options.app.systemLanguages = [] { return QStringList{QStringLiteral("en-US")}; };
    options.app.buildNumber = QStringLiteral("12");
    options.documentsFolder = QDir(data.path()).filePath(QStringLiteral("Documents"));
    // waitFor blocks until the asynchronous creation has finished, so services is ready before it
    // is exposed to QML.
    std::unique_ptr<AppServices> services = QCoro::waitFor(AppServices::create(options));
    services->exposeToQml();

    QQmlApplicationEngine engine;
    services->attachEngine(engine);
    const QString problem = loadMainWindow(engine);
    if (!problem.isEmpty()) {
        qCritical("%s", qPrintable(problem));
        return 1;
    }
    // Assumes the first root object is the QQuickWindow, which holds once loadMainWindow has
    // reported no problem.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QQmlComponent driverComponent(&engine);
    // The driver is compiled from the string above under a qrc URL, which gives its errors a file
    // name; it is built in the same engine so that it reaches the same Navigator.
    driverComponent.setData(driverSource, QUrl(QStringLiteral("qrc:/screenshots/Driver.qml")));
    QObject *driver = driverComponent.create();
    if (!driver) {
        qCritical("%s", qPrintable(driverComponent.errorString()));
        return 1;
    }
    Shooter shooter{window, driver, folder};

    // These two shots come before any fixtures exist: the empty campaign list and a detail screen
    // for an id that matches no campaign.
    shooter.shoot(QStringLiteral("campaigns-empty"));
    shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", "missing"}});
    shooter.shoot(QStringLiteral("campaign-not-found"));
    shooter.call("home");

    // The fixtures are added synchronously and the extra settle lets the list models pick up the
    // new campaigns before the next shots.
    QCoro::waitFor(addFixtures(services->gameStore()));
    settle();
    const QList<Campaign> campaigns = services->gameStore().campaigns();
    const QString rich = campaigns.first().id;
    const QString quiet = campaigns.last().id;

    shooter.shoot(QStringLiteral("campaigns"));
    // The About dialog is opened by prepare at each width and closed afterwards through its
    // objectName, before returning to the root screen.
    shooter.shoot(QStringLiteral("about"), [&] { QMetaObject::invokeMethod(shooter.current(), "_showAboutDialog"); });
    QMetaObject::invokeMethod(shooter.current()->findChild<QObject *>(QStringLiteral("aboutDialog")), "close");
    shooter.call("home");
    settle();

    // The keyboard shortcuts sheet (F1), which the window's frame owns.
    if (QObject *sheet = window->findChild<QObject *>(QStringLiteral("shortcutsSheet"))) {
        shooter.shoot(QStringLiteral("shortcuts-sheet"), [&] { QMetaObject::invokeMethod(sheet, "open"); });
        QMetaObject::invokeMethod(sheet, "close");
        settle();
    }

    shooter.call("show", QStringLiteral("LicensePage"), QVariantMap{});
    shooter.shoot(QStringLiteral("licenses"));

    // Shoots tabs 0, 1, 2 and 4 of the rich campaign; tab 3, the encounters, is shot further down
    // once an encounter has been added.
    for (const auto &[tab, name] : {std::pair{0, "detail-characters"}, {1, "detail-sessions"}, {2, "detail-oracle"}, {4, "detail-info"}}) {
        shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", rich}, {"currentTab", tab}});
        shooter.shoot(QString::fromLatin1(name));
    }
    // The quiet campaign has no sessions, so its sessions tab shows the empty state.
    shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", quiet}, {"currentTab", 1}});
    shooter.shoot(QStringLiteral("detail-sessions-empty"));

    shooter.call("show", QStringLiteral("CampaignEditScreen"), QVariantMap{});
    shooter.shoot(QStringLiteral("campaign-new"));
    shooter.call("show", QStringLiteral("CampaignEditScreen"), QVariantMap{{"campaignId", rich}});
    shooter.shoot(QStringLiteral("campaign-edit"));

    const QList<Session> sessions = services->gameStore().sessionsOf(rich);
    shooter.call("show", QStringLiteral("SessionEditScreen"),
                 QVariantMap{{"campaignId", rich}, {"session", QVariant::fromValue(sessions.first())}});
    shooter.shoot(QStringLiteral("session-edit"));
    // Reuses the same session editor and opens its date picker at each width.
    shooter.shoot(QStringLiteral("date-picker"), [&] { QMetaObject::invokeMethod(shooter.current(), "openDatePicker"); });

    // Two shots use the German locale; the locale is then reset with an empty name before the
    // following shots.
    services->app().setLocale(QStringLiteral("de"));
    shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", rich}, {"currentTab", 1}});
    shooter.shoot(QStringLiteral("detail-sessions-de"));
    shooter.call("show", QStringLiteral("SessionEditScreen"), QVariantMap{{"campaignId", rich}});
    shooter.shoot(QStringLiteral("session-new-de"));
    services->app().setLocale(QString());

    shooter.call("show", QStringLiteral("CampaignEditScreen"), QVariantMap{});
    // Calling _save on a blank new-campaign form brings up the required-name message.
    shooter.shoot(QStringLiteral("campaign-name-required"),
                  [&] { QMetaObject::invokeMethod(shooter.current(), "_save"); });

    // Encounters: the new-encounter sheet over the list, and a fight in progress.
    {
        // Builds the fight: one player combatant per character of the rich campaign at 17 of 24
        // HP, then three goblins with initiatives 14, 10 and 6 (18 - 4 * i), where Goblin 2 is at
        // 0 HP and unconscious and Goblin 1 carries three conditions, one with a long name.
        GameStore &store = services->gameStore();
        QList<Combatant> fighters;
        for (const Character &character : store.charactersOf(rich)) {
            Combatant c;
            c.id = store.newId();
            c.name = character.name;
            c.isPlayer = true;
            c.characterId = character.id;
            c.maxHp = 24;
            c.currentHp = 17;
            fighters << c;
        }
        for (int i = 1; i <= 3; ++i) {
            Combatant c;
            c.id = store.newId();
            c.name = QStringLiteral("Goblin %1").arg(i);
            c.initiative = 18 - 4 * i;
            c.maxHp = 7;
            c.currentHp = i == 2 ? 0 : 7;
            if (i == 1)
                c.conditions = {QStringLiteral("Poisoned"), QStringLiteral("Frightened"), QStringLiteral("Hexed by the hag")};
            if (i == 2)
                c.conditions = {QStringLiteral("Unconscious")};
            fighters << c;
        }
        // The returned encounter keeps the combatants with their ids, which the conditions shot
        // needs to find Goblin 1.
        const Encounter fight = QCoro::waitFor(store.addEncounter(rich, fighters, QStringLiteral("Ambush at the old well")));
        shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", rich}, {"currentTab", 3}});
        shooter.shoot(QStringLiteral("encounters"));
        shooter.shoot(QStringLiteral("encounter-sheet"), [&] {
            // Emits the floating button's clicked signal when the button is found, which opens the
            // new-encounter sheet.
            if (QObject *fab = shooter.current()->findChild<QObject *>(QStringLiteral("fab-encounters")))
                QMetaObject::invokeMethod(fab, "clicked");
        });
        // The same sheet with the party ticked and a few monsters: the difficulty line.
        shooter.shoot(QStringLiteral("encounter-sheet-difficulty"), [&] {
            // The sheet object is reached through the drawer's sheet property and cast to
            // NewEncounterSheet, so its C++ methods can be called directly.
            QObject *drawer = shooter.current()->findChild<QObject *>(QStringLiteral("newEncounterSheet"));
            auto *sheet = drawer ? qobject_cast<NewEncounterSheet *>(drawer->property("sheet").value<QObject *>()) : nullptr;
            // Returns early once the sheet already counts templates, so the ticks and copies made
            // at the first width are not applied again at later widths, where toggleCharacter
            // would flip the characters back.
            if (!sheet || !sheet->countedTemplateIds().isEmpty())
                return;
            for (const Character &character : store.charactersOf(rich))
                sheet->toggleCharacter(character.id);
            // Adds three goblins and one hobgoblin.
            for (const char *id : {"goblin", "goblin", "goblin", "hobgoblin"})
                sheet->addCopy(QString::fromLatin1(id));
        });
        shooter.shoot(QStringLiteral("custom-monster"), [&] {
            QObject *sheet = shooter.current()->findChild<QObject *>(QStringLiteral("newEncounterSheet"));
            // The custom monster dialog is searched inside the new-encounter sheet and opened only
            // when both are found.
            QObject *dialog = sheet ? sheet->findChild<QObject *>(QStringLiteral("customMonsterDialog")) : nullptr;
            if (dialog)
                QMetaObject::invokeMethod(dialog, "open");
        });
        shooter.call("show", QStringLiteral("EncounterScreen"), QVariantMap{{"encounterId", fight.id}});
        shooter.shoot(QStringLiteral("encounter-tracker"));
        shooter.shoot(QStringLiteral("encounter-conditions"), [&] {
            QObject *dialog = shooter.current()->findChild<QObject *>(QStringLiteral("conditionsDialog"));
            // Goblin 1 is looked up by name in the stored fight, and the dialog is opened for its
            // id and name only when both the dialog and the goblin were found.
            const auto goblin = std::find_if(fight.combatants.cbegin(), fight.combatants.cend(),
                                             [](const Combatant &c) { return c.name == QLatin1String("Goblin 1"); });
            if (dialog && goblin != fight.combatants.cend())
                QMetaObject::invokeMethod(dialog, "openFor", Q_ARG(QVariant, goblin->id), Q_ARG(QVariant, goblin->name));
        });
    }

    // The character editor, at its top and scrolled to the switches, and the roll sheet.
    {
        // The first character of the rich campaign is handed to the editor as a QVariant-wrapped
        // value.
        const Character character = services->gameStore().charactersOf(rich).first();
        shooter.call("show", QStringLiteral("CharacterEditScreen"),
                     QVariantMap{{"campaignId", rich}, {"character", QVariant::fromValue(character)}});
        shooter.shoot(QStringLiteral("character-edit"));
        shooter.shoot(QStringLiteral("character-edit-switches"), [&] {
            if (auto *npc = shooter.current()->findChild<QQuickItem *>(QStringLiteral("npcSwitch"))) {
                // Climbs three parents up from the switch to the item that scrolls, and sets its
                // contentY so the switch sits 300 px below the top, clamped at 0; this depends on
                // how the editor's QML nests the switch.
                QQuickItem *flick = npc->parentItem()->parentItem()->parentItem();
                flick->setProperty("contentY", std::max(0.0, npc->y() - 300));
            }
        });
        shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", rich}, {"currentTab", 0}});
        shooter.shoot(QStringLiteral("roll-sheet"), [&] {
            // The roll sheet is opened from the characters page on tab 0 at each width.
            if (QObject *page = shooter.current()->findChild<QObject *>(QStringLiteral("charactersPage")))
                QMetaObject::invokeMethod(page, "openRollSheet");
        });
    }

    // The Oracle: a procedural dungeon, an NPC with its portrait, an NPC whose picture failed
    // (no image backend here), the gallery, the preview and the settings.
    {
        // Shows a campaign's detail screen on the Oracle tab, waits 400 ms for the page to load
        // and returns its controller, or null if it was not found.
        const auto showOracle = [&](const QString &campaignId) {
            shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", campaignId}, {"currentTab", 2}});
            settle(400);
            return oracleController(shooter.current());
        };
        shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", quiet}, {"currentTab", 2}});
        if (OracoloController *controller = showOracle(quiet)) {
            // The dungeon is generated for the quiet campaign and shot once the controller is no
            // longer busy.
            controller->generateDungeon(QStringLiteral("Classico"), 10);
            waitForOracle(controller);
            shooter.shoot(QStringLiteral("oracle-dungeon"));
            QObject *flick = shooter.current()->findChild<QObject *>(QStringLiteral("oracleFlickable"));
            shooter.shoot(QStringLiteral("oracle-dungeon-text"), [&] {
                if (flick)
                    flick->setProperty("contentY", qMax(0.0, flick->property("contentHeight").toReal() - flick->property("height").toReal()));
            });
        }

        AIService &ai = services->aiService();
        // Produces NPC text locally; the portrait saved below is tied to it, and it is reused for
        // the preview's description.
        const QString npcText = ai._localNpc(QStringLiteral("medio"));
        {
            // Saves the painted portrait into the rich campaign's gallery with its request; the
            // gallery handle is released at the end of this block, before the Oracle page is
            // shown.
            const auto gallery = services->oracle().createGallery(rich);
            const OracleImageRequest request{OracleImageType::npc, OracoloController::nameFromDescription(npcText, QStringLiteral("PNG")),
                                             OracoloController::descriptionForImageRequest(npcText), QStringLiteral("epic"),
                                             QStringLiteral("high")};
            QCoro::waitFor(gallery->saveImage(portraitPng(), QStringLiteral("NPC portrait"), QStringLiteral("ritratto-png"),
                                              npcText, request));
        }
        showOracle(rich);
        shooter.shoot(QStringLiteral("oracle-npc-portrait"));

        const QList<Campaign> all = services->gameStore().campaigns();
        // A separate new campaign, whose gallery is empty, gets a freshly generated NPC, and its
        // Oracle page is shot once the controller is done.
        const Campaign extra = QCoro::waitFor(services->gameStore().addCampaign(QStringLiteral("Curse of the Marsh"), GameEdition::dnd5e, {}, {}));
        if (OracoloController *controller = showOracle(extra.id)) {
            controller->generateNpc(QStringLiteral("medio"));
            waitForOracle(controller);
            shooter.shoot(QStringLiteral("oracle-npc-failed-image"));
        }

        showOracle(rich);
        // The settings are opened at each width, with an extra wait so the dialog is in place
        // before the grab; afterwards the dialog is closed by its objectName.
        shooter.shoot(QStringLiteral("oracle-settings"), [&] {
            if (QObject *page = shooter.current()->findChild<QObject *>(QStringLiteral("oracoloScreen")))
                QMetaObject::invokeMethod(page, "openSettings");
            settle(300);
        });
        if (QObject *dialog = shooter.current()->findChild<QObject *>(QStringLiteral("oracleSettingsDialog")))
            QMetaObject::invokeMethod(dialog, "close");
        settle(300);
        if (QObject *page = shooter.current()->findChild<QObject *>(QStringLiteral("oracoloScreen"))) {
            QMetaObject::invokeMethod(page, "openGallery");
            settle(600);
            shooter.shoot(QStringLiteral("oracle-gallery"));
            // Builds the local path of the first image in the rich gallery, the portrait saved
            // above, from the gallery's campaign directory and the image's file name.
            const QString file = QDir(services->oracle().createGallery(rich)->campaignDirectory()).filePath(
                QCoro::waitFor(services->oracle().createGallery(rich)->getImages()).first().fileName);
            shooter.call("show", QStringLiteral("CampaignDetailScreen"), QVariantMap{{"campaignId", rich}});
            QVariant pushed;
            // The preview is pushed straight onto the navigator stack above the detail screen,
            // with a file URL for the portrait and the NPC text as its description.
            QMetaObject::invokeMethod(driver, "pushPreview", Q_RETURN_ARG(QVariant, pushed),
                                      Q_ARG(QVariant, QStringLiteral("NPC portrait")),
                                      Q_ARG(QVariant, QUrl::fromLocalFile(file)), Q_ARG(QVariant, npcText));
            settle(600);
            shooter.shoot(QStringLiteral("oracle-preview"));
        }
        Q_UNUSED(all);
    }

    // The driver was created through the component without a parent, so it is deleted here
    // explicitly before the engine goes out of scope.
    delete driver;
    return 0;
}
