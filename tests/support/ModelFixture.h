// Every model test starts from a fresh program (ProgramFixture.h): the whole reset, a fixed wall clock (so the
// movement clock reads 2024-05-06 12:00:00), a seeded random source and a fake main window that answers questions
// from a script.
#pragma once

#include "Builders.h"
#include "ProgramFixture.h"
#include "formations/Formation.h"
#include "model/Game.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitPlacement.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace Testing {

class ModelTest : public ProgramTest {
protected:
    template <class T> std::shared_ptr<T> Add()
    {
        auto unit = std::make_shared<T>();
        Game::UnitArray.push_back(unit);
        return unit;
    }
};

} // namespace Testing
