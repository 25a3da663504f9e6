#include "shell/GameTime.h"

#include <QTimeZone>
#include <stdexcept>

namespace Shell {
namespace {
const QString SqlFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HH:mm:ss");

GameTime FromUtc(const QDateTime& utc)
{
    return GameTime::FromSeconds(utc.toSecsSinceEpoch());
}
} // namespace

std::optional<GameTime> GameTime::FromFields(int year, int month, int day, int hour, int minute, int second)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return FromUtc(QDateTime(date, time, QTimeZone::utc()));
}

// Date and time are read apart and joined in UTC. Read as one date-time they would be local time, in which an
// hour that the computer's zone skips for daylight saving does not exist.
std::optional<GameTime> GameTime::FromSql(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype space = trimmed.indexOf(u' ');
    const QDate date = QDate::fromString(trimmed.left(space), DateFormat);
    const QTime time = space < 0 ? QTime(0, 0) : QTime::fromString(trimmed.mid(space + 1), TimeFormat);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return FromUtc(QDateTime(date, time, QTimeZone::utc()));
}

GameTime GameTime::ParseSql(const QString& text)
{
    if (auto time = FromSql(text))
        return *time;
    throw std::invalid_argument("not a date-time in SQL form");
}

QString GameTime::ToSql() const
{
    return ToDateTime().toString(SqlFormat);
}

QDateTime GameTime::ToDateTime() const
{
    return QDateTime::fromSecsSinceEpoch(secs_, QTimeZone::utc());
}

GameTime GameTime::AddYears(int years) const
{
    return FromUtc(ToDateTime().addYears(years));
}

} // namespace Shell
