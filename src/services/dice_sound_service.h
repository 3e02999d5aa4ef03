#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QAudioOutput;
class QMediaPlayer;
class QQmlEngine;
class QJSEngine;

namespace questory {

// The short dice rattle that goes with every roll. One player serves the whole program;
// it is built on the first play and kept until the program ends. Playing never waits
// and never fails a roll: any audio problem only writes a debug line.
class DiceSoundService : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DiceSound)
    QML_SINGLETON

public:
    static inline const QUrl defaultSource = QUrl(QStringLiteral("qrc:/assets/audio/dice_roll.mp3"));

    explicit DiceSoundService(QUrl source = defaultSource, QObject *parent = nullptr);

    // Cuts off a sound still playing and starts the rattle from the beginning.
    Q_INVOKABLE void play();

    // The program's instance, built on first use.
    static DiceSoundService *instance();
    static DiceSoundService *create(QQmlEngine *, QJSEngine *);

private:
    void report(const QString &error) const;

    QUrl m_source;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};

} // namespace questory
