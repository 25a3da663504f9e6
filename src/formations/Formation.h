// The formation records: a formation, its memberships and each member's stations, every one with a time
// window against the movement clock so that past turns replay as they were played. Also the lookups of what
// is in force at the clock and the module state of Formations.
#pragma once

#include "shell/GameTime.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Unit {
class CUnit;
}

namespace Formations {

enum class FormationTypes : std::int64_t { Column = 0, RelativeToCompass = 1, RelativeToCourse = 2 };
enum class Distances : std::int64_t { Nmi = 0, Yards = 1, Meters = 2 };

// A station: where a member stands relative to the centre unit during a window.
class cFormationPosition {
public:
    double Bearing = 0;   // degrees clockwise, from north or from the formation's course
    double Distance = 0;  // nautical miles
    std::optional<Shell::GameTime> PositionTimeStart;
    std::optional<Shell::GameTime> PositionTimeStop;
    bool IsCenterPosition = false;
};

// One membership of one unit; the unit is named, not owned, and compared by identity.
class cFormationMember {
public:
    std::weak_ptr<Game::Unit::CUnit> Unit;
    // The identity a file named when it matched no unit of the scenario: written back, so a save loses nothing.
    QString UnitIdNum;
    std::optional<Shell::GameTime> PositionTimeAdded;
    std::optional<Shell::GameTime> PositionTimeRemoved;
    std::vector<std::shared_ptr<cFormationPosition>> Positions; // oldest first
};

using MemberPtr = std::shared_ptr<cFormationMember>;
using PositionPtr = std::shared_ptr<cFormationPosition>;

struct Roster; // what is in force at one clock: FormationRoster.h
class cFormation;
std::shared_ptr<const Roster> RosterAt(const cFormation& formation, const Shell::GameTime& clock);

class cFormation {
public:
    virtual ~cFormation() = default;

    // Makes the first current member with a centre station in force the CenterMember; keeps it otherwise.
    virtual void SetCenterUnit();
    // Ends the formation, and every membership and member's last station still running, at the movement clock;
    // what had ended before keeps its end. Throws nothing: failures are logged.
    virtual void DeleteFormation();
    // The same at the time given, at or after the clock: a deletion within a move's step ends the formation with
    // that second.
    void DeleteFormationAt(const Shell::GameTime& end);

    QString Name = QStringLiteral("TF New");
    double Course = 0;
    std::int64_t Speed = 0;                 // whole knots
    std::optional<QPointF> Location;
    Distances Distance = Distances::Nmi;    // the editor's display unit; stations hold nautical miles
    std::optional<Shell::GameTime> PositionTimeCreated;
    // The centre's course and speed the editor set the members down by at the founding, which the plotting's
    // steering of the centre after does not change: a replay of that turn's start sets them down so. Formations of
    // files that do not hold it have none.
    struct Motion {
        double Course = 0;
        std::int64_t Speed = 0;
    };
    std::optional<Motion> MotionCreated;
    std::optional<Shell::GameTime> PositionTimeDeleted;
    std::vector<MemberPtr> Members;          // every membership ever made, in the order added
    MemberPtr CenterMember;                  // the editor's centre; not stored in files
    FormationTypes FormationType = FormationTypes::RelativeToCompass;
    // Counts the edits of the records' windows (see MarkEdited): what the per-second lookups kept is dropped.
    std::uint64_t Revision = 0;

private:
    friend std::shared_ptr<const Roster> RosterAt(const cFormation&, const Shell::GameTime&);
    mutable std::shared_ptr<const Roster> roster_;
};

using FormationPtr = std::shared_ptr<cFormation>;

// The end of a formation read without one: it never runs out by itself.
inline constexpr Shell::GameTime OpenEnd = Shell::GameTime::FromSeconds(253402300799); // 9999-12-31 23:59:59

inline std::vector<FormationPtr> FormationArray;
inline bool IsFormationWindowOpen = false;
inline FormationPtr CurrentFormation;
inline MemberPtr CurrentMember;

// New records as the formation editor makes them, starting at the movement clock and ending a year later unless
// ended before.
FormationPtr NewFormation();
MemberPtr NewMember(const std::shared_ptr<Game::Unit::CUnit>& unit);
PositionPtr NewStation(double bearing, double distance, bool isCenter);

// "Column", "RelativeToCompass", "RelativeToCourse"; empty for any other value.
QString GetEnumFormationType(FormationTypes type);
// "nmi", "yards", "meters"; empty for any other value.
QString GetEnumDistance(Distances distance);

// Announces an edit of a formation's records (windows ended or begun, members or stations added): the scenario
// is unsaved and the formation's kept lookups are dropped. Every writer of formation records calls it.
void MarkEdited(cFormation& formation);

// Visits each membership not ended at the clock (removal later than it) of each formation not ended at it
// (deletion later than it), formations and members in list order, until visit returns false. Start times are not
// looked at: the click search and the deletion walk this way. Throws for a missing record or time stamp that the
// walk reaches.
using MemberVisit = std::function<bool(const FormationPtr&, const MemberPtr&)>;
void ForEachCurrentMember(const Shell::GameTime& clock, const MemberVisit& visit);
void ForEachCurrentMember(const MemberVisit& visit);
// The same walk over what is in force at the clock: made at or before it (created, added) as well as not ended,
// so a replay of a time before a formation was made neither hides its members nor names it (a record without its
// start time counts as made from the first). The painters and the map's labels walk this way.
void ForEachMemberInForce(const Shell::GameTime& clock, const MemberVisit& visit);
// Whether the member holds the centre's station at the clock: its first station in force then decides, so a replay
// of the turns before a change of centre shows the centre of that time; its latest where none is in force. Throws
// for a member without stations.
bool HoldsCentreStation(const cFormationMember& member, const Shell::GameTime& clock);

// The members in force at the clock, in list order; nullopt after a failure (logged).
std::optional<std::vector<MemberPtr>> GetCurrentMembers(const std::vector<MemberPtr>& members);
// The first station in force at the clock, or nullptr.
PositionPtr GetCurrentPosition(const std::vector<PositionPtr>& positions);
// The unit of the first current member whose first station in force is a centre station; nullptr when a
// current member without a station in force comes first, or none matches.
std::shared_ptr<Game::Unit::CUnit> GetCurrentCenterUnit(const FormationPtr& formation);
// Sets FormationMovement of the movable current members' units.
void SetUnitFormationFlag(const FormationPtr& formation, bool value);

// Ends the unit's current memberships at the clock, or at the later end given; where its last station is a centre
// station, the whole formation is ended instead. Failures are logged.
void RemoveUnitFromFormation(const std::shared_ptr<Game::Unit::CUnit>& unit);
void RemoveUnitFromFormation(const std::shared_ptr<Game::Unit::CUnit>& unit, const Shell::GameTime& end);

// A click selected the unit: its formation and membership become the editor's current ones (with the editor open
// on a formation, only that formation's members are searched). Failures are logged.
void SearchForFormation(const std::shared_ptr<Game::Unit::CUnit>& unit);

// Empties the formation list and forgets the editor's formation and member.
void ClearFormations();

} // namespace Formations
