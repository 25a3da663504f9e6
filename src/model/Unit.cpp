// Constructors of the unit class tree and the unit description. The kind constructors all have one shape:
// the base constructor (which draws the track number), then the IdNum, then the default type.
#include "model/Unit.h"

#include "model/Status.h"
#include "model/UnitKinds.h"
#include "model/UnitNumbers.h"

namespace Game::Unit {
namespace {

void Identify(CUnit& unit, Kind kind)
{
    const auto& info = InfoOf(kind);
    unit.IdNum = QString(info.letter) + GetNextIdNum();
    unit.UnitType = QString::fromLatin1(info.defaultType);
}

} // namespace

CUnit::CUnit()
    : Location(0, 0), PositionTimeDeleted(Status::CurrentPositionTime.AddYears(1)),
      PositionTimeCreated(Status::CurrentPositionTime)
{
    TrackNumber = GetNextTrackNumber();
    Side = QStringLiteral("Neutral");
}

CAirUnit::CAirUnit() { Identify(*this, Kind::Air); }
CSurfaceUnit::CSurfaceUnit() { Identify(*this, Kind::Surface); }
CSubsurfaceUnit::CSubsurfaceUnit() { Identify(*this, Kind::Subsurface); }
CLandFormation::CLandFormation() { Identify(*this, Kind::LandFormation); }
CVehicle::CVehicle() { Identify(*this, Kind::Vehicle); }
CInstallation::CInstallation() { Identify(*this, Kind::Installation); }
CReferencePoint::CReferencePoint() { Identify(*this, Kind::ReferencePoint); }
CSonobuoy::CSonobuoy() { Identify(*this, Kind::Sonobuoy); }

QString Description(const CUnit& unit)
{
    QString text = QString::number(unit.TrackNumber);
    if (!unit.Name.isEmpty())
        text += QLatin1Char(' ') + unit.Name;
    if (!unit.UnitClass.isEmpty()) {
        text += QStringLiteral(" (");
        if (unit.Number > 1)
            text += QString::number(unit.Number) + QStringLiteral("x ");
        text += unit.UnitClass + QLatin1Char(')');
    }
    return text;
}

} // namespace Game::Unit
