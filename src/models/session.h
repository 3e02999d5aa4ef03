/*
 * Declares Session as a Q_GADGET value whose fields QML reads and writes as properties. The date
 * is held as a DateTime and is converted to and from QDateTime through dateTime and setDateTime.
 */
#pragma once

#include "utils/date_time.h"
#include "utils/json.h"

#include <QObject>

namespace questory {

// One entry of a campaign's play log.
class Session
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString campaignId MEMBER campaignId)
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QDateTime date READ dateTime WRITE setDateTime)
    Q_PROPERTY(QString summary MEMBER summary)
    Q_PROPERTY(QString notes MEMBER notes)
    Q_PROPERTY(QString loot MEMBER loot)

public:
    QString id;
    QString campaignId;
    int number = 1;
    QString title;
    // Defaults to the construction time; fromJson overwrites it.
    DateTime date = DateTime::now();
    QString summary;
    QString notes;
    QString loot;

    static Session fromJson(const Json &object);
    Json toJson() const;

    QDateTime dateTime() const { return date.toQDateTime(); }
    void setDateTime(const QDateTime &value) { date = DateTime(value); }

    // Equality compares every field, including the date.
    friend bool operator==(const Session &, const Session &) = default;
};

} // namespace questory

Q_DECLARE_METATYPE(questory::Session)
