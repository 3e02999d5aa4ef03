/*
 * Turns picture bytes into stored avatar text and back. encodeAvatarImage reads the bytes through
 * readImage, shrinks them to avatarTargetSize, flattens them onto white and writes a quality-80
 * baseline JPEG as Base64. decodeAvatarData and isAvatarBase64 share the same strict Base64 decode
 * of stored text. loadAvatarFile reads a picture straight from a path or file: URL. Both readers
 * apply the file's orientation, so stored pixels match what is shown.
 */
#include "utils/avatar_image.h"

#include "utils/errors.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace questory {

namespace {

QImage readImage(QIODevice &device)
{
    QImageReader reader(&device);
    // The stored pixels are what the file shows, whatever camera orientation it carries.
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

// Example: 1024×512 gives scale 0.25 and 256×128; 100×50 caps scale at 1 and stays 100×50; 1000×1
// gives 256×lround(0.256)=0, raised to 1.
QSize avatarTargetSize(QSize size)
{
    const int longer = std::max(size.width(), size.height());
    // A null image's zero or negative size yields an invalid QSize instead of dividing by zero.
    if (longer <= 0)
        return {};
    const double scale = std::min(1.0, double(avatarMaxSide) / double(longer));
    // std::lround rounds halves away from zero.
    const auto side = [scale](int length) { return std::max(1, int(std::lround(length * scale))); };
    return {side(size.width()), side(size.height())};
}

QString encodeAvatarImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = readImage(buffer);
    if (image.isNull())
        throw FormatError(QStringLiteral("Formato immagine avatar non supportato. Seleziona un’immagine JPEG o PNG."));

    const QSize target = avatarTargetSize(image.size());
    // Pictures already at the target size skip resampling and keep their exact pixels.
    QImage scaled = image.size() == target ? image : image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // JPEG has no alpha: flatten onto white rather than letting transparent pixels turn black.
    QImage opaque(scaled.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, scaled);
    }

    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(80);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    // A failed JPEG write reports the same FormatError as unreadable input.
    if (!writer.write(opaque))
        throw FormatError(QStringLiteral("Formato immagine avatar non supportato. Seleziona un’immagine JPEG o PNG."));
    // Base64 output is pure ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(jpeg.toBase64());
}

QImage decodeAvatarData(const QString &avatarData)
{
    if (avatarData.isEmpty())
        return {};
    // AbortOnBase64DecodingErrors fails on any non-Base64 character instead of skipping it, so
    // such text gives a null image.
    const auto decoded = QByteArray::fromBase64Encoding(avatarData.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(decoded.decoded);
    buffer.open(QIODevice::ReadOnly);
    return readImage(buffer);
}

bool isAvatarBase64(const QString &avatarData)
{
    if (avatarData.isEmpty())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(avatarData.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && !decoded.decoded.isEmpty();
}

QImage loadAvatarFile(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QUrl url(path);
    // Only a file: URL is converted to a local path; any other text is used as a path unchanged.
    const QString local = url.isLocalFile() ? url.toLocalFile() : path;
    QImageReader reader(local);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace questory
