// The editors' edits start from a fresh program; Edited runs one on a saved scenario and checks the one door:
// a write is exactly one announced edit of the unit with the scenario unsaved, no write leaves it saved and silent.
#pragma once

#include "Builders.h"
#include "ModelFixture.h"
#include "SignalRecorder.h"

#include <functional>
#include <gtest/gtest.h>

namespace Testing {

class EditsTest : public ModelTest {
protected:
    // Gives whether the edit wrote.
    bool Edited(const Game::UnitPtr& unit, const std::function<bool()>& edit)
    {
        Game::Status::IsScenarioSaved = true;
        SignalRecorder recorder;
        const bool wrote = edit();
        if (wrote) {
            EXPECT_FALSE(Game::Status::IsScenarioSaved);
            EXPECT_EQ(recorder.Names(), QStringList{"UnitChanged"});
            if (!recorder.changes.empty()) {
                EXPECT_EQ(recorder.changes[0].unit, unit);
            }
        } else {
            EXPECT_TRUE(Game::Status::IsScenarioSaved);
            EXPECT_TRUE(recorder.changes.empty());
        }
        return wrote;
    }
};

} // namespace Testing
