// Units taken out of the scenario (the units an undone move created) leave nothing behind that names them.
#include "Builders.h"
#include "ModelFixture.h"
#include "movement/UnitRemoval.h"
#include "sensing/Bearing.h"

namespace {

// Puts two units with the same creation time into every place that can name a unit, then removes
// them with a single call and checks those places. The selection, the copied unit and the current
// formation member are global, so the test fills them before the call and reads the same globals
// after it.
class UnitRemovalTest : public Testing::ModelTest {};

TEST_F(UnitRemovalTest, UnitsCreatedAtTheClockGoWithEveryReferenceToThem)
{
    const Shell::GameTime end = Testing::At("2024-05-06 12:03:00");
    const auto keeper = Add<Game::Unit::CSurfaceUnit>();
    const auto early = Add<Game::Unit::CSurfaceUnit>();
    // Ninety seconds before the removal time: being created earlier than that moment must not be
    // enough to be taken out.
    early->PositionTimeCreated = Testing::At("2024-05-06 12:01:30");
    const auto first = Add<Game::Unit::CSonobuoy>();
    const auto second = Add<Game::Unit::CSonobuoy>();
    first->PositionTimeCreated = second->PositionTimeCreated = end;

    const auto bearingOn = [](const Game::UnitPtr& observer, const Game::UnitPtr& emitter) {
        auto bearing = std::make_shared<Game::PassiveBearings::CBearing>();
        bearing->Observer = observer;
        bearing->Emitter = emitter;
        observer->BearingArray.push_back(bearing);
        return bearing;
    };
    const auto kept = bearingOn(keeper, early);
    // One doomed unit is the emitter here and the other is the observer below, so this bearing has
    // to be picked out of a surviving unit's list.
    bearingOn(keeper, first);
    bearingOn(second, keeper);

    auto formation = Testing::MakeFormation(QStringLiteral("TF 1"), {{keeper, 0, 0, true}, {first, 90, 2}},
                                            Testing::At("2024-05-06 12:00:00"), Testing::At("2024-05-06 13:00:00"));
    Formations::FormationArray.push_back(formation);
    // The last member is the one made for first, so CurrentMember names a member that the removal
    // takes away.
    Formations::CurrentMember = formation->Members.back();
    Game::Status::SelectedUnit = second;
    Game::CopiedUnit = first;
    Game::Status::IsCopyMode = true;

    EXPECT_EQ(Game::RemoveUnitsCreatedAt(end), 2u);

    EXPECT_EQ(Game::UnitArray, (std::vector<Game::UnitPtr>{keeper, early}));
    EXPECT_EQ(keeper->BearingArray, (std::vector{kept}));
    ASSERT_EQ(formation->Members.size(), 1u);
    EXPECT_EQ(formation->Members.front()->Unit.lock(), keeper);
    EXPECT_EQ(Formations::CurrentMember, nullptr);
    EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    EXPECT_EQ(Game::CopiedUnit, nullptr);
    EXPECT_FALSE(Game::Status::IsCopyMode) << "nothing left to paste";
}

} // namespace
