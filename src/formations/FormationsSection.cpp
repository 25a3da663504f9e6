/*
 * Turns formations into the "Formations" array of a scenario file and back. Writing and reading go
 * down the same levels, formation, member, station, so keys, scales and the order of a station's
 * values must change on both sides together. On reading, a bad station costs its member and a bad
 * member is skipped alone, while a fault in the formation's own values skips the whole formation.
 * Members are tied to units by identity, so the units have to be loaded first.
 */
#include "formations/FormationsSection.h"

#include "formations/FormationRoster.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/App.h"
#include "shell/Failure.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace Formations {
namespace {

using Shell::Json::Node;
using Shell::Json::Value;
namespace J = Shell::Json;

using Shell::Json::PositionScale;
constexpr double AngleScale = Shell::Json::ValueScale; // courses, bearings and station distances

const char* const Where = "Formations.LoadFormations";

// Rounded, not cut, so a load and a save never drift a stored value.
Value Scaled(double value, double scale)
{
    return Value(Shell::Json::ToScaledInt(value, scale));
}

// A stored integer form read back; one that the writer could not write again is refused.
double Read(Node stored, double scale)
{
    return J::Writable(J::ToUnscaled(stored, scale), scale);
}

// The same for an optional key, 0 when it is absent.
double Read(Node object, std::string_view key, double scale)
{
    return J::Get(object, key, 0.0, [&](Node stored) { return Read(stored, scale); });
}

// An open stamp is written as a definite time, so after a load the record has one. With the clock
// at 1 March 2020, a station without a stop is saved as stopping on 1 March 2021.
Value StampText(const std::optional<Shell::GameTime>& stamp, const Shell::GameTime& fallback)
{
    return J::Value(stamp.value_or(fallback).ToSqlUtf8());
}

// The five values have no keys: ReadStation takes them by place, so their order is part of the
// file format.
Value WriteStation(const cFormationPosition& station, const Shell::GameTime& clock)
{
    return Value::array({StampText(station.PositionTimeStart, clock),
                         StampText(station.PositionTimeStop, clock.AddYears(1)), station.IsCenterPosition,
                         Scaled(station.Bearing, AngleScale), Scaled(station.Distance, AngleScale)});
}

Value WriteMember(const cFormationMember& member, const Shell::GameTime& clock)
{
    Value object = Value::object();
    object["Added"] = StampText(member.PositionTimeAdded, clock);
    object["Removed"] = StampText(member.PositionTimeRemoved, clock.AddYears(1));
    const auto unit = member.Unit.lock();
    // A member whose unit was not found on loading still carries the identity from the file in
    // UnitIdNum, so saving again does not lose it.
    object["Unit"] = J::FromString(unit ? unit->IdNum : member.UnitIdNum);
    Value positions = Value::array();
    for (const auto& station : member.Positions)
        positions.push_back(WriteStation(*Records::Present(station), clock));
    object["Positions"] = std::move(positions);
    return object;
}

Value WriteFormation(const cFormation& formation, const Shell::GameTime& clock)
{
    // A formation without a location is written at 0, 0 and has that location after a load.
    const QPointF location = formation.Location.value_or(QPointF(0, 0));
    Value object = Value::object();
    object["Type"] = J::FromString(GetEnumFormationType(formation.FormationType));
    object["Course"] = Scaled(formation.Course, AngleScale);
    object["Distance"] = J::FromString(GetEnumDistance(formation.Distance));
    object["X"] = Scaled(location.x(), PositionScale);
    object["Y"] = Scaled(location.y(), PositionScale);
    object["Name"] = J::FromString(formation.Name);
    object["Speed"] = formation.Speed;
    object["Created"] = StampText(formation.PositionTimeCreated, clock);
    // Unlike a member's removal or a station's stop, an open deletion takes OpenEnd, not a year
    // from the clock; ReadFormation uses the same fallback.
    object["Deleted"] = StampText(formation.PositionTimeDeleted, OpenEnd);
    // Only where it is known, so a file of an earlier release is written back as it was read.
    if (formation.MotionCreated) {
        object["CreatedCourse"] = Scaled(formation.MotionCreated->Course, AngleScale);
        object["CreatedSpeed"] = formation.MotionCreated->Speed;
    }
    Value members = Value::array();
    for (const auto& member : formation.Members)
        members.push_back(WriteMember(*Records::Present(member), clock));
    object["Members"] = std::move(members);
    return object;
}

// Units by identity, letter case aside; the first unit listed with an identity wins.
class UnitIndex {
public:
    explicit UnitIndex(const std::vector<Game::UnitPtr>& units)
    {
        byId_.reserve(qsizetype(units.size()));
        // The contains test keeps the first unit, as QHash::insert would replace it with the later
        // one. Null units are passed over.
        for (const auto& unit : units)
            if (unit && !byId_.contains(unit->IdNum.toCaseFolded()))
                byId_.insert(unit->IdNum.toCaseFolded(), unit);
    }
    // Gives a null pointer for an unknown identity. The key must be folded exactly as in the
    // constructor, or nothing is found.
    Game::UnitPtr Find(const QString& idNum) const { return byId_.value(idNum.toCaseFolded()); }

private:
    QHash<QString, Game::UnitPtr> byId_;
};

// A time stamp that may be missing (absent or null) and then takes the fallback; a text that is no date throws.
Shell::GameTime ReadStamp(const std::optional<Node>& value, const Shell::GameTime& fallback)
{
    if (!value || value->IsNull())
        return fallback;
    return J::ToTime(*value);
}

// Compares the text with what the writer's own text function gives for each listed value, letter
// case aside. An unknown text takes the fallback like a missing key, so a new enum value must be
// added to the caller's list or it reads back as the fallback.
template <class Enum> Enum ReadEnum(Node object, std::string_view key, Enum fallback,
                                    QString (*text)(Enum), std::initializer_list<Enum> values)
{
    const std::optional<Node> member = J::Find(object, key);
    if (!member)
        return fallback;
    const QString read = J::ToString(*member);
    for (const Enum value : values)
        if (read.compare(text(value), Qt::CaseInsensitive) == 0)
            return value;
    return fallback;
}

PositionPtr ReadStation(Node value, const Shell::GameTime& clock)
{
    const Node list = J::ToArray(value);
    // Values after the fifth are ignored; a shorter list throws, which costs the whole member.
    Shell::Check(list.Size() >= 5, "station with fewer than five values");
    std::array<Node, 5> array;
    std::copy_n(list.begin(), array.size(), array.begin());
    auto station = std::make_shared<cFormationPosition>();
    // With both stamps null the station is in force from the clock until a year later.
    station->PositionTimeStart = ReadStamp(array[0], clock);
    station->PositionTimeStop = ReadStamp(array[1], clock.AddYears(1));
    station->IsCenterPosition = J::ToBool(array[2]);
    station->Bearing = Read(array[3], AngleScale);
    station->Distance = Read(array[4], AngleScale);
    return station;
}

MemberPtr ReadMember(Node value, const UnitIndex& units, const Shell::GameTime& clock)
{
    const Node object = J::ToObject(value);
    // A member that names no unit at all is never bound to some other unit.
    const QString idNum = J::GetString(object, "Unit");
    auto member = std::make_shared<cFormationMember>();
    member->PositionTimeAdded = ReadStamp(J::Find(object, "Added"), clock);
    member->PositionTimeRemoved = ReadStamp(J::Find(object, "Removed"), clock.AddYears(1));
    // Exactly one of the two is set: the link to the unit, or the identity text that WriteMember
    // falls back on.
    if (auto unit = units.Find(idNum))
        member->Unit = unit;
    else
        member->UnitIdNum = idNum;
    for (const Node station : J::GetArray(object, "Positions"))
        member->Positions.push_back(ReadStation(station, clock));
    return member;
}

FormationPtr ReadFormation(Node value, const UnitIndex& units, const Shell::GameTime& clock)
{
    const Node object = J::ToObject(value);
    auto formation = std::make_shared<cFormation>();
    formation->FormationType =
        ReadEnum(object, "Type", FormationTypes::RelativeToCompass, GetEnumFormationType,
                 {FormationTypes::Column, FormationTypes::RelativeToCompass, FormationTypes::RelativeToCourse});
    // Read before the members, because the message about a skipped member quotes the name.
    formation->Name = J::GetString(object, "Name", QStringLiteral("No Name"));
    formation->Speed = J::GetInt(object, "Speed", 0);
    formation->Course = Read(object, "Course", AngleScale);
    formation->Location = QPointF(Read(object, "X", PositionScale), Read(object, "Y", PositionScale));
    formation->PositionTimeCreated = ReadStamp(J::Find(object, "Created"), clock);
    formation->PositionTimeDeleted = ReadStamp(J::Find(object, "Deleted"), OpenEnd);
    // Taken only when both keys are there. With one alone MotionCreated stays unset, and the next
    // save writes neither.
    if (J::Find(object, "CreatedCourse") && J::Find(object, "CreatedSpeed"))
        formation->MotionCreated =
            cFormation::Motion{Read(object, "CreatedCourse", AngleScale), J::GetInt(object, "CreatedSpeed", 0)};
    formation->Distance =
        ReadEnum(object, "Distance", Distances::Nmi, GetEnumDistance,
                 {Distances::Nmi, Distances::Yards, Distances::Meters});
    std::size_t index = 0;
    for (const Node member : J::GetArray(object, "Members")) {
        // Counted before the read, so skipped members count too: if the second fails, the one
        // after it is still member 3.
        ++index;
        // Caught per member, so the formation keeps the members that could be read, possibly none.
        try {
            formation->Members.push_back(ReadMember(member, units, clock));
        } catch (...) {
            Shell::LogException(QString::fromLatin1(Where));
            App::LogSkipped(QStringLiteral("Member %1 of formation \"%2\" in the scenario file could not be read "
                                           "and is skipped.")
                                .arg(index)
                                .arg(formation->Name));
        }
    }
    return formation;
}

} // namespace

// A null formation, member or station throws in Present, so the section comes out whole or not at
// all.
Value WriteFormations(const std::vector<FormationPtr>& formations, const Shell::GameTime& clock)
{
    Value section = Value::array();
    for (const auto& formation : formations)
        section.push_back(WriteFormation(*Records::Present(formation), clock));
    return section;
}

std::vector<FormationPtr> ReadFormations(Node section, const std::vector<Game::UnitPtr>& units,
                                         const Shell::GameTime& clock)
{
    std::vector<FormationPtr> formations;
    const std::optional<Node> elements =
        Shell::Guarded(Where, [&] { return std::optional<Node>(J::ToArray(section)); });
    // A section that is no array gives an empty list, as if there were no formations.
    if (!elements)
        return formations;
    // Built once for the whole section, so finding a member's unit is a hash lookup, not a walk
    // through the units.
    const UnitIndex index(units);
    std::size_t number = 0;
    for (const Node element : *elements) {
        ++number;
        try {
            // The formation is added only after it was read to its end, so a failed element leaves
            // nothing half-built in the list.
            formations.push_back(ReadFormation(element, index, clock));
        } catch (...) {
            Shell::LogException(QString::fromLatin1(Where));
            App::LogSkipped(
                QStringLiteral("Element %1 of \"Formations\" in the scenario file could not be read and is skipped.")
                    .arg(number));
        }
    }
    return formations;
}

// An empty optional means the save failed; having no formations gives an empty array instead.
std::optional<Value> SaveFormations()
{
    return Shell::Guarded(
        "Formations.SaveFormations",
        [] { return std::optional<Value>(WriteFormations(FormationArray, Game::Status::CurrentPositionTime)); },
        std::optional<Value>{});
}

void LoadFormations(Node section)
{
    // Takes the units and the clock as they stand now: a unit added later is not linked to its
    // member here, and missing stamps are filled from this clock. FormationArray is untouched
    // until the reading is over.
    auto read = ReadFormations(section, Game::UnitArray, Game::Status::CurrentPositionTime);
    // Appends after the formations already there and does not look for duplicates, so loading the
    // same section twice lists its formations twice.
    FormationArray.insert(FormationArray.end(), std::make_move_iterator(read.begin()),
                          std::make_move_iterator(read.end()));
}

} // namespace Formations
