// Text tags: the block of short lines to the right of a unit's symbol, true (the unit's own values) or perceived
// (as far as the side shown's record allows), and the formation name above a member's symbol.
#pragma once

#include "model/Unit.h"

#include <QPainter>
#include <QString>

namespace Game::SymbolGenerator {
class UnitView;
}

namespace Game::SymbolGenerator::TextTags {

// Makes the unit's tag (true or perceived, for the side shown) and draws it beside the unit.
void CreateTextTags(QPainter& g, const Unit::UnitPtr& unit);
void CreateTextTags(QPainter& g, const UnitView& view);

// The tag text of one kind: lines joined by "\n", none after the last; empty when nothing is shown.
QString CreateAirUnitTag(const Unit::CAirUnit& unit);
QString CreateAirUnitPerceptionTag(const Unit::CAirUnit& unit);
QString CreateSurfaceUnitTag(const Unit::CSurfaceUnit& unit);
QString CreateSurfaceUnitPerceptionTag(const Unit::CSurfaceUnit& unit);
QString CreateSubsurfaceUnitTag(const Unit::CSubsurfaceUnit& unit);
QString CreateSubsurfaceUnitPerceptionTag(const Unit::CSubsurfaceUnit& unit);
QString CreateReferencePointTag(const Unit::CReferencePoint& unit);
QString CreateReferencePointPerceptionTag(const Unit::CReferencePoint& unit);
QString CreateInstallationTag(const Unit::CInstallation& unit);
QString CreateInstallationPerceptionTag(const Unit::CInstallation& unit);
QString CreateSonobuoyTag(const Unit::CSonobuoy& unit);
QString CreateSonobuoyPerceptionTag(const Unit::CSonobuoy& unit);
QString CreateLandFormationTag(const Unit::CLandFormation& unit);
QString CreateLandFormationPerceptionTag(const Unit::CLandFormation& unit);
QString CreateVehicleTag(const Unit::CVehicle& unit);
QString CreateVehiclePerceptionTag(const Unit::CVehicle& unit);

// Writes the formation's name, centred above the unit; "* " before it at the formation's centre.
void DrawFormationName(QPainter& g, const Unit::UnitPtr& unit, bool isCenter, const QString& name);
void DrawFormationName(QPainter& g, const Unit::CUnit& unit, bool isCenter, const QString& name);

} // namespace Game::SymbolGenerator::TextTags
