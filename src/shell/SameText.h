// Equality of names without regard to letter case: sides, colour and band names, position codes, identities
// and file names are all compared this way.
#pragma once

#include <QString>

namespace Shell {

inline bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace Shell
