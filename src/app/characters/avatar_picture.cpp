#include "app/characters/avatar_picture.h"

#include "utils/avatar_image.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

namespace questory {

namespace {

// Lists show the same avatars again on every rebuild; decoding each once is enough.
QCache<QString, QImage> &decodedAvatars()
{
    static QCache<QString, QImage> cache(400);
    return cache;
}

QImage decodeCached(const QString &data)
{
    auto &cache = decodedAvatars();
    if (const QImage *image = cache.object(data))
        return *image;
    QImage image = decodeAvatarData(data);
    cache.insert(data, new QImage(image));
    return image;
}

} // namespace

AvatarPicture::AvatarPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QImage AvatarPicture::resolve(const QString &avatarPath, const QString &avatarData)
{
    // Data that is not Base64 is no data; Base64 that is no picture shows the initial.
    if (isAvatarBase64(avatarData))
        return decodeCached(avatarData);
    if (!avatarPath.isEmpty() && !avatarPath.startsWith(QLatin1String("preset_")))
        return loadAvatarFile(avatarPath);
    return {};
}

void AvatarPicture::setAvatarPath(const QString &path)
{
    if (m_avatarPath == path)
        return;
    m_avatarPath = path;
    reload();
    Q_EMIT sourceChanged();
}

void AvatarPicture::setAvatarData(const QString &data)
{
    if (m_avatarData == data)
        return;
    m_avatarData = data;
    reload();
    Q_EMIT sourceChanged();
}

void AvatarPicture::reload()
{
    const bool had = hasPicture();
    m_image = resolve(m_avatarPath, m_avatarData);
    if (had != hasPicture())
        Q_EMIT pictureChanged();
    update();
}

void AvatarPicture::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF box = boundingRect();
    // Cover the square: crop the longer side of the picture around its centre.
    const QSizeF source = m_image.size();
    const double scale = std::max(box.width() / source.width(), box.height() / source.height());
    const QSizeF cropped(box.width() / scale, box.height() / scale);
    const QRectF from((source.width() - cropped.width()) / 2, (source.height() - cropped.height()) / 2,
                      cropped.width(), cropped.height());
    QPainterPath circle;
    circle.addEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    painter->drawImage(box, m_image, from);
}

} // namespace questory
