/*
 * Implements DateTime. The constructor keeps UTC values and turns every other QDateTime into local
 * time. parse builds either a local value (no zone) or a UTC value shifted by the given offset. It
 * splits the fraction into milliseconds held by the QDateTime and sub-millisecond microseconds
 * held beside it. toIsoString and toMicrosecondsSinceEpoch join the two parts again.
 */
#include "utils/date_time.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace questory {

DateTime::DateTime(const QDateTime &dateTime, int microsecond)
    : m_dateTime(dateTime.timeSpec() == Qt::UTC ? dateTime : dateTime.toLocalTime())
    , m_microsecond(microsecond)
{
}

DateTime DateTime::now()
{
    return DateTime(QDateTime::currentDateTime());
}

std::optional<DateTime> DateTime::parse(const QString &text)
{
    // Date, optional time (minutes, seconds and fraction optional), optional zone.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
        R"((?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?\s?(Z|z|[+-]\d\d(?::?\d\d)?)?)?$)"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;

    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    // The fraction is cut to six digits, then padded on the right: ".5" becomes "500000",
    // ".5321189" becomes "532118".
    QString fraction = m.captured(7).left(6);
    while (fraction.size() < 6)
        fraction.append(QLatin1Char('0'));
    const int micros = fraction.toInt();

    // An impossible date such as 2025-02-30 makes the QDate invalid, and the parse returns
    // nullopt.
    const QDate date(year, month, day);
    // Out-of-range parts (month 13, 25 o'clock) are not a valid date.
    if (!date.isValid() || date.month() != month || date.day() != day || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // 532118 µs puts 532 ms into the QTime; the remaining 118 is passed to the constructor as
    // micros % 1000.
    const QTime time(hour, minute, second, micros / 1000);

    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return DateTime(QDateTime(date, time, Qt::LocalTime), micros % 1000);

    int offsetSeconds = 0;
    if (zone != QLatin1String("Z") && zone != QLatin1String("z")) {
        const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
        // "+02:00" and "+0200" both reduce to "0200": hh 2, mm 0, offset 7200 s; "-05:30" gives
        // -19800.
        const QString digits = zone.mid(1).remove(QLatin1Char(':'));
        const int hh = digits.left(2).toInt();
        const int mm = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
        if (hh > 23 || mm > 59)
            return std::nullopt;
        offsetSeconds = sign * (hh * 3600 + mm * 60);
    }
    QDateTime utc(date, time, Qt::UTC);
    // The offset is subtracted to reach UTC: 20:15+02:00 becomes 18:15Z.
    utc = utc.addSecs(-offsetSeconds);
    return DateTime(utc, micros % 1000);
}

QString DateTime::toIsoString() const
{
    QString text = m_dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // The three sub-millisecond digits are zero-padded after the milliseconds, so 118 gives
    // ".532118" and 5 gives ".532005". Zero adds nothing.
    if (m_microsecond != 0)
        text += QStringLiteral("%1").arg(m_microsecond, 3, 10, QLatin1Char('0'));
    if (isUtc())
        text += QLatin1Char('Z');
    return text;
}

qint64 DateTime::toMicrosecondsSinceEpoch() const
{
    // Example: 1000 ms with remainder 118 gives 1000118 µs.
    return m_dateTime.toMSecsSinceEpoch() * 1000 + m_microsecond;
}

} // namespace questory
