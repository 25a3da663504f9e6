// Finding a file by a name that came from outside: the name must be a bare file name inside its folder, and
// when the exact name is not there a case-insensitive match is taken, since map and picture sets made
// elsewhere do not keep the case of their names.
#pragma once

#include <QString>

namespace Shell {

// True for a plain file name: no path separators, no "." or "..", no drive, no control characters.
bool IsBareFileName(const QString& name);
// The path of `name` inside `folder`, or an empty string when the name is not bare or no file matches.
QString FindInFolder(const QString& folder, const QString& name);

} // namespace Shell
