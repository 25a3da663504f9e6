// The passive bearing record's computation and its time window.
#include "sensing/Bearing.h"

#include "model/RangeBearing.h"
#include "model/Unit.h"
#include "shell/Failure.h"
#include "shell/RepeatingFailures.h"

#include <cmath>

namespace Game::PassiveBearings {

std::int64_t CBearing::ObservedBearing() const
{
    const auto observer = Observer.lock();
    const auto emitter = Emitter.lock();
    Shell::Check(observer && emitter, "bearing without its units");
    const double direction = Game::CalcBearing(observer, emitter);
    Shell::Check(std::isfinite(direction), "position is no number");
    return static_cast<std::int64_t>(std::floor(direction));
}

void CBearing::CalcBearing()
{
    if (!HasUnits())
        return;
    // Called every second of a move: a position that is no number is logged once, not each second.
    Shell::TickFailures().Guard("Game.PassiveBearings.CBearing.CalcBearing", [&] { Bearing = ObservedBearing(); });
}

bool CBearing::HasUnits() const
{
    return !Observer.expired() && !Emitter.expired();
}

bool CBearing::IsInForce(const Shell::GameTime& clock) const
{
    return HasUnits() && PositionTimeStart && PositionTimeEnd && *PositionTimeStart <= clock &&
           clock < *PositionTimeEnd;
}

} // namespace Game::PassiveBearings
