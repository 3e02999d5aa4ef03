#pragma once

#include "services/oracle_image_request.h"

#include <QByteArray>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace questory {

class AIService;
class OracleFacade;
class OracleImageGalleryService;

// The state behind a campaign's Oracle page: the campaign's gallery, the image shown,
// the image request behind the text and the text itself, and the generations started
// from the tool cards. One generation runs at a time (the page shows a modal progress
// dialog meanwhile); its result replaces the previous one only when it succeeds.
class OracoloController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString campaignId READ campaignId WRITE setCampaignId NOTIFY campaignIdChanged)
    Q_PROPERTY(QObject *gallery READ gallery NOTIFY galleryChanged)

    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY imageChanged)
    // Catalogue text naming the picture ("NPC portrait", ...).
    Q_PROPERTY(QString imageTitle READ imageTitle NOTIFY imageChanged)
    Q_PROPERTY(QString imagePrefix READ imagePrefix NOTIFY imageChanged)
    Q_PROPERTY(bool hasRequest READ hasRequest NOTIFY requestChanged)
    // "npc", "item", "encounter", "dungeon", or "" without a request.
    Q_PROPERTY(QString requestType READ requestType NOTIFY requestChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Catalogue key of what the running generation says while it works.
    Q_PROPERTY(QString loadingKey READ loadingKey NOTIFY busyChanged)

public:
    // A picture on the page, with what is needed to save, store or redraw it.
    struct GeneratedImage
    {
        QByteArray bytes;
        QString title;
        QString fileNamePrefix;
        QString description;
        std::optional<OracleImageRequest> request;
    };

    explicit OracoloController(QObject *parent = nullptr);
    ~OracoloController() override;

    void classBegin() override;
    void componentComplete() override;

    // The Oracle to work with; the program's one by default (tests set their own).
    void setOracle(OracleFacade *oracle);

    QString campaignId() const { return m_campaignId; }
    void setCampaignId(const QString &campaignId);
    QObject *gallery() const;
    OracleImageGalleryService *galleryService() const { return m_gallery.get(); }

    bool hasImage() const { return m_image.has_value(); }
    QUrl imageUrl() const { return m_imageUrl; }
    QString imageTitle() const { return m_image ? m_image->title : QString(); }
    QString imagePrefix() const { return m_image ? m_image->fileNamePrefix : QString(); }
    const std::optional<GeneratedImage> &currentImage() const { return m_image; }
    bool hasRequest() const { return m_request.has_value(); }
    QString requestType() const { return m_request ? oracleImageTypeName(m_request->type) : QString(); }
    const std::optional<OracleImageRequest> &currentRequest() const { return m_request; }
    QString text() const { return m_text; }
    bool busy() const { return m_busy; }
    QString loadingKey() const { return m_loadingKey; }

    // The tool cards' actions. Each returns false (and does nothing) while a generation runs.
    Q_INVOKABLE bool generateNpc(const QString &challengeLevel);
    Q_INVOKABLE bool generateEncounter(const QString &setting);
    Q_INVOKABLE bool generateMagicItem(const QString &rarity, const QString &itemType, const QString &theme);
    Q_INVOKABLE bool generateFantasyName(const QString &style);
    Q_INVOKABLE bool generateDungeon(const QString &theme, int rooms);
    Q_INVOKABLE bool generateDetailedDungeonMap(const QString &theme, int rooms);
    // Draws the current request's picture again ("Regenerate image", "Generate PNG").
    Q_INVOKABLE bool regenerateImage();
    // Writes the current picture as a PNG into the documents folder.
    Q_INVOKABLE void saveImage();
    // Brings the gallery up to date before it opens; onReady() runs either way.
    Q_INVOKABLE void prepareGallery(const QJSValue &onReady);

    // The first "Nome:" line's value, or fallback.
    static QString nameFromDescription(const QString &text, const QString &fallback);
    // The text trimmed and cut to maxLength UTF-16 units: never inside a surrogate pair,
    // and at the last white space when that lies beyond 80 % of the limit.
    static QString descriptionForImageRequest(const QString &text, int maxLength = 2500);
    // Title key and file name prefix of an illustration of type.
    static const char *titleKeyFor(OracleImageType type);
    static QString prefixFor(OracleImageType type);

Q_SIGNALS:
    void campaignIdChanged();
    void galleryChanged();
    void imageChanged();
    void requestChanged();
    void textChanged();
    void busyChanged();
    // The page restored its last picture from the gallery (or found none).
    void restored();

private:
    struct IllustratedContent
    {
        QString text;
        OracleImageRequest request;
        QByteArray bytes;
        std::optional<QString> error;
    };

    AIService *service() const;
    void resetForCampaign();
    void setImage(std::optional<GeneratedImage> image);
    void setRequest(std::optional<OracleImageRequest> request);
    void setText(const QString &text);
    void setBusy(bool busy, const QString &loadingKey = QString());
    void showError(const QString &text);

    template<typename T>
    bool callApi(QCoro::Task<T> task, const QString &loadingKey, std::function<void(T)> onResult);
    template<typename T>
    QCoro::Task<> runApi(QCoro::Task<T> task, std::function<void(T)> onResult);

    bool startIllustrated(QCoro::Task<IllustratedContent> task, const QString &loadingKey, const char *titleKey,
                          const QString &prefix);
    static QCoro::Task<IllustratedContent> generateIllustratedContent(QPointer<AIService> service, QString fallbackName,
                                                                      OracleImageType type, QCoro::Task<QString> produceText);
    static QCoro::Task<IllustratedContent> generateDetailedDungeonContent(QPointer<AIService> service, QString title,
                                                                          int rooms, QString theme);
    void handleIllustratedResult(const IllustratedContent &content, const char *titleKey, const QString &prefix);
    void storeGeneratedImage(GeneratedImage image);
    QCoro::Task<> storeInGallery(GeneratedImage image);
    QCoro::Task<> restoreLastImage();
    QCoro::Task<> prepareGalleryWork(QJSValue onReady);

    QPointer<OracleFacade> m_oracle;
    bool m_complete = false;
    QString m_campaignId;
    std::unique_ptr<OracleImageGalleryService> m_gallery;
    std::optional<GeneratedImage> m_image;
    QUrl m_imageUrl;
    std::optional<OracleImageRequest> m_request;
    QString m_text;
    bool m_busy = false;
    QString m_loadingKey;
    // Grows with each campaign change, so work started for an earlier campaign drops its result.
    quint64 m_generation = 0;
};

} // namespace questory
