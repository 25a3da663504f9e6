// The rows of the unit entry's keys, built from a handful of conversions over the unit's members.
#include "files/UnitFields.h"

#include "model/Perception.h"
#include "model/TextTag.h"
#include "movement/WayPointJson.h"
#include "sensing/ArcJson.h"
#include "sensing/BearingJson.h"
#include "shell/Failure.h"

#include <iterator>
#include <type_traits>
#include <utility>

namespace Game::File::UnitFields {
namespace {

using Shell::Json::Node;
using Value = std::optional<Node>; // an entry's member, nothing for a missing key
using Unit::CAirUnit;
using Unit::CMovableUnit;
using Unit::CSonobuoy;
using Unit::CSubsurfaceUnit;
using Unit::CUnit;

// Gives the unit as the class that holds a member. CUnit itself needs no cast; for a derived class
// the cast is checked at run time, so a row listed for a kind whose unit lacks that class throws
// and fails the entry instead of writing through a wrong type.
template <class T> T& As(CUnit& unit)
{
    if constexpr (std::is_same_v<T, CUnit>) {
        return unit;
    } else {
        auto* typed = dynamic_cast<T*>(&unit);
        Shell::Check(typed != nullptr, "unit is not of the class its letter names");
        return *typed;
    }
}

// Left undefined on purpose of use: only the pointer-to-member form below has a body, so a
// template argument of another sort does not compile. The class comes from the pointer's type, and
// a member inherited from a base gives the base class.
template <class M> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> {
    using Class = C;
};

// The field a member pointer names, on a unit seen as the member's class.
template <auto Member> auto& FieldOf(CUnit& unit)
{
    return As<typename MemberOf<decltype(Member)>::Class>(unit).*Member;
}

// The scratch value is moved from, so it is spent afterwards; Fill calls this once per written
// row, after every key has been read.
template <auto Member> void TakeValue(CUnit& scratch, CUnit& target)
{
    FieldOf<Member>(target) = std::move(FieldOf<Member>(scratch));
}

// Two keys may fill one list. With 3 records under PastWaypointArray and 2 under
// PastWaypointArray1, the scratch list holds 5 before the first take, which moves all of them; the
// second finds the list empty and adds nothing.
template <auto Member> void TakeRecords(CUnit& scratch, CUnit& target)
{
    auto& from = FieldOf<Member>(scratch);
    auto& to = FieldOf<Member>(target);
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    // Moving the elements out does not shorten the list: without this, a second take of the same
    // member would append the moved-from leftovers.
    from.clear();
}

// Scalars: a missing key takes the row's default.

enum class Window { Start, End };

// A missing start is the document's clock and a missing end one year after it, never the computer's date.
template <auto Member, Window Edge>
bool ReadTime(const Value& text, const Field&, CUnit& unit, const EntryContext& context)
{
    if (text)
        FieldOf<Member>(unit) = Shell::Json::ToTime(*text);
    else
        FieldOf<Member>(unit) = Edge == Window::End ? context.Clock.AddYears(1) : context.Clock;
    // True for a missing key too: the default counts as written, so Fill lets it replace what the
    // unit had.
    return true;
}

// The fallback is kept as a number, where anything but 0 means true. The Bool rows give none, so
// their missing keys read as false.
template <auto Member> bool ReadBool(const Value& value, const Field& field, CUnit& unit, const EntryContext&)
{
    FieldOf<Member>(unit) = value ? Shell::Json::ToBool(*value) : field.Fallback != 0;
    return true;
}

template <auto Member> bool ReadInt(const Value& value, const Field& field, CUnit& unit, const EntryContext&)
{
    FieldOf<Member>(unit) = value ? Shell::Json::ToWhole(*value) : std::int64_t(field.Fallback);
    return true;
}

template <auto Member> bool ReadText(const Value& value, const Field& field, CUnit& unit, const EntryContext&)
{
    FieldOf<Member>(unit) = value ? Shell::Json::ToString(*value) : QString::fromLatin1(field.TextFallback);
    return true;
}

// The default depends on the unit's kind, so it comes from the context, which Fill sets from the
// kind's field set, and not from the row's TextFallback.
bool ReadType(const Value& value, const Field&, CUnit& unit, const EntryContext& context)
{
    unit.UnitType = value ? Shell::Json::ToString(*value) : context.DefaultType;
    return true;
}

// In the integer form a value present is divided; a missing one takes its default undivided in either form. The
// writer always writes the integer form: a value without one fails its key.
double RealOf(const Value& value, const Field& field, const EntryContext& context)
{
    // Leaving before the division keeps a default such as the -1 of Altitude exactly -1 in both
    // forms.
    if (!value)
        return field.Fallback;
    const double number =
        context.IsIntegerFile ? Shell::Json::ToUnscaled(*value, field.Divisor) : Shell::Json::ToDouble(*value);
    return Shell::Json::Writable(number, field.Divisor);
}

template <auto Member> bool ReadReal(const Value& value, const Field& field, CUnit& unit, const EntryContext& context)
{
    FieldOf<Member>(unit) = RealOf(value, field, context);
    return true;
}

// A coordinate is reached through Location's setter rather than a member pointer, so X and Y have
// readers and takers of their own.
bool ReadX(const Value& value, const Field& field, CUnit& unit, const EntryContext& context)
{
    unit.Location.setX(RealOf(value, field, context));
    return true;
}

bool ReadY(const Value& value, const Field& field, CUnit& unit, const EntryContext& context)
{
    unit.Location.setY(RealOf(value, field, context));
    return true;
}

// Hands over x alone; copying the whole Location would also carry over a y that belongs to the
// other row.
void TakeX(CUnit& scratch, CUnit& target)
{
    target.Location.setX(scratch.Location.x());
}

void TakeY(CUnit& scratch, CUnit& target)
{
    target.Location.setY(scratch.Location.y());
}

// Nautical miles, yards or metres; any other value leaves the unit's unit of distance.
bool ReadWpDistance(const Value& value, const Field&, CUnit& unit, const EntryContext&)
{
    using Distances = CMovableUnit::WaypointDistances;
    // A missing key is tested as 0 and passes through the same range check as a value present.
    const std::int64_t distance = value ? Shell::Json::ToInt(*value) : 0;
    // The check comes before the cast and relies on NauticalMiles being the lowest and Metres the
    // highest enumerator, with no gaps between; a new unit of distance outside them would be
    // ignored here.
    if (distance < std::int64_t(Distances::NauticalMiles) || distance > std::int64_t(Distances::Metres))
        return false;
    // Reached only for a value in range. On the false return above, Fill skips the take, so the
    // scratch unit's initial setting never overwrites the target's.
    As<CMovableUnit>(unit).WaypointDistance = Distances(distance);
    return true;
}

// The text tag must be an object; its own reader then takes care of its members.
bool ReadTextTags(const Value& value, const Field& field, CUnit& unit, const EntryContext&)
{
    // There is no default here: a missing key fails the whole entry, and the loss names it because
    // Fill set failedKey before the call.
    if (!value)
        throw Shell::Json::Error("missing key " + std::string(field.Key));
    unit.TextTags = UnitSupport::JsonToTextTag(Shell::Json::ToObject(*value));
    return true;
}

// A missing key gives false before the throwing reader is called, so the unit keeps its tags. A
// value that is present but unreadable still fails the entry.
bool ReadTextTagsWhenPresent(const Value& value, const Field& field, CUnit& unit, const EntryContext& context)
{
    return value && ReadTextTags(value, field, unit, context);
}

// Lists: each element goes to the reader of its record, which handles its own failures. A record it cannot
// give is left out of the list and reported; the list is appended to, never emptied.

template <auto Member, auto ReadElement>
bool ReadList(const Value& list, const Field& field, CUnit& unit, const EntryContext& context)
{
    // Without the key there is nothing to take, and the target's records stay as they are.
    if (!list)
        return false;
    const Node elements = Shell::Json::ToArray(*list);
    auto& records = FieldOf<Member>(unit);
    // Counts the records already there, since another key may have filled the same list of the
    // scratch unit.
    records.reserve(records.size() + elements.Size());
    std::size_t index = 0;
    for (const Node element : elements) {
        // An empty pointer marks a failed record. Of 4 elements with the second unreadable, 3 are
        // kept and index 1 is reported, which the loss text shows as item 2.
        if (auto record = ReadElement(element, context))
            records.push_back(std::move(record));
        else if (context.Dropped)
            context.Dropped->push_back({field.Key, index});
        // Advances for dropped elements as well, so the index is the place in the document's list
        // and not in the records.
        ++index;
    }
    return true;
}

// This and the next four functions bring readers with different parameters to the one signature
// that ReadList calls.
Perception::PerceptionPtr PerceptionOf(Node element, const EntryContext& context)
{
    return Perception::JsonToPerception(element, context.Clock);
}

WayPoint::WayPointPtr NamedWaypointOf(Node element, const EntryContext& context)
{
    return WayPoint::JsonToWaypoint(element, context.IsIntegerFile, context.Clock);
}

WayPoint::WayPointPtr PositionalWaypointOf(Node element, const EntryContext&)
{
    return WayPoint::LoadWaypoint(element);
}

RangeGraphics::ArcPtr ArcOf(Node element, const EntryContext& context)
{
    return RangeGraphics::JsonToArc(element, RangeGraphics::ArcReadingFor(context.Target->GetKind(),
                                                                          context.IsRefereeMode));
}

// The observer is the target and not the scratch unit, which Fill gives up when it returns. Units
// is dereferenced unchecked, so the context must have it set.
PassiveBearings::BearingPtr BearingOf(Node element, const EntryContext& context)
{
    return PassiveBearings::JsonToBearing(element, context.Target, *context.Units, context.Clock);
}

// Row builders.

template <auto Member, Window Edge> constexpr Field Time(const char* key)
{
    return {key, &ReadTime<Member, Edge>, &TakeValue<Member>};
}

template <auto Member> constexpr Field Bool(const char* key)
{
    return {key, &ReadBool<Member>, &TakeValue<Member>};
}

// The fallback travels as a double and is cast back by ReadInt, which is exact for whole numbers
// up to 2 to the power 53.
template <auto Member> constexpr Field Int(const char* key, std::int64_t fallback)
{
    return {key, &ReadInt<Member>, &TakeValue<Member>, double(fallback)};
}

template <auto Member> constexpr Field Text(const char* key, const char* fallback)
{
    // Field is filled by position, so the 0 only holds the place of the numeric fallback; Real
    // passes an empty text for the same reason.
    return {key, &ReadText<Member>, &TakeValue<Member>, 0, fallback};
}

template <auto Member> constexpr Field Real(const char* key, double fallback, double divisor)
{
    return {key, &ReadReal<Member>, &TakeValue<Member>, fallback, "", divisor};
}

template <auto Member, auto ReadElement> constexpr Field List(const char* key)
{
    return {key, &ReadList<Member, ReadElement>, &TakeRecords<Member>};
}

// The writer multiplies by these same two scales. A row must use the one its key is written with,
// or a saved value comes back changed.
constexpr double PositionDivisor = Shell::Json::PositionScale;
constexpr double ValueDivisor = Shell::Json::ValueScale;

} // namespace

namespace Keys {

const Field PositionTimeCreated = Time<&CUnit::PositionTimeCreated, Window::Start>("PositionTimeCreated");
const Field PositionTimeDeleted = Time<&CUnit::PositionTimeDeleted, Window::End>("PositionTimeDeleted");
const Field IsActiveRadar = Bool<&CUnit::IsActiveRadar>("IsActiveRadar");
const Field IsActiveSonar = Bool<&CUnit::IsActiveSonar>("IsActiveSonar");
const Field Side = Text<&CUnit::Side>("Side", "Unknown");
// Fill makes the scratch unit with the target's track number, but a missing key still writes 0
// over it.
const Field TrackNumber = Int<&CUnit::TrackNumber>("TrackNumber", 0);
const Field Number = Int<&CUnit::Number>("Number", 1);
const Field UnitClass = Text<&CUnit::UnitClass>("UnitClass", "");
const Field UnitType{"UnitType", &ReadType, &TakeValue<&CUnit::UnitType>};
const Field Name = Text<&CUnit::Name>("Name", "");

const Field AssignedAltitude = Int<&CAirUnit::AssignedAltitude>("AssignedAltitude", 0);
const Field Climb = Int<&CAirUnit::RateOfClimb>("Climb", 0);
// Shares its key with SubsurfaceDescend but fills another class's member, so a kind's set must
// list the one that fits its class.
const Field AirDescend = Int<&CAirUnit::RateOfDescent>("Descend", 0);
const Field Altitude = Real<&CAirUnit::Altitude>("Altitude", -1, ValueDivisor);

const Field AssignedDepth = Int<&CSubsurfaceUnit::AssignedDepth>("AssignedDepth", 0);
const Field Ascend = Int<&CSubsurfaceUnit::RateOfAscent>("Ascend", 0);
const Field SubsurfaceDescend = Int<&CSubsurfaceUnit::RateOfDescent>("Descend", 0);
// Scaled in the integer form, unlike the sonobuoy's row of the same key; the writer makes the same
// distinction.
const Field SubsurfaceDepth = Real<&CSubsurfaceUnit::Depth>("Depth", -1, ValueDivisor);

// A whole number of metres, stored as it is in either form.
const Field SonobuoyDepth = Int<&CSonobuoy::Depth>("Depth", -1);

const Field TextTags{"TextTags", &ReadTextTags, &TakeValue<&CUnit::TextTags>};
// Same key as the row above; the choice between them decides whether an entry without tags fails
// or leaves the unit's tags alone.
const Field TextTagsWhenPresent{"TextTags", &ReadTextTagsWhenPresent, &TakeValue<&CUnit::TextTags>};
const Field ShowSunk = Bool<&CUnit::ShowSunk>("ShowSunk");
const Field FormationMovement = Bool<&CMovableUnit::FormationMovement>("FormationMovement");
const Field WpDistance{"WpDistance", &ReadWpDistance, &TakeValue<&CMovableUnit::WaypointDistance>};

const Field X{"X", &ReadX, &TakeX, 0, "", PositionDivisor};
const Field Y{"Y", &ReadY, &TakeY, 0, "", PositionDivisor};
const Field Course = Real<&CMovableUnit::Course>("Course", 0, ValueDivisor);
// Goes by the position scale, as the writer's RangeWritten does. A missing range is -1 and so
// stays distinct from 0, a unit that cannot move.
const Field Range = Real<&CMovableUnit::Range>("Range", -1, PositionDivisor);
const Field Speed = Real<&CMovableUnit::Speed>("Speed", 0, ValueDivisor);

const Field PerceptionArray = List<&CUnit::PerceptionArray, &PerceptionOf>("PerceptionArray");
const Field PastWaypointArray = List<&CMovableUnit::PastWaypoints, &NamedWaypointOf>("PastWaypointArray");
const Field FutureWaypointArray = List<&CMovableUnit::FutureWaypoints, &NamedWaypointOf>("FutureWaypointArray");
// Fills the same list as PastWaypointArray, so when an entry has both keys, the order of the rows
// in the kind's set is the order of the records. UnitToJson writes only this positional form.
const Field PastWaypointArray1 = List<&CMovableUnit::PastWaypoints, &PositionalWaypointOf>("PastWaypointArray1");
const Field FutureWaypointArray1 =
    List<&CMovableUnit::FutureWaypoints, &PositionalWaypointOf>("FutureWaypointArray1");
const Field SensorArray = List<&CUnit::SensorArray, &ArcOf>("SensorArray");
const Field WeaponArray = List<&CUnit::WeaponArray, &ArcOf>("WeaponArray");
const Field BearingArray = List<&CUnit::BearingArray, &BearingOf>("BearingArray");

} // namespace Keys

} // namespace Game::File::UnitFields
