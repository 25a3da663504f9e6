// The unit class tree: CUnit holds what every unit has, CMovableUnit what a unit moving along waypoints adds,
// and eight kinds sit below them, one per IdNum letter. Units are held by std::shared_ptr; the unit list
// Game::UnitArray owns them, everything else names them. A constructor never reads the view and never adds the
// unit to the list: the creator appends it (and places it, see UnitPlacement.h).
// Each kind has two constructors: the plain one, for a unit the user creates, draws the next identities from the
// program's counters and starts at the movement clock; the one taking an Identity, for a reader, takes all of
// that from the document and touches no module state, so it may run on a worker thread.
#pragma once

#include "model/Perception.h"
#include "model/TextTag.h"
#include "movement/WayPoint.h"
#include "sensing/Arc.h"
#include "sensing/Bearing.h"
#include "shell/GameTime.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Unit {

enum class Kind { Air, Surface, Subsurface, LandFormation, Vehicle, Installation, ReferencePoint, Sonobuoy };

// What a reader gives a unit it makes: its identities as the document has them and the document's movement
// clock, from which the unit exists for one calendar year (the rest of the document then overwrites that).
struct Identity {
    QString IdNum;
    std::int64_t TrackNumber = 0;
    Shell::GameTime Clock;
};

class CUnit : public std::enable_shared_from_this<CUnit> {
public:
    virtual ~CUnit() = default;
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    virtual Kind GetKind() const = 0;

    // Asks "Confirm deletion for unit", then ends the unit at the movement clock (it stays in the unit list).
    virtual void DeleteUnit();
    // The side's record in force at the movement clock, or with anyTime the side's first record at all;
    // nullptr when none. Sides compare without regard to case.
    virtual Perception::PerceptionPtr GetCurrentPerception(const QString& side, bool anyTime) const;

    QString Side;                 // "Blue", "Red", "Neutral" or "Unknown"
    QString IdNum;                // kind letter and zero-filled identity number
    QString Name;
    std::int64_t TrackNumber = 0; // shown as "TN "
    QString UnitClass;
    std::int64_t Number = 1;      // how many units of the class this entry stands for
    QString UnitType;             // a name of the kind's type list
    UnitSupport::CTextTag TextTags;
    QPointF Location;             // nautical miles, x east, y north
    std::vector<Perception::PerceptionPtr> PerceptionArray;
    Shell::GameTime PositionTimeDeleted; // end of existence, excluded
    Shell::GameTime PositionTimeCreated; // start of existence, included
    std::vector<PassiveBearings::BearingPtr> BearingArray; // bearings this unit holds as observer
    std::vector<RangeGraphics::ArcPtr> SensorArray;
    std::vector<RangeGraphics::ArcPtr> WeaponArray;
    bool IsActiveRadar = false;
    bool IsActiveSonar = false;
    bool ShowSunk = false;        // still drawn, as sunk, after its deletion

protected:
    // Identities and window of a new unit: the next track number, side "Neutral", position (0, 0),
    // existence from the movement clock for one calendar year.
    CUnit();
    // The same from a reader's identity: its IdNum and track number, existence from its clock.
    explicit CUnit(const Identity& identity);
};

// The four vertical fields of an aircraft or a subsurface unit, so one rule serves both: the present value,
// the rate used while it is below the assigned value, the rate used while above, and the assigned value.
struct VerticalFields {
    double* Value;
    std::int64_t* RateUp;
    std::int64_t* RateDown;
    std::int64_t* Assigned;
};

class CMovableUnit : public CUnit {
public:
    // The distance unit of this unit's waypoints in the waypoint editor.
    enum class WaypointDistances : std::int64_t { NauticalMiles = 0, Yards = 1, Metres = 2 };

    virtual void CalcDistanceToMove();
    virtual void CalcCourseToTarget();
    // MoveVector from Course and Speed, noting them as the ones it was made from.
    virtual void CalcMoveVector();
    // The one-second step: range, waypoints, position, altitude or depth.
    virtual void Move();
    virtual void CheckPastWaypoints();
    virtual void CheckFutureWaypoints();
    // Charges one second of range; asks when it is used up. True while the unit moves in this second.
    virtual bool HasRangeRemaining();

    // The vertical fields of the kinds that have them; nullopt for the others.
    virtual std::optional<VerticalFields> Vertical() { return std::nullopt; }

    double Course = 0;     // degrees clockwise from north
    double Speed = 0;      // knots
    double Range = -1;     // nautical miles left: -1 unlimited, 0 cannot move
    QPointF MoveVector;    // displacement of one second
    // The course and speed MoveVector was last made from; none before it was made (a unit just read from a file).
    double MoveVectorCourse = std::numeric_limits<double>::quiet_NaN();
    double MoveVectorSpeed = std::numeric_limits<double>::quiet_NaN();
    double DistanceToMove = 0;
    WayPoint::CWayPoint Archive; // the replay's snapshot of the live movement state
    std::vector<WayPoint::WayPointPtr> FutureWaypoints; // next one first
    std::vector<WayPoint::WayPointPtr> PastWaypoints;   // oldest first: the track
    double OldSpeed = 0;
    double OldCourse = 0;
    bool FormationMovement = false;
    WaypointDistances WaypointDistance = WaypointDistances::NauticalMiles;

protected:
    CMovableUnit() = default;
    explicit CMovableUnit(const Identity& identity);

private:
    // CheckFutureWaypoints with the vertical fields the step has already looked up.
    void FollowFutureWaypoints(const std::optional<VerticalFields>& vertical);
    // CheckPastWaypoints; for the step (`stepping`) of a unit at rest, which only its formation runs, true where it
    // holds the unit on in a stand from a record at rest: the step then climbs or dives it on, as play's did.
    bool FollowPastWaypoints(bool stepping);
};

class CAirUnit final : public CMovableUnit {
public:
    CAirUnit();
    explicit CAirUnit(const Identity& identity);
    Kind GetKind() const override { return Kind::Air; }
    std::optional<VerticalFields> Vertical() override
    {
        return VerticalFields{&Altitude, &RateOfClimb, &RateOfDescent, &AssignedAltitude};
    }

    // One second of climb or descent toward the waypoint's assigned altitude.
    virtual void ChangeAltitude(const WayPoint::CWayPoint& waypoint);
    // One second of climb or descent toward AssignedAltitude.
    virtual void ChangeAltitude();

    double Altitude = 0;               // metres
    std::int64_t RateOfClimb = 0;      // metres per 180 s
    std::int64_t RateOfDescent = 0;
    std::int64_t AssignedAltitude = 0; // metres
};

class CSurfaceUnit final : public CMovableUnit {
public:
    CSurfaceUnit();
    explicit CSurfaceUnit(const Identity& identity);
    Kind GetKind() const override { return Kind::Surface; }

    bool IsInConvoy = false;
    bool IsCommodore = false;
    std::int64_t ConvoyColumn = 0;
    std::int64_t ConvoyRow = 0;
};

class CSubsurfaceUnit final : public CMovableUnit {
public:
    CSubsurfaceUnit();
    explicit CSubsurfaceUnit(const Identity& identity);
    Kind GetKind() const override { return Kind::Subsurface; }
    // Depth grows downward: going deeper uses RateOfAscent, coming up RateOfDescent.
    std::optional<VerticalFields> Vertical() override
    {
        return VerticalFields{&Depth, &RateOfAscent, &RateOfDescent, &AssignedDepth};
    }

    virtual void ChangeDepth(const WayPoint::CWayPoint& waypoint);
    virtual void ChangeDepth();

    double Depth = 0;                  // metres, growing downward
    std::int64_t RateOfAscent = 0;     // metres per 180 s
    std::int64_t RateOfDescent = 0;
    std::int64_t AssignedDepth = 0;    // metres
};

class CLandFormation final : public CMovableUnit {
public:
    CLandFormation();
    explicit CLandFormation(const Identity& identity);
    Kind GetKind() const override { return Kind::LandFormation; }
};

class CVehicle final : public CMovableUnit {
public:
    CVehicle();
    explicit CVehicle(const Identity& identity);
    Kind GetKind() const override { return Kind::Vehicle; }
};

class CInstallation final : public CUnit {
public:
    CInstallation();
    explicit CInstallation(const Identity& identity);
    Kind GetKind() const override { return Kind::Installation; }
};

class CReferencePoint final : public CUnit {
public:
    CReferencePoint();
    explicit CReferencePoint(const Identity& identity);
    Kind GetKind() const override { return Kind::ReferencePoint; }
};

class CSonobuoy final : public CUnit {
public:
    CSonobuoy();
    explicit CSonobuoy(const Identity& identity);
    Kind GetKind() const override { return Kind::Sonobuoy; }

    std::int64_t Depth = 0; // metres, a whole number
};

using UnitPtr = std::shared_ptr<CUnit>;
using MovableUnitPtr = std::shared_ptr<CMovableUnit>;

// "1234 Rover (2x Castle)": the track number, the name when set, the class when set with the count before it
// when above 1. The deletion, range and final-waypoint questions put "TN " before it.
QString Description(const CUnit& unit);
// The unit line of the dialogs' unit pickers and lists, "1234  Alpha  (3x Frigate)": the track number, two
// spaces and the name (also when empty), then two spaces and the class when set, with the count before it when
// above 1. A picker carries the unit itself beside this text, never reads a unit back from it.
QString UnitLine(const CUnit& unit);

// What a line names of a unit: its own parts, or what a side was shown of them.
struct LineParts {
    std::int64_t TrackNumber = 0;
    QString Name;      // a short line leaves out an empty one
    QString UnitClass; // empty: no parenthesis, nor the count
    std::int64_t Number = 1;
};
LineParts PartsOf(const CUnit& unit);
// The unit line with an empty name left out, its spaces too: "1234  (4x Type 23)", "1234". The Position panel's
// picker, the copy banner and the passive-bearing list's emitters name a unit so.
QString ShortUnitLine(const LineParts& parts);

} // namespace Game::Unit
