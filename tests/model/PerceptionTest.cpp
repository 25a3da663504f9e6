// Perception records: their windows, the lookup in force, the copy and the JSON form.
#include "ModelFixture.h"

#include "model/Perception.h"

using namespace Game;
using namespace Game::Perception;
using Testing::At;

namespace {

class PerceptionTest : public Testing::ModelTest {
protected:
    PerceptionPtr Record(const char* side, const char* start, const char* end)
    {
        auto record = std::make_shared<CPerception>(QString::fromLatin1(side));
        record->PositionTimeStart = At(start);
        record->PositionTimeEnd = At(end);
        return record;
    }
};

TEST_F(PerceptionTest, NewRecordRunsOneCalendarYearFromTheClock)
{
    Status::CurrentPositionTime = At("2024-05-06 14:30:00");
    CPerception record(QStringLiteral("Red"));
    EXPECT_EQ(record.SeenBySide, QStringLiteral("Red"));
    EXPECT_EQ(record.PositionTimeStart, At("2024-05-06 14:30:00"));
    EXPECT_EQ(record.PositionTimeEnd, At("2025-05-06 14:30:00"));
    EXPECT_EQ(record.DetectionTime, At("2024-05-06 14:30:00"));
    EXPECT_EQ(record.ShowAsSide, QStringLiteral("Unknown"));
    EXPECT_TRUE(record.ShowAsType.isEmpty());
    EXPECT_FALSE(record.ShowName || record.ShowClass || record.ShowCourseSpeed || record.ShowAltitude ||
                 record.ShowDepth);
}

TEST_F(PerceptionTest, LookupFindsTheRecordWhoseWindowHoldsTheClock)
{
    auto unit = Add<Unit::CSurfaceUnit>();
    auto blue = Record("Blue", "2024-05-06 10:00:00", "2024-05-06 10:03:00");
    unit->PerceptionArray.push_back(blue);
    struct Case {
        const char* clock;
        bool found;
    } cases[] = {{"2024-05-06 09:59:59", false},
                 {"2024-05-06 10:00:00", true},
                 {"2024-05-06 10:02:59", true},
                 {"2024-05-06 10:03:00", false}};
    for (const auto& c : cases) {
        Status::CurrentPositionTime = At(c.clock);
        EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Blue"), false) != nullptr, c.found) << c.clock;
    }
}

TEST_F(PerceptionTest, LookupMatchesTheSideWithoutCaseAndTakesTheFirstInForce)
{
    auto unit = Add<Unit::CAirUnit>();
    auto red = Record("Red", "2024-05-06 11:00:00", "2024-05-06 13:00:00");
    auto first = Record("Blue", "2024-05-06 11:00:00", "2024-05-06 13:00:00");
    auto second = Record("Blue", "2024-05-06 11:30:00", "2024-05-06 13:00:00");
    unit->PerceptionArray = {red, first, second};
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("blue"), false), first);
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("RED"), false), red);
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("All"), false), nullptr);
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("All"), true), nullptr);
}

TEST_F(PerceptionTest, AnyTimeFindsARecordThatEndedLongAgo)
{
    auto unit = Add<Unit::CSonobuoy>();
    auto old = Record("Red", "2023-01-01 00:00:00", "2023-05-01 00:00:00");
    unit->PerceptionArray.push_back(old);
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Red"), false), nullptr);
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Red"), true), old);
}

TEST_F(PerceptionTest, LookupOverAMissingRecordIsLogged)
{
    auto unit = Add<Unit::CSonobuoy>();
    unit->PerceptionArray.push_back(nullptr);
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Blue"), true), nullptr);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Unit.CUnit.GetCurrentPerception")});
}

TEST_F(PerceptionTest, CopyCarriesEverythingButTheWindow)
{
    auto source = Record("Red", "2024-05-06 10:00:00", "2024-05-06 11:00:00");
    source->DetectionTime = At("2024-05-06 09:00:00");
    source->ShowAsSide = QStringLiteral("Blue");
    source->ShowAsType = QStringLiteral("Frigate");
    source->ShowAltitude = source->ShowClass = source->ShowCourseSpeed = source->ShowDepth = source->ShowName = true;
    auto target = std::make_shared<CPerception>(QStringLiteral("Blue"));
    const auto start = target->PositionTimeStart, end = target->PositionTimeEnd;

    CopyPerception(source, target);

    EXPECT_EQ(target->SeenBySide, QStringLiteral("Red"));
    EXPECT_EQ(target->ShowAsSide, QStringLiteral("Blue"));
    EXPECT_EQ(target->ShowAsType, QStringLiteral("Frigate"));
    EXPECT_TRUE(target->ShowAltitude && target->ShowClass && target->ShowCourseSpeed && target->ShowDepth &&
                target->ShowName);
    EXPECT_EQ(target->DetectionTime, At("2024-05-06 09:00:00"));
    EXPECT_EQ(target->PositionTimeStart, start);
    EXPECT_EQ(target->PositionTimeEnd, end);

    CopyPerception(source, nullptr);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Perception.CopyPerception")});
}

TEST_F(PerceptionTest, JsonKeysComeInTheFilesOrder)
{
    auto record = Record("Blue", "2024-05-06 10:00:00", "2024-05-06 10:03:00");
    record->DetectionTime = At("2024-05-06 09:58:00");
    record->ShowAsSide = QStringLiteral("Red");
    record->ShowAsType = QStringLiteral("Destroyer");
    record->ShowClass = true;
    EXPECT_EQ(Shell::Json::Dump(PerceptionToJson(record)),
              QByteArray("{\"PositionTimeStart\":\"2024-05-06 10:00:00\",\"PositionTimeEnd\":\"2024-05-06 10:03:00\","
                         "\"DetectionTime\":\"2024-05-06 09:58:00\",\"SeenBySide\":\"Blue\",\"ShowAsSide\":\"Red\","
                         "\"ShowAsType\":\"Destroyer\",\"ShowAltitude\":false,\"ShowClass\":true,"
                         "\"ShowCourseSpeed\":false,\"ShowDepth\":false,\"ShowName\":false}"));
    EXPECT_EQ(PerceptionToJson(nullptr), Shell::Json::Value::object());
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("Exception at Game.Perception.PerceptionToJson")});
}

TEST_F(PerceptionTest, WrittenRecordReadsBackEqual)
{
    auto record = Record("Red", "2024-05-06 10:00:00", "2024-05-06 10:03:00");
    record->DetectionTime = At("2024-05-01 08:00:00");
    record->ShowAsSide = QStringLiteral("Neutral");
    record->ShowAsType = QStringLiteral("AC Tanker");
    record->ShowAltitude = record->ShowName = true;
    auto back = JsonToPerception(PerceptionToJson(record));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SeenBySide, record->SeenBySide);
    EXPECT_EQ(back->PositionTimeStart, record->PositionTimeStart);
    EXPECT_EQ(back->PositionTimeEnd, record->PositionTimeEnd);
    EXPECT_EQ(back->DetectionTime, record->DetectionTime);
    EXPECT_EQ(back->ShowAsSide, record->ShowAsSide);
    EXPECT_EQ(back->ShowAsType, record->ShowAsType);
    EXPECT_EQ(back->ShowAltitude, true);
    EXPECT_EQ(back->ShowName, true);
    EXPECT_EQ(back->ShowClass, false);
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(PerceptionTest, EmptyObjectReadsAsABlueRecordNeverInForce)
{
    auto record = JsonToPerception(Shell::Json::Value::object());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->SeenBySide, QStringLiteral("Blue"));
    EXPECT_EQ(record->PositionTimeStart, Status::CurrentPositionTime);
    EXPECT_EQ(record->PositionTimeEnd, Status::CurrentPositionTime);
    EXPECT_EQ(record->DetectionTime, Status::CurrentPositionTime);
    EXPECT_FALSE(record->IsInForce(Status::CurrentPositionTime));
    EXPECT_TRUE(record->ShowAsSide.isEmpty());
}

TEST_F(PerceptionTest, MissingEndAndDetectionFollowTheStartThatWasRead)
{
    auto record = JsonToPerception(Shell::Json::Parse(R"({"SeenBySide":"Red","PositionTimeStart":"2024-01-02 03:04:05"})"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->PositionTimeEnd, At("2024-01-02 03:04:05"));
    EXPECT_EQ(record->DetectionTime, At("2024-01-02 03:04:05"));
}

TEST_F(PerceptionTest, RecordThatFailsToReadIsDroppedNeverTurnedBlue)
{
    const char* bad[] = {
        R"({"SeenBySide":"Red","PositionTimeStart":"tomorrow"})",
        R"({"SeenBySide":"Red","ShowName":"yes"})",
        R"({"SeenBySide":7})",
        R"(["SeenBySide","Red"])",
    };
    for (const char* text : bad) {
        const int before = Testing::LogSize();
        EXPECT_EQ(JsonToPerception(Shell::Json::Parse(text)), nullptr) << text;
        EXPECT_EQ(Testing::LogMessagesSince(before),
                  QStringList{QStringLiteral("Exception at Game.Perception.JsonToPerception")});
    }
}

TEST_F(PerceptionTest, NewVersionEndsTheOldOneAndKeepsTheDetection)
{
    // The editors' versioning, done by hand with the model's own operations.
    auto unit = Add<Unit::CSurfaceUnit>();
    unit->PerceptionArray.push_back(std::make_shared<CPerception>(QStringLiteral("Blue")));
    const auto detected = Status::CurrentPositionTime;
    Status::CurrentPositionTime = Status::CurrentPositionTime.AddSeconds(1);

    auto old = unit->GetCurrentPerception(QStringLiteral("Blue"), false);
    ASSERT_NE(old, nullptr);
    old->PositionTimeEnd = Status::CurrentPositionTime;
    auto fresh = std::make_shared<CPerception>(QStringLiteral("Blue"));
    CopyPerception(old, fresh);
    fresh->ShowName = true;
    unit->PerceptionArray.push_back(fresh);

    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Blue"), false), fresh);
    EXPECT_EQ(fresh->DetectionTime, detected);
    EXPECT_EQ(fresh->PositionTimeStart, old->PositionTimeEnd);
    Status::CurrentPositionTime = detected;
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Blue"), false), old);
}

} // namespace

#include "model/PerceptionVersions.h"

namespace {

class PerceptionVersionTest : public Testing::ModelTest {
protected:
    void Tick(int seconds) { Status::CurrentPositionTime = Status::CurrentPositionTime.AddSeconds(seconds); }
    std::shared_ptr<Unit::CSurfaceUnit> unit = Add<Unit::CSurfaceUnit>();
    const QString blue = QStringLiteral("Blue");
};

TEST_F(PerceptionVersionTest, ChangeAtTheRecordsOwnStartIsMadeInPlace)
{
    auto shown = ShowToSide(*unit, blue, QStringLiteral("Frigate"));
    EXPECT_EQ(shown->ShowAsType, QStringLiteral("Frigate"));
    EXPECT_EQ(VersionForChange(*unit, blue), shown);
    EXPECT_EQ(unit->PerceptionArray.size(), 1u);
}

TEST_F(PerceptionVersionTest, LaterChangeStartsANewVersion)
{
    auto first = ShowToSide(*unit, blue, QStringLiteral("Frigate"));
    first->ShowName = true;
    const auto detected = first->DetectionTime;
    Tick(1);
    auto next = VersionForChange(*unit, blue);
    ASSERT_NE(next, first);
    next->ShowClass = true;
    EXPECT_EQ(unit->PerceptionArray.size(), 2u);
    EXPECT_EQ(first->PositionTimeEnd, Status::CurrentPositionTime);
    EXPECT_EQ(next->PositionTimeStart, Status::CurrentPositionTime);
    EXPECT_EQ(next->DetectionTime, detected);
    EXPECT_TRUE(next->ShowName);
    EXPECT_EQ(next->ShowAsType, QStringLiteral("Frigate"));
    EXPECT_FALSE(first->ShowClass);
    EXPECT_EQ(unit->GetCurrentPerception(blue, false), next);
}

TEST_F(PerceptionVersionTest, HiddenSideHasNothingToChange)
{
    EXPECT_EQ(VersionForChange(*unit, blue), nullptr);
    EXPECT_TRUE(unit->PerceptionArray.empty());
}

TEST_F(PerceptionVersionTest, HidingRemovesARecordOfNowAndEndsAnOlderOne)
{
    ShowToSide(*unit, blue, QString());
    HideFromSide(*unit, blue);
    EXPECT_TRUE(unit->PerceptionArray.empty());

    auto record = ShowToSide(*unit, blue, QString());
    Tick(60);
    HideFromSide(*unit, blue);
    ASSERT_EQ(unit->PerceptionArray.size(), 1u);
    EXPECT_EQ(record->PositionTimeEnd, Status::CurrentPositionTime);
    EXPECT_EQ(unit->GetCurrentPerception(blue, false), nullptr);
}

TEST_F(PerceptionVersionTest, ShowingAgainAtTheSameClockReopensTheRecord)
{
    auto record = ShowToSide(*unit, blue, QStringLiteral("Destroyer"));
    Tick(60);
    HideFromSide(*unit, blue);
    EXPECT_EQ(ShowToSide(*unit, blue, QStringLiteral("Cruiser")), record);
    EXPECT_EQ(record->PositionTimeEnd, record->PositionTimeStart.AddYears(1));
    EXPECT_EQ(unit->PerceptionArray.size(), 1u);
    EXPECT_EQ(record->ShowAsType, QStringLiteral("Destroyer"));
}

TEST_F(PerceptionVersionTest, ShowingAgainLaterMakesANewRecordWithTheShownType)
{
    ShowToSide(*unit, blue, QStringLiteral("Destroyer"));
    Tick(60);
    HideFromSide(*unit, blue);
    Tick(60);
    auto again = ShowToSide(*unit, blue, QStringLiteral("Cruiser"));
    EXPECT_EQ(unit->PerceptionArray.size(), 2u);
    EXPECT_EQ(again->ShowAsType, QStringLiteral("Cruiser"));
    EXPECT_EQ(again->ShowAsSide, QStringLiteral("Unknown"));
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Red"), true), nullptr);
}

} // namespace
