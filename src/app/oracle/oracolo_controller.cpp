/*
 * Drives a campaign's Oracle page. It runs one AI generation at a time, turns each result into the
 * page's text, image request and picture, and keeps pictures in the campaign's gallery. Every
 * generation goes through callApi, which sets the busy flag, and then runApi. runApi awaits the
 * task and clears the flag. If the campaign has not changed meanwhile, it reports the failure or
 * passes the result to a callback. Illustrated generations await text first, derive a name and
 * prompt from it, then request a picture, keeping a picture failure beside the text. Changing
 * campaigns bumps m_generation, rebuilds the gallery and restores its first entry.
 */
#include "app/oracle/oracolo_controller.h"

#include "app/message_hub.h"
#include "app/oracle/oracle_facade.h"
#include "app/oracle/oracle_image_provider.h"
#include "services/ai_service.h"
#include "services/oracle_image_gallery_service.h"
#include "utils/errors.h"

#include <QDateTime>
#include <QDir>
#include <QQmlEngine>
#include <QSaveFile>

namespace questory {

namespace {

// Derived names longer than this are replaced by the caller's fallback name, so a long "Nome:"
// line does not become the picture title.
constexpr qsizetype kMaxImageNameLength = 120;

// Prefers the message of a QuestoryError over what() for text shown to the user.
QString failureText(const std::exception &error)
{
    if (const auto *questory = dynamic_cast<const QuestoryError *>(&error))
        return questory->message();
    return QString::fromUtf8(error.what());
}

// Wraps a string already known into a task, so a synchronous result can go through callApi like
// the asynchronous ones.
QCoro::Task<QString> ready(QString text)
{
    co_return text;
}

} // namespace

OracoloController::OracoloController(QObject *parent)
    : QObject(parent)
    , m_oracle(OracleFacade::instance())
{
}

OracoloController::~OracoloController()
{
    // Drops the published bytes of the picture still shown. An empty URL is ignored by release,
    // since its scheme is not image.
    OracleImageProvider::release(m_imageUrl);
}

void OracoloController::classBegin()
{
}

void OracoloController::componentComplete()
{
    // install accepts a null engine and an engine that already has the provider, so every
    // controller can call it.
    OracleImageProvider::install(qmlEngine(this));
    m_complete = true;
    // A campaignId set by bindings before completion was not applied by setCampaignId; it is
    // applied here once.
    if (!m_campaignId.isEmpty())
        resetForCampaign();
}

void OracoloController::setOracle(OracleFacade *oracle)
{
    m_oracle = oracle;
}

AIService *OracoloController::service() const
{
    return m_oracle ? &m_oracle->service() : nullptr;
}

QObject *OracoloController::gallery() const
{
    return m_gallery.get();
}

void OracoloController::setCampaignId(const QString &campaignId)
{
    // The same id keeps the gallery and the page state; only a real change resets them.
    if (campaignId == m_campaignId)
        return;
    m_campaignId = campaignId;
    Q_EMIT campaignIdChanged();
    // Created from C++ (tests, benchmarks) there is no component to complete.
    if (m_complete || !qmlEngine(this))
        resetForCampaign();
}

void OracoloController::resetForCampaign()
{
    // Bumped first, so every pending runApi and restoreLastImage for the previous campaign
    // discards its result.
    ++m_generation;
    setImage(std::nullopt);
    setRequest(std::nullopt);
    setText(QString());
    // Destroying the old gallery nulls the QPointers held by its pending coroutines, so they stop
    // touching it.
    m_gallery.reset();
    // An empty campaign id or no oracle leaves the page without a gallery.
    if (m_oracle && !m_campaignId.isEmpty())
        m_gallery = m_oracle->createGallery(m_campaignId);
    Q_EMIT galleryChanged();
    // The returned task is not awaited. The restore finishes later and checks m_generation and its
    // own pointers before changing state.
    if (m_gallery)
        auto restoring = restoreLastImage();
}

void OracoloController::setImage(std::optional<GeneratedImage> image)
{
    const QUrl previous = m_imageUrl;
    m_image = std::move(image);
    // Each call publishes under a new key, even for the same bytes, so an Image bound to imageUrl
    // sees a new address.
    m_imageUrl = m_image ? OracleImageProvider::publish(m_image->bytes) : QUrl();
    Q_EMIT imageChanged();
    // The old address is released only after imageChanged has announced the new one.
    OracleImageProvider::release(previous);
}

void OracoloController::setRequest(std::optional<OracleImageRequest> request)
{
    m_request = std::move(request);
    Q_EMIT requestChanged();
}

void OracoloController::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void OracoloController::setBusy(bool busy, const QString &loadingKey)
{
    // loadingKey is cleared whenever busy goes false; busyChanged covers both properties.
    m_busy = busy;
    m_loadingKey = busy ? loadingKey : QString();
    Q_EMIT busyChanged();
}

void OracoloController::showError(const QString &text)
{
    // Without an oracle the error is dropped.
    if (m_oracle)
        m_oracle->messages().showError(text);
}

template<typename T>
bool OracoloController::callApi(QCoro::Task<T> task, const QString &loadingKey, std::function<void(T)> onResult)
{
    // Refuses while another generation runs, so at most one result callback is pending.
    if (m_busy)
        return false;
    setBusy(true, loadingKey);
    // The runApi task is not kept; it completes by itself and reports through onResult or
    // showError.
    auto running = runApi(std::move(task), std::move(onResult));
    return true;
}

template<typename T>
QCoro::Task<> OracoloController::runApi(QCoro::Task<T> task, std::function<void(T)> onResult)
{
    // The controller may be destroyed while the task is awaited. self is then null and nothing
    // else is touched.
    QPointer<OracoloController> self(this);
    const quint64 generation = m_generation;
    std::optional<T> result;
    QString failure;
    try {
        result = co_await std::move(task);
    } catch (const std::exception &error) {
        failure = failureText(error);
    }
    if (!self)
        co_return;
    // Busy clears even for a stale result, so a campaign switch does not leave the page locked.
    setBusy(false);
    // A result from before a campaign change is dropped silently, failures included.
    if (generation != m_generation)
        co_return;
    // An empty result means the task threw; failure holds its text.
    if (!result) {
        showError(failure);
        co_return;
    }
    onResult(std::move(*result));
}

bool OracoloController::generateNpc(const QString &challengeLevel)
{
    const QString level = challengeLevel.trimmed();
    AIService *ai = service();
    // A blank level, no service or a running generation returns false before any request is made.
    if (level.isEmpty() || !ai || m_busy)
        return false;
    // The text task is created here but awaited inside generateIllustratedContent. The title key
    // is translated only when the result arrives.
    return startIllustrated(generateIllustratedContent(ai, QStringLiteral("PNG"), OracleImageType::npc, ai->generateNPC(level)),
                            QStringLiteral("npcLoading"), "npcPortrait", QStringLiteral("ritratto-png"));
}

bool OracoloController::generateEncounter(const QString &setting)
{
    const QString place = setting.trimmed();
    AIService *ai = service();
    if (place.isEmpty() || !ai || m_busy)
        return false;
    // The fallback name is a fixed prefix plus the place cut to 100 characters. It is used when
    // the text has no Nome: line.
    return startIllustrated(generateIllustratedContent(ai, QStringLiteral("Incontro in ") + place.left(100),
                                                       OracleImageType::encounter, ai->generateEncounter(place)),
                            QStringLiteral("encounterLoading"), "encounterIllustration", QStringLiteral("incontro"));
}

bool OracoloController::generateMagicItem(const QString &rarity, const QString &itemType, const QString &theme)
{
    const QString trimmedRarity = rarity.trimmed();
    const QString type = itemType.trimmed();
    const QString trimmedTheme = theme.trimmed();
    AIService *ai = service();
    if (trimmedRarity.isEmpty() || type.isEmpty() || !ai || m_busy)
        return false;
    // A blank theme is passed as nullopt rather than as an empty string.
    const std::optional<QString> themeOrNone = trimmedTheme.isEmpty() ? std::nullopt : std::optional(trimmedTheme);
    return startIllustrated(generateIllustratedContent(ai, type, OracleImageType::item,
                                                       ai->generateMagicItem(trimmedRarity, themeOrNone, type)),
                            QStringLiteral("magicItemLoading"), "magicItemIllustration", QStringLiteral("oggetto-magico"));
}

bool OracoloController::generateFantasyName(const QString &style)
{
    AIService *ai = service();
    if (!ai || m_busy)
        return false;
    QString name;
    try {
        // This answer is synchronous, so its exception is caught here and busy is never set.
        name = ai->generateFantasyName(style);
    } catch (const std::exception &error) {
        showError(failureText(error));
        return false;
    }
    // The ready name still passes through callApi for the same busy check. Request and picture are
    // cleared, and the name becomes the text.
    return callApi<QString>(ready(name), QStringLiteral("ancientNamesLoading"), [this](QString result) {
        setRequest(std::nullopt);
        setImage(std::nullopt);
        setText(result);
    });
}

bool OracoloController::generateDungeon(const QString &theme, int rooms)
{
    AIService *ai = service();
    if (!ai || m_busy)
        return false;
    // The plain dungeon's picture comes already drawn. It is stored without a request, so
    // regenerateImage has nothing to redraw afterwards.
    return callApi<DungeonResult>(ai->generateDungeon(rooms, theme), QStringLiteral("drawingDungeon"),
                                  [this](DungeonResult result) {
                                      setRequest(std::nullopt);
                                      storeGeneratedImage({result.pngBytes, qtTrId("dungeonIllustration"),
                                                           QStringLiteral("dungeon"), result.description, std::nullopt});
                                      setText(result.description);
                                  });
}

bool OracoloController::generateDetailedDungeonMap(const QString &theme, int rooms)
{
    AIService *ai = service();
    if (!ai || m_busy)
        return false;
    return startIllustrated(generateDetailedDungeonContent(ai, qtTrId("dungeonIllustration"), rooms, theme),
                            QStringLiteral("drawingDungeon"), "dungeonIllustration",
                            QStringLiteral("dungeon-dettagliato"));
}

bool OracoloController::startIllustrated(QCoro::Task<IllustratedContent> task, const QString &loadingKey,
                                         const char *titleKey, const QString &prefix)
{
    // titleKey points to a string literal in every shown caller, so capturing the pointer keeps it
    // valid until the result arrives.
    return callApi<IllustratedContent>(std::move(task), loadingKey, [this, titleKey, prefix](IllustratedContent content) {
        handleIllustratedResult(content, titleKey, prefix);
    });
}

// Static and given a QPointer, so it uses no controller state and notices if the service goes away
// while the text is awaited. An exception from the text task fails the whole generation in runApi.
// An exception from the picture request only fills content.error, so the text still arrives.
QCoro::Task<OracoloController::IllustratedContent>
OracoloController::generateIllustratedContent(QPointer<AIService> service, QString fallbackName, OracleImageType type,
                                              QCoro::Task<QString> produceText)
{
    IllustratedContent content;
    content.text = co_await std::move(produceText);
    // Example: a line "Nome: Aldric" gives the name Aldric. No such line, or a name over 120
    // units, gives fallbackName.
    QString name = nameFromDescription(content.text, fallbackName);
    if (name.size() > kMaxImageNameLength)
        name = fallbackName;
    // The prompt is the text cut by descriptionForImageRequest to its default 2500 units.
    content.request = OracleImageRequest{type, name, descriptionForImageRequest(content.text), QStringLiteral("epic"),
                                         QStringLiteral("high")};
    try {
        if (!service)
            throw StateError(QStringLiteral("Richiesta annullata."));
        const OracleGeneratedImage image = co_await service->generateOracleImage(content.request);
        content.bytes = image.bytes;
    } catch (const std::exception &error) {
        content.error = failureText(error);
    }
    co_return content;
}

QCoro::Task<OracoloController::IllustratedContent>
OracoloController::generateDetailedDungeonContent(QPointer<AIService> service, QString title, int rooms, QString theme)
{
    // Unlike generateIllustratedContent, a missing service here throws and fails the whole
    // generation.
    if (!service)
        throw StateError(QStringLiteral("Richiesta annullata."));
    IllustratedContent content;
    content.text = co_await service->generateDetailedDungeonDescription(rooms, theme);
    // The room guide is cut to 1900 UTF-16 units; the fixed sentences around it add to the
    // prompt's length.
    const QString prompt =
        QStringLiteral("Create an original, richly detailed fantasy dungeon map. Theme: ") + theme
        + QStringLiteral(". Include approximately ") + QString::number(rooms)
        + QStringLiteral(" distinct chambers connected by readable corridors. Use an elevated isometric three-quarter "
                         "view, cinematic lighting, detailed architecture, environmental storytelling, and a clear "
                         "playable layout based on this room-by-room guide: ")
        + descriptionForImageRequest(content.text, 1900)
        + QStringLiteral(". Do not include labels, text, interface elements, or a frame.");
    content.request = OracleImageRequest{OracleImageType::dungeon, title, prompt, QStringLiteral("epic"),
                                         QStringLiteral("high")};
    try {
        // Checked again: the service may have gone while the description was awaited.
        if (!service)
            throw StateError(QStringLiteral("Richiesta annullata."));
        const OracleGeneratedImage image = co_await service->generateOracleImage(content.request);
        content.bytes = image.bytes;
    } catch (const std::exception &error) {
        content.error = failureText(error);
    }
    co_return content;
}

void OracoloController::handleIllustratedResult(const IllustratedContent &content, const char *titleKey,
                                                const QString &prefix)
{
    // Text and request apply even when the picture failed, so regenerateImage can retry it.
    setText(content.text);
    setRequest(content.request);
    // With no bytes, the previous picture is cleared rather than left beside the new text.
    if (!content.bytes.isEmpty())
        storeGeneratedImage({content.bytes, qtTrId(titleKey), prefix, content.text, content.request});
    else
        setImage(std::nullopt);
    if (content.error)
        showError(*content.error);
}

bool OracoloController::regenerateImage()
{
    AIService *ai = service();
    if (!m_request || !ai || m_busy)
        return false;
    // Copied, so a later change of m_request does not alter what this call stores.
    const OracleImageRequest request = *m_request;
    return callApi<OracleGeneratedImage>(ai->generateOracleImage(request), QStringLiteral("oracleImageRegenerating"),
                                         [this, request](OracleGeneratedImage image) {
                                             // Title and prefix come from the request type. The
                                             // description prefers the current text over the
                                             // request's prompt.
                                             storeGeneratedImage({image.bytes, qtTrId(titleKeyFor(request.type)),
                                                                  prefixFor(request.type),
                                                                  m_text.isEmpty() ? request.description : m_text,
                                                                  request});
                                         });
}

void OracoloController::storeGeneratedImage(GeneratedImage image)
{
    setImage(image);
    // Gallery storage runs detached. Its failure only shows an error and leaves the shown picture
    // in place.
    auto storing = storeInGallery(std::move(image));
}

QCoro::Task<> OracoloController::storeInGallery(GeneratedImage image)
{
    QPointer<OracoloController> self(this);
    // Taken before the first co_await. A campaign change then nulls this pointer rather than
    // redirecting the save into the new campaign's gallery.
    QPointer<OracleImageGalleryService> gallery(m_gallery.get());
    if (!gallery)
        co_return;
    try {
        co_await gallery->saveImage(image.bytes, image.title, image.fileNamePrefix, image.description, image.request);
        // Re-checked because the gallery may be destroyed during saveImage.
        if (!gallery)
            co_return;
        co_await gallery->syncWithCloud();
    } catch (const std::exception &error) {
        if (self)
            showError(failureText(error));
    }
}

void OracoloController::saveImage()
{
    if (!m_image || !m_oracle)
        return;
    // Both "dungeon" and "dungeon-dettagliato" match, so both dungeon kinds go to the dungeons
    // folder.
    const bool dungeon = m_image->fileNamePrefix.startsWith(QStringLiteral("dungeon"));
    const QString folder =
        QDir(m_oracle->documentsFolder()).filePath(dungeon ? QStringLiteral("dungeons") : QStringLiteral("oracle"));
    // Example: prefix incontro gives <documents>/oracle/incontro-<current milliseconds>.png.
    const QString path = QDir::toNativeSeparators(
        QDir(folder).filePath(m_image->fileNamePrefix + QLatin1Char('-')
                              + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral(".png")));
    QString failure;
    if (!QDir().mkpath(folder)) {
        failure = QStringLiteral("Impossibile creare la cartella ") + QDir::toNativeSeparators(folder);
    } else {
        // QSaveFile replaces the target only on commit, so a failed write leaves no partial PNG.
        QSaveFile file(path);
        // Failing to open, writing fewer bytes than held, or failing to commit all count as
        // failure.
        if (!file.open(QIODevice::WriteOnly) || file.write(m_image->bytes) != m_image->bytes.size() || !file.commit())
            failure = file.errorString();
    }
    MessageHub &messages = m_oracle->messages();
    // Success and failure are both shown as plain messages through show, not showError.
    if (failure.isEmpty())
        messages.show(qtTrId(dungeon ? "dungeonSaved" : "imageSaved").arg(path));
    else
        messages.show(qtTrId(dungeon ? "dungeonSaveFailed" : "imageSaveFailed").arg(failure));
}

QCoro::Task<> OracoloController::restoreLastImage()
{
    QPointer<OracoloController> self(this);
    QPointer<OracleImageGalleryService> gallery(m_gallery.get());
    const quint64 generation = m_generation;
    // True only while the controller lives, the gallery still exists and the campaign has not
    // changed since this restore began.
    const auto stillHere = [&] { return self && gallery && generation == m_generation; };

    // A sync failure is held back. It is shown only after the local list is read, and not at all
    // if the campaign changed.
    std::optional<QString> syncFailure;
    try {
        co_await gallery->syncWithCloud();
    } catch (const std::exception &error) {
        syncFailure = failureText(error);
    }
    if (!stillHere())
        co_return;
    try {
        const QList<OracleImageGalleryEntry> entries = co_await gallery->getImages();
        if (!stillHere())
            co_return;
        // An empty gallery shows nothing but still emits restored.
        if (entries.isEmpty()) {
            if (syncFailure)
                showError(*syncFailure);
            Q_EMIT restored();
            co_return;
        }
        // Only the first entry is restored; which one that is follows getImages' order.
        const OracleImageGalleryEntry entry = entries.first();
        const QByteArray bytes = co_await gallery->readImage(entry);
        if (!stillHere())
            co_return;
        const QString description = entry.description.value_or(QString());
        setImage(GeneratedImage{bytes, entry.title, entry.fileNamePrefix, description, entry.request});
        setRequest(entry.request);
        setText(description);
        if (syncFailure)
            showError(*syncFailure);
    } catch (const std::exception &error) {
        if (stillHere())
            showError(failureText(error));
    }
    // Also emitted after a read failure. It is skipped when the controller, gallery or campaign
    // changed meanwhile.
    if (stillHere())
        Q_EMIT restored();
}

void OracoloController::prepareGallery(const QJSValue &onReady)
{
    // The coroutine keeps its own copy of onReady, so the callback survives after this call
    // returns.
    auto work = prepareGalleryWork(onReady);
}

QCoro::Task<> OracoloController::prepareGalleryWork(QJSValue onReady)
{
    QPointer<OracoloController> self(this);
    QPointer<OracleImageGalleryService> gallery(m_gallery.get());
    if (gallery) {
        try {
            co_await gallery->syncWithCloud();
        } catch (const std::exception &error) {
            if (self)
                showError(failureText(error));
        }
    }
    // onReady runs after sync succeeds or fails, or at once without a gallery; only a destroyed
    // controller skips it.
    if (self && onReady.isCallable())
        onReady.call();
}

QString OracoloController::nameFromDescription(const QString &text, const QString &fallback)
{
    // The prefix matches in any case, and the value is everything after the first colon, trimmed.
    // Example: "NOME:  Aldric " gives "Aldric". A "Nome:" line with nothing after it is skipped,
    // and the search goes on.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.toLower().startsWith(QStringLiteral("nome:")))
            continue;
        const QString name = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return fallback;
}

QString OracoloController::descriptionForImageRequest(const QString &text, int maxLength)
{
    const QString trimmed = text.trimmed();
    // Text already within the limit comes back only trimmed.
    if (trimmed.size() <= maxLength)
        return trimmed;
    qsizetype cut = maxLength;
    // A high surrogate just before the cut would be split from its pair, so the cut steps back one
    // unit and leaves the whole character out.
    if (cut > 0 && trimmed.at(cut - 1).isHighSurrogate())
        --cut;
    QString result = trimmed.left(cut);
    qsizetype lastSpace = -1;
    for (qsizetype i = result.size() - 1; i >= 0; --i) {
        if (result.at(i).isSpace()) {
            lastSpace = i;
            break;
        }
    }
    // Example: "hello big world" with maxLength 10 cuts to "hello big ". Its last space, at 9,
    // lies beyond 8, so the result is "hello big". A last space at 5 would leave the mid-word cut
    // as is.
    if (lastSpace > 0.8 * maxLength)
        result.truncate(lastSpace);
    while (!result.isEmpty() && result.back().isSpace())
        result.chop(1);
    return result;
}

// Mirrors the keys the generate methods pass, so a redrawn picture is stored under the same title
// as the first.
const char *OracoloController::titleKeyFor(OracleImageType type)
{
    switch (type) {
    case OracleImageType::npc:
        return "npcPortrait";
    case OracleImageType::item:
        return "magicItemIllustration";
    case OracleImageType::encounter:
        return "encounterIllustration";
    case OracleImageType::dungeon:
        return "dungeonIllustration";
    }
    // Reached only for a value outside the enumerators.
    return "dungeonIllustration";
}

QString OracoloController::prefixFor(OracleImageType type)
{
    switch (type) {
    case OracleImageType::npc:
        return QStringLiteral("ritratto-png");
    case OracleImageType::item:
        return QStringLiteral("oggetto-magico");
    case OracleImageType::encounter:
        return QStringLiteral("incontro");
    case OracleImageType::dungeon:
        // Dungeon requests only come from the detailed map, so they map to its prefix, not to the
        // plain dungeon one.
        return QStringLiteral("dungeon-dettagliato");
    }
    // This fallback differs from the dungeon case above.
    return QStringLiteral("dungeon");
}

} // namespace questory
