#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace questory {

// A character's picture clipped to a circle, scaled to cover it. Takes the stored avatar
// data first, else a picture file path (except the "preset_" names); `hasPicture` is
// false when neither gives a readable picture, so the caller shows the initial instead.
// Decoding happens once per change of the inputs, and identical avatar texts share one
// decoded picture.
class AvatarPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString avatarPath READ avatarPath WRITE setAvatarPath NOTIFY sourceChanged)
    Q_PROPERTY(QString avatarData READ avatarData WRITE setAvatarData NOTIFY sourceChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    explicit AvatarPicture(QQuickItem *parent = nullptr);

    QString avatarPath() const { return m_avatarPath; }
    void setAvatarPath(const QString &path);
    QString avatarData() const { return m_avatarData; }
    void setAvatarData(const QString &data);
    bool hasPicture() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

    // The picture the inputs stand for (null when none): data first, then a file path.
    static QImage resolve(const QString &avatarPath, const QString &avatarData);

Q_SIGNALS:
    void sourceChanged();
    void pictureChanged();

private:
    void reload();

    QString m_avatarPath;
    QString m_avatarData;
    QImage m_image;
};

} // namespace questory
