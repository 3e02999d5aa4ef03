#pragma once

#include <QByteArray>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

class QQmlEngine;

namespace questory {

// Serves the Oracle page's current picture, held in memory as encoded bytes, to QML as
// "image://oracle/<key>". Decoding happens off the interface thread and only while an
// Image shows the picture.
class OracleImageProvider : public QQuickImageProvider
{
public:
    static inline const QString providerId = QStringLiteral("oracle");

    OracleImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Adds the provider to engine unless it has it already.
    static void install(QQmlEngine *engine);
    // Keeps bytes under a new key and returns its address; release it when done.
    static QUrl publish(const QByteArray &bytes);
    static void release(const QUrl &url);
};

} // namespace questory
