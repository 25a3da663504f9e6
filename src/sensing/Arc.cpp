// The range arc record's defaults.
#include "sensing/Arc.h"

namespace Game::RangeGraphics {

CArc::CArc()
    : ArcColor{0x00FFFF00u}, IsFilled(false), IsVisible(false), Label(QStringLiteral("New Sensor")), MaxRange(50),
      StartAngle(0), ArcAngle(0), MinRange(0)
{
}

} // namespace Game::RangeGraphics
