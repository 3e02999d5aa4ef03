/*
 * Turns a gallery service's image list into list-model rows for QML. Setting the gallery or
 * calling reload() empties the rows, marks the status loading and starts a load tagged with a new
 * serial; only the load whose serial is still current may fill the rows or report failure.
 * deleteEntry() starts a removal that deletes, syncs with the cloud and then reloads, speaking
 * through the message hub reached via the Oracle facade's instance.
 */
#include "app/oracle/oracle_gallery_model.h"

#include "app/message_hub.h"
#include "app/oracle/oracle_facade.h"
#include "utils/errors.h"

#include <QUrl>

namespace questory {

namespace {

QString failureText(const std::exception &error)
{
    if (const auto *questory = dynamic_cast<const QuestoryError *>(&error))
        return questory->message();
    return QString::fromUtf8(error.what());
}

// Null when no facade instance is set or it has been destroyed, so every caller checks before use.
MessageHub *messages()
{
    OracleFacade *oracle = OracleFacade::instance();
    return oracle ? &oracle->messages() : nullptr;
}

} // namespace

OracleGalleryModel::OracleGalleryModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void OracleGalleryModel::setGallery(QObject *gallery)
{
    // qobject_cast gives null for any object that is not a gallery service, so such an object
    // clears the gallery; setting the current one again does nothing.
    auto *service = qobject_cast<OracleImageGalleryService *>(gallery);
    if (service == m_gallery)
        return;
    m_gallery = service;
    Q_EMIT galleryChanged();
    reload();
}

int OracleGalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant OracleGalleryModel::data(const QModelIndex &index, int role) const
{
    // Guards rows past the end; isValid() already rules out negative rows.
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const OracleImageGalleryEntry &entry = m_entries.at(index.row());
    switch (role) {
    case EntryIdRole:
        return entry.id;
    case TitleRole:
        return entry.title;
    case FileUrlRole:
        // Resolved against the gallery's campaign directory at read time; with no gallery the
        // address is empty.
        return m_gallery ? QUrl::fromLocalFile(entry.fileIn(m_gallery->campaignDirectory())) : QUrl();
    case DescriptionRole:
        return entry.description.value_or(QString());
    }
    return {};
}

QHash<int, QByteArray> OracleGalleryModel::roleNames() const
{
    return {{EntryIdRole, "entryId"}, {TitleRole, "title"}, {FileUrlRole, "fileUrl"}, {DescriptionRole, "description"}};
}

void OracleGalleryModel::setStatus(const QString &status, const QString &errorText)
{
    m_status = status;
    m_errorText = errorText;
    Q_EMIT statusChanged();
}

void OracleGalleryModel::reload()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
    setStatus(QStringLiteral("loading"));
    // The new serial makes any running load stale. For example, two reloads: the first load
    // carries 1, m_serial becomes 2, and the first result is dropped on arrival. Without a gallery
    // the status stays loading.
    if (m_gallery)
        auto loading = load(++m_serial);
}

QCoro::Task<> OracleGalleryModel::load(quint64 serial)
{
    QPointer<OracleGalleryModel> self(this);
    QList<OracleImageGalleryEntry> entries;
    QString failure;
    bool failed = false;
    try {
        entries = co_await m_gallery->getImages();
    } catch (const std::exception &error) {
        failed = true;
        failure = failureText(error);
    }
    // A stale or orphaned result touches neither rows nor status.
    if (!self || serial != m_serial)
        co_return;
    if (failed) {
        setStatus(QStringLiteral("failed"), qtTrId("errorMessage").arg(failure));
        co_return;
    }
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
    setStatus(QStringLiteral("ready"));
}

void OracleGalleryModel::deleteEntry(const QString &entryId)
{
    // Only the first entry with that id is removed; an unknown id does nothing.
    for (const OracleImageGalleryEntry &entry : std::as_const(m_entries)) {
        if (entry.id == entryId) {
            // The entry is passed by value, so the coroutine keeps its own copy even if the rows
            // are reset while it waits.
            auto removing = remove(entry);
            return;
        }
    }
}

QCoro::Task<> OracleGalleryModel::remove(OracleImageGalleryEntry entry)
{
    QPointer<OracleGalleryModel> self(this);
    // Captured now, so the deletion stays with this gallery even if another is set meanwhile; it
    // is re-checked between the two awaits.
    QPointer<OracleImageGalleryService> gallery(m_gallery);
    if (!gallery)
        co_return;
    try {
        co_await gallery->deleteImage(entry);
        if (!gallery)
            co_return;
        co_await gallery->syncWithCloud();
    } catch (const std::exception &error) {
        if (self && messages())
            messages()->showError(failureText(error));
        co_return;
    }
    if (!self)
        co_return;
    // A successful deletion reloads from the service instead of removing the row locally.
    reload();
    if (messages())
        messages()->show(qtTrId("oracleImageGalleryDeleted"));
}

} // namespace questory
