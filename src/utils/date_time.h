#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace questory {

// A point in time as the records store it: local wall-clock time written without a
// zone, or a UTC time (written with a trailing "Z") when it was read with a zone.
// Keeps microseconds so that dates made elsewhere survive a round trip unchanged.
class DateTime
{
public:
    DateTime() = default;
    // From a QDateTime: a UTC QDateTime stays UTC, anything else becomes local time.
    explicit DateTime(const QDateTime &dateTime, int microsecond = 0);

    static DateTime now();
    // Parses an ISO-8601 date ("2025-03-14", "2025-03-14T20:15:07.532118",
    // "2025-03-14 20:15", "2025-03-14T20:15:07+02:00", ...). Returns nullopt for text
    // that is not a valid date.
    static std::optional<DateTime> parse(const QString &text);

    bool isValid() const { return m_dateTime.isValid(); }
    bool isUtc() const { return m_dateTime.timeSpec() == Qt::UTC; }
    const QDateTime &toQDateTime() const { return m_dateTime; }
    QDate date() const { return m_dateTime.date(); }
    // Microseconds below the millisecond (0..999).
    int microsecond() const { return m_microsecond; }

    // "2025-03-14T20:15:07.532", "...532118" with microseconds, "...Z" for UTC.
    QString toIsoString() const;

    // Ordering by the instant it denotes.
    qint64 toMicrosecondsSinceEpoch() const;
    friend bool operator==(const DateTime &a, const DateTime &b)
    {
        return a.m_dateTime == b.m_dateTime && a.m_microsecond == b.m_microsecond && a.isUtc() == b.isUtc();
    }
    friend bool operator<(const DateTime &a, const DateTime &b)
    {
        return a.toMicrosecondsSinceEpoch() < b.toMicrosecondsSinceEpoch();
    }

private:
    QDateTime m_dateTime;
    int m_microsecond = 0;
};

} // namespace questory
