// The passive bearing record's one computation.
#include "sensing/Bearing.h"

#include "model/RangeBearing.h"
#include "model/Unit.h"
#include "shell/Failure.h"

#include <cmath>

namespace Game::PassiveBearings {

void CBearing::CalcBearing()
{
    Shell::Guarded("Game.PassiveBearings.CBearing.CalcBearing", [&] {
        // A missing unit is logged by Game::CalcBearing itself and gives 0.
        const double direction = Game::CalcBearing(Observer.lock(), Emitter.lock());
        Bearing = static_cast<std::int64_t>(std::floor(direction));
    });
}

} // namespace Game::PassiveBearings
