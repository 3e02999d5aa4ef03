#include "app/oracle/oracle_image_provider.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQmlEngine>

namespace questory {

namespace {

struct Registry
{
    QMutex mutex;
    QHash<QString, QByteArray> images;
    // Only grows, so a released key is never handed out again and a late request for it finds
    // nothing.
    quint64 serial = 0;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

OracleImageProvider::OracleImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage OracleImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QByteArray bytes;
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        // An unknown or released id yields empty bytes, so fromData returns a null image.
        bytes = r.images.value(id);
    }
    QImage image = QImage::fromData(bytes);
    // Reports the decoded size, before any scaling below.
    if (size)
        *size = image.size();
    // Only shrinks. A 100x100 picture requested at 400x400 stays 100x100. A 400x200 picture
    // requested at 100x100 becomes 100x50.
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty()
        && (requestedSize.width() < image.width() || requestedSize.height() < image.height()))
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void OracleImageProvider::install(QQmlEngine *engine)
{
    if (engine && !engine->imageProvider(providerId))
        engine->addImageProvider(providerId, new OracleImageProvider);
}

QUrl OracleImageProvider::publish(const QByteArray &bytes)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const QString key = QString::number(++r.serial);
    r.images.insert(key, bytes);
    return QUrl(QStringLiteral("image://%1/%2").arg(providerId, key));
}

void OracleImageProvider::release(const QUrl &url)
{
    if (url.scheme() != QStringLiteral("image") || url.host() != providerId)
        return;
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.images.remove(url.path().mid(1));
}

} // namespace questory
