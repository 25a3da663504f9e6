/*
 * Holds application-wide options and is the entry point to the error log. A message is first
 * offered to a log capture and reaches the log itself only when the capture does not take it. What
 * a capture collected comes back through LogCollected, which adds summary lines and hands the
 * result to an outer capture or the log.
 */
#include "shell/App.h"

#include "shell/Changes.h"
#include "shell/HomeFolder.h"
#include "shell/LogCapture.h"
#include "shell/ShownText.h"
#include "shell/WindowSettings.h"

namespace App {
namespace {
Shell::ErrorLog& Log()
{
    // Made on first use, so code that logs early does not depend on the initialisation order of
    // globals.
    static Shell::ErrorLog log(Shell::HomeFolder::LogFile);
    return log;
}
} // namespace

bool IsScrollWheelActive = true;
std::int64_t MapScrollValue = 100;
bool IsAutoSave = false;

QString StageText(int stageCode)
{
    switch (stageCode) {
    case 0: return QStringLiteral(" Development - Build ");
    case 1: return QStringLiteral(" Alpha - Build ");
    case 2: return QStringLiteral(" Beta - Build ");
    // Any other code, negative ones included, gets no stage name.
    default: return QStringLiteral(" - Build ");
    }
}

Shell::Randomizer& Randomizer()
{
    static Shell::Randomizer randomizer;
    return randomizer;
}

void ResetControlOptions()
{
    // These three values repeat the initial ones above, so a changed default must be changed in
    // both places.
    IsScrollWheelActive = true;
    MapScrollValue = 100;
    IsAutoSave = false;
    Game::WindowSettings::DepthKeyBounds = Game::WindowSettings::FirstDepthKeyBounds;
    Game::WindowSettings::ScaleBarBounds = Game::WindowSettings::FirstScaleBarBounds;
    Game::WindowSettings::MainWindowBounds = QRectF(20, 20, 1125, 850);
    Game::WindowSettings::IsMaximized = false;
    Game::HelpWindowBounds = QRectF(10, 10, 600, 800);
}

void CreateErrorLog()
{
    Log().Create(QStringLiteral("Korvane ") + Version + QStringLiteral(" launched"));
}

void SaveErrorLog(const QString& message)
{
    // Messages carry names read from files: each is one line of a readable length.
    const QString line = Shell::LogText(message);
    // Record returns true when a capture took the line; writing it as well would log it twice.
    if (!Shell::LogCapture::Record(line))
        Log().Log(line);
}

void LogSkipped(const QString& message)
{
    // When this returns false the message gets no line of its own.
    if (Shell::LogCapture::RecordSkipped())
        SaveErrorLog(message);
}

// The parameter is a copy, so adding lines and clearing counts leaves the caller's object alone.
// With Unnamed at 1 the summary reads "1 more entry ... was skipped without a line of its own"; at
// 3 it uses "entries", "were" and "their".
void LogCollected(Shell::LogCapture::Collected collected)
{
    // Counted here, so a capture outside, which takes the lines, does not count them again.
    if (collected.Unnamed > 0)
        collected.Messages.append(
            QStringLiteral("%1 more %2 of the file could not be read and %3 skipped without a line of %4 own.")
                .arg(collected.Unnamed)
                .arg(collected.Unnamed == 1 ? QStringLiteral("entry") : QStringLiteral("entries"))
                .arg(collected.Unnamed == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                .arg(collected.Unnamed == 1 ? QStringLiteral("its") : QStringLiteral("their")));
    if (collected.LeftOut > 0)
        collected.Messages.append(
            QStringLiteral("%1 more %2 of this load, repeating the lines above or past its first %3, %4 left out.")
                .arg(collected.LeftOut)
                .arg(collected.LeftOut == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                .arg(Shell::LogCapture::HeldLines)
                .arg(collected.LeftOut == 1 ? QStringLiteral("was") : QStringLiteral("were")));
    collected.Unnamed = collected.LeftOut = 0;
    if (!Shell::LogCapture::HandOn(collected))
        Log().Log(collected.Messages);
}

void SaveErrorLog()
{
    Log().Rewrite();
    // Emitted after the rewrite, so a listener that reads the log sees the result.
    emit Shell::Changes::Get().LogChanged();
}

QStringList ErrorLog()
{
    return Log().Lines();
}

} // namespace App
