// A game played and saved as a user plays it, with what its replay showed in the session that played it:
// korvane_played_game <sample game folder> <maps folder> <output folder>. The sample game is loaded, moved six
// turns of thirty seconds with plotting between them (routes changed, a climb and a dive, a unit stopped at its
// last waypoint and one by the plotting, both sent off again later, a formation left and joined, a Number changed,
// a deletion), saved to <output>/Game, and replayed from the first turn's start to the end of the history.
// <output>/seconds.txt holds every unit's values at each turn's start just after its move began, then at each
// second the replay showed, in the form of tests/support/PlayedSeconds.h. Where the replay showed something play
// did not, the second and the unit are printed.
//
// The copies in tests/ui/data were written by the releases their folders name and are kept as those releases
// left them: a later release must replay them as their own sessions did, so they are never written again.
#include "files/ScenarioFiles.h"
#include "formations/Formation.h"
#include "formations/FormationEditor.h"
#include "formations/FormationEdits.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitTypes.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "movement/TurnCycle.h"
#include "movement/TurnInterval.h"
#include "movement/TurnReplay.h"
#include "scenario/GameReset.h"
#include "shell/App.h"
#include "shell/GameFolders.h"
#include "shell/WindowMainLink.h"
#include "EditorRoutes.h"
#include "PlayedSeconds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

using namespace Game;
using namespace Testing::Played;

// Sails every unit on past its last waypoint but the one named, which it stops there; confirms deletions.
class Referee : public Shell::IWindowMain {
public:
    Shell::Answer Ask(const Shell::ThreeButtonQuestion& question) override
    {
        if (!stopping.isEmpty() && question.Message.startsWith(stopping))
            return Shell::Answer::Cancel;
        return Shell::Answer::Action;
    }
    Shell::TimerMode MoveTimerMode() const override { return mode; }
    void SetMoveTimerMode(Shell::TimerMode m) override { mode = m; }

    QString stopping;
    Shell::TimerMode mode = Shell::TimerMode::Off;
};

Unit::CMovableUnit& Named(const char* name)
{
    for (const UnitPtr& unit : UnitArray)
        if (unit->Name == QLatin1String(name))
            return dynamic_cast<Unit::CMovableUnit&>(*unit);
    std::fprintf(stderr, "no unit %s\n", name);
    std::exit(1);
}

// A route from the unit's position: each leg's position as an offset from it.
void Plot(Unit::CMovableUnit& unit, std::vector<Testing::Leg> legs)
{
    for (Testing::Leg& leg : legs)
        leg.at += unit.Location;
    Testing::PlotRoute(unit, legs);
}

// Course and speed typed in the position panel of a unit without a route.
void Steer(Unit::CMovableUnit& unit, double course, double speed)
{
    unit.FutureWaypoints.clear();
    unit.Course = course;
    unit.Speed = speed;
    unit.CalcMoveVector();
}

Formations::FormationPtr Formation(const char* name)
{
    for (const auto& formation : Formations::FormationArray)
        if (formation->Name == QLatin1String(name))
            return formation;
    return nullptr;
}

void Join(const char* formation, Unit::CMovableUnit& unit)
{
    Formations::IsFormationWindowOpen = true;
    Formations::CurrentFormation = Formation(formation);
    Formations::Editor::SettleCenterMember(*Formations::CurrentFormation);
    Status::SelectedUnit = unit.shared_from_this();
    if (!Formations::Editor::AddSelectedUnit())
        std::fprintf(stderr, "%s did not join %s\n", qPrintable(unit.Name), formation);
    Status::SelectedUnit.reset();
    Formations::IsFormationWindowOpen = false;
}

void Leave(const char* formation, Unit::CMovableUnit& unit)
{
    Formations::IsFormationWindowOpen = true;
    Formations::CurrentFormation = Formation(formation);
    Formations::Editor::SettleCenterMember(*Formations::CurrentFormation);
    for (const auto& member : Formations::CurrentFormation->Members)
        if (member->Unit.lock().get() == &unit)
            Formations::CurrentMember = member;
    if (!Formations::Editor::RemoveCurrentMember())
        std::fprintf(stderr, "%s did not leave %s\n", qPrintable(unit.Name), formation);
    Formations::IsFormationWindowOpen = false;
}

// What each turn's plotting changes, before its move.
void PlotTurn(int turn, Referee& referee)
{
    switch (turn) {
    case 1:
        // A short route that the Kirov reaches and stops at; the Badger climbs; the Sovremennyy is stopped.
        Plot(Named("Kirov"), {{{0.05, 0}, 20}});
        referee.stopping = QStringLiteral("Kirov");
        Plot(Named("Badger 1"), {{{-8, -8}, 420, 9500, 900, 900}});
        Steer(Named("Sovremennyy"), 200, 0);
        break;
    case 2:
        // The Brilliant leaves its task group and steers east; the K-219 dives.
        Leave("TG 1.1", Named("Brilliant"));
        Steer(Named("Brilliant"), 90, 20);
        Plot(Named("K-219"), {{{-0.5, -0.1}, 6, 200, 360, 360}});
        break;
    case 3:
        Named("Kinloss 21").Number = 2;
        Plot(Named("Spartan"), {{{1, 3}, 12}});
        break;
    case 4:
        // Both stopped ships sail again; the Spartan joins the task group where it stands.
        Plot(Named("Kirov"), {{{0, 1}, 15}});
        Steer(Named("Sovremennyy"), 180, 10);
        Join("TG 1.1", Named("Spartan"));
        break;
    case 5:
        Leave("TG 1.1", Named("Spartan"));
        Steer(Named("Spartan"), 180, 10);
        Named("45 Commando").DeleteUnit();
        break;
    default:
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvane_played_game <sample game folder> <maps folder> <output folder>\n");
        return 2;
    }
    const QDir sample(QString::fromLocal8Bit(argv[1]));
    const QDir maps(QString::fromLocal8Bit(argv[2]));
    const QDir out(QDir(QString::fromLocal8Bit(argv[3])).absolutePath());
    out.mkpath(QStringLiteral("Game"));
    QDir::setCurrent(out.path());
    const QString game = out.filePath(QStringLiteral("Game"));
    QFile::copy(sample.filePath(QStringLiteral("Referee.json")), game + QStringLiteral("/Referee.json"));
    QFile::copy(maps.filePath(QStringLiteral("europe_10m.json")), game + QStringLiteral("/europe_10m.json"));

    Referee referee;
    Shell::SetWindowMain(&referee);
    Unit::InitAllTypes();
    Game::Reset();
    if (!File::LoadFile(game + QStringLiteral("/Referee.json"))) {
        std::fprintf(stderr, "the sample game did not load\n");
        return 1;
    }
    Movement::ChooseMoveSpeed(1); // smooth: a second a tick
    Turn::EnterTurnInterval(QStringLiteral("0"), QStringLiteral("30"));

    QByteArray seconds;
    std::map<std::int64_t, Moment> played;
    constexpr int Turns = 6;
    for (int turn = 0; turn < Turns; ++turn) {
        if (turn > 0 && !Turn::NextTurn()) {
            std::fprintf(stderr, "turn %d did not begin\n", turn + 1);
            return 1;
        }
        PlotTurn(turn, referee);
        Movement::StartMove();
        played[SecondOfGame()] = Look();
        seconds += Line('S', SecondOfGame(), played[SecondOfGame()]);
        while (referee.mode != Shell::TimerMode::Off) {
            Movement::OnMoveTimer();
            if (Status::Phase == Status::MovementPhase || Status::CurrentPositionTime == Status::MovementEndTime)
                played[SecondOfGame()] = Look();
        }
    }
    if (!File::SaveFile(game + QStringLiteral("/Referee.json"))) {
        std::fprintf(stderr, "the game could not be saved\n");
        return 1;
    }

    Replay::TurnReplay replay;
    replay.Open();
    replay.FirstTurn();
    replay.PlayOrPause();
    while (!replay.IsPaused()) {
        replay.Tick();
        const Moment shown = Look();
        seconds += Line('R', SecondOfGame(), shown);
        const Moment& then = played[SecondOfGame()];
        for (std::size_t i = 0; i < shown.size() && i < then.size(); ++i) {
            const UnitValues& a = shown[i];
            const UnitValues& b = then[i];
            const double gap = std::max({std::abs(a.X - b.X), std::abs(a.Y - b.Y), std::abs(a.Course - b.Course),
                                         std::abs(a.Speed - b.Speed), std::abs(a.Number - b.Number),
                                         std::abs(a.Vertical - b.Vertical)});
            if (gap > 1e-9)
                std::printf("replayed %lld s: %s shows %g %g %g %g %g %g, played %g %g %g %g %g %g\n",
                            static_cast<long long>(SecondOfGame()), qPrintable(UnitArray[i]->Name), a.X, a.Y, a.Course,
                            a.Speed, a.Number, a.Vertical, b.X, b.Y, b.Course, b.Speed, b.Number, b.Vertical);
        }
    }
    replay.Close(true);
    QFile file(out.filePath(QStringLiteral("seconds.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(seconds) != seconds.size()) {
        std::fprintf(stderr, "seconds.txt could not be written\n");
        return 1;
    }
    for (const QString& line : App::ErrorLog())
        std::fprintf(stderr, "logged: %s\n", qPrintable(line));
    return 0;
}
