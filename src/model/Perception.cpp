// Perception records, their copy and their JSON form.
#include "model/Perception.h"

#include "model/Status.h"
#include "shell/Failure.h"

namespace Game::Perception {
namespace {

Shell::Json::Value Sql(const Shell::GameTime& time)
{
    return Shell::Json::Value(time.ToSqlUtf8());
}

} // namespace

CPerception::CPerception(const QString& side) : CPerception(side, Status::CurrentPositionTime) {}

// The window end comes from the calendar, not from a fixed number of days, and the detection time
// starts equal to the window start. CopyPerception replaces that detection time when the record
// continues an older one.
CPerception::CPerception(const QString& side, const Shell::GameTime& clock)
    : SeenBySide(side), PositionTimeStart(clock), PositionTimeEnd(clock.AddYears(1)), DetectionTime(clock)
{
}

// The window is left out because VersionForChange has already ended the source at the clock when
// it calls this. With that end copied, the new version would start and end at the same time and
// never be in force. A field added to the class needs a line here too, or each new version falls
// back to its default.
void CopyPerception(const CPerception& source, CPerception& target)
{
    target.SeenBySide = source.SeenBySide;
    target.ShowAltitude = source.ShowAltitude;
    target.ShowAsSide = source.ShowAsSide;
    target.ShowAsType = source.ShowAsType;
    target.ShowClass = source.ShowClass;
    target.ShowCourseSpeed = source.ShowCourseSpeed;
    target.ShowDepth = source.ShowDepth;
    target.ShowName = source.ShowName;
    target.DetectionTime = source.DetectionTime;
}

// Both pointers are checked before the first field is written, so a null on either side changes
// nothing in the target.
void CopyPerception(const PerceptionPtr& source, const PerceptionPtr& target)
{
    Shell::Guarded("Game.Perception.CopyPerception", [&] {
        Shell::Check(source && target, "missing perception record");
        CopyPerception(*source, *target);
    });
}

Shell::Json::Value PerceptionToJson(const PerceptionPtr& record)
{
    return Shell::Guarded(
        "Game.Perception.PerceptionToJson",
        [&] {
            Shell::Check(record != nullptr, "missing perception record");
            // The room matches the eleven members added below; a further member raises it.
            // JsonToPerception reads the keys in this same order, so the two sequences change
            // together.
            Shell::Json::Value object = Shell::Json::ObjectWithRoom(11);
            Shell::Json::Add(object, "PositionTimeStart", Sql(record->PositionTimeStart));
            Shell::Json::Add(object, "PositionTimeEnd", Sql(record->PositionTimeEnd));
            Shell::Json::Add(object, "DetectionTime", Sql(record->DetectionTime));
            Shell::Json::Add(object, "SeenBySide", Shell::Json::FromString(record->SeenBySide));
            Shell::Json::Add(object, "ShowAsSide", Shell::Json::FromString(record->ShowAsSide));
            Shell::Json::Add(object, "ShowAsType", Shell::Json::FromString(record->ShowAsType));
            Shell::Json::Add(object, "ShowAltitude", record->ShowAltitude);
            Shell::Json::Add(object, "ShowClass", record->ShowClass);
            Shell::Json::Add(object, "ShowCourseSpeed", record->ShowCourseSpeed);
            Shell::Json::Add(object, "ShowDepth", record->ShowDepth);
            Shell::Json::Add(object, "ShowName", record->ShowName);
            return object;
        },
        Shell::Json::Value::object());
}

PerceptionPtr JsonToPerception(Shell::Json::Node object)
{
    return JsonToPerception(object, Status::CurrentPositionTime);
}

// The times are read into locals first because each one can serve as the fallback for the next.
PerceptionPtr JsonToPerception(Shell::Json::Node object, const Shell::GameTime& clock)
{
    return Shell::Guarded("Game.Perception.JsonToPerception", [&] {
        using namespace Shell::Json;
        // In the order the keys are written, so each is found where the last one ended.
        const Shell::GameTime start = Get(object, "PositionTimeStart", clock, ToTime);
        // Without an end the window is empty: such a record is never in force.
        const Shell::GameTime end = Get(object, "PositionTimeEnd", start, ToTime);
        // With a clock of 12:00 and an object that holds only a start of 10:00, the end and the
        // detection time both become 10:00; the clock stands in only for a missing start.
        const Shell::GameTime detection = Get(object, "DetectionTime", start, ToTime);
        // The constructor fills in a window of a year from the clock, which the next three lines
        // replace.
        auto record = std::make_shared<CPerception>(GetString(object, "SeenBySide", QStringLiteral("Blue")), clock);
        record->PositionTimeStart = start;
        record->PositionTimeEnd = end;
        record->DetectionTime = detection;
        // A missing key gives an empty text here, not the "Unknown" that a newly constructed
        // record carries.
        record->ShowAsSide = GetString(object, "ShowAsSide", QString());
        record->ShowAsType = GetString(object, "ShowAsType", QString());
        record->ShowAltitude = GetBool(object, "ShowAltitude", false);
        record->ShowClass = GetBool(object, "ShowClass", false);
        record->ShowCourseSpeed = GetBool(object, "ShowCourseSpeed", false);
        record->ShowDepth = GetBool(object, "ShowDepth", false);
        record->ShowName = GetBool(object, "ShowName", false);
        return record;
    });
}

} // namespace Game::Perception
