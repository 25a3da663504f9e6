// How large a scenario file the program reads: as large as this machine's memory lets a load hold. The reader
// refuses a larger file before reading any of it, and a save that writes one warns the user first, so the program
// never writes a file without saying that it cannot read it back.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace Game::File {

// The memory a load holds at its peak for each byte of its file: the text, the parsed document and the scenario
// built from it. bench_files_large_game measures it on long games ("bytes_per_file_byte": about 6.2 for files of
// 280 MB); this leaves room above the measure.
inline constexpr qint64 LoadBytesPerFileByte = 8;

// The largest scenario file a load takes on a machine of `physicalMemory` bytes: half the memory (the rest is the
// system's, the program's and, while a side file updates a loaded scenario, the scenario it replaces) over what a
// load needs per byte. Never below the fixed limit of earlier versions, so every file they read still reads, and
// never above the largest document the parser takes.
qint64 ScenarioFileLimit(qint64 physicalMemory);
// The same for this machine, or the limit set in its place.
qint64 ScenarioFileLimit();
// Sets a limit in place of the machine's until it is set back with nothing: for tests, which cannot write files
// of the real size.
void SetScenarioFileLimit(std::optional<qint64> limit);

// Before a save writes a scenario document of this text (its line end not counted) to a file the limit refuses:
// tells the user once, through the main window, that the file will be written but cannot be loaded on this
// machine, and logs it. Says nothing for a text within the limit.
void WarnWhenTooLargeToLoad(const QByteArray& documentText);

} // namespace Game::File
