// Speed and course leaders: two lines from a movable unit's symbol along its course. The course leader has a
// fixed length in the unit's colour; the speed leader, over it, is the distance run in one turn at the zoom.
#pragma once

#include "model/Unit.h"

#include <QPainter>

namespace Game::SymbolGenerator {
class PaintContext;
class UnitView;
}

namespace Game::SymbolGenerator::SpeedLeaders {

void Draw(QPainter& g);
void Draw(QPainter& g, const PaintContext& context);

void DrawCourseLeader(QPainter& g, const Unit::UnitPtr& unit);
void DrawCourseLeader(QPainter& g, const UnitView& view);
void DrawSpeedLeader(QPainter& g, const Unit::UnitPtr& unit);
void DrawSpeedLeader(QPainter& g, const UnitView& view);

// Lengths in whole pixels: SymbolSize x SymbolScale but at least 16; and Speed / turns per hour x ZoomScale.
int CourseLeaderLength(const PaintContext& context);
int SpeedLeaderLength(double speed, const PaintContext& context);

} // namespace Game::SymbolGenerator::SpeedLeaders
