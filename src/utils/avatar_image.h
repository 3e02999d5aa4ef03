#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace questory {

// The longest side an avatar keeps; larger pictures are scaled down to it.
inline constexpr int avatarMaxSide = 256;

// Turns picture file bytes (PNG, JPEG, anything the platform codec reads) into the
// stored avatar text: scaled so that its longer side is at most 256 pixels, re-encoded
// as a baseline JPEG of quality 80, written as padded standard Base64 on one line.
// Throws FormatError when the bytes are not a readable picture.
QString encodeAvatarImage(const QByteArray &bytes);

// The size a picture of `size` gets: scale = 256 / longer side (never above 1), each
// side rounded half away from zero and kept at least 1.
QSize avatarTargetSize(QSize size);

// The picture stored in avatar text; a null image when the text is not strict Base64
// or does not hold a readable picture.
QImage decodeAvatarData(const QString &avatarData);

// True when avatar text is strict Base64 of at least one byte. Text that is not counts
// as no avatar data at all, so a picture at the avatar path is shown instead.
bool isAvatarBase64(const QString &avatarData);

// The picture at a local file path or file: URL; a null image on any failure.
QImage loadAvatarFile(const QString &path);

} // namespace questory
