// The identity and track-number counters of module Game::Unit: every unit's IdNum number and track number are
// drawn from them, and the scenario document stores them so numbering goes on where it stopped.
#pragma once

#include <QString>
#include <cstdint>

namespace Game::Unit {

inline std::int64_t LastId = 0;
inline std::int64_t CurrentTrackNumber = 0;
inline std::int64_t CurrentPlayerTrackNumber = 0;

// The next identity number as text, zero-filled to three digits (001, 099, 100, 1234); no kind letter.
QString GetNextIdNum();
// The next referee track number.
std::int64_t GetNextTrackNumber();
// The next track number of a reference point made by a player: 9001 after a reset.
std::int64_t GetNextPlayerTrackNumber();
// Identity counter 0, a random track-number counter from 1001 to 7001, player counter 9000.
void ResetNumbers();

} // namespace Game::Unit
