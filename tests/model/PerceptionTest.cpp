// Perception records: their windows, the lookup in force, the copy and the JSON form.
#include "JsonReading.h"
#include "ModelFixture.h"

#include "model/Perception.h"

using namespace Game;
using namespace Game::Perception;
using Testing::At;

namespace {

// Tests of single records, which work on the clock in Status::CurrentPositionTime: a new record
// takes its times from it and the lookup compares windows with it.
class PerceptionTest : public Testing::ModelTest {
protected:
    // The constructor fills the window from the clock; both ends are replaced here so that a test
    // can name its own. DetectionTime keeps the clock's value unless the test sets it.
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
    // Set before the record is built, since the constructor reads the clock for the start, the end
    // and the detection time.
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

// The window includes its start and excludes its end: 10:00:00 finds the record, 10:03:00 does
// not. A version ending at the moment the next one begins therefore does not overlap it.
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

// Where two records of a side are in force, the place in the array decides, not the later start:
// the one from 11:00 wins over the one from 11:30. "All" is compared like any other side name and
// matches neither Red nor Blue.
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

// The second argument set to true drops the test of the window and leaves only the side to match.
TEST_F(PerceptionTest, AnyTimeFindsARecordThatEndedLongAgo)
{
    auto unit = Add<Unit::CSonobuoy>();
    auto old = Record("Red", "2023-01-01 00:00:00", "2023-05-01 00:00:00");
    unit->PerceptionArray.push_back(old);
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Red"), false), nullptr);
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Red"), true), old);
}

// A null entry breaks off the lookup, which reports the failure in the log and gives the caller
// null, the same result as when no record fits. Only the log tells the two apart.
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
    // Taken before the copy, because the target's window was set from the clock by its constructor
    // and has to survive. This lets a caller build a record that starts now and fill it from an
    // older one.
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

    // A missing target is logged and not thrown to the caller.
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
    // The whole text is compared, so a key that is moved, renamed or added fails here, as does a
    // change of the time format.
    EXPECT_EQ(Shell::Json::Dump(PerceptionToJson(record)),
              QByteArray("{\"PositionTimeStart\":\"2024-05-06 10:00:00\",\"PositionTimeEnd\":\"2024-05-06 10:03:00\","
                         "\"DetectionTime\":\"2024-05-06 09:58:00\",\"SeenBySide\":\"Blue\",\"ShowAsSide\":\"Red\","
                         "\"ShowAsType\":\"Destroyer\",\"ShowAltitude\":false,\"ShowClass\":true,"
                         "\"ShowCourseSpeed\":false,\"ShowDepth\":false,\"ShowName\":false}"));
    // A null record is written as an empty object, with a log line as the sign of it.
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
    auto back = JsonToPerception(Testing::Read(PerceptionToJson(record)));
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
    // Failures in reading or writing are caught and logged, so an empty log is needed to show that
    // the round trip went through without one.
    EXPECT_TRUE(Logged().isEmpty());
}

// With no times given, all three fall back to the clock. Start and end are then equal, and as the
// end is excluded the window holds no moment at all, not even the clock's own. ShowAsSide stays
// empty here, unlike the "Unknown" of a newly built record.
TEST_F(PerceptionTest, EmptyObjectReadsAsABlueRecordNeverInForce)
{
    auto record = JsonToPerception(Testing::Read(Shell::Json::Value::object()));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->SeenBySide, QStringLiteral("Blue"));
    EXPECT_EQ(record->PositionTimeStart, Status::CurrentPositionTime);
    EXPECT_EQ(record->PositionTimeEnd, Status::CurrentPositionTime);
    EXPECT_EQ(record->DetectionTime, Status::CurrentPositionTime);
    EXPECT_FALSE(record->IsInForce(Status::CurrentPositionTime));
    EXPECT_TRUE(record->ShowAsSide.isEmpty());
}

// The end falls back to the start just read, not to the clock, so the start has to be read before
// the other two times.
TEST_F(PerceptionTest, MissingEndAndDetectionFollowTheStartThatWasRead)
{
    auto record = JsonToPerception(Shell::Json::Parse(R"({"SeenBySide":"Red","PositionTimeStart":"2024-01-02 03:04:05"})"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->PositionTimeEnd, At("2024-01-02 03:04:05"));
    EXPECT_EQ(record->DetectionTime, At("2024-01-02 03:04:05"));
}

// A missing side reads as Blue, so a broken Red record that was filled up with defaults could end
// up with the wrong side. The cases are a time that does not parse, text for a flag, a number for
// the side and an array in place of an object; each gives null and one log line.
TEST_F(PerceptionTest, RecordThatFailsToReadIsDroppedNeverTurnedBlue)
{
    const char* bad[] = {
        R"({"SeenBySide":"Red","PositionTimeStart":"tomorrow"})",
        R"({"SeenBySide":"Red","ShowName":"yes"})",
        R"({"SeenBySide":7})",
        R"(["SeenBySide","Red"])",
    };
    for (const char* text : bad) {
        // The log grows over the cases, so its size is noted to look only at what this text added.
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
    // The clock moves on so that the old record keeps a window of one second; ended at its own
    // start it would hold no moment and could not be found again.
    Status::CurrentPositionTime = Status::CurrentPositionTime.AddSeconds(1);

    auto old = unit->GetCurrentPerception(QStringLiteral("Blue"), false);
    ASSERT_NE(old, nullptr);
    // The old record is ended at the same clock the new one is built from, so the two windows meet
    // without a gap or an overlap.
    old->PositionTimeEnd = Status::CurrentPositionTime;
    auto fresh = std::make_shared<CPerception>(QStringLiteral("Blue"));
    CopyPerception(old, fresh);
    fresh->ShowName = true;
    unit->PerceptionArray.push_back(fresh);

    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Blue"), false), fresh);
    EXPECT_EQ(fresh->DetectionTime, detected);
    EXPECT_EQ(fresh->PositionTimeStart, old->PositionTimeEnd);
    // Back at the first moment the new version has not begun yet, and the old one is found with
    // its old settings.
    Status::CurrentPositionTime = detected;
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Blue"), false), old);
}

} // namespace

#include "model/PerceptionVersions.h"

#include "shell/Failure.h"

#include <functional>

namespace {

// Tests of the operations that show, change and hide a unit's records while keeping the earlier
// versions. The members are public because the lambdas in the case tables reach them through a
// reference to this class, which protected access would not allow from a derived test.
class PerceptionVersionTest : public Testing::ModelTest {
public:
    // Negative seconds take the clock back, as an undone move does.
    void Tick(int seconds) { Status::CurrentPositionTime = Status::CurrentPositionTime.AddSeconds(seconds); }
    // A record of the side read from a file, from `since` seconds before the clock for a year.
    PerceptionPtr Read(const char* side, int since)
    {
        auto record = std::make_shared<CPerception>(QString::fromLatin1(side));
        record->PositionTimeStart = Status::CurrentPositionTime.AddSeconds(-since);
        record->PositionTimeEnd = record->PositionTimeStart.AddYears(1);
        record->DetectionTime = record->PositionTimeStart;
        // Added without looking at what the unit already holds, so a test can give it two records
        // in force for one side.
        unit->PerceptionArray.push_back(record);
        return record;
    }
    std::shared_ptr<Unit::CSurfaceUnit> unit = Add<Unit::CSurfaceUnit>();
    const QString blue = QStringLiteral("Blue");
};

// A record that began at this very clock has no past to preserve. It is handed back as it is,
// since ending it now would leave a version with an empty window.
TEST_F(PerceptionVersionTest, ChangeAtTheRecordsOwnStartIsMadeInPlace)
{
    auto shown = ShowToSide(*unit, blue, QStringLiteral("Frigate"));
    EXPECT_EQ(shown->ShowAsType, QStringLiteral("Frigate"));
    EXPECT_EQ(VersionForChange(*unit, shown), shown);
    EXPECT_EQ(unit->PerceptionArray.size(), 1u);
}

// Once the clock has passed the record's start, the change must not alter what was shown before.
// The old version ends now and a copy begins now, carrying over the display settings and the first
// detection time; the caller then edits the copy.
TEST_F(PerceptionVersionTest, LaterChangeStartsANewVersion)
{
    auto first = ShowToSide(*unit, blue, QStringLiteral("Frigate"));
    first->ShowName = true;
    const auto detected = first->DetectionTime;
    Tick(1);
    auto next = VersionForChange(*unit, first);
    ASSERT_NE(next, first);
    next->ShowClass = true;
    EXPECT_EQ(unit->PerceptionArray.size(), 2u);
    EXPECT_EQ(first->PositionTimeEnd, Status::CurrentPositionTime);
    EXPECT_EQ(next->PositionTimeStart, Status::CurrentPositionTime);
    EXPECT_EQ(next->DetectionTime, detected);
    EXPECT_TRUE(next->ShowName);
    EXPECT_EQ(next->ShowAsType, QStringLiteral("Frigate"));
    // The change went to the copy alone: the two versions are separate objects.
    EXPECT_FALSE(first->ShowClass);
    EXPECT_EQ(unit->GetCurrentPerception(blue, false), next);
}

// The lookup would return the older record, which comes first in the array. The version is made
// from the record passed in instead, so the edit lands on the one the caller holds.
TEST_F(PerceptionVersionTest, TheHeldRecordIsVersionedWhereAFileLeftTwoInForce)
{
    auto older = Read("Blue", 600);
    auto held = Read("Blue", 300);
    auto next = VersionForChange(*unit, held);
    EXPECT_EQ(held->PositionTimeEnd, Status::CurrentPositionTime);
    EXPECT_EQ(older->PositionTimeEnd, older->PositionTimeStart.AddYears(1)) << "the record not shown is left alone";
    EXPECT_EQ(VersionForChange(*unit, next), next) << "the version goes on being changed in place";
    // The older one, the held one and its new version; the second call added nothing.
    EXPECT_EQ(unit->PerceptionArray.size(), 3u);
}

// A record must be one of the unit's own, be in force at the clock and belong to a side other than
// the unit's. Both operations check this before they touch anything, so a refusal leaves the end
// time and the array as they were.
TEST_F(PerceptionVersionTest, ARecordThatCannotBeChangedIsRefused)
{
    const struct {
        const char* what;
        const char* unitSide;
        std::function<PerceptionPtr(PerceptionVersionTest&)> held;
        std::size_t records; // the unit's, untouched
    } cases[] = {
        {"no record", "Red", [](PerceptionVersionTest&) { return PerceptionPtr(); }, 0},
        {"another unit's", "Red", [](PerceptionVersionTest&) { return std::make_shared<CPerception>("Blue"); }, 0},
        {"ended at the clock", "Red",
         [](PerceptionVersionTest& t) {
             // The end is excluded from the window, so a record ending exactly at the clock is
             // already out of force.
             auto record = t.Read("Blue", 60);
             record->PositionTimeEnd = Status::CurrentPositionTime;
             return record;
         },
         1},
        {"of the unit's own side", "blue", [](PerceptionVersionTest& t) { return t.Read("Blue", 60); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unit is shared by the cases, so the records of the previous one are removed first.
        unit->PerceptionArray.clear();
        unit->Side = QString::fromLatin1(c.unitSide);
        const PerceptionPtr held = c.held(*this);
        // A copy of the values, not another pointer to the same record, so a changed end would
        // show. Without a record a stand-alone one fills the place, and the comparison below is
        // skipped.
        const CPerception before = held ? *held : CPerception(blue);
        EXPECT_THROW(VersionForChange(*unit, held), Shell::CheckFailed);
        EXPECT_THROW(HideFromSide(*unit, held), Shell::CheckFailed);
        if (held) {
            EXPECT_EQ(held->PositionTimeEnd, before.PositionTimeEnd);
        }
        EXPECT_EQ(unit->PerceptionArray.size(), c.records);
    }
}

// The side is compared without regard to case, so "red" is refused for a unit of "Red". Sides
// other than Blue and Red do not block showing the unit to Blue.
TEST_F(PerceptionVersionTest, TheUnitsOwnSideIsNeverShownIt)
{
    unit->Side = QStringLiteral("Red");
    EXPECT_THROW(ShowToSide(*unit, QStringLiteral("red"), QString()), Shell::CheckFailed);
    EXPECT_TRUE(unit->PerceptionArray.empty());
    for (const char* side : {"Neutral", "Unknown", "Pirate"}) {
        unit->Side = QString::fromLatin1(side);
        EXPECT_NE(ShowToSide(*unit, blue, QString()), nullptr) << side << " has no own side among Blue and Red";
    }
}

// What hiding does depends on the record's start. One that began at the clock is taken out of the
// unit and nothing is returned; one that began earlier stays as history, is ended now and comes
// back together with the end it had before.
TEST_F(PerceptionVersionTest, HidingRemovesARecordOfNowAndEndsAnOlderOne)
{
    auto fresh = ShowToSide(*unit, blue, QString());
    EXPECT_EQ(HideFromSide(*unit, fresh), std::nullopt);
    EXPECT_TRUE(unit->PerceptionArray.empty());

    auto record = ShowToSide(*unit, blue, QString());
    // Noted before the hide overwrites it; this is the value that a later show needs to restore
    // the record.
    const auto end = record->PositionTimeEnd;
    Tick(60);
    const auto hidden = HideFromSide(*unit, record);
    ASSERT_TRUE(hidden.has_value());
    EXPECT_EQ(hidden->record, record);
    EXPECT_EQ(hidden->endBefore, end);
    ASSERT_EQ(unit->PerceptionArray.size(), 1u);
    EXPECT_EQ(record->PositionTimeEnd, Status::CurrentPositionTime);
    EXPECT_EQ(unit->GetCurrentPerception(blue, false), nullptr);
}

TEST_F(PerceptionVersionTest, ShowingAgainAtTheSameClockReopensTheRecordAsItWas)
{
    auto record = ShowToSide(*unit, blue, QStringLiteral("Destroyer"));
    // An end one hour after the start differs from the year a new record gets, so the check below
    // can tell a restored end from a newly made one.
    record->PositionTimeEnd = record->PositionTimeStart.AddSeconds(3600); // as a file may end it
    Tick(60);
    const auto hidden = HideFromSide(*unit, record);
    EXPECT_EQ(ShowToSide(*unit, blue, QStringLiteral("Cruiser"), hidden), record);
    EXPECT_EQ(record->PositionTimeEnd, record->PositionTimeStart.AddSeconds(3600)) << "the end it had, not a year";
    EXPECT_EQ(unit->PerceptionArray.size(), 1u);
    // Reopening undoes the hide and nothing more: the type passed to the call is used only for a
    // new record.
    EXPECT_EQ(record->ShowAsType, QStringLiteral("Destroyer"));
}

// After an undone move took the clock back into an older version, a hide and a show there give that version back
// its end, so the later version stays the one in force after it.
TEST_F(PerceptionVersionTest, AReopenedVersionEndsWhereItsSuccessorBegins)
{
    auto older = ShowToSide(*unit, blue, QStringLiteral("Destroyer"));
    // Counted in seconds from the start, the older version will run from 0 to 180 and the later
    // one from 180. Going back by 120 puts the clock at 60, inside the older one.
    Tick(180);
    auto later = VersionForChange(*unit, older);
    later->ShowName = true;
    const auto laterStart = later->PositionTimeStart;
    Tick(-120); // the move undone
    ASSERT_EQ(unit->GetCurrentPerception(blue, false), older);

    const auto hidden = HideFromSide(*unit, older);
    EXPECT_EQ(ShowToSide(*unit, blue, QString(), hidden), older);

    // The hide cut the older version to 60 and remembered 180, which the show puts back. With a
    // year from its start it would still be in force at 180 and, being first in the array, would
    // be found in place of the later version.
    EXPECT_EQ(older->PositionTimeEnd, laterStart);
    Status::CurrentPositionTime = laterStart;
    EXPECT_EQ(unit->GetCurrentPerception(blue, false), later);
}

TEST_F(PerceptionVersionTest, ShowingReopensOnlyTheRecordTheEditorHid)
{
    // An edit at the clock versions the record; the hide then withdraws the new version, which began now.
    auto older = Read("Blue", 60);
    auto version = VersionForChange(*unit, older);
    EXPECT_EQ(HideFromSide(*unit, version), std::nullopt);

    // The older record ends exactly at the clock, just as a hidden one would. Only the absence of
    // a hidden record tells the function that an edit ended it, so that it makes a new record and
    // does not reopen this one.
    auto shown = ShowToSide(*unit, blue, QStringLiteral("Cruiser"), std::nullopt);

    EXPECT_NE(shown, older) << "the older record, ended now by the edit, stays ended";
    EXPECT_EQ(older->PositionTimeEnd, Status::CurrentPositionTime);
    EXPECT_EQ(shown->ShowAsSide, QStringLiteral("Unknown"));
    EXPECT_EQ(shown->ShowAsType, QStringLiteral("Cruiser"));
    EXPECT_EQ(unit->PerceptionArray.size(), 2u);
}

// Reopening needs three things: the clock still stands at the moment of the hide, the record is
// still in the unit's array, and its end is still the one the hide gave it. Each case breaks one
// of them and expects a new record beginning now.
TEST_F(PerceptionVersionTest, AHideThatNoLongerHoldsMakesANewRecord)
{
    const struct {
        const char* what;
        std::function<void(PerceptionVersionTest&, const HiddenRecord&)> after;
    } cases[] = {
        {"the clock moved on", [](PerceptionVersionTest& t, const HiddenRecord&) { t.Tick(60); }},
        {"the record went",
         [](PerceptionVersionTest& t, const HiddenRecord& hidden) { std::erase(t.unit->PerceptionArray, hidden.record); }},
        {"another edit ended it elsewhere",
         [](PerceptionVersionTest&, const HiddenRecord& hidden) {
             // The record is still there and the clock has not moved, but its end is now one
             // second before the hide, so restoring the former end would overwrite someone else's
             // change.
             hidden.record->PositionTimeEnd = hidden.record->PositionTimeEnd.AddSeconds(-1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        unit->PerceptionArray.clear();
        auto record = Read("Blue", 60);
        const auto hidden = HideFromSide(*unit, record);
        ASSERT_TRUE(hidden.has_value());
        c.after(*this, *hidden);
        // Read after the case has done its work, so the check covers the end that the other edit
        // left.
        const auto end = record->PositionTimeEnd;

        auto shown = ShowToSide(*unit, blue, QStringLiteral("Cruiser"), hidden);

        EXPECT_NE(shown, record);
        EXPECT_EQ(shown->PositionTimeStart, Status::CurrentPositionTime);
        EXPECT_EQ(record->PositionTimeEnd, end);
    }
}

// Hidden at 60 seconds and shown at 120, the unit must stay unseen in between. Reopening the first
// record would fill that gap, so a second one is made and the first keeps its end at 60.
TEST_F(PerceptionVersionTest, ShowingAgainLaterMakesANewRecordWithTheShownType)
{
    auto first = ShowToSide(*unit, blue, QStringLiteral("Destroyer"));
    Tick(60);
    const auto hidden = HideFromSide(*unit, first);
    Tick(60);
    auto again = ShowToSide(*unit, blue, QStringLiteral("Cruiser"), hidden);
    EXPECT_EQ(unit->PerceptionArray.size(), 2u);
    EXPECT_EQ(again->ShowAsType, QStringLiteral("Cruiser"));
    EXPECT_EQ(again->ShowAsSide, QStringLiteral("Unknown"));
    EXPECT_EQ(first->PositionTimeEnd, Status::CurrentPositionTime.AddSeconds(-60));
    // Even with the window ignored nothing is found for Red: showing and hiding for Blue add no
    // record for another side.
    EXPECT_EQ(unit->GetCurrentPerception(QStringLiteral("Red"), true), nullptr);
}

// If the side has a record in force, that one is returned and no second is added, so a repeated
// show does not leave two records in force.
TEST_F(PerceptionVersionTest, ASideShownAlreadyKeepsItsRecord)
{
    auto record = Read("Blue", 60);
    EXPECT_EQ(ShowToSide(*unit, blue, QStringLiteral("Cruiser")), record);
    EXPECT_EQ(unit->PerceptionArray.size(), 1u);
}

} // namespace
