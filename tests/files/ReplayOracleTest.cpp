// The replay against play, by games drawn from a seed: units of every kind played second by second through the
// move, the plotting and the editors (routes with waypoints on and off turns' ends, the referee's changes of
// place, course, speed, Number, altitude and depth to units standing, sailing and in formations, formations of
// every type joined and left, a convoy, pastes, deletions, stops at a last waypoint and sailing again, turns of
// varying length, perceptions shown and hidden). Every second each side's map showed is kept, then the history is
// replayed, every second and every jump to a turn's start compared value by value: in the session; after a save
// and a load by the program started anew (this test binary, run again on the file); after a load into a reset
// program, and after more turns played on that load; and from each side file, loaded anew, against what that side
// saw.
//
// The games of a second test draw more: ranges typed that run out within a move (0 among them) and "Delete Unit"
// answered at a move's questions, so each seed also plays a game that stops, deletes and sinks units as a move
// asks about them.
//
// KORVANE_REPLAY_SEEDS picks the seeds of both ("1-200" or "3,17,40-60"); scripts/replay-oracle runs many.
#include "FilesFixture.h"
#include "PlayedSeconds.h"

#include "editors/MotionFields.h"
#include "formations/Formation.h"
#include "formations/FormationEditor.h"
#include "formations/FormationEdits.h"
#include "model/Edits.h"
#include "model/PerceptionVersions.h"
#include "model/UnitKinds.h"
#include "model/UnitPlacement.h"
#include "movement/Convoy.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "movement/TurnCycle.h"
#include "movement/TurnInterval.h"
#include "movement/TurnReplay.h"
#include "movement/WayPoint.h"
#include "movement/WayPointTiming.h"
#include "scenario/UnitCopy.h"
#include "shell/SameText.h"
#include "view/DisplaySettings.h"

#include <QCoreApplication>
#include <QProcess>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {

using namespace Game;
using namespace Testing::Played;
using Unit::CMovableUnit;

const QStringList Sides{QStringLiteral("Blue"), QStringLiteral("Red")};

// Seeds written as "1-200" or "3,17,40-60".
std::vector<unsigned> ParseSeeds(const QString& text)
{
    std::vector<unsigned> seeds;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList range = part.split(u'-');
        const unsigned first = range.front().toUInt();
        const unsigned last = range.size() > 1 ? range.back().toUInt() : first;
        for (unsigned seed = first; seed <= last; ++seed)
            seeds.push_back(seed);
    }
    return seeds;
}

// The seeds of the run: KORVANE_REPLAY_SEEDS, else those that run with every build: the first 200 and the later
// ones whose games once replayed otherwise than they were played.
std::vector<unsigned> SeedsToRun()
{
    const QString chosen = qEnvironmentVariable("KORVANE_REPLAY_SEEDS");
    return ParseSeeds(!chosen.isEmpty() ? chosen
                                        : QStringLiteral("1-200,314,372,415,419,545,621,817,865,867,909,929,1039,1131,"
                                                         "1167,1320,1351,1516,1795,2013,2019,2037,2131,2299,2361,"
                                                         "2379,2480,2482,2646,2785,2799,2825,2969,6147,8458"));
}

// What play showed every second: to the referee, and to each side.
struct Shown {
    Seconds Referee;
    std::map<QString, Seconds> BySide;
};

void Note(Shown& shown)
{
    const std::int64_t second = SecondOfGame();
    shown.Referee[second] = Look();
    for (const QString& side : Sides)
        shown.BySide[side][second] = LookAs(side);
}

class ReplayOracle : public Testing::FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Display::ShowFormations = true;
        Unit::SetCursorTaker([this] { return cursor; });
    }
    void TearDown() override
    {
        Unit::SetCursorTaker({});
        Movement::ChooseMoveSpeed(0);
        FilesTest::TearDown();
    }

    static Shell::GameTime Start() { return Testing::At("1985-03-05 09:30:00"); }

    // A whole number below n, a chance, a number between two.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    double Between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    // The same from the second engine, which draws the choices added later to the games, so the games of the
    // seeds run as they did up to the first of those.
    int LaterBelow(int n) { return std::uniform_int_distribution<int>(0, n - 1)(later); }
    bool LaterChance(double p) { return std::bernoulli_distribution(p)(later); }
    double LaterBetween(double a, double b) { return std::uniform_real_distribution<double>(a, b)(later); }
    template <class T> T LaterPick(const std::vector<T>& from)
    {
        return from.empty() ? T() : from.at(std::size_t(LaterBelow(int(from.size()))));
    }

    // The game's start: a unit of every kind for each side and two ships more, each with the other side's record
    // of it in force from the start, showing what the draw gives.
    void BuildGame()
    {
        Status::ScenarioName = QStringLiteral("Oracle");
        Status::IsScenarioLoaded = true;
        Status::CurrentTurnTime = Status::CurrentPositionTime = Start();
        TurnArray = {Turn::CTurn{Start(), DateInterval{1, 0}}};
        Movement::ChooseMoveSpeed(1);
        for (const QString& side : Sides) {
            std::vector<Unit::Kind> kinds;
            for (const auto& info : Unit::Kinds())
                kinds.push_back(info.kind);
            kinds.push_back(Unit::Kind::Surface);
            kinds.push_back(Unit::Kind::Surface);
            for (Unit::Kind kind : kinds)
                AddUnit(kind, side, QPointF(Between(-5, 5), Between(-5, 5)));
        }
    }

    void AddUnit(Unit::Kind kind, const QString& side, QPointF at)
    {
        UnitPtr unit = Unit::MakeUnit(kind);
        unit->Side = side;
        unit->Name = QStringLiteral("%1 %2").arg(side).arg(UnitArray.size());
        unit->Location = at;
        unit->Number = 1 + Below(3);
        if (auto* movable = Unit::AsMovable(unit.get())) {
            const bool air = kind == Unit::Kind::Air;
            movable->Course = Below(4) * 90 + (Chance(0.5) ? 0 : Between(0, 90));
            movable->Speed = Chance(0.3) ? 0 : (air ? 200 + Below(300) : 5 + Below(25));
            if (auto* plane = dynamic_cast<Unit::CAirUnit*>(movable))
                plane->Altitude = double(plane->AssignedAltitude = 1000 + 500 * Below(6));
            if (auto* boat = dynamic_cast<Unit::CSubsurfaceUnit*>(movable))
                boat->Depth = double(boat->AssignedDepth = 50 * Below(4));
            movable->CalcMoveVector();
        }
        auto record = std::make_shared<Perception::CPerception>(Sides.at(side == Sides[0] ? 1 : 0),
                                                                Status::CurrentPositionTime);
        DrawShown(*record);
        unit->PerceptionArray.push_back(record);
        UnitArray.push_back(unit);
    }

    void DrawShown(Perception::CPerception& record)
    {
        record.ShowCourseSpeed = Chance(0.6);
        record.ShowAltitude = Chance(0.5);
        record.ShowDepth = Chance(0.5);
        record.ShowAsSide = Chance(0.7) ? Sides.at(Below(2)) : QStringLiteral("Unknown");
    }

    static bool Present(const UnitPtr& unit) { return IsUnitActive(*unit); }

    std::vector<UnitPtr> PresentUnits()
    {
        std::vector<UnitPtr> present;
        for (const UnitPtr& unit : UnitArray)
            if (Present(unit))
                present.push_back(unit);
        return present;
    }

    // The movable units present; with `free`, only those in no formation now.
    std::vector<std::shared_ptr<CMovableUnit>> Movables(bool free)
    {
        std::vector<std::shared_ptr<CMovableUnit>> found;
        for (const UnitPtr& unit : UnitArray)
            if (Unit::AsMovable(unit.get()) && Present(unit) && !(free && InFormation(*unit)))
                found.push_back(std::static_pointer_cast<CMovableUnit>(unit));
        return found;
    }
    static bool InFormation(const Unit::CUnit& unit)
    {
        bool in = false;
        Formations::ForEachMemberInForce(Status::CurrentPositionTime,
                                         [&](const Formations::FormationPtr&, const Formations::MemberPtr& member) {
                                             in = member->Unit.lock().get() == &unit;
                                             return !in;
                                         });
        return in;
    }
    template <class T> T Pick(const std::vector<T>& from)
    {
        return from.empty() ? T() : from.at(std::size_t(Below(int(from.size()))));
    }

    // A route of one to three legs, its first waypoint now and then reached just as the turn ends.
    void PlotRoute(CMovableUnit& unit, int turnSeconds)
    {
        const bool air = unit.GetKind() == Unit::Kind::Air;
        const double speed = air ? 180 + Below(200) : 6 + Below(24);
        unit.FutureWaypoints.clear();
        QPointF from = unit.Location;
        for (int leg = 1 + Below(3); leg > 0; --leg) {
            const double course = Between(0, 360);
            const bool atTurnEnd = unit.FutureWaypoints.empty() && Chance(0.4);
            const double seconds = atTurnEnd ? turnSeconds : Between(10, 2.5 * turnSeconds);
            ++done[atTurnEnd ? "a waypoint at a turn's end" : "a waypoint within a turn"];
            auto point = std::make_shared<WayPoint::CWayPoint>();
            point->Location = WayPoint::CalcLocationOfWaypoint(from, speed * seconds / 3600, course);
            point->Speed = speed;
            if (air && Chance(0.5)) {
                point->AssignedAltitudeDepth = 500 * (1 + Below(10));
                point->Ascent = point->Descent = 600 + 300 * Below(4);
            } else if (unit.GetKind() == Unit::Kind::Subsurface && Chance(0.6)) {
                point->AssignedAltitudeDepth = 25 * Below(8);
                point->Ascent = point->Descent = 120 + 120 * Below(3);
            }
            unit.FutureWaypoints.push_back(point);
            from = point->Location;
        }
        WayPoint::RecalcWaypoints(unit);
        unit.CalcMoveVector();
        Game::MarkEdited(unit.shared_from_this());
    }

    // Course and speed typed into the position panel of a unit without a route; speed 0 stops it.
    void Steer(CMovableUnit& unit)
    {
        unit.FutureWaypoints.clear();
        unit.Course = Below(8) * 45 + (Chance(0.5) ? 0 : Between(0, 45));
        const bool air = unit.GetKind() == Unit::Kind::Air;
        unit.Speed = Chance(0.25) ? 0 : (air ? 200 + Below(300) : 4 + Below(26));
        ++done[unit.Speed == 0 ? "stopped by the plotting" : "steered"];
        unit.CalcMoveVector();
        Game::MarkEdited(unit.shared_from_this());
    }

    void ChangeVertical(CMovableUnit& unit)
    {
        using Editors::MotionField;
        if (unit.GetKind() == Unit::Kind::Air)
            done["altitude"] += Editors::StoreMotion(Editors::MotionFieldRowOf(MotionField::Altitude),
                                                     unit.shared_from_this(), 500 * (1 + Below(10)));
        else if (unit.GetKind() == Unit::Kind::Subsurface)
            done["depth"] += Editors::StoreMotion(Editors::MotionFieldRowOf(MotionField::Depth),
                                                  unit.shared_from_this(), 25 * Below(8));
    }

    static std::vector<Formations::FormationPtr> LiveFormations()
    {
        std::vector<Formations::FormationPtr> live;
        Formations::ForEachMemberInForce(Status::CurrentPositionTime,
                                         [&](const Formations::FormationPtr& formation, const Formations::MemberPtr&) {
                                             if (live.empty() || live.back() != formation)
                                                 live.push_back(formation);
                                             return true;
                                         });
        return live;
    }
    Formations::FormationPtr LiveFormation() { return Pick(LiveFormations()); }

    // A free unit founds a formation of a drawn type, which one or two others join, some on a station typed.
    void Found()
    {
        const auto lead = Pick(Movables(true));
        if (!lead)
            return;
        Formations::Editor::Opened();
        Status::SelectedUnit = lead;
        const auto formation =
            Formations::Editor::CreateFormation(QStringLiteral("F %1").arg(Formations::FormationArray.size()));
        if (formation) {
            const auto type = Formations::FormationTypes(Below(3));
            Formations::Editor::SetFormationType(type);
            ++done["formation " + Formations::GetEnumFormationType(type).toStdString()];
            for (int joining = 1 + Below(2); joining > 0; --joining) {
                const auto unit = Pick(Movables(true));
                if (!unit)
                    continue;
                Status::SelectedUnit = unit;
                const auto member = Formations::Editor::AddSelectedUnit();
                done["joined"] += member != nullptr;
                if (member && Chance(0.5)) {
                    Formations::Editor::EditStation(member, Formations::Editor::StationField::Bearing,
                                                    QString::number(Below(36) * 10));
                    Formations::Editor::EditStation(member, Formations::Editor::StationField::Distance,
                                                    QString::number(0.5 + Below(4) * 0.5));
                }
            }
        }
        Formations::Editor::Closed();
    }

    void Leave()
    {
        const auto formation = LiveFormation();
        if (!formation)
            return;
        Formations::Editor::Opened();
        Formations::CurrentFormation = formation;
        Formations::Editor::SettleCenterMember(*formation);
        std::vector<Formations::MemberPtr> leaving;
        for (const auto& member : Formations::Editor::ListedMembers(*formation))
            if (member != formation->CenterMember)
                leaving.push_back(member);
        if (const auto member = Pick(leaving)) {
            Formations::CurrentMember = member;
            done["left"] += Formations::Editor::RemoveCurrentMember();
        }
        Formations::Editor::Closed();
    }

    void Paste()
    {
        Status::SelectedUnit = Pick(PresentUnits());
        if (!Status::SelectedUnit)
            return;
        Unit::Copy::CopySelectedUnit();
        cursor = QPointF(Between(-5, 5), Between(-5, 5));
        Unit::Copy::PasteNewUnit();
        ++done["pasted"];
        cursor.reset();
        Status::SelectedUnit.reset();
    }

    void BuildConvoy()
    {
        Convoy::cConvoy convoy;
        convoy.NumColumns = 1 + Below(2);
        convoy.NumRows = 1 + Below(2);
        convoy.Course = Below(360);
        convoy.Speed = 6 + Below(8);
        convoy.ShipArray = Convoy::ShipGrid(std::size_t(convoy.NumColumns + 1),
                                            Convoy::ShipGrid::value_type(std::size_t(convoy.NumRows + 1)));
        cursor = QPointF(Between(-5, 5), Between(-5, 5));
        done["convoy"] += Convoy::BuildConvoy(convoy);
        cursor.reset();
    }

    // Deleted, or shown sunk.
    void Delete()
    {
        if (const UnitPtr unit = Pick(PresentUnits())) {
            const bool sunk = Chance(0.3);
            window.answers.push_front(sunk ? Shell::Answer::Alternate : Shell::Answer::Action);
            unit->DeleteUnit();
            ++done[sunk ? "shown sunk" : "deleted"];
        }
    }

    // A side's record of another side's unit: hidden, shown again, or changed in what it shows.
    void Perceive()
    {
        const UnitPtr unit = Pick(PresentUnits());
        if (!unit)
            return;
        const QString side = Sides.at(Perception::IsOwnSide(unit->Side, Sides[0]) ? 1 : 0);
        Perception::PerceptionPtr held;
        for (const auto& record : unit->PerceptionArray)
            if (Shell::SameText(record->SeenBySide, side) && Perception::HoldsInForce(*unit, record))
                held = record;
        if (!held)
            Perception::ShowToSide(*unit, side, QString());
        else if (Chance(0.4))
            Perception::HideFromSide(*unit, held);
        else
            DrawShown(*Perception::VersionForChange(*unit, held));
        Game::MarkEdited(unit);
        ++done["perception"];
    }

    // A range typed into the position panel of a unit under way that runs out within this move or the next, or
    // one of 0, which stops it for good.
    void LimitRange(int turnSeconds)
    {
        std::vector<std::shared_ptr<CMovableUnit>> sailing;
        for (const auto& unit : Movables(false))
            if (unit->Speed > 0)
                sailing.push_back(unit);
        const auto unit = LaterPick(sailing);
        if (!unit)
            return;
        const double run = unit->Speed * turnSeconds / 3600;
        const double range =
            LaterChance(0.1) ? 0 : std::max(0.1, std::round(LaterBetween(0.05, 1.5) * run * 10) / 10);
        done["a range"] += Editors::StoreMotion(Editors::MotionFieldRowOf(Editors::MotionField::Range), unit, range);
    }

    // "Set as Center" or "Set as Lead" of another member, mostly in a formation founded in this plotting.
    void ChangeCentre()
    {
        std::vector<Formations::FormationPtr> live = LiveFormations(), founded;
        for (const auto& formation : live)
            if (formation->PositionTimeCreated == Status::CurrentPositionTime)
                founded.push_back(formation);
        const auto formation = LaterPick(!founded.empty() && LaterChance(0.7) ? founded : live);
        if (!formation)
            return;
        Formations::Editor::Opened();
        Formations::CurrentFormation = formation;
        Formations::Editor::SettleCenterMember(*formation);
        std::vector<Formations::MemberPtr> others;
        for (const auto& member : Formations::Editor::ListedMembers(*formation))
            if (member != formation->CenterMember)
                others.push_back(member);
        if (const auto member = LaterPick(others)) {
            Formations::Editor::ChooseMember(member);
            const bool founding = formation->PositionTimeCreated == Status::CurrentPositionTime;
            done[founding ? "a new centre in the founding plotting" : "a new centre"] +=
                Formations::Editor::SetCurrentMemberAsCenter();
        }
        Formations::Editor::Closed();
    }

    // The referee's plotting before a move: a few changes drawn from all the program makes.
    void Plot(int turnSeconds)
    {
        PlotDrawn(turnSeconds);
        if (LaterChance(0.3) && drawsMore)
            LimitRange(turnSeconds);
        if (LaterChance(0.3))
            ChangeCentre();
    }

    // The changes the first engine draws.
    void PlotDrawn(int turnSeconds)
    {
        for (int change = 1 + Below(5); change > 0; --change) {
            switch (Below(14)) {
            case 0:
            case 1:
                if (const auto unit = Pick(Movables(true)))
                    PlotRoute(*unit, turnSeconds);
                break;
            case 2:
            case 3:
                if (const auto unit = Pick(Movables(true)))
                    Steer(*unit);
                break;
            case 4:
                if (const auto unit = Pick(Movables(false))) {
                    unit->Location += QPointF(Between(-1, 1), Between(-1, 1));
                    ++done["moved by the referee"];
                    Game::MarkEdited(unit);
                }
                break;
            case 5:
                if (const auto unit = Pick(Movables(false))) {
                    unit->Number = 1 + Below(9);
                    ++done["renumbered"];
                    Game::MarkEdited(unit);
                }
                break;
            case 6:
                if (const auto unit = Pick(Movables(false)))
                    ChangeVertical(*unit);
                break;
            case 7: Found(); break;
            case 8: Leave(); break;
            case 9: Paste(); break;
            case 10:
                if (Chance(0.3))
                    BuildConvoy();
                break;
            case 11:
                if (Chance(0.5))
                    Delete();
                break;
            case 12: Perceive(); break;
            case 13:
                // A formation's centre steered: the members follow, turning with it in one relative to its course.
                if (const auto formation = LiveFormation())
                    if (auto* unit = Unit::AsMovable(Formations::GetCurrentCenterUnit(formation).get())) {
                        Steer(*unit);
                        ++done["a formation's centre steered"];
                    }
                break;
            }
        }
    }

    // A turn: its length typed, the plotting, then the move a second per tick, every second looked at. The final
    // waypoint's question is answered by the draw: mostly sail on, sometimes stop there.
    void PlayTurn(Shown& shown, bool first)
    {
        const int turnSeconds = 20 + 5 * Below(12);
        if (!first) {
            ASSERT_TRUE(Turn::NextTurn());
        }
        Turn::EnterTurnInterval(QString::number(turnSeconds / 60), QString::number(turnSeconds % 60));
        Plot(turnSeconds);
        window.answers.clear();
        for (int i = 0; i < 100; ++i) {
            window.answers.push_back(Chance(0.25) ? Shell::Answer::Cancel : Shell::Answer::Action);
            // "Delete Unit" now and then, the deletion confirmed or shown sunk. Its Cancel is not drawn: at a range
            // run out it holds the unit that second at the speed it shows, which no track can tell a replay yet.
            if (LaterChance(0.12) && drawsMore) {
                window.answers.back() = Shell::Answer::Alternate;
                window.answers.push_back(LaterChance(0.65) ? Shell::Answer::Action : Shell::Answer::Alternate);
            }
        }
        window.questions.clear();
        Movement::StartMove();
        Note(shown);
        ASSERT_EQ(window.timerMode, Shell::TimerMode::Repeating);
        for (int tick = 0; window.timerMode != Shell::TimerMode::Off && tick < 1000; ++tick) {
            Movement::OnMoveTimer();
            if (Status::Phase == Status::MovementPhase || Status::CurrentPositionTime == Status::MovementEndTime)
                Note(shown);
        }
        ASSERT_EQ(window.timerMode, Shell::TimerMode::Off);
        for (const auto& question : window.questions) {
            if (question.Message.endsWith(QStringLiteral(" has reached its final waypoint.")))
                ++done["a last waypoint reached"];
            else if (question.Message.endsWith(QStringLiteral(" has a range of zero.")))
                ++done["a range run out"];
            else if (question.Message == QStringLiteral("Confirm deletion for unit"))
                ++done["deleted at a question"];
        }
        ++done["turn of " + std::to_string(turnSeconds) + " s"];
    }

    // Every second of the replay from the first turn's start to the end, then each turn's start as the jumps to it
    // show it, forward from the first and back from the last, compared with what play showed; the seconds that
    // differ, the first few reported.
    int Replayed(const std::function<Moment()>& look, const Seconds& expected, const Precision& precision,
                 const std::string& how)
    {
        int differing = 0;
        const auto compare = [&](const char* where) {
            const auto it = expected.find(SecondOfGame());
            const std::string difference = it == expected.end() ? std::string("nothing played to compare")
                                                                : Difference(look(), it->second, precision);
            if (difference.empty())
                return;
            if (++differing <= 4)
                ADD_FAILURE() << how << ", " << where << " at " << SecondOfGame() << " s: " << difference;
        };
        Replay::TurnReplay replay;
        replay.Open();
        replay.FirstTurn();
        compare("first turn");
        replay.PlayOrPause();
        for (int tick = 0; !replay.IsPaused() && tick < 100000; ++tick) {
            replay.Tick();
            compare("played back");
        }
        replay.FirstTurn();
        for (std::size_t turn = 1; turn < TurnArray.size(); ++turn) {
            replay.ForwardTurn();
            compare("forward a turn");
        }
        replay.LastTurn();
        compare("last turn");
        for (std::size_t turn = 1; turn < TurnArray.size(); ++turn) {
            replay.BackTurn();
            compare("back a turn");
        }
        replay.Close(false);
        if (differing)
            std::printf("  %s: %d seconds differ\n", how.c_str(), differing);
        return differing;
    }

    // The file replayed by the program started anew, as on the next game night: this binary run again on it,
    // comparing what it shows with what play showed. The seconds that differ; the first differences reported.
    int ReplayedInNewProcess(const QString& file, const QString& view, const Seconds& expected)
    {
        const QString seconds = GamePath(view + QStringLiteral(".seconds"));
        EXPECT_TRUE(WriteWhole(seconds, expected));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KORVANE_REPLAY_CHILD"), QStringList{file, seconds, view}.join(u'\n'));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ReplayOracle.ChildReplaysTheFileItIsGiven")});
        const bool ended = child.waitForFinished(300000);
        const QList<QByteArray> lines = child.readAll().split('\n');
        for (const QByteArray& line : lines) {
            int differing = 0;
            if (std::sscanf(line.constData(), "child: %d seconds differ", &differing) != 1)
                continue;
            for (const QByteArray& reported : lines)
                if (reported.contains(" at ") && reported.contains(" s: "))
                    ADD_FAILURE() << reported.toStdString();
            if (differing)
                std::printf("  %s in a new process: %d seconds differ\n", qPrintable(view), differing);
            return differing;
        }
        ADD_FAILURE() << "the replay in a new process " << (ended ? "told nothing" : "did not end") << ":\n"
                      << lines.join('\n').toStdString();
        return 1;
    }

    // A reset program, as a new process starts, with the file loaded; the move a second per tick again.
    void LoadAfresh(const QString& name)
    {
        Testing::RestoreKeptState();
        Game::Reset();
        ASSERT_TRUE(File::LoadFile(GamePath(name)));
        Movement::ChooseMoveSpeed(1);
    }

    // The game of the seed built and played, four to seven turns.
    void PlayGame(unsigned seed, Shown& shown)
    {
        random.seed(seed);
        later.seed(seed * 2654435761u + 57u);
        BuildGame();
        for (int turn = 0, turns = 4 + Below(4); turn < turns; ++turn) {
            PlayTurn(shown, turn == 0);
            if (HasFatalFailure())
                return;
        }
    }

    // Begins the next seed's game from a fresh program, what the games did kept.
    void Afresh()
    {
        const auto kept = std::move(done);
        TearDown();
        SetUp();
        done = kept;
    }

    // One seeded game played and replayed; saved and replayed by the program started anew; loaded into a reset
    // program, replayed, played on and replayed again; then each side file replayed anew. The seconds that differ.
    int PlaySeed(unsigned seed)
    {
        Shown shown;
        PlayGame(seed, shown);
        if (HasFatalFailure())
            return -1;
        int differing = Replayed(Look, shown.Referee, Exact, "in the session");
        EXPECT_TRUE(File::SaveFile(GamePath("Referee.json")));
        differing += ReplayedInNewProcess(GamePath("Referee.json"), QStringLiteral("Referee"), shown.Referee);

        LoadAfresh(QStringLiteral("Referee.json"));
        if (HasFatalFailure())
            return -1;
        differing += Replayed(Look, shown.Referee, Saved, "after a load");
        for (int turn = 0; turn < 2; ++turn) {
            PlayTurn(shown, false);
            if (HasFatalFailure())
                return -1;
        }
        differing += Replayed(Look, shown.Referee, Saved, "after a load and two turns more");
        EXPECT_TRUE(File::SaveFile(GamePath("Referee.json")));
        for (const QString& side : Sides)
            differing += ReplayedInNewProcess(GamePath(side + QStringLiteral(".KvScn")), side, shown.BySide.at(side));
        return differing;
    }

    // Each seed's game played and replayed; the seconds that differ told a line each, as "seed 7: 0 seconds
    // differ" with the label given after the seed.
    void PlaySeeds(const std::vector<unsigned>& seeds, const char* label)
    {
        for (unsigned seed : seeds) {
            SCOPED_TRACE("seed " + std::to_string(seed) + label);
            if (seed != seeds.front())
                Afresh();
            const int differing = PlaySeed(seed);
            std::printf("seed %u%s: %d seconds differ\n", seed, label, differing);
            EXPECT_EQ(differing, 0);
            const QStringList failures = Logged().filter(QStringLiteral("Exception"));
            EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
        }
    }

    std::mt19937 random;
    std::mt19937 later;
    bool drawsMore = false; // ranges and deletions at a move's questions
    std::optional<QPointF> cursor;
    // What the games did, over every seed of the run.
    std::map<std::string, int> done;
};

TEST_F(ReplayOracle, SeededGamesReplayEverySecondAsPlayShowedIt)
{
    PlaySeeds(SeedsToRun(), "");
}

TEST_F(ReplayOracle, SeededGamesWithRangesAndDeletionsAtQuestionsReplayAsPlayed)
{
    drawsMore = true;
    const QString chosen = qEnvironmentVariable("KORVANE_REPLAY_SEEDS");
    PlaySeeds(ParseSeeds(!chosen.isEmpty() ? chosen : QStringLiteral("1-100")), " (ranges, deletions)");
}

// The oracle's own child: started again by the seeded games on a file they saved, it loads it, replays it and
// compares every second with what play showed, which the file beside it holds.
TEST_F(ReplayOracle, ChildReplaysTheFileItIsGiven)
{
    const QStringList given = qEnvironmentVariable("KORVANE_REPLAY_CHILD").split(u'\n');
    if (given.size() != 3)
        GTEST_SKIP() << "run by the seeded games on a file of theirs";
    ASSERT_TRUE(File::LoadFile(given.at(0)));
    Movement::ChooseMoveSpeed(1);
    const QString view = given.at(2);
    const auto look = [&] { return view == QStringLiteral("Referee") ? Look() : LookAs(view); };
    const std::string how = view == QStringLiteral("Referee") ? "in a new process" : view.toStdString() + "'s replay";
    const int differing = Replayed(look, ReadWhole(given.at(1)), Saved, how);
    std::printf("child: %d seconds differ\n", differing);
    const QStringList failures = Logged().filter(QStringLiteral("Exception"));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

// The games of the first twenty seeds make every change the plotting makes, so the oracle looks at all of them.
TEST_F(ReplayOracle, TheGamesMakeEveryChangeThePlottingMakes)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        if (seed > 1)
            Afresh();
        Shown shown;
        PlayGame(seed, shown);
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
    }
    std::map<std::string, int> turns;
    for (const auto& [what, times] : done)
        if (what.rfind("turn of ", 0) == 0)
            turns[what] = times;
    EXPECT_GE(turns.size(), 3u) << "turns of several lengths";
    for (const char* what : {"a waypoint at a turn's end", "a waypoint within a turn", "steered",
                             "stopped by the plotting", "formation Column", "formation RelativeToCompass",
                             "formation RelativeToCourse", "joined", "left", "pasted", "convoy", "deleted",
                             "shown sunk", "moved by the referee", "renumbered", "altitude", "depth", "perception",
                             "a formation's centre steered", "a last waypoint reached", "a new centre",
                             "a new centre in the founding plotting"})
        EXPECT_GT(done[what], 0) << what;
}

} // namespace
