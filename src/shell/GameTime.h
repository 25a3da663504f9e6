// The game clock's date-time: whole seconds of UTC, with no time zone, so daylight saving never moves a turn.
// Files hold it as SQL text "yyyy-MM-dd HH:mm:ss".
#pragma once

#include <QDateTime>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Shell {

class GameTime {
public:
    constexpr GameTime() = default;
    static constexpr GameTime FromSeconds(std::int64_t secondsSinceEpoch) { return GameTime(secondsSinceEpoch); }
    // A calendar date and time; out-of-range fields (31 April) give nullopt.
    static std::optional<GameTime> FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);
    // Reads SQL form "yyyy-MM-dd HH:mm:ss" (a date alone is midnight); nullopt when the text is not one.
    static std::optional<GameTime> FromSql(const QString& text);
    // Like FromSql, but throws std::invalid_argument: for readers whose failure handler takes over.
    static GameTime ParseSql(const QString& text);
    // The same from UTF-8 bytes, as a document holds them.
    static std::optional<GameTime> FromSqlUtf8(std::string_view text);
    static GameTime ParseSqlUtf8(std::string_view text);

    constexpr std::int64_t Seconds() const { return secs_; }
    QString ToSql() const;
    // The same as UTF-8 bytes, for the file writers.
    std::string ToSqlUtf8() const;
    QDateTime ToDateTime() const; // in UTC
    constexpr GameTime AddSeconds(std::int64_t seconds) const { return GameTime(secs_ + seconds); }
    GameTime AddYears(int years) const;

    constexpr auto operator<=>(const GameTime&) const = default;

private:
    constexpr explicit GameTime(std::int64_t secs) : secs_(secs) {}
    std::int64_t secs_ = 0;
};

} // namespace Shell
