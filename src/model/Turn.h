// One turn of the scenario: when it starts and how long it runs. The turn list keeps them in order.
#pragma once

#include "shell/GameTime.h"

#include <algorithm>
#include <cstdint>

namespace Game {

// A date interval as turns use it: minutes and seconds.
struct DateInterval {
    static constexpr std::int64_t MaxMinutes = 480, MaxSeconds = 59;

    std::int64_t Minutes = 3;
    std::int64_t Seconds = 0;

    static constexpr DateInterval Longest() { return {MaxMinutes, MaxSeconds}; }
    constexpr std::int64_t TotalSeconds() const { return Minutes * 60 + Seconds; }
    // Within 0:00 and 480:59 whatever was written to it, so a move over it always has an end in reach.
    constexpr DateInterval Clamped() const
    {
        return {std::clamp<std::int64_t>(Minutes, 0, MaxMinutes), std::clamp<std::int64_t>(Seconds, 0, MaxSeconds)};
    }
    constexpr bool operator==(const DateInterval&) const = default;
};

namespace Turn {

class CTurn {
public:
    Shell::GameTime TurnTime;
    DateInterval TurnInterval;
};

} // namespace Turn
} // namespace Game
