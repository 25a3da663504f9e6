// Text read from a file reaches the screen and the log only cut to a length a person can read: a name of
// megabytes in a window title, a painted label or a log line stalls the display or breaks the connection to it.
// The model keeps the whole text; only what is shown is cut.
#pragma once

#include <QString>

namespace Shell {

// A few hundred characters: more than any window title, panel line or label has room for.
inline constexpr qsizetype MostShownCharacters = 256;

// The text itself when it has at most `most` characters; otherwise its first characters and "…", `most` in all,
// never splitting a character made of two code units.
QString ShownText(const QString& text, qsizetype most = MostShownCharacters);

// One log line's message: cut as ShownText cuts it, to `most` characters, with line breaks and other control
// characters turned into spaces, so that a text read from a file can neither flood the log nor forge a line.
QString LogText(const QString& message, qsizetype most = 4 * MostShownCharacters);

} // namespace Shell
