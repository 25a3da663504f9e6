/*
 * Turns the game clocks and the selected unit into lines of text. For a unit, UnitLines finds the
 * table row of its kind, settles whether the true values or a perception record apply, and has
 * LineText make one string for each entry of the chosen list. The helpers below LineText's cases
 * cast the unit to the type that holds the value, so the table and the unit classes have to agree.
 * Nothing is cached: each call reads the global status afresh.
 */
#include "canvas/InfoPanels.h"

#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "symbology/PaintContext.h"

#include <QLocale>
#include <vector>

namespace Game::Display {
namespace {

using Unit::Kind;
using Perception::CPerception;

// One line of the selected-unit panel. In a perceived view (a record is given) the side and the type are the
// record's, and a detail the record does not show reads "Unknown"; the values shown are the unit's own, printed
// as they are. In the true view a value of exactly -1 is a placeholder for a missing value.
enum class Line { Track, Side, Class, Name, Callsign, Type, X, Y, Course, Speed, Altitude, Depth, Range };

// The order within a list is the order on the panel. Course, Speed and Range may be listed only
// for kinds built on CMovableUnit, Altitude only for aircraft, and Depth only for subsurface units
// and sonobuoys; any other pairing fails when the line is made.
struct KindLines {
    Kind kind;
    const char* painter; // the failure line's name
    std::vector<Line> trueView;
    std::vector<Line> perceivedView; // empty: only the true view exists, and another side sees nothing
};

using L = Line;

// Built on the first call and kept for the rest of the run, so the references LinesOf hands out
// stay valid. A new unit kind needs a row here before it can be shown.
const std::vector<KindLines>& Table()
{
    static const std::vector<KindLines> table = {
        {Kind::Surface, "WindowMain.UpdateSurfaceUnit",
         {L::Track, L::Side, L::Class, L::Name, L::Type, L::X, L::Y, L::Course, L::Speed, L::Range},
         {L::Track, L::Side, L::Class, L::Type, L::X, L::Y, L::Course, L::Speed}},
        {Kind::Subsurface, "WindowMain.UpdateSubsurfaceUnit",
         {L::Track, L::Side, L::Class, L::Name, L::Type, L::X, L::Y, L::Course, L::Speed, L::Depth, L::Range},
         {L::Track, L::Side, L::Class, L::Type, L::X, L::Y, L::Course, L::Speed, L::Depth}},
        {Kind::Air, "WindowMain.UpdateAirUnit",
         {L::Track, L::Side, L::Class, L::Callsign, L::Type, L::X, L::Y, L::Course, L::Speed, L::Altitude, L::Range},
         {L::Track, L::Side, L::Class, L::Type, L::X, L::Y, L::Course, L::Speed, L::Altitude}},
        {Kind::ReferencePoint, "WindowMain.UpdateReferencePoint", {L::Track, L::Side, L::Name, L::Type, L::X, L::Y}, {}},
        {Kind::Installation, "WindowMain.UpdateInstallation",
         {L::Track, L::Side, L::Name, L::Type, L::X, L::Y},
         {L::Track, L::Side, L::Name, L::Type, L::X, L::Y}},
        {Kind::Sonobuoy, "WindowMain.UpdateSonobuoy",
         {L::Track, L::Side, L::Name, L::Type, L::X, L::Y, L::Depth},
         {L::Track, L::Side, L::Type, L::X, L::Y, L::Depth}},
        {Kind::LandFormation, "WindowMain.UpdateLandFormation",
         {L::Track, L::Side, L::Name, L::Type, L::X, L::Y, L::Course, L::Speed, L::Range},
         {L::Track, L::Side, L::Type, L::X, L::Y, L::Course, L::Speed}},
        {Kind::Vehicle, "WindowMain.UpdateVehicle",
         {L::Track, L::Side, L::Class, L::Name, L::Type, L::X, L::Y, L::Course, L::Speed, L::Range},
         {L::Track, L::Side, L::Class, L::Type, L::X, L::Y, L::Course, L::Speed}},
    };
    return table;
}

const KindLines& LinesOf(Kind kind)
{
    for (const KindLines& row : Table())
        if (row.kind == kind)
            return row;
    throw Shell::CheckFailed("unit kind without panel lines");
}

QString Number(double value, const char* pattern)
{
    return Shell::FormatNumber(value, QString::fromLatin1(pattern), QLocale());
}

// "Label: value unit", "Label: Unknown" when the value is hidden or (true view only) missing.
QString Measure(const char* label, double value, const char* pattern, const char* unitText, bool shown,
                bool trueView)
{
    const QString head = QString::fromLatin1(label);
    // The test for -1 is exact: in the true view a speed of -1 gives "Speed: Unknown", while -0.5
    // is printed as a number. With a record, -1 is printed too.
    if (!shown || (trueView && value == -1))
        return head + QStringLiteral("Unknown");
    return head + Number(value, pattern) + QString::fromLatin1(unitText);
}

// The count is shown even when the class is hidden: four units of a hidden class read "Class: 4x
// Unknown". A Number of 1 or less adds no count.
QString ClassLine(const Unit::CUnit& unit, bool shown)
{
    const QString cls = shown ? unit.UnitClass : QStringLiteral("Unknown");
    if (unit.Number > 1)
        return QStringLiteral("Class: ") + QString::number(unit.Number) + QStringLiteral("x ") + cls;
    return QStringLiteral("Class: ") + cls;
}

// Two separate classes carry a depth, so both are tried; the sonobuoy's is converted to double to
// go through Measure like the other.
double DepthOf(const Unit::CUnit& unit)
{
    if (const auto* sub = dynamic_cast<const Unit::CSubsurfaceUnit*>(&unit))
        return sub->Depth;
    if (const auto* buoy = dynamic_cast<const Unit::CSonobuoy*>(&unit))
        return double(buoy->Depth);
    throw Shell::CheckFailed("no depth");
}

// Checks the cast before handing out a reference, so a wrong table row ends in a failure that
// Guarded reports and not in a null dereference.
const Unit::CMovableUnit& Movable(const Unit::CUnit& unit)
{
    const auto* movable = dynamic_cast<const Unit::CMovableUnit*>(&unit);
    Shell::Check(movable != nullptr, "not a movable unit");
    return *movable;
}

double AltitudeOf(const Unit::CUnit& unit)
{
    const auto* air = dynamic_cast<const Unit::CAirUnit*>(&unit);
    Shell::Check(air != nullptr, "not an aircraft");
    return air->Altitude;
}

QString LineText(Line line, const Unit::CUnit& unit, const CPerception* record)
{
    // A null record means the true view. Each use of the record below stands behind t, through ||
    // or ?:, so the null pointer is never followed; a new case must do the same.
    const bool t = record == nullptr;
    switch (line) {
    case Line::Track: return QStringLiteral("TN ") + QString::number(unit.TrackNumber);
    case Line::Side: return QStringLiteral("Side: ") + (t ? unit.Side : SymbolGenerator::ShownAsSide(*record));
    case Line::Class: return ClassLine(unit, t || record->ShowClass);
    case Line::Name:
        return QStringLiteral("Name: ") + (t || record->ShowName ? unit.Name : QStringLiteral("Unknown"));
    case Line::Callsign: return QStringLiteral("Callsign: ") + unit.Name;
    case Line::Type: return QStringLiteral("Type: ") + (t ? unit.UnitType : record->ShowAsType);
    case Line::X: return QStringLiteral("X: ") + Number(unit.Location.x(), "0.0###");
    case Line::Y: return QStringLiteral("Y: ") + Number(unit.Location.y(), "0.0###");
    case Line::Course:
        return Measure("Course: ", Movable(unit).Course, "000", " deg", t || record->ShowCourseSpeed, t);
    case Line::Speed:
        return Measure("Speed: ", Movable(unit).Speed, "#,##0.#", " kts", t || record->ShowCourseSpeed, t);
    case Line::Altitude:
        return Measure("Altitude: ", AltitudeOf(unit), t ? "#,##0" : "###,##0", " m", t || record->ShowAltitude, t);
    case Line::Depth: return Measure("Depth: ", DepthOf(unit), "#,##0", " m", t || record->ShowDepth, t);
    // Passed as shown without asking the record, because no perceived list in the table holds
    // Range.
    case Line::Range: return Measure("Range: ", Movable(unit).Range, "#,##0.#", " nmi", true, t);
    }
    // Reached only by a value outside the enum, since each named line returns above.
    return {};
}

// Two is the least width, not a limit: 5 becomes "05" and 120 stays "120", so an interval of 120
// minutes and 5 seconds reads "120:05".
QString TwoDigits(std::int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Relies on ToSql writing ten characters of date, one separator and then eight of time, which puts
// the clock at positions 11 to 18. GameInfo takes the first ten for its date line, so a change of
// that format affects both.
QString ClockText(const Shell::GameTime& time)
{
    return time.ToSql().mid(11, 8);
}

QString PhaseText(std::int64_t phase)
{
    switch (phase) {
    case Status::PlottingPhase: return QStringLiteral("Plotting Phase");
    case Status::MovementPhase: return QStringLiteral("Movement Phase");
    case Status::PostMovementPhase: return QStringLiteral("Post-movement Phase");
    default: return {};
    }
}

} // namespace

PanelText GameInfo()
{
    using namespace Game::Status;
    if (!IsScenarioLoaded)
        return {};
    PanelText text{QStringLiteral("SCENARIO INFO"), {}};
    text.Lines << QStringLiteral("Date: ") + CurrentPositionTime.ToSql().left(10)
               << QStringLiteral("Turn Time: ") + ClockText(CurrentTurnTime)
               << QStringLiteral("Turn Interval: ") + TwoDigits(CurrentTurnInterval.Minutes) + QStringLiteral(":") +
                      TwoDigits(CurrentTurnInterval.Seconds)
               << QStringLiteral("Position Time: ") + ClockText(CurrentPositionTime);
    const QString phase = PhaseText(Phase);
    if (!phase.isEmpty())
        text.Lines << phase;
    return text;
}

QStringList UnitLines(const Unit::UnitPtr& unit)
{
    QStringList lines;
    if (!unit)
        return lines;
    // Looked up before Guarded starts, because the row supplies the name a failure is logged
    // under.
    const KindLines& kind = LinesOf(unit->GetKind());
    // The list is declared outside and captured by reference, so what was appended before a
    // failure survives it. A return inside leaves only the lambda, and the function still returns
    // the list.
    Shell::Guarded(kind.painter, [&] {
        const auto context = SymbolGenerator::PaintContext::Current();
        const SymbolGenerator::UnitView view(unit, context);
        const CPerception* record = nullptr;
        // A neutral reference point is every side's, on the map and here alike.
        if (view.otherSide && !view.neutralReference) {
            // Another side's reference point has no perceived list, so it gets no record and no
            // lines. Other kinds ask the view for the record in force, and without one they also
            // end with an empty list.
            record = kind.perceivedView.empty() ? nullptr : view.Record();
            if (!record)
                return;
        }
        // The same pointer picks the list and goes to LineText, so a perceived list is never
        // filled with true-view text or the reverse. A neutral reference point skips the block
        // above and arrives here with null, which gives the true list.
        for (Line line : record ? kind.perceivedView : kind.trueView)
            lines << LineText(line, *unit, record);
    });
    return lines;
}

PanelText SelectedUnitInfo()
{
    if (!Status::IsScenarioLoaded)
        return {};
    PanelText text{QStringLiteral("SELECTED UNIT"), {}};
    if (!Status::SelectedUnit)
        text.Lines << QStringLiteral("No selected unit");
    else
        text.Lines = UnitLines(Status::SelectedUnit);
    return text;
}

} // namespace Game::Display
