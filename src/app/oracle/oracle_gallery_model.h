#pragma once

#include "services/oracle_image_gallery_service.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>

namespace questory {

class MessageHub;

// A campaign's gallery as the gallery grid shows it: the entries newest first, read when
// the gallery is set and again after each deletion. Tiles load the image files
// themselves, each only while it is on screen.
class OracleGalleryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *gallery READ gallery WRITE setGallery NOTIFY galleryChanged)
    // "loading", "failed" or "ready".
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    // The failure's text wrapped in "errorMessage" when status is "failed".
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY statusChanged)

public:
    enum Role { EntryIdRole = Qt::UserRole + 1, TitleRole, FileUrlRole, DescriptionRole };

    explicit OracleGalleryModel(QObject *parent = nullptr);

    QObject *gallery() const { return m_gallery.data(); }
    void setGallery(QObject *gallery);
    QString status() const { return m_status; }
    QString errorText() const { return m_errorText; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the list again.
    Q_INVOKABLE void reload();
    // Deletes the entry (and asks the cloud to follow); on success the list is read again
    // and the message bar says so.
    Q_INVOKABLE void deleteEntry(const QString &entryId);

Q_SIGNALS:
    void galleryChanged();
    void statusChanged();

private:
    QCoro::Task<> load(quint64 serial);
    QCoro::Task<> remove(OracleImageGalleryEntry entry);
    void setStatus(const QString &status, const QString &errorText = QString());

    QPointer<OracleImageGalleryService> m_gallery;
    QList<OracleImageGalleryEntry> m_entries;
    QString m_status = QStringLiteral("loading");
    QString m_errorText;
    quint64 m_serial = 0;
};

} // namespace questory
