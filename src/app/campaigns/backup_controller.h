#pragma once

#include "services/backup_service.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace questory {

class MessageHub;

// The campaigns screen's "Back up…" and "Restore…": writes a backup to the file the user
// chose, reads and checks a chosen backup, then replaces or merges with it. Failures and
// results go to the message bar.
class BackupController : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Backup)
    QML_SINGLETON
    // True while a backup or restore runs.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // service may be null (screens built without the start-up wiring): every operation
    // then reports that backups are unavailable.
    BackupController(BackupService *service, MessageHub &messages, QObject *parent = nullptr);

    bool busy() const { return m_busy; }

    // "questory-backup-<today>.json", the name the save dialog proposes.
    Q_INVOKABLE QString suggestedFileName() const;
    // fileUrl: a file URL or a path. onDone(ok).
    Q_INVOKABLE void backUp(QObject *context, const QString &fileUrl, bool includeImages, const QJSValue &onDone);
    // Reads and checks the file and keeps it for replaceAll/merge. onDone(summary) with
    // { createdAt, records, images } (createdAt in the interface language), or onDone(null)
    // after the refusal was shown.
    Q_INVOKABLE void open(QObject *context, const QString &fileUrl, const QJSValue &onDone);
    // The opened backup's conflicts with the data here, as the conflict dialog shows them:
    // [{ key, label, localText, cloudText }] (cloudText: the backup's version).
    Q_INVOKABLE QVariantList conflicts() const;
    // Replaces all data by the opened backup. onDone(ok).
    Q_INVOKABLE void replaceAll(QObject *context, const QJSValue &onDone);
    // Merges the opened backup; choices: conflict key -> true (this device) / false
    // (the backup). onDone(ok).
    Q_INVOKABLE void merge(QObject *context, const QVariantMap &choices, const QJSValue &onDone);
    // Forgets the opened backup (a cancelled restore).
    Q_INVOKABLE void close();

    // A chosen file's local path: file URLs are converted, anything else is taken as a path.
    static QString localPath(const QString &fileUrl);

    static void setInstance(BackupController *instance);
    static BackupController *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void busyChanged();

private:
    using Work = QCoro::Task<QJSValue>;
    QCoro::Task<> run(Work work, QPointer<QObject> context, QJSValue callback, QJSValue failureValue);
    void setBusy(bool busy);

    QPointer<BackupService> m_service;
    MessageHub &m_messages;
    QPointer<QJSEngine> m_engine;
    std::optional<BackupContents> m_opened;
    bool m_busy = false;
};

} // namespace questory
