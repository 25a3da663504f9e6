// Formation tests start from the model's own clearing and build their records with windows around the clock.
#pragma once

#include "ModelFixture.h"

#include "formations/FormationMovement.h"
#include "formations/FormationRoster.h"
#include "model/RangeBearing.h"
#include "shell/RepeatingFailures.h"

#include <cmath>

namespace Testing {

// Builds formation records whose times are seconds from one fixed clock, T(). Station() and
// Member() make loose records, Formation() also enters its result in FormationArray, and Ship()
// adds a unit to the model. By default records run from ten minutes before the clock to an hour
// after it, so they are in force at T(). Second() runs one step of movement and then moves the
// clock on.
class FormationsTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the turn time is copied from the clock. Forgotten
        // failures keep an error of an earlier test from silencing the same error here.
        ModelTest::SetUp();
        Game::Status::CurrentTurnTime = Game::Status::CurrentPositionTime;
        Shell::TickFailures().Forget();
    }
    void TearDown() override
    {
        Shell::TickFailures().Forget();
        Formations::IsFormationWindowOpen = false;
        ModelTest::TearDown();
    }

    static Shell::GameTime T(int seconds = 0) { return At("2024-05-06 12:00:00").AddSeconds(seconds); }

    static Formations::PositionPtr Station(double bearing, double distance, bool centre = false, int start = -600,
                                           int stop = 3600)
    {
        auto s = std::make_shared<Formations::cFormationPosition>();
        s->Bearing = bearing;
        s->Distance = distance;
        s->IsCenterPosition = centre;
        s->PositionTimeStart = T(start);
        s->PositionTimeStop = T(stop);
        return s;
    }
    static Formations::PositionPtr Centre(int start = -600, int stop = 3600)
    {
        return Station(0, 0, true, start, stop);
    }

    // The unit is held weakly, so something else, such as the model, must keep it alive.
    static Formations::MemberPtr Member(const Game::UnitPtr& unit, std::vector<Formations::PositionPtr> stations,
                                        int added = -600, int removed = 3600)
    {
        auto m = std::make_shared<Formations::cFormationMember>();
        m->Unit = unit;
        m->PositionTimeAdded = T(added);
        m->PositionTimeRemoved = T(removed);
        m->Positions = std::move(stations);
        return m;
    }

    // Course, speed, place and CenterMember are left unset; a test that needs them fills them in.
    Formations::FormationPtr Formation(Formations::FormationTypes type, std::vector<Formations::MemberPtr> members)
    {
        auto f = std::make_shared<Formations::cFormation>();
        f->FormationType = type;
        f->PositionTimeCreated = T(-600);
        f->PositionTimeDeleted = T(3600);
        f->Members = std::move(members);
        Formations::FormationArray.push_back(f);
        return f;
    }

    template <class Kind> std::shared_ptr<Kind> Ship(QPointF at, double course = 0, double speed = 0)
    {
        auto unit = Add<Kind>();
        unit->Location = at;
        // Kinds that cannot move ignore the course and speed given. For the others the move vector
        // is worked out after both are set, so that it agrees with them.
        if constexpr (std::is_base_of_v<Game::Unit::CMovableUnit, Kind>) {
            unit->Course = course;
            unit->Speed = speed;
            unit->CalcMoveVector();
        }
        return unit;
    }

    // Without seconds the waypoint has no time at all, which is different from a time of T(0).
    static Game::WayPoint::WayPointPtr Waypoint(QPointF at, double speed = 10, std::optional<int> seconds = {})
    {
        auto w = std::make_shared<Game::WayPoint::CWayPoint>();
        w->Location = at;
        w->Speed = speed;
        w->PositionTime = seconds ? std::optional(T(*seconds)) : std::nullopt;
        return w;
    }

    // Where each waypoint of a route lies.
    static std::vector<QPointF> Places(const std::vector<Game::WayPoint::WayPointPtr>& route)
    {
        std::vector<QPointF> places;
        for (const auto& w : route)
            places.push_back(w->Location);
        return places;
    }

    // One second of the move as the move step runs it for a formation.
    static void Second(const Formations::FormationPtr& formation)
    {
        // The move sees the clock before it advances, so the first call from T() works at second 0
        // and the third at second 2.
        Formations::Move(formation);
        Game::Status::CurrentPositionTime = Game::Status::CurrentPositionTime.AddSeconds(1);
        // Closes the second for the failure log, which lets an error be logged again after a
        // second without it.
        Shell::TickFailures().EndPass();
    }
};

inline void ExpectNear(QPointF actual, QPointF expected, double tolerance = 1e-5)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

} // namespace Testing
