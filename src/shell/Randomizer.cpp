/*
 * Draws whole numbers from a 64-bit Mersenne Twister.
 */
#include "shell/Randomizer.h"

#include <QRandomGenerator>
#include <utility>

namespace Shell {

Randomizer::Randomizer() : engine_(QRandomGenerator::global()->generate64()) {}

Randomizer::Randomizer(std::uint64_t seed) : engine_(seed) {}

int Randomizer::InRange(int low, int high)
{
    // The distribution requires low <= high; bounds given as 9, 3 draw from 3 to 9.
    if (high < low)
        std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

} // namespace Shell
