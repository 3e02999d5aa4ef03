/*
 * Holds one campaign's characters in list order with a cached class line per row, filled by refill
 * from the store's charactersOf and read by data() through the roles named in roleNames(). The
 * class lines depend on the display language, so setLanguage rebuilds the rows. The proficiency
 * bonus and passive perception are computed on each request.
 */
#include "app/characters/character_list_model.h"

#include "data/italian_dnd_terms.h"
#include "state/game_store.h"

#include <algorithm>

namespace questory {

CharacterListModel::CharacterListModel(QObject *parent)
    : CampaignScopedListModel(parent)
{
}

void CharacterListModel::refill(const GameStore *store, const QString &campaignId)
{
    // With no store the list is empty. m_classLines is filled in the same order, so one row index
    // reads both lists.
    m_characters = store ? store->charactersOf(campaignId) : QList<Character>();
    sortForList(m_characters);
    const bool italian = m_language == QLatin1String("it");
    m_classLines.clear();
    m_classLines.reserve(m_characters.size());
    for (const Character &character : std::as_const(m_characters))
        m_classLines << classLine(character, italian);
}

void CharacterListModel::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    // Class lines are cached with the language current at refill time, so a language change calls
    // rebuild() before announcing languageChanged.
    rebuild();
    Q_EMIT languageChanged();
}

void CharacterListModel::sortForList(QList<Character> &characters)
{
    // QString's operator< compares UTF-16 code units, i.e. character code by character code.
    std::stable_sort(characters.begin(), characters.end(), [](const Character &a, const Character &b) {
        if (a.isNpc != b.isNpc)
            return !a.isNpc;
        return a.name.toLower() < b.name.toLower();
    });
}

int CharacterListModel::proficiencyBonus(int level)
{
    // Integer division truncates toward zero: levels 1-4 give 2, 5-8 give 3, 17 gives 6, and level
    // 0 also gives 2.
    return (level - 1) / 4 + 2;
}

QString CharacterListModel::classLine(const Character &character, bool italian)
{
    QStringList parts;
    if (!character.race.isEmpty())
        parts << ItalianDndTerms::characterOption(character.race, italian);
    if (!character.className.isEmpty())
        parts << ItalianDndTerms::characterOption(character.className, italian);
    // The level part is always present: an NPC Fighter with no species at level 3 reads "Fighter",
    // the levelShort text with 3, and the npc text, joined by " • ".
    parts << qtTrId("levelShort") + QLatin1Char(' ') + QString::number(character.level);
    if (character.isNpc)
        parts << qtTrId("npc");
    return parts.join(QStringLiteral(" • "));
}

QVariant CharacterListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes and child indexes before the row is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Character &c = m_characters.at(index.row());
    switch (role) {
    // The display role and the name role give the same value.
    case Qt::DisplayRole:
    case NameRole:
        return c.name;
    case CharacterIdRole:
        return c.id;
    case ClassLineRole:
        return m_classLines.at(index.row());
    case ProficiencyBonusRole:
        return proficiencyBonus(c.level);
    case PassivePerceptionRole:
        return c.passivePerception();
    case CurrentHpRole:
        return c.currentHp;
    case MaxHpRole:
        return c.maxHp;
    case ArmorClassRole:
        return c.armorClass;
    case InspirationRole:
        return c.inspiration;
    case IsNpcRole:
        return c.isNpc;
    case AvatarPathRole:
        return c.avatarPathText();
    case AvatarDataRole:
        return c.avatarDataText();
    case AbilitiesRole:
        return QVariant::fromValue(c.abilities);
    case CharacterRole:
        return QVariant::fromValue(c);
    default:
        return {};
    }
}

QHash<int, QByteArray> CharacterListModel::roleNames() const
{
    return {
        {CharacterIdRole, "characterId"},
        {NameRole, "name"},
        {ClassLineRole, "classLine"},
        {ProficiencyBonusRole, "proficiencyBonus"},
        {PassivePerceptionRole, "passivePerception"},
        {CurrentHpRole, "currentHp"},
        {MaxHpRole, "maxHp"},
        {ArmorClassRole, "armorClass"},
        {InspirationRole, "inspiration"},
        {IsNpcRole, "isNpc"},
        {AvatarPathRole, "avatarPath"},
        {AvatarDataRole, "avatarData"},
        {AbilitiesRole, "abilities"},
        {CharacterRole, "character"},
    };
}

} // namespace questory
