// Constructors of the unit class tree and the unit description. The kind constructors all have one shape:
// the base constructor (which draws the track number), then the IdNum, then the default type. A reader's
// constructors take both identities as given and draw nothing.
#include "model/Unit.h"

#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitNumbers.h"

namespace Game::Unit {
namespace {

// Runs in the body of a kind's constructor, after the CUnit base has drawn the track number, so a
// new unit takes its track number first and its IdNum second. The IdNum is the kind's letter
// followed by the number drawn.
void Identify(CUnit& unit, Kind kind)
{
    const auto& info = InfoOf(kind);
    unit.IdNum = QString(info.letter) + GetNextIdNum();
    unit.UnitType = QString::fromLatin1(info.defaultType);
}

// The reader's counterpart of Identify: it sets only the default type. Using Identify there would
// replace the IdNum taken from the file and draw a number for nothing.
void Type(CUnit& unit, Kind kind)
{
    unit.UnitType = QString::fromLatin1(InfoOf(kind).defaultType);
}

} // namespace

// Creation time and deletion time both come from the movement clock, a calendar year apart. The
// track number is drawn here, once for each unit built this way, whatever its kind.
CUnit::CUnit()
    : Location(0, 0), PositionTimeDeleted(Status::CurrentPositionTime.AddYears(1)),
      PositionTimeCreated(Status::CurrentPositionTime)
{
    TrackNumber = GetNextTrackNumber();
    Side = QStringLiteral("Neutral");
}

// Takes the clock from the identity and does not read Status, so a unit can be built for a
// document whose clock differs from the one in play.
CUnit::CUnit(const Identity& identity)
    : Side(QStringLiteral("Neutral")), IdNum(identity.IdNum), TrackNumber(identity.TrackNumber), Location(0, 0),
      PositionTimeDeleted(identity.Clock.AddYears(1)), PositionTimeCreated(identity.Clock)
{
}

// The archive gets the same clock as the unit's creation time.
CMovableUnit::CMovableUnit(const Identity& identity) : CUnit(identity), Archive(identity.Clock) {}

CAirUnit::CAirUnit() { Identify(*this, Kind::Air); }
CSurfaceUnit::CSurfaceUnit() { Identify(*this, Kind::Surface); }
CSubsurfaceUnit::CSubsurfaceUnit() { Identify(*this, Kind::Subsurface); }
CLandFormation::CLandFormation() { Identify(*this, Kind::LandFormation); }
CVehicle::CVehicle() { Identify(*this, Kind::Vehicle); }
CInstallation::CInstallation() { Identify(*this, Kind::Installation); }
CReferencePoint::CReferencePoint() { Identify(*this, Kind::ReferencePoint); }
CSonobuoy::CSonobuoy() { Identify(*this, Kind::Sonobuoy); }

CAirUnit::CAirUnit(const Identity& identity) : CMovableUnit(identity) { Type(*this, Kind::Air); }
CSurfaceUnit::CSurfaceUnit(const Identity& identity) : CMovableUnit(identity) { Type(*this, Kind::Surface); }
CSubsurfaceUnit::CSubsurfaceUnit(const Identity& identity) : CMovableUnit(identity) { Type(*this, Kind::Subsurface); }
CLandFormation::CLandFormation(const Identity& identity) : CMovableUnit(identity) { Type(*this, Kind::LandFormation); }
CVehicle::CVehicle(const Identity& identity) : CMovableUnit(identity) { Type(*this, Kind::Vehicle); }
// Installations, reference points and sonobuoys derive straight from CUnit, so they pass the
// identity to it and have no archive to start.
CInstallation::CInstallation(const Identity& identity) : CUnit(identity) { Type(*this, Kind::Installation); }
CReferencePoint::CReferencePoint(const Identity& identity) : CUnit(identity) { Type(*this, Kind::ReferencePoint); }
CSonobuoy::CSonobuoy(const Identity& identity) : CUnit(identity) { Type(*this, Kind::Sonobuoy); }

namespace {

// The track number, the name after `gap` (when set, unless every line names it), the class after `gap`.
QString Described(const LineParts& parts, const QString& gap, bool alwaysName)
{
    // Track number 1234, name "Alpha", class "Foo" and a count of 3 give "1234 Alpha (3x Foo)"
    // with a gap of one space.
    QString text = QString::number(parts.TrackNumber);
    // When the name is always included, an empty one still adds its gap, so a class after it
    // follows two gaps.
    if (alwaysName || !parts.Name.isEmpty())
        text += gap + parts.Name;
    if (!parts.UnitClass.isEmpty()) {
        text += gap + QLatin1Char('(');
        // A count of 1 or less is not written, and without a class the count is not shown at all.
        if (parts.Number > 1)
            text += QString::number(parts.Number) + QStringLiteral("x ");
        text += parts.UnitClass + QLatin1Char(')');
    }
    return text;
}

} // namespace

LineParts PartsOf(const CUnit& unit)
{
    // The values are matched to the fields of LineParts by position, so their order here must
    // follow the struct.
    return {unit.TrackNumber, unit.Name, unit.UnitClass, unit.Number};
}

QString Description(const CUnit& unit)
{
    return Described(PartsOf(unit), QStringLiteral(" "), false);
}

QString UnitLine(const CUnit& unit)
{
    return Described(PartsOf(unit), QStringLiteral("  "), true);
}

// Works from the parts alone, so a line can be made without a unit at hand; unlike UnitLine, it
// leaves out the gap of an empty name.
QString ShortUnitLine(const LineParts& parts)
{
    return Described(parts, QStringLiteral("  "), false);
}

} // namespace Game::Unit
