// Every model test starts from the model's own clearing, with a fixed wall clock, a seeded random source and
// a fake main window that answers questions from a script.
#pragma once

#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitPlacement.h"
#include "shell/App.h"
#include "shell/Clock.h"
#include "shell/RepeatingFailures.h"
#include "FakeWindowMain.h"
#include "TestHome.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace Testing {

inline Shell::GameTime At(const char* sql)
{
    return Shell::GameTime::ParseSql(QString::fromLatin1(sql));
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shell::Clock::SetNowSource([] { return QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0)); });
        App::Randomizer().Seed(42);
        Game::Unit::SetCursorTaker({});
        Game::ClearScenario();
        Game::Multiplayer::Reset();
        Game::Status::CurrentPositionTime = At("2024-05-06 12:00:00");
        // A failure a previous test left repeating is logged afresh.
        Shell::TickFailures().Forget();
        Shell::PaintFailures().Forget();
        logStart = Testing::LogSize();
    }
    void TearDown() override
    {
        Game::ClearScenario();
        Game::Unit::SetCursorTaker({});
        Shell::Clock::SetNowSource({});
    }

    // The messages logged since the test began.
    QStringList Logged() const { return Testing::LogMessagesSince(logStart); }

    template <class T> std::shared_ptr<T> Add()
    {
        auto unit = std::make_shared<T>();
        Game::UnitArray.push_back(unit);
        return unit;
    }

    Testing::FakeWindowMain window;
    int logStart = 0;
};

} // namespace Testing
