// The one-second step of a movable unit: charge the range, pass waypoints, move by the motion vector, climb or
// dive toward the assigned value. The motion vector is kept until course or speed change.
#include "model/Game.h"
#include "model/MovingUnitQuestion.h"
#include "model/RangeBearing.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"

#include <algorithm>
#include <cmath>

namespace Game::Unit {
namespace {

constexpr double SecondsPerHour = 3600;
constexpr double SecondsPerRate = 180; // climb and dive rates are metres per 180 s of game time

// One second toward the target without overshooting it; a rate of 0 holds the value.
void StepToward(double& value, double target, std::int64_t rateUp, std::int64_t rateDown)
{
    if (value < target) {
        value += static_cast<double>(rateUp) / SecondsPerRate;
        if (value > target)
            value = target;
    }
    if (value > target) {
        value -= static_cast<double>(rateDown) / SecondsPerRate;
        if (value < target)
            value = target;
    }
}

void StepVertical(const VerticalFields& fields, double target)
{
    StepToward(*fields.Value, target, *fields.RateUp, *fields.RateDown);
}

// A stop within a move is in the track, with the leg it ends (a track that already ends at the clock, a turn's
// start, holds that state) and the stand it keeps from the next second: no waypoint marks that second, and a
// replay sails the unit up to it and stands it from there, as play did; its formation may go on climbing or
// diving it, and a turn's start showed it under way.
void RecordStop(CMovableUnit& unit)
{
    auto& track = unit.PastWaypoints;
    if (track.empty() || !track.back() || track.back()->PositionTime != Status::CurrentPositionTime)
        track.push_back(WayPoint::StateRecord(unit, unit.Speed, unit.Course));
    WayPoint::RecordFromNextSecond(unit, 0);
}

} // namespace

void CMovableUnit::CalcDistanceToMove()
{
    Shell::Guarded("Game.Unit.CMovableUnit.CalcDistanceToMove", [this] {
        const double seconds = static_cast<double>(Status::CurrentTurnInterval.TotalSeconds());
        double distance = Speed * seconds / SecondsPerHour;
        if (Range > -1)
            distance = std::min(distance, Range);
        DistanceToMove = distance;
    });
}

void CMovableUnit::CalcCourseToTarget() {}

void CMovableUnit::CalcMoveVector()
{
    Shell::Guarded("Game.Unit.CMovableUnit.CalcMoveVector", [this] {
        const double perSecond = Speed / SecondsPerHour;
        const double course = DegreesToRadians(Course);
        MoveVector = QPointF(perSecond * std::sin(course), perSecond * std::cos(course));
        MoveVectorCourse = Course;
        MoveVectorSpeed = Speed;
    });
}

void CMovableUnit::Move()
{
    // A unit that fails here fails again next second: logged once until a second goes through without it.
    Shell::TickFailures().Guard("Game.Unit.CMovableUnit.Move", [this] {
        // Looked up once for the leg and the climb; the climb is what ChangeAltitude and ChangeDepth do.
        const auto vertical = Vertical();
        bool stopped = false, setOff = false;
        if (Status::IsReplayMode) {
            // A replay shows the track the unit made: the range it has now neither holds it back nor is spent,
            // and nobody is asked about it. A unit its track stands still steps no more, as in play a unit
            // without speed is not stepped: it neither climbs nor dives on. Only a formation steps a unit at rest,
            // its centre or a column's member, and that step climbs or dives it on as it stands.
            const bool standsOn = FollowPastWaypoints(true);
            if (!(Speed > 0)) {
                if (standsOn && vertical)
                    StepVertical(*vertical, static_cast<double>(*vertical->Assigned));
                return;
            }
        } else {
            // A range of 0 the user set stops the unit for good where it is, its stop in the track as any other.
            // Stopped, it is stepped no more, but by a formation: that step climbs or dives it on as it stands,
            // as it does any unit at rest.
            if (Range == 0) {
                if (Speed > 0 && IsUnitActive(*this)) {
                    RecordStop(*this);
                    Speed = 0;
                    CalcMoveVector();
                } else if (vertical) {
                    StepVertical(*vertical, static_cast<double>(*vertical->Assigned));
                }
                return;
            }
            if (Range != -1 && !HasRangeRemaining())
                return;
            // Stopped by its last waypoint's question, it still climbs or dives this second.
            const bool sailed = Speed > 0;
            FollowFutureWaypoints(vertical);
            stopped = sailed && !(Speed > 0) && IsUnitActive(*this);
            setOff = !sailed && Speed > 0;
        }
        Location += MoveVector;
        if (vertical)
            StepVertical(*vertical, static_cast<double>(*vertical->Assigned));
        // Stopped (its last waypoint's question), its formation may go on climbing or diving it, so no later
        // record could tell a replay where it stopped and how. Set off at rest by its route, as its formation steps
        // it (a centre or a column's member the range question stopped), the second itself, a turn's start too,
        // showed it at rest.
        if (stopped || setOff)
            WayPoint::RecordFromNextSecond(*this, setOff ? Speed : 0);
    });
}

bool CMovableUnit::HasRangeRemaining()
{
    Range -= Speed / SecondsPerHour;
    if (Range > 0)
        return true;

    // Every answer lifts the limit, so the question is asked once.
    const HeldMoveTimer held;
    switch (AskAboutMovingUnit(*this, QStringLiteral(" has a range of zero."))) {
    case Shell::Answer::Action:
        AssignFromLastPastWaypoint(*this);
        Range = -1;
        return true;
    case Shell::Answer::Alternate:
        DeleteUnit();
        Range = -1;
        return false;
    case Shell::Answer::Cancel:
        break;
    }
    RecordStop(*this);
    Speed = 0;
    Range = -1;
    CalcMoveVector();
    return false;
}

void CAirUnit::ChangeAltitude(const WayPoint::CWayPoint& waypoint)
{
    StepVertical(*Vertical(), static_cast<double>(waypoint.AssignedAltitudeDepth));
}

void CAirUnit::ChangeAltitude()
{
    StepVertical(*Vertical(), static_cast<double>(AssignedAltitude));
}

void CSubsurfaceUnit::ChangeDepth(const WayPoint::CWayPoint& waypoint)
{
    StepVertical(*Vertical(), static_cast<double>(waypoint.AssignedAltitudeDepth));
}

void CSubsurfaceUnit::ChangeDepth()
{
    StepVertical(*Vertical(), static_cast<double>(AssignedDepth));
}

} // namespace Game::Unit
