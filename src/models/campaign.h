/*
 * Declares Campaign as a Q_GADGET value whose fields QML reads and writes as properties. The
 * edition is held as an enum but is exposed as its stored id and display label, and the creation
 * date is exposed as a QDateTime.
 */
#pragma once

#include "models/game_edition.h"
#include "utils/date_time.h"
#include "utils/json.h"

#include <QObject>

namespace questory {

// Fallback name for records created or read without a name; Character uses it as well.
inline const QString defaultRecordName = QStringLiteral("Senza nome");

class Campaign
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString editionId READ editionId WRITE setEditionId)
    Q_PROPERTY(QString editionLabel READ editionLabel)
    Q_PROPERTY(QString dmName MEMBER dmName)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QDateTime createdAt READ createdAtDateTime)

public:
    QString id;
    QString name = defaultRecordName;
    GameEdition edition = GameEdition::dnd5e;
    QString dmName;
    QString description;
    // A new value is stamped with the current time when it is constructed, and fromJson overwrites
    // that time.
    DateTime createdAt = DateTime::now();

    // Throws FormatError for an unreadable record.
    static Campaign fromJson(const Json &object);
    Json toJson() const;

    QString editionId() const { return game_edition::id(edition); }
    void setEditionId(const QString &id) { edition = game_edition::fromId(id); }
    QString editionLabel() const { return game_edition::label(edition); }
    QDateTime createdAtDateTime() const { return createdAt.toQDateTime(); }

    friend bool operator==(const Campaign &, const Campaign &) = default;
};

} // namespace questory

// Registers Campaign with the meta-type system so it can be carried in a QVariant.
Q_DECLARE_METATYPE(questory::Campaign)
