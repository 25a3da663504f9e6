/*
 * LogText cuts through ShownText first, then swaps characters one for one, so the length limit
 * still holds.
 */
#include "shell/ShownText.h"

#include <algorithm>

namespace Shell {

QString ShownText(const QString& text, qsizetype most)
{
    most = std::max<qsizetype>(most, 1);
    if (text.size() <= most)
        return text;
    qsizetype kept = most - 1;
    // With most 4, "ab", a surrogate pair and "c" give kept 3, lowered to 2: "ab…".
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

QString LogText(const QString& message, qsizetype most)
{
    QString line = ShownText(message, most);
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return line;
}

} // namespace Shell
