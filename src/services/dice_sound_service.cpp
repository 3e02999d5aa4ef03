/*
 * Plays the dice sound on demand. The media player and audio output are created on the first play
 * that finds an audio device and, where it can be checked, an existing source file; every later
 * play reuses them. A qrc URL is checked as its ':'-prefixed resource path and a local file URL as
 * its file path; any other URL skips the check. Every problem goes to report, which only writes a
 * debug line, so play never throws.
 */
#include "services/dice_sound_service.h"

#include "utils/qml_singleton.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDebug>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace questory {

DiceSoundService::DiceSoundService(QUrl source, QObject *parent)
    : QObject(parent)
    , m_source(std::move(source))
{
}

void DiceSoundService::report(const QString &error) const
{
    qDebug().noquote() << QStringLiteral("Unable to play dice roll sound: ") + error;
}

void DiceSoundService::play()
{
    // This runs on every call, so no player is built while no output device exists.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        report(QStringLiteral("no audio output device"));
        return;
    }
    if (!m_player) {
        // For example, qrc:/assets/audio/dice_roll.mp3 is checked as :/assets/audio/dice_roll.mp3.
        const QString file = m_source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + m_source.path()
                             : m_source.isLocalFile()                   ? m_source.toLocalFile()
                                                                        : QString();
        if (!file.isEmpty() && !QFile::exists(file)) {
            report(QStringLiteral("missing sound file %1").arg(m_source.toString()));
            return;
        }
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString &message) { report(message); });
        m_player->setSource(m_source);
    }
    // Both calls only hand the request to the media backend; neither waits for audio.
    m_player->stop();
    m_player->setPosition(0);
    m_player->play();
}

DiceSoundService *DiceSoundService::instance()
{
    // Lives as long as the program, like the player it holds.
    static DiceSoundService *service = new DiceSoundService();
    return service;
}

DiceSoundService *DiceSoundService::create(QQmlEngine *, QJSEngine *)
{
    return handOverSingleton(instance(), "DiceSound");
}

} // namespace questory
