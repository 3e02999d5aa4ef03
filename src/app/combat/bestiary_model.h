#pragma once

#include "data/monsters.h"

#include <QAbstractListModel>
#include <QPointer>
#include <functional>
#include <QtQml/qqmlregistration.h>

namespace questory {

class GameStore;

// The bestiary of the new-encounter sheet: the SRD catalogue followed by the custom
// monsters, narrowed by a search over stored and displayed names, types and sizes and
// the challenge rating, so that both the English and the Italian word find a monster.
class BestiaryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bestiary belongs to the new-encounter sheet.")
    // Templates passing the filter.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // All templates, whatever the filter.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)

public:
    enum Role {
        TemplateIdRole = Qt::UserRole + 1,
        NameRole,       // display name
        StoredNameRole, // as stored (English for catalogue entries)
        SubtitleRole,
        IsCustomRole,
        CopiesRole,
    };

    explicit BestiaryModel(QObject *parent = nullptr);

    // Replaces every template (in bestiary order) and refilters.
    void setTemplates(QList<MonsterTemplate> templates, bool italian);
    // Where the number of copies chosen for a template id comes from.
    void setCopiesSource(std::function<int(const QString &)> copies) { m_copies = std::move(copies); }
    // The copies of one template changed.
    void copiesChanged(const QString &templateId);

    QString query() const { return m_query; }
    void setQuery(const QString &query);

    int count() const { return int(m_visible.size()); }
    int totalCount() const { return int(m_entries.size()); }
    // The first template with that id, if any.
    std::optional<MonsterTemplate> templateById(const QString &id) const;

    // "Bestia • Media • CA 12 • 11 PF • DES +2 • GS 1/4"; the abbreviations are the same
    // in every language.
    static QString subtitle(const MonsterTemplate &monster, bool italian);
    // Whether the (trimmed, lower-cased) query finds the template.
    static bool matches(const MonsterTemplate &monster, bool italian, const QString &normalizedQuery);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void totalCountChanged();
    void queryChanged();

private:
    struct Entry
    {
        MonsterTemplate monster;
        QString displayName;
        QString subtitle;
        // The lower-cased texts a search looks into.
        QStringList haystack;
    };

    void refilter();
    void refilterInPlace();
    // The rows of m_entries that pass the query, ascending.
    QList<int> passing() const;

    QList<Entry> m_entries;
    QList<int> m_visible; // indexes into m_entries
    QString m_query;
    QString m_normalizedQuery;
    std::function<int(const QString &)> m_copies;
};

} // namespace questory
