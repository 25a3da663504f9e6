// The identity and track-number counters of module Game::Unit: every unit's IdNum number and track number are
// drawn from them, and the scenario document stores them so numbering goes on where it stopped.
#pragma once

#include <QString>
#include <cstdint>

namespace Game::Unit {

inline std::int64_t LastId = 0;
inline std::int64_t CurrentTrackNumber = 0;
inline std::int64_t CurrentPlayerTrackNumber = 0;

// The three counters as one value: what a scenario document stores and a reader carries until it is installed.
struct Numbers {
    std::int64_t LastId = 0;
    std::int64_t CurrentTrackNumber = 0;
    std::int64_t CurrentPlayerTrackNumber = 0;

    // The next referee track number of these counters (a reader's units draw from the document's, not the
    // program's).
    std::int64_t NextTrackNumber() { return ++CurrentTrackNumber; }
    bool operator==(const Numbers&) const = default;
};

// The counters in force, and putting a document's in force.
Numbers CurrentNumbers();
void SetNumbers(const Numbers& numbers);

// The next identity number as text, zero-filled to three digits (001, 099, 100, 1234); no kind letter.
QString GetNextIdNum();
// The next referee track number.
std::int64_t GetNextTrackNumber();
// The next track number of a reference point made by a player: 9001 after a reset.
std::int64_t GetNextPlayerTrackNumber();
// Identity counter 0, a random track-number counter from 1001 to 7001, player counter 9000.
void ResetNumbers();

} // namespace Game::Unit
