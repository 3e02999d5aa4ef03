#pragma once

#include "models/character.h"

#include "app/game_facade.h"
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace questory {

class GameStore;

// The character editor's state: the text of every field, the edited ability scores,
// the flags and the avatar. Nothing reaches the store before save() or remove().
class CharacterEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(questory::GameFacade *game READ game WRITE setGame NOTIFY gameChanged)
    // The display language code; "it" shows and recognises the Italian option names.
    Q_PROPERTY(QString language MEMBER m_language NOTIFY languageChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY loaded)
    Q_PROPERTY(QString campaignId READ campaignId NOTIFY loaded)

    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    Q_PROPERTY(QString race MEMBER m_race NOTIFY raceChanged)
    Q_PROPERTY(QString className MEMBER m_className NOTIFY classNameChanged)
    Q_PROPERTY(QString subclass MEMBER m_subclass NOTIFY subclassChanged)
    Q_PROPERTY(QString level MEMBER m_level NOTIFY levelChanged)
    Q_PROPERTY(QString maxHp MEMBER m_maxHp NOTIFY maxHpChanged)
    Q_PROPERTY(QString currentHp MEMBER m_currentHp NOTIFY currentHpChanged)
    Q_PROPERTY(QString armorClass MEMBER m_armorClass NOTIFY armorClassChanged)
    Q_PROPERTY(QString speed MEMBER m_speed NOTIFY speedChanged)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY notesChanged)
    Q_PROPERTY(bool isNpc MEMBER m_isNpc NOTIFY flagsChanged)
    Q_PROPERTY(bool inspiration MEMBER m_inspiration NOTIFY flagsChanged)
    Q_PROPERTY(questory::AbilityScores abilities READ abilities NOTIFY abilitiesChanged)
    Q_PROPERTY(QString avatarPath READ avatarPath NOTIFY avatarChanged)
    Q_PROPERTY(QString avatarData READ avatarData NOTIFY avatarChanged)
    // Grows when a custom entry is abandoned, so the drop-downs show the field again.
    Q_PROPERTY(int resetCounter READ resetCounter NOTIFY resetCounterChanged)

    Q_PROPERTY(QStringList speciesOptions READ speciesOptions CONSTANT)
    Q_PROPERTY(QStringList classOptions READ classOptions CONSTANT)
    Q_PROPERTY(QString customOptionValue READ customOptionValue CONSTANT)

public:
    explicit CharacterEditor(QObject *parent = nullptr);

    GameFacade *game() const { return m_game; }
    void setGame(GameFacade *game);
    void setStore(GameStore *store);
    // What the random-name button plays; the program's dice sound unless replaced.
    void setPlaySound(std::function<void()> play) { m_playSound = std::move(play); }

    // Fills the state from the character, or with a new character's defaults.
    void start(const QString &campaignId, const std::optional<Character> &character);
    // character: a Character value, or null/undefined for a new character.
    Q_INVOKABLE void load(const QString &campaignId, const QVariant &character);

    bool isNew() const { return !m_original.has_value(); }
    QString campaignId() const { return m_campaignId; }
    AbilityScores abilities() const { return m_abilities; }
    QString avatarPath() const { return m_avatarPath; }
    QString avatarData() const { return m_avatarData; }
    int resetCounter() const { return m_resetCounter; }
    bool italian() const { return m_language == QLatin1String("it"); }

    static QStringList speciesOptions();
    static QStringList classOptions();
    // The known subclass of each class, in class order.
    static QStringList subclassOptions();
    static QString customOptionValue() { return QStringLiteral("__custom_character_option__"); }

    // Drop-down entries [{ value, text }]: current first when it is not an option, the
    // options, then "Custom...".
    Q_INVOKABLE QVariantList optionEntries(const QString &current, const QStringList &options) const;
    // The text the custom-value dialog stands for at first.
    Q_INVOKABLE QString customOptionStart(const QString &current, const QStringList &options) const;
    // field: "race" or "className". A blank text keeps the field and resets the drop-down.
    Q_INVOKABLE void applyCustomOption(const QString &field, const QString &text);
    Q_INVOKABLE void abandonCustomOption();
    // The subclass as the subclass field shows it.
    Q_INVOKABLE QString shownSubclass() const;
    // The option as shown in the display language.
    Q_INVOKABLE QString shownOption(const QString &value) const;

    // An ability field accepts only empty text or a whole number from 1 to 30.
    Q_INVOKABLE static bool acceptAbilityText(const QString &text);
    // index 0 strength ... 5 charisma; the value is kept within 1-30.
    Q_INVOKABLE void setAbility(int index, int value);

    Q_INVOKABLE void randomizeName();

    // Reads a picture file (path or file: URL); on success the avatar becomes it. On
    // failure avatarFailed carries the error's message and nothing changes.
    Q_INVOKABLE bool pickAvatar(const QString &fileOrUrl);

    // The record save() would store, or nullopt when the name is blank.
    std::optional<Character> buildCharacter(const QString &newId) const;

    // A blank name shows "characterNameRequired" (message) and returns false. Otherwise
    // adds or updates the character; onSaved() runs once written.
    Q_INVOKABLE bool save(QObject *context, const QJSValue &onSaved = QJSValue());
    // Deletes the edited character at once; onDeleted() afterwards.
    Q_INVOKABLE void remove(QObject *context, const QJSValue &onDeleted = QJSValue());

Q_SIGNALS:
    void gameChanged();
    void languageChanged();
    void loaded();
    void nameChanged();
    void raceChanged();
    void classNameChanged();
    void subclassChanged();
    void levelChanged();
    void maxHpChanged();
    void currentHpChanged();
    void armorClassChanged();
    void speedChanged();
    void notesChanged();
    void flagsChanged();
    void abilitiesChanged();
    void avatarChanged();
    void resetCounterChanged();
    // A text for the message bar, shown as it is.
    void message(const QString &text);
    // A failure's text, for the message bar's errorMessage.
    void failed(const QString &error);

private:
    QPointer<GameFacade> m_game;
    QPointer<GameStore> m_store;
    std::function<void()> m_playSound;
    QString m_language;
    QString m_campaignId;
    std::optional<Character> m_original;
    QString m_name, m_race, m_className, m_subclass;
    QString m_level, m_maxHp, m_currentHp, m_armorClass, m_speed, m_notes;
    AbilityScores m_abilities;
    bool m_isNpc = false;
    bool m_inspiration = false;
    QString m_avatarPath;
    QString m_avatarData;
    int m_resetCounter = 0;
};

} // namespace questory
