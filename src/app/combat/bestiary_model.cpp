/*
 * Filters a list of monster templates by search text for the bestiary list. setTemplates
 * precomputes each template's display name, subtitle and lower-case search texts and resets the
 * model; setQuery then recomputes which entries pass and changes only the rows that differ.
 * m_visible maps each shown row to an index in m_entries, in ascending order, and data() reads
 * through it. The copies role comes from the m_copies function, and copiesChanged refreshes it for
 * one template.
 */
#include "app/combat/bestiary_model.h"

namespace questory {

namespace {

QStringList searchTexts(const MonsterTemplate &monster, bool italian)
{
    // Both the stored and the displayed forms of name, type and size are searched, so a query in
    // either language finds the monster.
    QStringList texts{monster.name,
                      monster.displayName(italian),
                      monster.type,
                      monster.displayType(italian),
                      monster.size,
                      monster.displaySize(italian),
                      monster.challengeRating};
    for (QString &text : texts)
        text = text.toLower();
    // Lower-cased first, so forms that differ only by case, or are the same in both languages,
    // count once; empty texts are dropped.
    texts.removeDuplicates();
    texts.removeAll(QString());
    return texts;
}

} // namespace

BestiaryModel::BestiaryModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QString BestiaryModel::subtitle(const MonsterTemplate &monster, bool italian)
{
    QStringList parts;
    if (!monster.type.isEmpty())
        parts << monster.displayType(italian);
    if (!monster.size.isEmpty())
        parts << monster.displaySize(italian);
    // These labels are not switched by italian. Dexterity example: 2 gives "DES +2", -1 gives "DES
    // -1", 0 gives "DES +0".
    parts << QStringLiteral("CA %1").arg(monster.ac);
    parts << QStringLiteral("%1 PF").arg(monster.hp);
    parts << QStringLiteral("DES %1%2").arg(monster.dexMod >= 0 ? QStringLiteral("+") : QString()).arg(monster.dexMod);
    if (!monster.challengeRating.isEmpty())
        parts << QStringLiteral("GS %1").arg(monster.challengeRating);
    return parts.join(QStringLiteral(" • "));
}

bool BestiaryModel::matches(const MonsterTemplate &monster, bool italian, const QString &normalizedQuery)
{
    // Same test as passing() but builds the texts afresh; an empty normalized query matches every
    // monster.
    if (normalizedQuery.isEmpty())
        return true;
    const QStringList texts = searchTexts(monster, italian);
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString &text) { return text.contains(normalizedQuery); });
}

void BestiaryModel::setTemplates(QList<MonsterTemplate> templates, bool italian)
{
    // Entries are rebuilt from scratch each time and the model is fully reset through refilter;
    // totalCountChanged goes out only when totalCount differs.
    const int before = totalCount();
    QList<Entry> entries;
    entries.reserve(templates.size());
    for (MonsterTemplate &monster : templates) {
        Entry entry;
        entry.displayName = monster.displayName(italian);
        entry.subtitle = subtitle(monster, italian);
        entry.haystack = searchTexts(monster, italian);
        // The template is moved into the entry only after its display texts are computed from it.
        entry.monster = std::move(monster);
        entries.append(std::move(entry));
    }
    m_entries = std::move(entries);
    refilter();
    if (before != totalCount())
        Q_EMIT totalCountChanged();
}

void BestiaryModel::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    // queryChanged follows every raw change, but rows are recomputed only when the trimmed
    // lower-case form differs: "Orc" to "orc " changes no rows.
    const QString normalized = query.trimmed().toLower();
    Q_EMIT queryChanged();
    if (normalized == m_normalizedQuery)
        return;
    m_normalizedQuery = normalized;
    refilterInPlace();
}

QList<int> BestiaryModel::passing() const
{
    QList<int> visible;
    visible.reserve(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        const QStringList &texts = m_entries.at(i).haystack;
        // An empty normalized query shows every entry.
        if (m_normalizedQuery.isEmpty()
            || std::any_of(texts.cbegin(), texts.cend(), [&](const QString &text) { return text.contains(m_normalizedQuery); }))
            visible.append(i);
    }
    return visible;
}

void BestiaryModel::refilter()
{
    // A full reset, used when the templates themselves are replaced.
    const int before = count();
    beginResetModel();
    m_visible = passing();
    endResetModel();
    if (before != count())
        Q_EMIT countChanged();
}

// A new query removes and inserts only the rows that change, in runs: a reset would send
// the list back to its top and hand focus to its first row, away from the search field
// that sits in the list's header.
void BestiaryModel::refilterInPlace()
{
    const int before = count();
    // Example: shown [0, 2, 5], target [2, 3, 5]. Entry 0 is below 2, so row 0 is removed, leaving
    // [2, 5]; 2 matches; 3 is below 5, so it is inserted at row 1; 5 matches, giving [2, 3, 5].
    const QList<int> target = passing();
    // Both lists ascend through m_entries, so one walk finds every difference.
    int row = 0;
    qsizetype next = 0;
    while (row < m_visible.size() || next < target.size()) {
        if (row < m_visible.size() && next < target.size() && m_visible.at(row) == target.at(next)) {
            ++row;
            ++next;
            continue;
        }
        // A run of rows that the new query drops.
        int last = row;
        // Takes shown entries below the next target entry, or all that remain once the target is
        // used up.
        while (last < m_visible.size() && (next >= target.size() || m_visible.at(last) < target.at(next)))
            ++last;
        if (last > row) {
            beginRemoveRows({}, row, last - 1);
            m_visible.remove(row, last - row);
            endRemoveRows();
            continue;
        }
        // A run of rows that the new query adds before the next kept one.
        qsizetype end = next;
        // Otherwise the next target entry lies below the shown entry at row, or the shown rows are
        // used up, so it and the following target entries below that row are inserted together.
        while (end < target.size() && (row >= m_visible.size() || target.at(end) < m_visible.at(row)))
            ++end;
        beginInsertRows({}, row, row + int(end - next) - 1);
        for (qsizetype i = next; i < end; ++i)
            m_visible.insert(row + int(i - next), target.at(i));
        endInsertRows();
        // The inserted rows now match the target, so both positions move past them.
        row += int(end - next);
        next = end;
    }
    if (before != count())
        Q_EMIT countChanged();
}

void BestiaryModel::copiesChanged(const QString &templateId)
{
    for (int row = 0; row < m_visible.size(); ++row) {
        // Only the copies role of shown rows for that template changes; hidden rows read it afresh
        // when they reappear.
        if (m_entries.at(m_visible.at(row)).monster.id == templateId) {
            const QModelIndex at = index(row);
            Q_EMIT dataChanged(at, at, {CopiesRole});
        }
    }
}

std::optional<MonsterTemplate> BestiaryModel::templateById(const QString &id) const
{
    // Searches every template, shown or filtered out.
    for (const Entry &entry : m_entries) {
        if (entry.monster.id == id)
            return entry.monster;
    }
    return std::nullopt;
}

int BestiaryModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: child indexes have no rows.
    return parent.isValid() ? 0 : count();
}

QVariant BestiaryModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(m_visible.at(index.row()));
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return entry.displayName;
    case TemplateIdRole:
        return entry.monster.id;
    case StoredNameRole:
        return entry.monster.name;
    case SubtitleRole:
        return entry.subtitle;
    case IsCustomRole:
        return entry.monster.isCustom;
    case CopiesRole:
        // Without a copies function every row shows 0.
        return m_copies ? m_copies(entry.monster.id) : 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> BestiaryModel::roleNames() const
{
    return {
        {TemplateIdRole, "templateId"},
        {NameRole, "name"},
        {StoredNameRole, "storedName"},
        {SubtitleRole, "subtitle"},
        {IsCustomRole, "isCustom"},
        {CopiesRole, "copies"},
    };
}

} // namespace questory
