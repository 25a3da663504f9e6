// The range arc record: how far one of a unit's sensors or weapons reaches, as a full circle or a sector of a
// ring, with its label and colour. A unit's SensorArray and WeaponArray hold these.
#pragma once

#include "shell/Color.h"
#include "shell/GameTime.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace Game::RangeGraphics {

class CArc {
public:
    // An invisible, unfilled 50 nmi circle labelled "New Sensor", in opaque yellow.
    CArc();

    // Outline, fill and label colour.
    Game::Display::Colors::Color ArcColor;
    bool IsFilled = false;
    bool IsVisible = false;
    QString Label;
    double MaxRange = 0;     // nautical miles
    double StartAngle = 0;   // degrees clockwise, from the course of a unit that moves, else from north
    double ArcAngle = 0;     // degrees; 0 or less draws a full circle
    std::optional<Shell::GameTime> PositionTimeStart; // declared, never set
    std::optional<Shell::GameTime> PositionTimeEnd;
    double MinRange = 0;     // nautical miles
    QString Tag;
};

using ArcPtr = std::shared_ptr<CArc>;

} // namespace Game::RangeGraphics
