// The range and bearing labels: with a unit selected, every other unit the side shown may see is labelled with
// its true bearing and range from it, two lines centred under its position.
#pragma once

class QPainter;

namespace Game::Display {

void DrawRangeBearing(QPainter& painter);

} // namespace Game::Display
