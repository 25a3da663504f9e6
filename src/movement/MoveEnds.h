// The end stamps a deletion sets, as a move found them: each unit's end of existence and sunk mark, and the ends
// of the bearings, formations, memberships and stations a deletion closes. Taking the move back puts every one
// back, so a unit deleted during the move exists again at the turn's start, in its formation and under the
// bearings held on it.
#pragma once

#include "model/Game.h"
#include "shell/GameTime.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Formations {
class cFormation;
class cFormationMember;
class cFormationPosition;
} // namespace Formations
namespace Game::PassiveBearings {
class CBearing;
}

namespace Game::Movement {

class MoveEnds {
public:
    // Every end of the scenario as it stands now. Failures pass to the caller.
    static MoveEnds Record();
    // Gives back the units deleted since the record their end and sunk mark, and the bearings, formations,
    // memberships and stations those deletions ended theirs; gives the units. Failures pass to the caller.
    std::vector<UnitPtr> Restore() const;

private:
    using OptionalTime = std::optional<Shell::GameTime>;
    template <class T> using Kept = std::pair<std::weak_ptr<T>, OptionalTime>;

    struct KeptUnit {
        std::weak_ptr<Unit::CUnit> unit;
        Shell::GameTime deleted;
        bool showSunk = false;
    };
    // A formation's own end with those of its memberships and stations: a change to any of them is an edit of
    // that formation, whose lookups must forget what they kept.
    struct KeptFormation {
        Kept<Formations::cFormation> formation;
        std::vector<Kept<Formations::cFormationMember>> members;
        std::vector<Kept<Formations::cFormationPosition>> stations;
    };

    std::vector<KeptUnit> units_;
    std::vector<Kept<PassiveBearings::CBearing>> bearings_;
    std::vector<KeptFormation> formations_;
};

} // namespace Game::Movement
