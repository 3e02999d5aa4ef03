/*
 * Holds the character editor's form as text fields, ability scores, flags and an avatar, filled by
 * start() or load() and turned into a Character by buildCharacter(). Number fields stay strings
 * while editing and become integers only when the record is built, with fallbacks for blank or bad
 * text. save() and remove() hand the store's coroutine to runCharacterTask, which runs the QML
 * callback once it completes and sends a failure to the failed signal through a QPointer guard.
 * The drop-down helpers show option names through ItalianDndTerms when the language is "it" and
 * let race and class take free text.
 */
#include "app/characters/character_editor.h"

#include "app/characters/character_actions.h"
#include "data/italian_dnd_terms.h"
#include "services/dice_sound_service.h"
#include "state/game_store.h"
#include "utils/avatar_image.h"
#include "utils/dice.h"
#include "utils/errors.h"

#include <QFile>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>

namespace questory {

CharacterEditor::CharacterEditor(QObject *parent)
    : QObject(parent)
    , m_playSound([] { DiceSoundService::instance()->play(); })
{
    // Starting with no campaign and no character gives every property the new-character defaults
    // before QML binds to them.
    start(QString(), std::nullopt);
}

void CharacterEditor::setGame(GameFacade *game)
{
    if (m_game == game)
        return;
    m_game = game;
    // The store always follows the facade, and a null facade leaves no store, so save() and
    // remove() then do nothing.
    m_store = game ? &game->store() : nullptr;
    Q_EMIT gameChanged();
}

void CharacterEditor::setStore(GameStore *store)
{
    // Sets only the store: m_game and gameChanged are left as they are.
    m_store = store;
}

void CharacterEditor::start(const QString &campaignId, const std::optional<Character> &character)
{
    m_campaignId = campaignId;
    // m_original decides isNew and whether save() updates or adds, so it is set before loaded is
    // emitted.
    m_original = character;
    if (character) {
        const Character &c = *character;
        m_name = c.name;
        m_race = c.race;
        m_className = c.className;
        m_subclass = c.subclass;
        m_level = QString::number(c.level);
        m_maxHp = QString::number(c.maxHp);
        m_currentHp = QString::number(c.currentHp);
        m_armorClass = QString::number(c.armorClass);
        m_speed = QString::number(c.speed);
        m_notes = c.notes;
        m_abilities = c.abilities;
        m_isNpc = c.isNpc;
        m_inspiration = c.inspiration;
        m_avatarPath = c.avatarPathText();
        m_avatarData = c.avatarDataText();
    } else {
        // New-character defaults: level 1, 10 of 10 hit points, armour class 10, speed 30, default
        // ability scores, no flags and no avatar.
        m_name = m_race = m_className = m_subclass = m_notes = QString();
        m_level = QStringLiteral("1");
        m_maxHp = QStringLiteral("10");
        m_currentHp = QStringLiteral("10");
        m_armorClass = QStringLiteral("10");
        m_speed = QStringLiteral("30");
        m_abilities = AbilityScores();
        m_isNpc = m_inspiration = false;
        m_avatarPath.clear();
        m_avatarData.clear();
    }
    // A fresh form starts the drop-down reset count from 0 again.
    m_resetCounter = 0;
    // loaded goes first so isNew and campaignId change with the rest; every field signal follows
    // because any field may differ from the previous character.
    Q_EMIT loaded();
    Q_EMIT nameChanged();
    Q_EMIT raceChanged();
    Q_EMIT classNameChanged();
    Q_EMIT subclassChanged();
    Q_EMIT levelChanged();
    Q_EMIT maxHpChanged();
    Q_EMIT currentHpChanged();
    Q_EMIT armorClassChanged();
    Q_EMIT speedChanged();
    Q_EMIT notesChanged();
    Q_EMIT flagsChanged();
    Q_EMIT abilitiesChanged();
    Q_EMIT avatarChanged();
    Q_EMIT resetCounterChanged();
}

void CharacterEditor::load(const QString &campaignId, const QVariant &character)
{
    // Only a QVariant holding exactly a Character edits one; null, undefined or any other value,
    // even one convertible to Character, opens a new character.
    if (character.canConvert<Character>() && character.metaType() == QMetaType::fromType<Character>())
        start(campaignId, character.value<Character>());
    else
        start(campaignId, std::nullopt);
}

QStringList CharacterEditor::speciesOptions()
{
    return {QStringLiteral("Dragonborn"), QStringLiteral("Dwarf"), QStringLiteral("Elf"),
            QStringLiteral("Gnome"), QStringLiteral("Goliath"), QStringLiteral("Halfling"),
            QStringLiteral("Human"), QStringLiteral("Orc"), QStringLiteral("Tiefling")};
}

QStringList CharacterEditor::classOptions()
{
    return {QStringLiteral("Barbarian"), QStringLiteral("Bard"), QStringLiteral("Cleric"),
            QStringLiteral("Druid"), QStringLiteral("Fighter"), QStringLiteral("Monk"),
            QStringLiteral("Paladin"), QStringLiteral("Ranger"), QStringLiteral("Rogue"),
            QStringLiteral("Sorcerer"), QStringLiteral("Warlock"), QStringLiteral("Wizard")};
}

QStringList CharacterEditor::subclassOptions()
{
    return {QStringLiteral("Path of the Berserker"), QStringLiteral("College of Lore"),
            QStringLiteral("Life Domain"), QStringLiteral("Circle of the Land"),
            QStringLiteral("Champion"), QStringLiteral("Warrior of the Open Hand"),
            QStringLiteral("Oath of Devotion"), QStringLiteral("Hunter"), QStringLiteral("Thief"),
            QStringLiteral("Draconic Sorcery"), QStringLiteral("The Fiend"), QStringLiteral("Evoker")};
}

QVariantList CharacterEditor::optionEntries(const QString &current, const QStringList &options) const
{
    // The current value is compared after trimming, so " Elf" matches the option "Elf". Example
    // with the species list and current "Merfolk": Merfolk, then the nine species, then the custom
    // entry, eleven in all; with "Elf" the list has ten entries and Elf appears once.
    const QString trimmed = current.trimmed();
    QVariantList entries;
    const auto add = [&](const QString &value, const QString &text) {
        entries.append(QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("text"), text}});
    };
    if (!trimmed.isEmpty() && !options.contains(trimmed))
        add(trimmed, shownOption(trimmed));
    for (const QString &option : options)
        add(option, shownOption(option));
    // The custom entry's value is the reserved customOptionValue string, which QML can tell apart
    // from every real option.
    add(customOptionValue(), qtTrId("customValue"));
    return entries;
}

QString CharacterEditor::customOptionStart(const QString &current, const QStringList &options) const
{
    // Compared untrimmed: a current value that is one of the options starts the dialog empty;
    // anything else, an empty value included, starts it with that text.
    return options.contains(current) ? QString() : current;
}

void CharacterEditor::applyCustomOption(const QString &field, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        // A blank text leaves the field as it was and bumps resetCounter so the drop-down leaves
        // "Custom..." and shows the stored value again.
        abandonCustomOption();
        return;
    }
    // Only "race" and "className" take a custom value; any other field name changes nothing and
    // does not reset the drop-down.
    QString *target = field == QLatin1String("race") ? &m_race : field == QLatin1String("className") ? &m_className : nullptr;
    if (!target)
        return;
    // The drop-down still shows "Custom...": an unchanged value would not redraw it.
    if (*target == trimmed) {
        abandonCustomOption();
        return;
    }
    *target = trimmed;
    if (target == &m_race)
        Q_EMIT raceChanged();
    else
        Q_EMIT classNameChanged();
}

void CharacterEditor::abandonCustomOption()
{
    ++m_resetCounter;
    Q_EMIT resetCounterChanged();
}

QString CharacterEditor::shownSubclass() const
{
    return ItalianDndTerms::characterOption(m_subclass, italian());
}

QString CharacterEditor::shownOption(const QString &value) const
{
    return ItalianDndTerms::characterOption(value, italian());
}

bool CharacterEditor::acceptAbilityText(const QString &text)
{
    // Empty text is accepted so the field can be cleared while typing.
    if (text.isEmpty())
        return true;
    // Two characters at most, so "100" and " 5" fail without being parsed.
    if (text.size() > 2)
        return false;
    for (const QChar c : text)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    const int value = text.toInt();
    // Example: "07" gives 7 and passes; "0" and "31" fail.
    return value >= 1 && value <= 30;
}

void CharacterEditor::setAbility(int index, int value)
{
    // Clamped first, so 0 becomes 1 and 45 becomes 30; an index outside 0-5 returns before
    // anything is stored or signalled.
    value = std::clamp(value, 1, 30);
    AbilityScores scores = m_abilities;
    switch (index) {
    case 0: scores.str = value; break;
    case 1: scores.dex = value; break;
    case 2: scores.con = value; break;
    case 3: scores.intel = value; break;
    case 4: scores.wis = value; break;
    case 5: scores.cha = value; break;
    default: return;
    }
    m_abilities = scores;
    Q_EMIT abilitiesChanged();
}

void CharacterEditor::randomizeName()
{
    // The sound starts before the new name is taken and announced.
    if (m_playSound)
        m_playSound();
    m_name = DiceRoller::randomName();
    Q_EMIT nameChanged();
}

bool CharacterEditor::pickAvatar(const QString &fileOrUrl)
{
    try {
        const QUrl url(fileOrUrl);
        // A file: URL is turned into a local path; any other text, a plain path included, is
        // opened as given.
        const QString path = url.isLocalFile() ? url.toLocalFile() : fileOrUrl;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw FormatError(file.errorString());
        const QString data = encodeAvatarImage(file.readAll());
        m_avatarPath = path;
        m_avatarData = data;
        Q_EMIT avatarChanged();
        return true;
    } catch (const QuestoryError &error) {
        // On failure the previous avatar stays and the error's message goes out through failed.
        Q_EMIT failed(error.message());
        return false;
    }
}

namespace {

// A number field's value, or the fallback when it is empty or not a number.
int fieldNumber(const QString &text, int fallback)
{
    bool ok = false;
    // Example: " 12 " gives 12; "", "12a" and "abc" give the fallback.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

std::optional<Character> CharacterEditor::buildCharacter(const QString &newId) const
{
    const QString name = m_name.trimmed();
    if (name.isEmpty())
        return std::nullopt;

    // Editing starts from the stored record, so its id, campaign and any field the form does not
    // show are kept; only a new character takes newId and the editor's campaign.
    Character character = m_original.value_or(Character());
    if (!m_original) {
        character.id = newId;
        character.campaignId = m_campaignId;
    }
    character.name = name;
    character.race = m_race.trimmed();
    character.className = m_className.trimmed();
    // The typed subclass is looked up with ItalianDndTerms::canonicalCharacterOption against the
    // known subclasses in the current language before it is stored.
    character.subclass = ItalianDndTerms::canonicalCharacterOption(m_subclass.trimmed(), italian(), subclassOptions());
    // Level, armour class and speed take their fallback for bad text but are not clamped.
    character.level = fieldNumber(m_level, 1);
    character.maxHp = fieldNumber(m_maxHp, 10);
    // A negative maximum cannot be typed; keep the bounds sane anyway.
    const int current = fieldNumber(m_currentHp, character.maxHp);
    character.currentHp = std::clamp(current, 0, std::max(0, character.maxHp));
    character.armorClass = fieldNumber(m_armorClass, 10);
    character.speed = fieldNumber(m_speed, 30);
    character.abilities = m_abilities;
    character.isNpc = m_isNpc;
    character.inspiration = m_inspiration;
    character.notes = m_notes.trimmed();
    character.setAvatarPathText(m_avatarPath);
    character.setAvatarDataText(m_avatarData);
    return character;
}

bool CharacterEditor::save(QObject *context, const QJSValue &onSaved)
{
    // newId() is asked of the store before the name is checked, even when editing, where
    // buildCharacter ignores it; with no store the id is empty.
    const auto character = buildCharacter(m_store ? m_store->newId() : QString());
    if (!character) {
        Q_EMIT message(qtTrId("characterNameRequired"));
        return false;
    }
    // The guard lets the error callback run after the editor is destroyed: it then drops the
    // message instead of emitting on a destroyed object.
    QPointer<CharacterEditor> self(this);
    const auto onError = [self](const QString &error) {
        if (self)
            Q_EMIT self->failed(error);
    };
    // Without a store nothing is written and false is returned, with no message.
    if (!m_store)
        return false;
    if (m_original) {
        runCharacterTask(m_store->updateCharacter(*character), context, onSaved, onError);
    } else {
        // The wrapper takes the store pointer and the Character by value, so the coroutine frame
        // holds its own copy and nothing refers to the editor's members while it runs; awaiting
        // addCharacter inside it gives the Task<> that runCharacterTask takes.
        auto add = [](GameStore *store, Character c) -> QCoro::Task<> { co_await store->addCharacter(std::move(c)); };
        runCharacterTask(add(m_store, *character), context, onSaved, onError);
    }
    return true;
}

void CharacterEditor::remove(QObject *context, const QJSValue &onDeleted)
{
    // A new character has nothing stored to delete, so the call then does nothing and onDeleted
    // never runs.
    if (!m_store || !m_original)
        return;
    QPointer<CharacterEditor> self(this);
    runCharacterTask(m_store->deleteCharacter(m_original->id), context, onDeleted, [self](const QString &error) {
        if (self)
            Q_EMIT self->failed(error);
    });
}

} // namespace questory
