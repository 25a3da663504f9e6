// One turn of the scenario: when it starts and how long it runs. The turn list keeps them in order.
#pragma once

#include "shell/GameTime.h"

#include <cstdint>

namespace Game {

// A date interval as turns use it: minutes and seconds.
struct DateInterval {
    std::int64_t Minutes = 3;
    std::int64_t Seconds = 0;

    constexpr std::int64_t TotalSeconds() const { return Minutes * 60 + Seconds; }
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
