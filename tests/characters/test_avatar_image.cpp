/*
 * Checks how avatar pictures are turned into stored text and back. avatarTargetSize picks the
 * scaled size, encodeAvatarImage turns PNG or JPEG bytes into single-line Base64 JPEG text or
 * throws FormatError, and decodeAvatarData reads that text back into an image.
 * AvatarPicture::resolve chooses between stored data and a file path, and the AvatarPicture item
 * signals each change of its data. The helpers encoded and picture build solid-colour images as
 * in-memory file bytes.
 */
#include "app/characters/avatar_picture.h"
#include "utils/avatar_image.h"
#include "utils/errors.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QUrl>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace questory;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    // The buffer writes straight into bytes, so the encoded file comes back without touching disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage picture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    // A single opaque colour, so only the size and format vary between rows.
    image.fill(QColor(200, 40, 40));
    return image;
}

} // namespace

class TestAvatarImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scalesDownOnly_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("expected");
        // The longest side is capped at 256 and the ratio is kept: 256/4000 = 0.064, and 3000 ×
        // 0.064 = 192.
        QTest::newRow("landscape photo") << QSize(4000, 3000) << QSize(256, 192);
        // Pictures already within the cap are never enlarged.
        QTest::newRow("small stays") << QSize(100, 50) << QSize(100, 50);
        // 1 × 0.256 would round to 0, but a side never drops below one pixel.
        QTest::newRow("thin line keeps one pixel") << QSize(1000, 1) << QSize(256, 1);
        // For a portrait the height is capped: 256/600 of 300 is 128.
        QTest::newRow("portrait") << QSize(300, 600) << QSize(128, 256);
        QTest::newRow("exactly 256") << QSize(256, 256) << QSize(256, 256);
        // 5 * 0.5 = 2.5: halves round away from zero, not to even.
        QTest::newRow("half rounds up") << QSize(512, 5) << QSize(256, 3);
        // 11 × 0.256 = 2.816, which rounds to the nearest whole pixel, 3.
        QTest::newRow("below half rounds down") << QSize(1000, 11) << QSize(256, 3); // 2.816
    }

    void scalesDownOnly()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, expected);
        QCOMPARE(avatarTargetSize(source), expected);

        const QString text = encodeAvatarImage(encoded(picture(source.width(), source.height()), "PNG"));
        // The Base64 text is a single line with no wrapping.
        QVERIFY(!text.contains(QLatin1Char('\n')));
        // Padded Base64 always has a length that is a multiple of 4.
        QCOMPARE(text.size() % 4, 0);
        const QByteArray jpeg = QByteArray::fromBase64(text.toLatin1());
        // The decoded bytes begin with the JPEG start-of-image marker, so PNG input is stored as
        // JPEG.
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        // Baseline JPEG: a SOF0 frame header, no progressive SOF2.
        QVERIFY(jpeg.contains("\xFF\xC0"));
        QVERIFY(!jpeg.contains("\xFF\xC2"));
        // Decoding the stored text gives back the size chosen by avatarTargetSize.
        QCOMPARE(decodeAvatarData(text).size(), expected);
    }

    void jpegInputAndTransparencyAreReencoded()
    {
        // JPEG input goes through the same re-encoding and, being within the cap, keeps its size.
        const QString fromJpeg = encodeAvatarImage(encoded(picture(64, 32), "JPEG"));
        QCOMPARE(decodeAvatarData(fromJpeg).size(), QSize(64, 32));

        QImage clear = picture(40, 40, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        const QImage decoded = decodeAvatarData(encodeAvatarImage(encoded(clear, "PNG")));
        // The stored JPEG has no alpha channel, so transparency must be flattened.
        QVERIFY(!decoded.hasAlphaChannel());
        // Transparent pixels do not turn black.
        QVERIFY(qGray(decoded.pixel(20, 20)) > 200);
    }

    void unreadableBytesFailWithTheFormatMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Empty bytes, plain text, and a PNG cut after its first 40 bytes are all unreadable as
        // pictures.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("just some notes, not a picture");
        QTest::newRow("truncated png") << encoded(picture(50, 50), "PNG").left(40);
    }

    void unreadableBytesFailWithTheFormatMessage()
    {
        QFETCH(QByteArray, bytes);
        try {
            encodeAvatarImage(bytes);
            // Reached only if encodeAvatarImage returned instead of throwing.
            QFAIL("no error");
        } catch (const FormatError &error) {
            // Every kind of unreadable input gives the same fixed message.
            QCOMPARE(error.message(),
                     QStringLiteral("Formato immagine avatar non supportato. Seleziona un’immagine JPEG o PNG."));
        }
    }

    void pictureFallsBackOnBadInput()
    {
        const QString good = encodeAvatarImage(encoded(picture(30, 30), "PNG"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("hero.png"));
        QVERIFY(picture(20, 10).save(file));
        const QString junkFile = dir.filePath(QStringLiteral("junk.png"));
        {
            QFile junk(junkFile);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not a png");
        }

        // Valid avatar data alone is enough to give a picture.
        QVERIFY(!AvatarPicture::resolve({}, good).isNull());
        // Text that is not Base64, including non-ASCII text, gives a null image when there is no
        // path.
        QVERIFY(AvatarPicture::resolve({}, QStringLiteral("%%%not base64")).isNull());
        QVERIFY(AvatarPicture::resolve({}, QStringLiteral("aGVsbG8=")).isNull()); // valid Base64, not a picture
        QVERIFY(AvatarPicture::resolve({}, QStringLiteral("héllo")).isNull());
        // Data that is not Base64 counts as none: the picture at the path shows.
        QCOMPARE(AvatarPicture::resolve(file, QStringLiteral("@@")).size(), QSize(20, 10));
        QCOMPARE(AvatarPicture::resolve(file, QStringLiteral("héllo")).size(), QSize(20, 10));
        // Base64 that holds no picture still wins over the path (the initial shows).
        QVERIFY(AvatarPicture::resolve(file, QStringLiteral("aGVsbG8=")).isNull());
        QCOMPARE(AvatarPicture::resolve(file, {}).size(), QSize(20, 10));
        // A file URL is accepted as well as a plain path.
        QCOMPARE(AvatarPicture::resolve(QUrl::fromLocalFile(file).toString(), {}).size(), QSize(20, 10));
        QVERIFY(AvatarPicture::resolve(dir.filePath(QStringLiteral("missing.png")), {}).isNull());
        QVERIFY(AvatarPicture::resolve(junkFile, {}).isNull());
        // A bare name that is not a readable file gives a null image.
        QVERIFY(AvatarPicture::resolve(QStringLiteral("preset_wizard"), {}).isNull());

        AvatarPicture item;
        QSignalSpy spy(&item, &AvatarPicture::pictureChanged);
        // Each change of data emits pictureChanged once, whether or not the new data holds a
        // picture, so the count below is 2.
        item.setAvatarData(good);
        QVERIFY(item.hasPicture());
        item.setAvatarData(QStringLiteral("!!"));
        QVERIFY(!item.hasPicture());
        QCOMPARE(spy.count(), 2);
    }
};

QTEST_MAIN(TestAvatarImage)
#include "test_avatar_image.moc"
