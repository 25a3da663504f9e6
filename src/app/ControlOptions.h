// config.json: the control options, the colours and the window positions, read at start and written when the
// main window closes and the control options are applied.
#pragma once

#include <QString>
#include <cstdint>

namespace App {

// The arrow-key scroll values config.json is read back within; a value set is held to them, so a saved value
// never reads back changed.
inline constexpr std::int64_t LeastMapScroll = 1, MostMapScroll = 10000;

// Also removes the temporaries ("config.json.XXXXXX") that saves killed before their rename left beside it.
void LoadControlOptions();
// A file that cannot be written is logged and told: "Could not save application settings file." and why.
void SaveControlOptions();

// The scroll value a typed text gives, read as every typed number is (Shell::ReadNumber): a whole number held to
// LeastMapScroll..MostMapScroll, however large; any other text (empty, a fraction, letters) keeps `inForce`.
std::int64_t ScrollValueFromText(const QString& text, std::int64_t inForce);
// The control options window's OK: the three options take the window's values and config.json is written, even
// when nothing changed.
void ApplyControlOptions(bool autoSave, bool scrollWheelActive, const QString& scrollText);

} // namespace App
