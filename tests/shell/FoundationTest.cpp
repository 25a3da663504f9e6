// The small layers under everything: the failure convention and its rule for failures that repeat, checked
// JSON access, number patterns in the user's locale, and the game clock's date-times.
#include "TestHome.h"
#include "model/Perception.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/GameTime.h"
#include "shell/Json.h"
#include "shell/NumberFormat.h"
#include "shell/RepeatingFailures.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <time.h>

namespace {
namespace Json = Shell::Json;

TEST(Failure, LogsOneLineAndReturnsTheNeutralValue)
{
    App::CreateErrorLog();
    const int before = Testing::LogSize();
    const double range = Shell::Guarded("Game.CalcRange", []() -> double { throw std::runtime_error("boom"); });
    const QString name = Shell::Guarded("Game.Name", []() -> QString { throw 42; }, QStringLiteral("none"));
    Shell::Guarded("Game.Unit.CMovableUnit.Move", [] { Shell::Check(false, "no unit"); });
    EXPECT_EQ(range, 0.0);
    EXPECT_EQ(name, QStringLiteral("none"));
    EXPECT_EQ(Testing::LogMessagesSince(before),
              (QStringList{"Exception at Game.CalcRange", "Exception at Game.Name",
                           "Exception at Game.Unit.CMovableUnit.Move"}));
}

TEST(Failure, WantOfMemorySaysWhy)
{
    // A save of a scenario too large for the memory left must not fail without a reason.
    App::CreateErrorLog();
    const int before = Testing::LogSize();
    QString why;
    EXPECT_FALSE(Shell::Guarded("Game.File.SaveFile", []() -> bool { throw std::bad_alloc(); }, false, &why));
    EXPECT_EQ(why, "There is not enough memory left for it.");
    EXPECT_EQ(Testing::LogMessagesSince(before), (QStringList{"Exception at Game.File.SaveFile", why}));
}

TEST(JsonAccess, AFlagIsTrueFalseOrOneOrZero)
{
    // Any other number cannot be stored as the flag it stands for: read as true, it would be written back so.
    const Json::Document doc = Json::Parse(R"({"a":1,"b":0,"c":1e308,"d":2,"e":-1,"f":0.5,"g":true})");
    EXPECT_TRUE(Json::GetBool(doc, "a"));
    EXPECT_FALSE(Json::GetBool(doc, "b"));
    EXPECT_TRUE(Json::GetBool(doc, "g"));
    for (const char* key : {"c", "d", "e", "f"})
        EXPECT_THROW(Json::GetBool(doc, key), Json::Error) << key;
}

// A value is refused where it cannot be stored as it stands: a whole number due and a fraction given, or a stored
// integer that its value, once divided, would not give back.
TEST(JsonAccess, WholeAndScaledNumbersAreTakenOnlyAsTheyStand)
{
    const Json::Document doc =
        Json::Parse(R"({"a":3,"b":3.0,"c":0.5,"d":9007199254740993,"e":123456789,"f":2.6,"g":1e300,"h":-7})");
    EXPECT_EQ(Json::ToWhole(Json::At(doc, "a")), 3);
    EXPECT_EQ(Json::ToWhole(Json::At(doc, "b")), 3);
    EXPECT_EQ(Json::ToWhole(Json::At(doc, "d")), 9007199254740993); // never through a double
    for (const char* key : {"c", "f", "g"})
        EXPECT_THROW(Json::ToWhole(Json::At(doc, key)), Json::Error) << key;

    EXPECT_EQ(Json::ToUnscaled(Json::At(doc, "e"), Json::PositionScale), 1234.56789);
    EXPECT_EQ(Json::ToUnscaled(Json::At(doc, "h"), Json::ValueScale), -0.007);
    EXPECT_EQ(Json::ToUnscaled(Json::At(doc, "f"), Json::ValueScale), 0.0026); // a real of the integer form rounds
    EXPECT_THROW(Json::ToUnscaled(Json::At(doc, "d"), Json::ValueScale), Json::Error);
    EXPECT_THROW(Json::ToUnscaled(Json::At(doc, "d"), 1), Json::Error);
}

TEST(Failure, PassesResultsThroughWhenNothingFails)
{
    EXPECT_EQ(Shell::Guarded("X", [] { return 7; }), 7);
}

TEST(JsonAccess, MissingKeysAndWrongTypesThrow)
{
    const Json::Document doc = Json::Parse(R"({"a":1,"b":"x","c":true,"d":1e300,"e":{},"f":2.6,"g":-3})");
    EXPECT_THROW(Json::At(doc, "zz"), Json::Error);
    EXPECT_THROW(Json::GetString(doc, "a"), Json::Error);
    EXPECT_THROW(Json::GetBool(doc, "b"), Json::Error);
    EXPECT_THROW(Json::GetInt(doc, "d"), Json::Error);
    EXPECT_THROW(Json::GetInt32(Json::Parse(R"({"n":3000000000})"), "n"), Json::Error);
    EXPECT_THROW(Json::At(Json::Parse("[]"), "a"), Json::Error);
    EXPECT_THROW(Json::Parse("{\"a\":"), Json::Error);
    EXPECT_TRUE(Json::GetBool(doc, "a"));
    EXPECT_EQ(Json::GetInt(doc, "f"), 3);
    EXPECT_EQ(Json::GetInt(doc, "g"), -3);
    EXPECT_EQ(Json::GetArray(doc, "e").Size(), 0u); // an empty object reads as an empty list
    EXPECT_FALSE(Json::Find(doc, "zz"));
}

// A failure met on every pass is one log line; it is logged again once a whole pass went through without it.
TEST(RepeatingFailures, LogOnceAndAgainOnlyAfterAPassWithout)
{
    App::CreateErrorLog();
    Shell::RepeatingFailures failures;
    const int before = Testing::LogSize();
    const auto pass = [&](std::initializer_list<const char*> failing) {
        for (const char* where : failing)
            failures.Failed(where);
        failures.EndPass();
    };
    pass({"A.Draw", "A.Draw", "B.Draw"});
    pass({"A.Draw", "B.Draw"});
    pass({"A.Draw"}); // B stays away for this pass
    pass({"A.Draw", "B.Draw"});
    failures.Failed("A.Draw"); // the same pass, not yet ended, still knows it
    EXPECT_EQ(Testing::LogMessagesSince(before),
              (QStringList{"Exception at A.Draw", "Exception at B.Draw", "Exception at B.Draw"}));
    failures.Forget();
    failures.Failed("A.Draw");
    EXPECT_EQ(Testing::LogMessagesSince(before).size(), 4);
}

TEST(RepeatingFailures, GuardGivesTheNeutralValueOrTheResult)
{
    App::CreateErrorLog();
    Shell::RepeatingFailures failures;
    const int before = Testing::LogSize();
    EXPECT_EQ(failures.Guard("C.Size", []() -> int { throw std::runtime_error("x"); }, -1), -1);
    EXPECT_EQ(failures.Guard("C.Size", [] { return 3; }), 3);
    EXPECT_FALSE(failures.Guard("C.Draw", [] { Shell::Check(false, "broken"); }));
    EXPECT_TRUE(failures.Guard("C.Draw", [] {}));
    EXPECT_EQ(Testing::LogMessagesSince(before), (QStringList{"Exception at C.Size", "Exception at C.Draw"}));
}

TEST(JsonAccess, DefaultsOnlyForAnAbsentKey)
{
    const Json::Document doc = Json::Parse(R"({"n":2.5,"s":"x","b":false,"t":"2024-05-06 12:00:00"})");
    EXPECT_EQ(Json::GetDouble(doc, "n", 9), 2.5);
    EXPECT_EQ(Json::GetDouble(doc, "zz", 9), 9);
    EXPECT_EQ(Json::GetInt(doc, "n", 9), 3);
    EXPECT_EQ(Json::GetString(doc, "zz", QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_FALSE(Json::GetBool(doc, "b", true));
    EXPECT_TRUE(Json::GetBool(doc, "zz", true));
    // A member of the wrong type is a fault of the file, not a missing key.
    EXPECT_THROW(Json::GetString(doc, "n", QString()), Json::Error);
    EXPECT_THROW(Json::GetInt32(doc, "s", 0), Json::Error);
    EXPECT_THROW(Json::GetBool(Json::Parse("[]"), "b", false), Json::Error);
    // A reader's own conversion, with its checks.
    const auto time = [](Json::Node v) { return Shell::GameTime::ParseSql(Json::ToString(v)); };
    const Shell::GameTime fallback = Shell::GameTime::ParseSql(QStringLiteral("2000-01-01 00:00:00"));
    EXPECT_EQ(Json::Get(doc, "t", fallback, time).ToSql(), QStringLiteral("2024-05-06 12:00:00"));
    EXPECT_EQ(Json::Get(doc, "zz", fallback, time), fallback);
    const auto positive = [](Json::Node v) {
        const double d = Json::ToDouble(v);
        Shell::Check(d > 3, "too small");
        return d;
    };
    EXPECT_THROW(Json::Get(doc, "n", 7.0, positive), Shell::CheckFailed);
    EXPECT_EQ(Json::Get(doc, "zz", 7.0, positive), 7.0);
}

TEST(JsonAccess, DumpKeepsInsertionOrderOnOneLine)
{
    Json::Value v = Json::Value::object();
    v["Zulu"] = 1;
    v["Alpha"] = Json::FromString(QStringLiteral("Ä"));
    EXPECT_EQ(Json::Dump(v), QByteArray(R"({"Zulu":1,"Alpha":"Ä"})"));
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* english;
    const char* german;
};

class NumberPatterns : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberPatterns, FollowTheLocale)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(Shell::FormatNumber(c.value, c.pattern, QLocale(QLocale::English)), QString::fromUtf8(c.english));
    EXPECT_EQ(Shell::FormatNumber(c.value, c.pattern, QLocale(QLocale::German)), QString::fromUtf8(c.german));
}

INSTANTIATE_TEST_SUITE_P(
    Shell, NumberPatterns,
    ::testing::Values(FormatCase{36.87, "000.0", "036.9", "036,9"}, FormatCase{5.0, "0.0", "5.0", "5,0"},
                      FormatCase{10127.3, "#,##0", "10,127", "10.127"}, FormatCase{9260, "#,##0", "9,260", "9.260"},
                      FormatCase{999.6, "#,##0", "1,000", "1.000"}, FormatCase{0.5, "0.#", "0.5", "0,5"},
                      FormatCase{2.0, "0.#", "2", "2"}, FormatCase{3.14159, "00.00", "03.14", "03,14"},
                      FormatCase{7.25, "000.#", "007.3", "007,3"}, FormatCase{-12.34, "0.0", "-12.3", "-12,3"},
                      FormatCase{-0.04, "0.0", "0.0", "0,0"}, FormatCase{1234567, "#,##0 yds", "1,234,567 yds",
                                                                         "1.234.567 yds"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(GameTimeText, ReadsAndWritesSqlForm)
{
    const auto t = Shell::GameTime::FromSql(QStringLiteral("1942-06-04 07:05:30"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ToSql(), QStringLiteral("1942-06-04 07:05:30"));
    EXPECT_EQ(t->AddSeconds(180).ToSql(), QStringLiteral("1942-06-04 07:08:30"));
    EXPECT_EQ(Shell::GameTime::FromSql(QStringLiteral("1942-06-04"))->ToSql(), QStringLiteral("1942-06-04 00:00:00"));
    EXPECT_FALSE(Shell::GameTime::FromSql(QStringLiteral("Nil")));
    EXPECT_FALSE(Shell::GameTime::FromSql(QStringLiteral("2026-04-31 10:00:00")));
    EXPECT_FALSE(Shell::GameTime::FromFields(2026, 4, 31));
    EXPECT_THROW(Shell::GameTime::ParseSql(QStringLiteral("soon")), std::invalid_argument);
    // Texts of the exact form are read digit by digit, which must refuse what the general parser refuses.
    for (const char* bad : {"1942-06-04 24:00:00", "1942-06-04 07:60:00", "1942-13-04 07:05:30", "0000-06-04 07:05:30",
                            "1942-06-04 07:05:3x", "1942-06-04T07:05:30", "1942/06/04 07:05:30"})
        EXPECT_FALSE(Shell::GameTime::FromSql(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(Shell::GameTime::FromSql(QStringLiteral(" 1942-06-04 07:05:30 ")), t);
}

// A document's bytes read as the same text in a QString reads; the times read from a document are those.
TEST(GameTimeText, UtfEightReadsAsItsText)
{
    for (const char* text : {"1942-06-04 07:05:30", "1942-06-04", " 1942-06-04 07:05:30 ", "2000-02-29 23:59:59",
                             "1900-02-29 00:00:00", "0001-01-01 00:00:00", "9999-12-31 23:59:59", "0000-06-04 07:05:30",
                             "1942-06-04 24:00:00", "1942-13-04 07:05:30", "1942-06-31 07:05:30", "Nil", "",
                             "1942-06-04 07:05:3\xEF\xBC\x90", "1942\xE2\x80\x90" "06-04 07:05:30", "1942-06-04 07:05:3x"}) {
        const std::optional<Shell::GameTime> expected = Shell::GameTime::FromSql(QString::fromUtf8(text));
        EXPECT_EQ(Shell::GameTime::FromSqlUtf8(text), expected) << text;
        const QByteArray document = QByteArray("[\"") + text + "\"]";
        const Shell::Json::Document parsed = Shell::Json::Parse(document);
        if (expected) {
            EXPECT_EQ(Shell::Json::ToTime(Shell::Json::At(parsed, 0)), *expected) << text;
        } else {
            EXPECT_THROW(Shell::Json::ToTime(Shell::Json::At(parsed, 0)), std::invalid_argument) << text;
        }
    }
    EXPECT_THROW(Shell::Json::ToTime(Shell::Json::At(Shell::Json::Parse("[19420604]"), 0)), Shell::Json::Error);
}

// Every day of years where calendars part (leap rules, the Gregorian reform, the ends of four digits), and the
// days just outside each month, count as Qt's calendar counts them.
TEST(GameTimeText, FieldsCountAsQtsCalendar)
{
    for (const int year : {-1, 1, 4, 100, 1582, 1600, 1900, 1970, 2000, 2024, 9999, 10000})
        for (int month = 0; month <= 13; ++month)
            for (int day = 0; day <= 32; ++day) {
                const std::optional<Shell::GameTime> time = Shell::GameTime::FromFields(year, month, day, 1, 2, 3);
                ASSERT_EQ(time.has_value(), QDate::isValid(year, month, day)) << year << "-" << month << "-" << day;
                if (time) {
                    EXPECT_EQ(time->Seconds(),
                              QDateTime(QDate(year, month, day), QTime(1, 2, 3), QTimeZone::utc()).toSecsSinceEpoch())
                        << year << "-" << month << "-" << day;
                }
            }
}

// The clock's own writer and reader give what a date-time in UTC gives, over the whole calendar: before 1970, before
// year 1 (which Qt counts without a year 0), past 9999, across leap days, with any local zone.
TEST(GameTimeText, WrittenAndCountedAsADateTimeInUtc)
{
    const auto utc = [](std::int64_t seconds) { return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()); };
    std::vector<std::int64_t> seconds{0, -1, 1, 86399, 86400, -86400, -86401, 951782400, 951868799, 4107542399,
                                      253402300799, 253402300800, -62135596800, -62135596801, -62198755200,
                                      -2208988800, 1774742400, std::int64_t(1) << 40, -(std::int64_t(1) << 40)};
    for (std::int64_t s = -70000000000; s < 260000000000; s += 987654321)
        seconds.push_back(s);
    for (const std::int64_t s : seconds) {
        const Shell::GameTime time = Shell::GameTime::FromSeconds(s);
        const QDateTime expected = utc(s);
        EXPECT_EQ(time.ToSql(), expected.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) << s;
        EXPECT_EQ(QString::fromStdString(time.ToSqlUtf8()), time.ToSql()) << s;
        const QDate date = expected.date();
        const QTime clock = expected.time();
        EXPECT_EQ(Shell::GameTime::FromFields(date.year(), date.month(), date.day(), clock.hour(), clock.minute(),
                                              clock.second()),
                  time)
            << s;
        for (const int years : {1, -1, 4, 100})
            EXPECT_EQ(time.AddYears(years).Seconds(), expected.addYears(years).toSecsSinceEpoch()) << s << " " << years;
    }
    EXPECT_FALSE(Shell::GameTime::FromFields(0, 1, 1)); // Qt's calendar has no year 0
}

// Sets the computer's time zone for one test and puts the old one back.
class LocalZone {
public:
    explicit LocalZone(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

// Game times are UTC: an hour that the computer's zone skips or repeats for daylight saving is an hour like
// any other, in the clock's texts and in the records that hold them.
TEST(GameTimeText, HoursThatTheLocalZoneSkipsOrRepeatsAreRead)
{
    const LocalZone berlin("Europe/Berlin");
    const auto skipped = Shell::GameTime::FromSql(QStringLiteral("2026-03-29 02:30:00"));
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped, Shell::GameTime::FromFields(2026, 3, 29, 2, 30));
    EXPECT_EQ(skipped->ToSql(), QStringLiteral("2026-03-29 02:30:00"));
    const auto repeated = Shell::GameTime::FromSql(QStringLiteral("2026-10-25 02:30:00"));
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->AddSeconds(3600).ToSql(), QStringLiteral("2026-10-25 03:30:00"));
    EXPECT_EQ(Shell::GameTime::FromSql(QStringLiteral("2026-03-29"))->ToSql(), QStringLiteral("2026-03-29 00:00:00"));
    EXPECT_EQ(Shell::GameTime::FromFields(2026, 3, 29)->Seconds(), 1774742400); // midnight UTC, not local

    const auto record = Game::Perception::JsonToPerception(Json::Parse(
        R"({"PositionTimeStart":"2026-03-29 02:30:00","PositionTimeEnd":"2026-03-29 02:45:00","SeenBySide":"Red"})"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->PositionTimeStart, *skipped);
    EXPECT_EQ(record->SeenBySide, QStringLiteral("Red"));
}

TEST(GameTimeText, OnlyTheSqlFormIsRead)
{
    for (const char* bad : {"", "2026-03-29 02:30", "2026-03-29T02:30:00", "2026-03-29 02:30:00 +01", "29.03.2026",
                            "2026-03-29 24:00:00", "2026-03-29  02:30:00"})
        EXPECT_FALSE(Shell::GameTime::FromSql(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(Shell::GameTime::FromSql(QStringLiteral(" 2026-03-29 02:30:00\n")));
}

// The game clock has no time zone: a local daylight-saving change never stretches or skips a turn.
TEST(GameTimeText, ClockRunsThroughDaylightSavingNights)
{
    const auto before = Shell::GameTime::FromSql(QStringLiteral("2026-03-29 01:59:00"));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->AddSeconds(3600).ToSql(), QStringLiteral("2026-03-29 02:59:00"));
    EXPECT_EQ(Shell::GameTime::FromSql(QStringLiteral("2026-10-25 02:30:00"))->AddSeconds(3600).ToSql(),
              QStringLiteral("2026-10-25 03:30:00"));
    EXPECT_EQ(before->AddYears(1).ToSql(), QStringLiteral("2027-03-29 01:59:00"));
}

} // namespace

TEST(NumberReading, TakesGroupedNumbersInTheUserLocaleAndRefusesWhatIsNoNumber)
{
    const QLocale english(QLocale::English), german(QLocale::German);
    const struct {
        const char* text;
        const QLocale& locale;
        std::optional<double> value;
    } cases[] = {
        {"12,000", english, 12000},     {"12.000", german, 12000},      {"1,234.5", english, 1234.5},
        {"1.234,5", german, 1234.5},    {"12.000", english, 12},        {"12,000", german, 12},
        {" 7 ", english, 7},            {"-3.9", english, -3.9},        {"-3.9", german, -3.9},
        {"1e3", english, 1000},         {"", english, std::nullopt},    {"abc", english, std::nullopt},
        {"12 kts", english, std::nullopt}, {"1,2,3", english, std::nullopt}, {"inf", english, std::nullopt},
        {"nan", german, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shell::ReadNumber(QString::fromUtf8(c.text), c.locale), c.value)
            << c.text << " in " << c.locale.name().toStdString();
}

TEST(NumberReading, ReadsBackWhatThePatternsWrite)
{
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German), QLocale(QLocale::French),
                                  QLocale(QLocale::Swedish)})
        for (const double value : {1234567.25, -9876.5, 0.125, 12000.0})
            EXPECT_EQ(Shell::ReadNumber(Shell::FormatNumber(value, QStringLiteral("##,##0.###"), locale), locale),
                      value)
                << locale.name().toStdString() << " " << value;
}
