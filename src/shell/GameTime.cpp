#include "shell/GameTime.h"

#include <QTimeZone>
#include <stdexcept>

namespace Shell {
namespace {
const QString SqlFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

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

std::optional<GameTime> GameTime::FromSql(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDateTime parsed = QDateTime::fromString(trimmed, SqlFormat);
    if (!parsed.isValid()) {
        const QDate date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return std::nullopt;
        parsed = QDateTime(date, QTime(0, 0));
    }
    parsed.setTimeZone(QTimeZone::utc());
    return FromUtc(parsed);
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
