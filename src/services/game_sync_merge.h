#pragma once

#include "utils/json.h"

#include <QList>
#include <QString>
#include <memory>
#include <string>

namespace questory {

// One record of the synchronised game data: a campaign, character, session, encounter or
// custom monster, identified by its sync type and id. Null data is a tombstone, the mark
// of a deleted record. Records are immutable values; copies share their data, so lists
// of thousands of records can be merged and passed around without copying JSON.
class GameSyncRecord
{
public:
    GameSyncRecord() = default;
    // data: the record's JSON object, or null for a tombstone.
    GameSyncRecord(QString type, QString id, Json data = nullptr);

    const QString &type() const { return m_type; }
    const QString &id() const { return m_id; }
    const Json &data() const;
    bool isTombstone() const { return !m_data; }
    // type + ":" + id; every index of records uses it.
    const QString &key() const { return m_key; }

private:
    QString m_type;
    QString m_id;
    QString m_key;
    std::shared_ptr<const Json> m_data; // empty for a tombstone
};

// The three-way merge of the synchronised game data: what the records are after this
// device and the cloud have both moved on from the last synchronised state (the base).
// Records are compared whole, through their canonical JSON text, never field by field.
class GameSyncMerge
{
public:
    struct Result
    {
        // Records changed on both sides in different ways, carrying the local data (a
        // tombstone when the local side deleted the record).
        QList<GameSyncRecord> conflicts;
        // One record per key that is not in conflict, tombstones included.
        QList<GameSyncRecord> merged;
    };

    // Never fails. Within each list the later of two records with the same key wins. Both
    // results list keys first seen in base, then those first seen locally, then the rest.
    static Result merge(const QList<GameSyncRecord> &base, const QList<GameSyncRecord> &local,
                        const QList<GameSyncRecord> &cloud);

    // Order-independent text of a JSON value: object members sorted by key (UTF-16 code
    // unit order), no blanks, integers and reals kept apart ("1" vs "1.0"), null as "null".
    static std::string _canonicalJson(const Json &value);

    // Whether two record data are the same for the merge (a tombstone equals only null).
    static bool sameData(const Json &a, const Json &b);
};

} // namespace questory
