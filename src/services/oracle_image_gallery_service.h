#pragma once

#include "services/backend_http.h"
#include "services/oracle_image_request.h"
#include "utils/date_time.h"

#include <QByteArray>
#include <coroutine>
#include <deque>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace questory {

class OracleAuthService;
class PreferencesStore;

// One stored Oracle image of a campaign's gallery.
struct OracleImageGalleryEntry
{
    QString id;
    QString fileName;
    QString title;
    QString fileNamePrefix;
    DateTime createdAt;
    std::optional<QString> description;
    std::optional<OracleImageRequest> request;

    // The entry's file inside folder.
    QString fileIn(const QString &folder) const;

    Json toJson() const;
    // Throws FormatError with the gallery's texts.
    static OracleImageGalleryEntry fromJson(const Json &value);
};

struct OracleImageGalleryOptions
{
    // Where the index and the pending cloud deletions live (not owned).
    PreferencesStore *preferences = nullptr;
    // The user's documents folder; images go to "oracle-images/<campaign token>" in it.
    QString documentsFolder;
    // The backend's base URL (ORACLE_IMAGE_API_URL); one trailing "/" is dropped.
    QString baseUrl;
    // The HTTP client shared by every gallery (not owned).
    QNetworkAccessManager *network = nullptr;
    std::chrono::milliseconds requestTimeout{std::chrono::seconds(120)};
    // The current time; the system clock when empty.
    std::function<QDateTime()> clock;
};

// The images the Oracle generated for one campaign: PNG files in a folder of their own
// under the documents folder, an index in the preferences store, and - for a verified
// account - a mirror at the backend. Index changes (saving, deleting, the end of a cloud
// synchronisation) take turns, so none of them undoes another.
class OracleImageGalleryService : public QObject
{
    Q_OBJECT

public:
    OracleImageGalleryService(OracleAuthService *auth, QString campaignId, OracleImageGalleryOptions options,
                              QObject *parent = nullptr);
    ~OracleImageGalleryService() override;

    const QString &campaignId() const { return m_campaignId; }
    // The folder holding this campaign's image files.
    QString campaignDirectory() const;

    [[nodiscard]] QCoro::Task<OracleImageGalleryEntry> saveImage(QByteArray bytes, QString title, QString fileNamePrefix,
                                                                 std::optional<QString> description = std::nullopt,
                                                                 std::optional<OracleImageRequest> request = std::nullopt);
    // Newest first; fails when an indexed file is missing.
    [[nodiscard]] QCoro::Task<QList<OracleImageGalleryEntry>> getImages();
    [[nodiscard]] QCoro::Task<QByteArray> readImage(OracleImageGalleryEntry entry);
    [[nodiscard]] QCoro::Task<> deleteImage(OracleImageGalleryEntry entry);
    // Completes when a synchronisation that started after this call has finished; calls
    // made while one runs are folded into one more run.
    [[nodiscard]] QCoro::Task<> syncWithCloud();

    // URL-safe Base64 of the campaign id without "=".
    static QString _campaignToken(const QString &campaignId);
    QString _galleryKey() const;
    QString _deletedKey() const;
    QString _legacyKey() const;

Q_SIGNALS:
    // A cloud synchronisation run ended (internal hand-over to the callers waiting on it).
    void cloudSyncFinished();

private:
    struct SyncRun
    {
        bool done = false;
        std::exception_ptr error;
    };

    PreferencesStore &_prefs() const;
    QString _campaignDirectory() const;
    void _ensureDirectory() const;
    QList<OracleImageGalleryEntry> _readGalleryEntries();
    QList<OracleImageGalleryEntry> _migrateLegacyImage();
    void _writeIndex(const QList<OracleImageGalleryEntry> &entries, const QString &failure);
    QList<OracleImageGalleryEntry> _checkedEntries();
    QDateTime _now() const;

    // Waits for the index lock; the lock passes to waiters in their order.
    struct IndexLock
    {
        OracleImageGalleryService *service;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const noexcept {}
    };
    IndexLock _lockIndex() { return IndexLock{this}; }
    void _unlockIndex();

    QCoro::Task<> _runCloudSync(std::shared_ptr<SyncRun> run);
    QCoro::Task<> _syncWithCloud();
    QCoro::Task<QList<OracleImageGalleryEntry>> _getCloudImages(QByteArray authorization);
    QUrl _galleryUri(const std::optional<QString> &imageId = std::nullopt) const;
    QCoro::Task<BackendResponse> _send(QUrl url, QByteArray verb, QByteArray authorization, QByteArray body = {},
                                       QList<std::pair<QByteArray, QByteArray>> headers = {});
    static void _ensureCloudSuccess(const BackendResponse &response);

    QPointer<OracleAuthService> m_auth;
    QString m_campaignId;
    QString m_token;
    OracleImageGalleryOptions m_options;
    std::shared_ptr<SyncRun> m_running;
    bool m_runAgain = false;
    bool m_indexLocked = false;
    std::deque<std::coroutine_handle<>> m_indexWaiters;
};

} // namespace questory
