/*
 * Compares the text with the four side names in turn and returns the matching one as spelled here.
 */
#include "model/Sides.h"

#include "shell/SameText.h"

namespace Game {

std::optional<QString> KnownSide(const QString& text)
{
    for (const char* side : {"Blue", "Red", "Neutral", "Unknown"})
        if (Shell::SameText(text, QLatin1String(side)))
            return QString::fromLatin1(side);
    return std::nullopt;
}

} // namespace Game
