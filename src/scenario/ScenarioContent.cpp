// Installing a scenario's content in the module state.
#include "scenario/ScenarioContent.h"

#include "model/Multiplayer.h"
#include "movement/FormationLeavers.h"
#include "scenario/GameReset.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/GameFolders.h"
#include "shell/SameText.h"
#include "shell/WindowMainLink.h"
#include "view/DisplaySettings.h"

namespace Game {
namespace {

void PutStatus(const ScenarioContent& content)
{
    Unit::SetNumbers(content.Numbers);
    Status::IsRefereeMode = content.IsReferee();
    Status::PlayerSide = content.PlayerSide;
    Display::ShowSide = Status::IsRefereeMode ? QStringLiteral("All") : content.PlayerSide;
    Status::ScenarioName = content.ScenarioName;
    if (content.Phase >= Status::PlottingPhase && content.Phase <= Status::PostMovementPhase)
        Status::Phase = content.Phase;
    Status::CurrentTurnTime = content.CurrentTurnTime;
    Status::CurrentPositionTime = content.CurrentPositionTime;
    Status::MovementEndTime = content.MovementEndTime;
    if (content.CurrentTurnInterval)
        Status::CurrentTurnInterval = *content.CurrentTurnInterval;
    if (content.TypeOfGame)
        TypeOfGame = *content.TypeOfGame;
    IsIntegerFile = content.IsIntegerFile;
}

void PutMap(MapReading& reading)
{
    if (auto* own = std::get_if<Map::OwnMapContent>(&reading))
        Map::Apply(std::move(*own));
    else if (auto* layered = std::get_if<NewMap::Content>(&reading))
        NewMap::Apply(std::move(*layered));
    // Which of the two map pictures the canvas sizes and the cursor's depth readout samples.
    Status::UseNewMap = Map::TypeOfMap == Map::LayeredMap;
}

void Put(ScenarioContent& content)
{
    ClearScenario();
    PutStatus(content);
    TurnArray = std::move(content.Turns);
    TurnIndex = std::int64_t(TurnArray.size()) - 1;
    UnitArray = std::move(content.Units);
    Formations::FormationArray = std::move(content.Formations);
    PutMap(content.Map);
    File::MapFileName = content.MapFileName;
    File::MissingMapType = Map::TypeOfMap == Map::NoMap && !content.MapFileName.isEmpty() ? content.MapFileType : 0;
    if (content.PlayerName)
        Multiplayer::PlayerName = *content.PlayerName;
    Multiplayer::UnitsUnderControl = content.UnitsUnderControl;
    // Once the formations are in: a file of an earlier release may lack what they tell of its tracks.
    WayPoint::RecordStandsOfLeavers();
    // Set last, so the canvas shows nothing of a scenario until all of it is in place.
    Status::IsScenarioLoaded = true;
    Status::IsScenarioSaved = content.IsSaved;
}

} // namespace

bool ScenarioContent::IsReferee() const
{
    return Shell::SameText(PlayerSide, QStringLiteral("Referee"));
}

bool InstallScenario(ScenarioContent content)
{
    if (!Shell::IsUiThread()) {
        Shell::LogException(QStringLiteral("Game.InstallScenario"));
        return false;
    }
    const bool installed = Shell::Guarded("Game.InstallScenario", [&] {
        Put(content);
        return true;
    });
    if (!installed) {
        // Nothing half-installed may stay in the model.
        Shell::Guarded("Game.ClearScenario", [] { ClearScenario(); });
        return false;
    }
    Shell::Changes::Get().ScenarioLoaded();
    return true;
}

} // namespace Game
