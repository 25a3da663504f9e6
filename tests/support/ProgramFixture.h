// The common start of every fixture: a fresh program. A scratch home folder, a fixed wall clock, a seeded random
// source, a fake main window, the start-up wiring, the type lists filled, and the reset table's whole reset on a
// canvas of the fake window's size. Derived fixtures set window.canvasSize before calling SetUp when they need
// another canvas. The log is the run's, kept by every reset, so it holds the lines of the tests before: a test
// reads its own from logStart (Logged()), and after a start (App::EventOpen), which begins the log anew, from 0.
#pragma once

#include "FakeWindowMain.h"
#include "FreshProgram.h"
#include "TestHome.h"
#include "app/StartUp.h"
#include "model/Status.h"
#include "model/UnitTypes.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/Clock.h"
#include "shell/GameFolders.h"
#include "shell/GameTime.h"
#include "view/ScreenTransform.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace Testing {

inline Shell::GameTime At(const char* sql)
{
    return Shell::GameTime::ParseSql(QString::fromLatin1(sql));
}

// The wall clock of every fresh program, and so the clocks of the game after its reset.
inline constexpr const char* FreshClock = "2024-05-06 12:00:00";

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shell::Clock::SetNowSource([] { return QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0)); });
        App::Randomizer().Seed(42);
        QLocale::setDefault(QLocale(QLocale::English));
        RestoreKeptState();
        App::StartUp();
        // No reset clears the folders of the scenario files: a fresh program has none yet.
        Game::File::GameFolder.clear();
        Game::File::MapFolder.clear();
        // Nor does it close the editor windows, which a test may have marked open.
        Game::Status::IsWaypointWindowOpen = Game::Status::IsImportWaypointsOpen = false;
        Game::Status::IsNewScenarioOpen = Game::Status::IsExportOrdersOpen = false;
        if (Game::Unit::AirTypes.isEmpty())
            Game::Unit::InitAllTypes();
        Game::Display::CanvasSize = window.canvasSize;
        Game::Reset();
        logStart = LogSize();
    }
    void TearDown() override
    {
        App::StartUp(); // drops a cursor taker a test installed
        Game::Reset();
        QLocale::setDefault(QLocale(QLocale::English));
        Shell::Clock::SetNowSource({});
    }

    // A canvas of another size, for the window and for the view that centres on it.
    void SetCanvasSize(QSize size)
    {
        window.canvasSize = size;
        Game::Display::CanvasSize = size;
    }

    // The messages logged since the test began.
    QStringList Logged() const { return LogMessagesSince(logStart); }

    TempHome home;
    FakeWindowMain window;
    int logStart = 0;
};

} // namespace Testing
