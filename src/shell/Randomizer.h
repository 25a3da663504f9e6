// The program's random source. Tests seed it to get the same draws every run.
#pragma once

#include <cstdint>
#include <random>

namespace Shell {

class Randomizer {
public:
    Randomizer();                               // seeded from the system's entropy
    explicit Randomizer(std::uint64_t seed);
    int InRange(int low, int high);             // a whole number from low to high, both included
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

} // namespace Shell
