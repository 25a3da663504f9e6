#include "shell/GameTime.h"

#include <QTimeZone>
#include <chrono>
#include <cstdlib>
#include <string>
#include <stdexcept>
#include <utility>

namespace Shell {
namespace {
char32_t CodeAt(const QString& text, std::size_t i)
{
    return text.at(qsizetype(i)).unicode();
}

char32_t CodeAt(std::string_view text, std::size_t i)
{
    return std::uint8_t(text[i]);
}

const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HH:mm:ss");
constexpr std::int64_t SecondsPerDay = 86400;
constexpr qint64 UnixEpochJulianDay = 2440588; // 1970-01-01

// Whole days since 1970-01-01 and the second of that day, also before 1970.
std::pair<std::int64_t, std::int64_t> DaysAndSecond(std::int64_t seconds)
{
    std::int64_t days = seconds / SecondsPerDay;
    std::int64_t second = seconds % SecondsPerDay;
    if (second < 0) {
        second += SecondsPerDay;
        --days;
    }
    return {days, second};
}

GameTime FromUtc(const QDateTime& utc)
{
    return GameTime::FromSeconds(utc.toSecsSinceEpoch());
}

// Reads "yyyy-MM-dd HH:mm:ss" digit by digit into year, month, day, hour, minute and second; false when the text
// is not exactly in that form. Every file of the program holds its times so, and Qt's general parser costs more
// than all the rest of reading a scenario's units. The text is UTF-16 or, straight from a document, UTF-8: the
// form is ASCII, so either reads alike.
template <class Text> bool ReadExactSql(const Text& text, int (&fields)[6])
{
    constexpr char shape[] = "####-##-## ##:##:##";
    if (std::size_t(text.size()) != sizeof shape - 1)
        return false;
    int field = 0;
    int value = 0;
    for (std::size_t i = 0; i < sizeof shape - 1; ++i) {
        const char32_t c = CodeAt(text, i);
        if (shape[i] == '#') {
            if (c < U'0' || c > U'9')
                return false;
            value = value * 10 + int(c - U'0');
        } else if (c != char32_t(shape[i])) {
            return false;
        } else {
            fields[field++] = value;
            value = 0;
        }
    }
    fields[field] = value;
    return true;
}
} // namespace

// Counted in days of the proleptic Gregorian calendar, without building a date-time in a zone, which costs more
// than the rest of reading a time. The standard library's calendar counts as Qt's from year 1 on (Qt has no year
// 0, the standard library has), and is the faster of the two, so it takes the years files hold; Qt takes the rest.
std::optional<GameTime> GameTime::FromFields(int year, int month, int day, int hour, int minute, int second)
{
    if (!QTime::isValid(hour, minute, second))
        return std::nullopt;
    std::int64_t days = 0;
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                               std::chrono::day(unsigned(day))};
        if (!date.ok())
            return std::nullopt;
        days = std::chrono::sys_days(date).time_since_epoch().count();
    } else {
        if (!QDate::isValid(year, month, day))
            return std::nullopt;
        days = QDate(year, month, day).toJulianDay() - UnixEpochJulianDay;
    }
    return FromSeconds(days * SecondsPerDay + hour * 3600 + minute * 60 + second);
}

// Date and time are read apart and joined in UTC. Read as one date-time they would be local time, in which an
// hour that the computer's zone skips for daylight saving does not exist.
std::optional<GameTime> GameTime::FromSql(const QString& text)
{
    if (int f[6]; ReadExactSql(text, f))
        return FromFields(f[0], f[1], f[2], f[3], f[4], f[5]);
    const QString trimmed = text.trimmed();
    const qsizetype space = trimmed.indexOf(u' ');
    const QDate date = QDate::fromString(trimmed.left(space), DateFormat);
    const QTime time = space < 0 ? QTime(0, 0) : QTime::fromString(trimmed.mid(space + 1), TimeFormat);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return FromUtc(QDateTime(date, time, QTimeZone::utc()));
}

std::optional<GameTime> GameTime::FromSqlUtf8(std::string_view text)
{
    if (int f[6]; ReadExactSql(text, f))
        return FromFields(f[0], f[1], f[2], f[3], f[4], f[5]);
    return FromSql(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

GameTime GameTime::ParseSql(const QString& text)
{
    if (auto time = FromSql(text))
        return *time;
    throw std::invalid_argument("not a date-time in SQL form");
}

GameTime GameTime::ParseSqlUtf8(std::string_view text)
{
    if (auto time = FromSqlUtf8(text))
        return *time;
    throw std::invalid_argument("not a date-time in SQL form");
}

QString GameTime::ToSql() const
{
    return QString::fromLatin1(ToSqlUtf8());
}

// Written digit by digit: no locale, no calendar system, no date-time in a zone. A year before 1 is written as
// Qt counts it (no year 0), with its sign; a date beyond Qt's calendar has no text.
std::string GameTime::ToSqlUtf8() const
{
    const auto [days, second] = DaysAndSecond(secs_);
    const QDate date = QDate::fromJulianDay(days + UnixEpochJulianDay);
    if (!date.isValid())
        return {};
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    std::string text;
    text.reserve(20);
    if (year < 0)
        text += '-';
    const std::string digits = std::to_string(std::abs(std::int64_t(year)));
    text.append(digits.size() < 4 ? 4 - digits.size() : 0, '0').append(digits);
    const auto two = [&](char before, std::int64_t value) {
        text += before;
        text += char('0' + value / 10);
        text += char('0' + value % 10);
    };
    two('-', month);
    two('-', day);
    two(' ', second / 3600);
    two(':', second / 60 % 60);
    two(':', second % 60);
    return text;
}

QDateTime GameTime::ToDateTime() const
{
    return QDateTime::fromSecsSinceEpoch(secs_, QTimeZone::utc());
}

// The calendar date moves, the time of day stays, as a date-time in UTC moves (29 February to 28 February).
GameTime GameTime::AddYears(int years) const
{
    const auto [days, second] = DaysAndSecond(secs_);
    const QDate date = QDate::fromJulianDay(days + UnixEpochJulianDay).addYears(years);
    if (!date.isValid())
        return FromUtc(ToDateTime().addYears(years));
    return FromSeconds((date.toJulianDay() - UnixEpochJulianDay) * SecondsPerDay + second);
}

} // namespace Shell
