// Tag lines by kind. Shared line forms: "TN " and the track number first, the additional text last; a class
// line with the count before it; course and speed rounded to whole numbers with "UNK" for a missing value in the
// true tag and for a value the side is not shown in the perceived tag.
#include "symbology/TagLines.h"

#include "shell/Failure.h"
#include "shell/NumberFormat.h"

#include <QHash>
#include <QLocale>
#include <cmath>
#include <vector>

namespace Game::SymbolGenerator::TagLines {
namespace {

// Callsign and Name print the same field, the unit's name, and differ only in the switch that lets
// them through.
enum class Line {
    TrackNumber,
    Callsign,   // the unit's name under the Callsign switch (aircraft)
    Name,       // the name when it is not empty
    NameAlways, // the name even when empty (reference points' true tag)
    Class,
    Type,
    Altitude,
    Depth,
    CourseSpeed, // two lines: course, then speed
};

struct KindLines {
    Unit::Kind kind;
    const char* trueRoutine;
    const char* perceivedRoutine;
    std::vector<Line> trueLines;
    std::vector<Line> perceivedLines;
};

using enum Line;

// The perceived list can be shorter than the true one: surface, subsurface, land formation and
// vehicle units have no Name line there, so no flag in a record can bring that line into their
// perceived tags. Where Name stays, Builder still asks the record's ShowName.
const std::vector<KindLines>& Table()
{
    static const std::vector<KindLines> table = {
        {Unit::Kind::Air, "Game.SymbolGenerator.TextTags.CreateAirUnitTag",
         "Game.SymbolGenerator.TextTags.CreateAirUnitPerceptionTag",
         {TrackNumber, Callsign, Class, Type, Altitude, CourseSpeed},
         {TrackNumber, Callsign, Class, Type, Altitude, CourseSpeed}},
        {Unit::Kind::Surface, "Game.SymbolGenerator.TextTags.CreateSurfaceUnitTag",
         "Game.SymbolGenerator.TextTags.CreateSurfaceUnitPerceptionTag",
         {TrackNumber, Name, Class, Type, CourseSpeed},
         {TrackNumber, Class, Type, CourseSpeed}},
        {Unit::Kind::Subsurface, "Game.SymbolGenerator.TextTags.CreateSubsurfaceUnitTag",
         "Game.SymbolGenerator.TextTags.CreateSubsurfaceUnitPerceptionTag",
         {TrackNumber, Name, Class, Type, Depth, CourseSpeed},
         {TrackNumber, Class, Type, Depth, CourseSpeed}},
        {Unit::Kind::ReferencePoint, "Game.SymbolGenerator.TextTags.CreateReferencePointTag",
         "Game.SymbolGenerator.TextTags.CreateReferencePointPerceptionTag",
         {TrackNumber, NameAlways},
         {TrackNumber, NameAlways}},
        {Unit::Kind::Installation, "Game.SymbolGenerator.TextTags.CreateInstallationTag",
         "Game.SymbolGenerator.TextTags.CreateInstallationPerceptionTag",
         {TrackNumber, Name, Type},
         {TrackNumber, Name, Type}},
        {Unit::Kind::Sonobuoy, "Game.SymbolGenerator.TextTags.CreateSonobuoyTag",
         "Game.SymbolGenerator.TextTags.CreateSonobuoyPerceptionTag",
         {TrackNumber, Name, Type, Depth},
         {TrackNumber, Name, Type, Depth}},
        {Unit::Kind::LandFormation, "Game.SymbolGenerator.TextTags.CreateLandFormationTag",
         "Game.SymbolGenerator.TextTags.CreateLandFormationPerceptionTag",
         {TrackNumber, Name, Type, CourseSpeed},
         {TrackNumber, Type, CourseSpeed}},
        {Unit::Kind::Vehicle, "Game.SymbolGenerator.TextTags.CreateVehicleTag",
         "Game.SymbolGenerator.TextTags.CreateVehiclePerceptionTag",
         {TrackNumber, Name, Class, Type, CourseSpeed},
         {TrackNumber, Class, Type, CourseSpeed}},
    };
    return table;
}

// A kind without a row in Table throws, so a new kind needs one before its tags can be made.
const KindLines& LinesOf(Unit::Kind kind)
{
    for (const KindLines& lines : Table())
        if (lines.kind == kind)
            return lines;
    throw Shell::CheckFailed("no tag lines for the kind");
}

// Half away from zero: one rule for every course, speed, altitude and depth.
long long Rounded(double value)
{
    // Checked first because llround has no dependable result for NaN, infinities or values beyond
    // long long; 1e15 is far inside that range. 2.5 gives 3 and -2.5 gives -3.
    Shell::Check(std::isfinite(value) && std::fabs(value) < 1e15, "value cannot be shown");
    return std::llround(value);
}

QString Whole(double value, const char* unit)
{
    return QString::number(Rounded(value)) + QLatin1String(unit);
}

const Unit::CMovableUnit& Movable(const Unit::CUnit& unit)
{
    const auto* movable = dynamic_cast<const Unit::CMovableUnit*>(&unit);
    Shell::Check(movable != nullptr, "no course and speed");
    return *movable;
}

// Builds the lines, each followed by "\n"; the finished tag drops the last one.
class Builder {
public:
    // Keeps references to the unit and its tag switches, so it must not outlive them. A null
    // record is accepted here and fails only when a line asks for it.
    Builder(const Unit::CUnit& unit, bool perceived, const Perception::CPerception* record)
        : unit_(unit), tag_(unit.TextTags), perceived_(perceived), record_(record)
    {
        text_.reserve(96);
    }

    // The tag's switch is tested before anything else, so a line switched off needs neither a
    // record nor a particular unit class.
    void Add(Line line)
    {
        switch (line) {
        case TrackNumber:
            if (tag_.TrackNum)
                Append(QStringLiteral("TN ") + QString::number(unit_.TrackNumber));
            break;
        case Callsign:
        case Name:
            // The order of the tests matters: an empty name ends the case before Record() is
            // called, so a nameless unit seen without a record does not fail here.
            if ((line == Callsign ? tag_.Callsign : tag_.Name) && !unit_.Name.isEmpty() &&
                (!perceived_ || Record().ShowName))
                Append(unit_.Name);
            break;
        case NameAlways:
            // A true tag prints an empty name as an empty line; a perceived one leaves the line
            // out.
            if (tag_.Name && (!perceived_ || (!unit_.Name.isEmpty() && Record().ShowName)))
                Append(unit_.Name);
            break;
        case Class:
            if (tag_.UnitClass)
                AddClass();
            break;
        case Type:
            if (tag_.UnitType)
                Append(perceived_ ? Record().ShowAsType : unit_.UnitType);
            break;
        case Altitude:
            if (tag_.Altitude)
                AddAltitude();
            break;
        case Depth:
            if (tag_.Depth)
                AddDepth();
            break;
        case CourseSpeed:
            if (tag_.CourseSpeed)
                AddCourseSpeed();
            break;
        }
    }

    // Call once, after the last Add, since it changes the text it returns. Only one newline is
    // taken off, so "TN 7" followed by an empty name still ends in a newline.
    QString Finish()
    {
        if (!tag_.AdditionalText.isEmpty())
            Append(tag_.AdditionalText);
        if (!text_.isEmpty())
            text_.chop(1);
        return text_;
    }

private:
    // Reads of the record go through here, so a null one becomes a failed check instead of a null
    // dereference.
    const Perception::CPerception& Record() const
    {
        Shell::Check(record_ != nullptr, "no perception record in force");
        return *record_;
    }

    void Append(const QString& line)
    {
        text_ += line;
        text_ += u'\n';
    }

    void AddClass()
    {
        // A count of 0 or 1 is not printed; 4 puts "4x " before the class.
        const QString counted = unit_.Number < 2 ? unit_.UnitClass
                                                 : QString::number(unit_.Number) + QStringLiteral("x ") + unit_.UnitClass;
        if (!perceived_ || Record().ShowClass) {
            if (!unit_.UnitClass.isEmpty())
                Append(counted);
        } else if (unit_.Number >= 2) {
            // With the class withheld the count still shows: 4 units read "4x Contacts", while a
            // single one gets no line.
            Append(QString::number(unit_.Number) + QStringLiteral("x Contacts"));
        }
    }

    void AddAltitude()
    {
        const auto* air = dynamic_cast<const Unit::CAirUnit*>(&unit_);
        Shell::Check(air != nullptr, "no altitude");
        // A true altitude of -1 or less counts as missing, while 0 is shown; a perceived tag goes
        // by the record's flag alone.
        const bool shown = perceived_ ? Record().ShowAltitude : air->Altitude > -1;
        Append(shown ? Shell::FormatNumber(double(Rounded(air->Altitude)), QStringLiteral("#,##0")) + QStringLiteral(" m")
                     : QStringLiteral("Altitude UNK"));
    }

    void AddDepth()
    {
        double depth = 0;
        if (const auto* sub = dynamic_cast<const Unit::CSubsurfaceUnit*>(&unit_))
            depth = sub->Depth;
        else if (const auto* buoy = dynamic_cast<const Unit::CSonobuoy*>(&unit_))
            depth = double(buoy->Depth);
        else
            throw Shell::CheckFailed("no depth");
        const bool shown = perceived_ ? Record().ShowDepth : depth > -1;
        Append(shown ? Whole(depth, " m") : QStringLiteral("Depth UNK"));
    }

    void AddCourseSpeed()
    {
        const Unit::CMovableUnit& movable = Movable(unit_);
        // One flag of the record covers both lines, whereas a true tag judges each value alone:
        // course 90.4 with speed -1 gives "90 deg" and "Speed UNK". The test of perceived_ comes
        // first so that a true tag needs no record.
        const bool shown = perceived_ && Record().ShowCourseSpeed;
        Append((perceived_ ? shown : movable.Course > -1) ? Whole(movable.Course, " deg") : QStringLiteral("Course UNK"));
        Append((perceived_ ? shown : movable.Speed > -1) ? Whole(movable.Speed, " kts") : QStringLiteral("Speed UNK"));
    }

    const Unit::CUnit& unit_;
    const UnitSupport::CTextTag& tag_;
    const bool perceived_;
    const Perception::CPerception* record_;
    QString text_;
};

// Everything a tag's lines read, of the unit, of its record and of the number format: a tag whose inputs are
// unchanged has the text it had.
struct TagInputs {
    // These defaults can equal a real unit's values, so a match on the first Take proves nothing;
    // Kept::made covers that case.
    Unit::Kind kind = Unit::Kind::Air;
    bool perceived = false;
    UnitSupport::CTextTag tag;
    std::int64_t trackNumber = 0, number = 0;
    QString name, unitClass, unitType;
    double course = 0, speed = 0, altitude = 0, depth = 0;
    bool record = false, showName = false, showClass = false, showAltitude = false, showDepth = false,
         showCourseSpeed = false;
    QString showAsType;
    QLocale locale; // only while an altitude is shown: the only line with a grouped number

    // Makes these the inputs of the unit's tag now, compared in place (a repaint changes few of them); false when
    // any of them changed.
    bool Take(const Unit::CUnit& unit, bool isPerceived, const Perception::CPerception* seen)
    {
        bool same = true;
        const auto take = [&same](auto& field, const auto& value) {
            // A NaN never equals itself, so a tag with one among its inputs is made anew on each
            // call.
            if (!(field == value)) {
                field = value;
                same = false;
            }
        };
        // kind and tag have to be stored before the branches below, which test the stored copies.
        take(kind, unit.GetKind());
        take(perceived, isPerceived);
        take(tag, unit.TextTags);
        take(trackNumber, unit.TrackNumber);
        take(number, unit.Number);
        take(name, unit.Name);
        take(unitClass, unit.UnitClass);
        take(unitType, unit.UnitType);
        if (const auto* movable = dynamic_cast<const Unit::CMovableUnit*>(&unit)) {
            take(course, movable->Course);
            take(speed, movable->Speed);
        }
        // Fields that do not belong to the kind keep old values; a change of kind has already set
        // same to false.
        if (kind == Unit::Kind::Air)
            if (const auto* air = dynamic_cast<const Unit::CAirUnit*>(&unit)) {
                take(altitude, air->Altitude);
                if (tag.Altitude)
                    take(locale, QLocale());
            }
        if (kind == Unit::Kind::Subsurface)
            if (const auto* sub = dynamic_cast<const Unit::CSubsurfaceUnit*>(&unit))
                take(depth, sub->Depth);
        if (kind == Unit::Kind::Sonobuoy)
            if (const auto* buoy = dynamic_cast<const Unit::CSonobuoy*>(&unit))
                take(depth, double(buoy->Depth));
        // Whether there is a record is an input of its own: with none, the flags below keep old
        // values, and a record appearing or going away still forces a new text.
        take(record, seen != nullptr);
        if (seen) {
            take(showName, seen->ShowName);
            take(showClass, seen->ShowClass);
            take(showAltitude, seen->ShowAltitude);
            take(showDepth, seen->ShowDepth);
            take(showCourseSpeed, seen->ShowCourseSpeed);
            take(showAsType, seen->ShowAsType);
        }
        return same;
    }
};

struct Kept {
    TagInputs inputs;
    QString text;
    bool made = false;
};

} // namespace

// Finds the unit's entry by address, refreshes its inputs and calls MakeTag only if one changed or
// no text was made yet. A new unit at a reused address still gets its own text, since the values
// are compared and not just the pointer. The store is a static without a lock, so calls must not
// overlap between threads.
QString KeptTag(const Unit::CUnit& unit, bool perceived, const Perception::CPerception* record)
{
    // Emptied when it outgrows what a large scenario shows; a unit deleted leaves only a stale entry behind.
    static QHash<const Unit::CUnit*, Kept> kept;
    auto found = kept.find(&unit);
    if (found == kept.end()) {
        if (kept.size() >= 16384)
            kept.clear();
        found = kept.insert(&unit, Kept{});
    }
    // Take has to stand on the left: if made came first, a fresh entry would skip it and store a
    // text without its inputs.
    if (found->inputs.Take(unit, perceived, record) && found->made)
        return found->text;
    try {
        found->text = MakeTag(unit, perceived, record);
        found->made = true;
    } catch (...) {
        kept.erase(found); // its inputs are taken, its text is not theirs
        throw;
    }
    return found->text;
}

// Builds the text from scratch, without the store; it throws if the kind has no row in Table or a
// line's check fails.
QString MakeTag(const Unit::CUnit& unit, bool perceived, const Perception::CPerception* record)
{
    const KindLines& lines = LinesOf(unit.GetKind());
    Builder builder(unit, perceived, record);
    for (Line line : perceived ? lines.perceivedLines : lines.trueLines)
        builder.Add(line);
    return builder.Finish();
}

// The result points to a string literal, so it stays valid for the whole run; a kind without a row
// throws here too.
const char* RoutineName(Unit::Kind kind, bool perceived)
{
    const KindLines& lines = LinesOf(kind);
    return perceived ? lines.perceivedRoutine : lines.trueRoutine;
}

} // namespace Game::SymbolGenerator::TagLines
