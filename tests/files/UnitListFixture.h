// The unit list reader's tests start from a fresh program and a content value as the loader leaves it after
// "Objects": one unit per listed identity, made for a reader, with the document's clock and flags.
#pragma once

#include "ModelFixture.h"
#include "files/UnitListReader.h"
#include "model/UnitKinds.h"
#include "scenario/ScenarioContent.h"

#include "JsonReading.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace Testing {

class UnitListTest : public ModelTest {
protected:
    // The document's movement clock, far from the program's, so the two cannot be confused.
    static Shell::GameTime DocumentClock() { return At("1982-05-04 14:00:00"); }

    // The units "Objects" makes for these identities, in this order, into the content.
    void Objects(std::initializer_list<const char*> idNums)
    {
        for (const char* idNum : idNums)
            content.Units.push_back(Game::Unit::MakeUnit(
                Game::Unit::Identity{QString::fromLatin1(idNum), nextTrackNumber++, DocumentClock()}));
    }

    Game::File::Referee::UnitListReading Read(const Shell::Json::Value& units)
    {
        return Game::File::Referee::LoadUnits(Testing::Read(units), content);
    }
    Game::File::Referee::UnitListReading Read(const char* json) { return Read(Shell::Json::Value::parse(json)); }

    // The content's unit at this index, as its class.
    template <class T = Game::Unit::CUnit> std::shared_ptr<T> UnitAt(std::size_t index) const
    {
        auto unit = std::dynamic_pointer_cast<T>(content.Units.at(index));
        EXPECT_NE(unit, nullptr) << "unit " << index << " is not of the class asked for";
        return unit;
    }

    Game::ScenarioContent content = MakeContent();

private:
    static Game::ScenarioContent MakeContent()
    {
        Game::ScenarioContent made;
        made.CurrentTurnTime = made.CurrentPositionTime = made.MovementEndTime = DocumentClock();
        made.IsIntegerFile = true;
        return made;
    }

    std::int64_t nextTrackNumber = 1001;
};

} // namespace Testing
