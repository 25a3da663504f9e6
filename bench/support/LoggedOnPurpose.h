// Log lines a benchmark writes on purpose (the skipped entries of a crafted file), which the run does not count as
// failures: marked by their places in the application log.
#pragma once

#include <QtGlobal>
#include <utility>
#include <vector>

namespace Bench {

inline std::vector<std::pair<qsizetype, qsizetype>>& LinesLoggedOnPurpose()
{
    static std::vector<std::pair<qsizetype, qsizetype>> spans;
    return spans;
}

// The log's lines from `from` up to, not including, `to`.
inline void LoggedOnPurpose(qsizetype from, qsizetype to)
{
    LinesLoggedOnPurpose().emplace_back(from, to);
}

inline bool IsLoggedOnPurpose(qsizetype line)
{
    for (const auto& [from, to] : LinesLoggedOnPurpose())
        if (line >= from && line < to)
            return true;
    return false;
}

} // namespace Bench
