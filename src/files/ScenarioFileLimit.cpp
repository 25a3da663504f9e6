#include "files/ScenarioFileLimit.h"

#include "files/JsonFileText.h"
#include "shell/App.h"
#include "shell/Json.h"
#include "shell/WindowMainLink.h"

#include <algorithm>
#include <atomic>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Game::File {
namespace {

constexpr qint64 MB = qint64(1) << 20;
constexpr qint64 MachinesOwn = -1;

// Read on the load thread, set on the user-interface thread.
std::atomic<qint64> limitSet{MachinesOwn};

// The machine's physical memory in bytes; 0 where the system does not say.
qint64 PhysicalMemory()
{
#ifdef Q_OS_UNIX
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return qint64(pages) * qint64(pageSize);
#endif
    return 0;
}

} // namespace

qint64 ScenarioFileLimit(qint64 physicalMemory)
{
    const qint64 held = std::max<qint64>(physicalMemory, 0) / 2 / LoadBytesPerFileByte;
    return std::clamp(held, MaxJsonFileSize, Shell::Json::MaxDocumentSize);
}

qint64 ScenarioFileLimit()
{
    const qint64 set = limitSet.load();
    return set == MachinesOwn ? ScenarioFileLimit(PhysicalMemory()) : set;
}

void SetScenarioFileLimit(std::optional<qint64> limit)
{
    limitSet = limit ? std::max<qint64>(*limit, 0) : MachinesOwn;
}

void WarnWhenTooLargeToLoad(const QByteArray& documentText)
{
    const qint64 fileSize = qint64(documentText.size()) + 1; // the line end
    const qint64 limit = ScenarioFileLimit();
    if (fileSize <= limit)
        return;
    // The file rounded up and the limit down, so the two never read as the same number.
    const QString sizes = QStringLiteral("The scenario file will be %1 MB, larger than the %2 MB that this computer "
                                         "can load.")
                              .arg((fileSize + MB - 1) / MB)
                              .arg(limit / MB);
    App::SaveErrorLog(sizes + QStringLiteral(" It is saved all the same."));
    Shell::WindowMain().ShowMessage(
        sizes + QStringLiteral(" It is saved all the same, but only a computer with more memory can load it.\n\n"
                               "To make the file smaller, turn off \"Save Movement Tracks\" in the File menu and "
                               "save again: the units' past tracks are then left out of it."));
}

} // namespace Game::File
