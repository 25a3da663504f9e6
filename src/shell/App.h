// The application object: the program's version, its log, its control options and its random source, reached
// from everywhere as App::... The Qt application object of the executable sits on top of it.
#pragma once

#include "shell/ErrorLog.h"
#include "shell/LogCapture.h"
#include "shell/Randomizer.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace App {

inline constexpr int MajorVersion = 2;
inline constexpr int MinorVersion = 3;
inline constexpr int BugVersion = 0;
inline constexpr int StageCode = 2; // 0 development, 1 alpha, 2 beta, 3 final
inline constexpr int NonReleaseVersion = 21;
inline const QString Version = QStringLiteral("2.3");
inline const QString LongVersion = QStringLiteral("Korvane 2.3, a plotting table for tabletop naval wargames");
inline const QString PackageInfo = QStringLiteral("Plots, moves and replays naval wargame scenarios");

// " Beta - Build " and its siblings, by stage code: the title bar and the About box.
QString StageText(int stageCode = StageCode);

// Control options, stored in config.json.
extern bool IsScrollWheelActive;
extern std::int64_t MapScrollValue;
extern bool IsAutoSave;

// The random source of the track-number counter.
Shell::Randomizer& Randomizer();

// Sets the control options and the window rectangles back to their first values.
void ResetControlOptions();

void CreateErrorLog();
void SaveErrorLog(const QString& message);
// Logs the line that names an entry of a file its reader skipped (a unit by its identity, a list element by its
// list and index); a load counts these entries to tell the user how many it skipped, and names only the first
// ones (Shell::LogCapture).
void LogSkipped(const QString& message);
// Logs what a holding capture collected (LogCapture::End) as the calling thread's own lines, in one append: its
// messages, then a line counting the skipped entries it did not name and one counting the lines it left out. A
// capture outside takes the lines and the counts as its own.
void LogCollected(Shell::LogCapture::Collected collected);
// Rewrites the log file from the whole log and announces LogChanged, so the log window lists every line again.
// Any thread may call it; the window refreshes on the user-interface thread.
void SaveErrorLog();
// The lines logged in this run, copied under the log's lock.
QStringList ErrorLog();

} // namespace App
