/*
 * Vets a name from outside before any path is built from it, then looks for the exact file and
 * only after that for one SameText matches.
 */
#include "shell/FolderLookup.h"

#include "shell/SameText.h"

#include <QDir>
#include <QFileInfo>

namespace Shell {

bool IsBareFileName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        // The colon is refused anywhere, so "C:map.json" fails although it holds no slash.
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString FindInFolder(const QString& folder, const QString& name)
{
    if (!IsBareFileName(name))
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    // A folder of that exact name does not count; the search goes on.
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        // Where several entries match, the first listed wins.
        if (SameText(entry, name))
            return dir.filePath(entry);
    }
    return {};
}

} // namespace Shell
