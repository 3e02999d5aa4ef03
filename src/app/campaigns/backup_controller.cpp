/*
 * Runs backup export, backup reading and the two kinds of restore as coroutines started from QML.
 * Each is wrapped by run, which sets busy, turns thrown errors into message-bar errors and calls
 * the QML callback with the result or a failure value. open keeps the read backup in m_opened.
 * conflicts reads it, and replaceAll and merge take it out before restoring, so one opened backup
 * is restored at most once. create hands QML the instance given to setInstance, or a static
 * fallback whose null service makes the operations report the unavailable message.
 */
#include "app/campaigns/backup_controller.h"

#include "app/account/account_controller.h"
#include "app/message_hub.h"
#include "utils/errors.h"
#include "utils/qml_singleton.h"

#include <QDate>
#include <QJSEngine>
#include <QLocale>
#include <QQmlEngine>
#include <QUrl>

namespace questory {

namespace {

// Set by setInstance; being a QPointer, it turns null when that controller is destroyed, and
// create then uses the fallback.
QPointer<BackupController> s_instance;

const QString kUnavailable = QStringLiteral("Il backup non è disponibile in questa sessione del programma.");
const QString kNothingOpened = QStringLiteral("Nessun backup da ripristinare.");

} // namespace

BackupController::BackupController(BackupService *service, MessageHub &messages, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_messages(messages)
{
}

QString BackupController::suggestedFileName() const
{
    // Qt::ISODate writes the date as year-month-day, so a new name is proposed each day and names
    // sort by day.
    return QStringLiteral("questory-backup-%1.json").arg(QDate::currentDate().toString(Qt::ISODate));
}

QString BackupController::localPath(const QString &fileUrl)
{
    const QUrl url(fileUrl);
    // A file URL becomes its local path; text that QUrl does not see as a local file, such as a
    // plain path, passes through unchanged.
    return url.isLocalFile() ? url.toLocalFile() : fileUrl;
}

void BackupController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

QCoro::Task<> BackupController::run(Work work, QPointer<QObject> context, QJSValue callback, QJSValue failureValue)
{
    // The controller may be destroyed while the work is suspended, so self is checked after the
    // await and nothing here touches members once it is null.
    QPointer<BackupController> self(this);
    setBusy(true);
    // result keeps failureValue when the work throws, so the callback still receives false or null
    // after an error.
    QJSValue result = failureValue;
    try {
        result = co_await std::move(work);
    } catch (const QuestoryError &error) {
        // Errors are shown only while both the controller and the calling context still exist.
        if (self && context)
            m_messages.showError(error.message());
    } catch (const std::exception &error) {
        if (self && context)
            m_messages.showError(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    setBusy(false);
    // A context that was null from the start or has since been destroyed means the callback is not
    // called.
    if (context && callback.isCallable())
        callback.call({result});
}

// The operations below are captureless coroutines: their arguments live in the
// coroutine frame, so nothing dangles while they wait.

void BackupController::backUp(QObject *context, const QString &fileUrl, bool includeImages, const QJSValue &onDone)
{
    // self is used before the first suspension, while the calling method still runs on this
    // object, so it is not null there.
    auto work = [](QPointer<BackupController> self, QString path, bool images) -> Work {
        if (!self->m_service)
            throw StateError(kUnavailable);
        co_await self->m_service->exportTo(path, images);
        if (self)
            self->m_messages.show(qtTrId("backupSaved"));
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this, localPath(fileUrl), includeImages), context, onDone, QJSValue(false));
}

void BackupController::open(QObject *context, const QString &fileUrl, const QJSValue &onDone)
{
    // Any earlier backup is forgotten before reading, so a failed open leaves nothing for
    // replaceAll or merge.
    m_opened.reset();
    auto work = [](QPointer<BackupController> self, QString path) -> Work {
        if (!self->m_service)
            throw StateError(kUnavailable);
        BackupContents contents = co_await self->m_service->readFile(path);
        // Without an engine, set only by create, no JS object can be built, so the result is null
        // and the backup is not kept.
        if (!self || !self->m_engine)
            co_return QJSValue(QJSValue::NullValue);
        QJSValue summary = self->m_engine->newObject();
        summary.setProperty(QStringLiteral("createdAt"),
                            QLocale().toString(contents.createdAt.toLocalTime(), QLocale::ShortFormat));
        summary.setProperty(QStringLiteral("records"), int(contents.recordCount()));
        summary.setProperty(QStringLiteral("images"), int(contents.imageCount()));
        // The contents are stored only after the summary is built, for conflicts, replaceAll and
        // merge to use.
        self->m_opened = std::move(contents);
        co_return summary;
    };
    [[maybe_unused]] auto running = run(work(this, localPath(fileUrl)), context, onDone, QJSValue(QJSValue::NullValue));
}

QVariantList BackupController::conflicts() const
{
    QVariantList list;
    if (!m_service || !m_opened)
        return list;
    // Each side's JSON is turned into compact text only when it is an object; any other value
    // shows as empty text.
    for (const auto &conflict : m_service->mergeConflicts(*m_opened)) {
        QVariantMap entry;
        entry[QStringLiteral("key")] = conflict.key();
        entry[QStringLiteral("label")] = conflict.label();
        entry[QStringLiteral("localText")] =
            conflict.localData.is_object() ? AccountController::compactText(conflict.localData) : QString();
        entry[QStringLiteral("cloudText")] =
            conflict.cloudData.is_object() ? AccountController::compactText(conflict.cloudData) : QString();
        list.append(entry);
    }
    return list;
}

void BackupController::replaceAll(QObject *context, const QJSValue &onDone)
{
    auto work = [](QPointer<BackupController> self) -> Work {
        if (!self->m_service)
            throw StateError(kUnavailable);
        if (!self->m_opened)
            throw StateError(kNothingOpened);
        // The backup is taken out before awaiting, so a second restore started during the wait
        // finds nothing opened and throws.
        BackupContents contents = std::move(*self->m_opened);
        self->m_opened.reset();
        co_await self->m_service->restoreReplace(std::move(contents));
        if (self)
            self->m_messages.show(qtTrId("backupRestored"));
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this), context, onDone, QJSValue(false));
}

void BackupController::merge(QObject *context, const QVariantMap &choices, const QJSValue &onDone)
{
    // The QVariantMap values become bools before the coroutine starts; keys the caller left out
    // are simply absent from keepLocal.
    QHash<QString, bool> keepLocal;
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        keepLocal.insert(it.key(), it.value().toBool());
    auto work = [](QPointer<BackupController> self, QHash<QString, bool> keepLocal) -> Work {
        if (!self->m_service)
            throw StateError(kUnavailable);
        if (!self->m_opened)
            throw StateError(kNothingOpened);
        BackupContents contents = std::move(*self->m_opened);
        self->m_opened.reset();
        const auto outcome = co_await self->m_service->restoreMerge(std::move(contents), std::move(keepLocal));
        if (self)
            self->m_messages.show(qtTrId("backupMerged").arg(outcome.added).arg(outcome.takenFromBackup));
        co_return QJSValue(true);
    };
    [[maybe_unused]] auto running = run(work(this, std::move(keepLocal)), context, onDone, QJSValue(false));
}

void BackupController::close()
{
    m_opened.reset();
}

void BackupController::setInstance(BackupController *instance)
{
    s_instance = instance;
}

BackupController *BackupController::create(QQmlEngine *, QJSEngine *engine)
{
    // Screens built without the start-up wiring (tools, tests of other screens) get an
    // instance without a service: every operation reports that backups are unavailable.
    if (!s_instance) {
        // Function-local statics, built once and returned to every engine that asks while no
        // instance is registered.
        static MessageHub fallbackMessages(nullptr);
        static BackupController fallback(nullptr, fallbackMessages);
        fallback.m_engine = engine;
        return handOverSingleton(&fallback, "Backup");
    }
    // The engine is remembered so that open can build its summary object.
    s_instance->m_engine = engine;
    return handOverSingleton(s_instance.data(), "Backup");
}

} // namespace questory
