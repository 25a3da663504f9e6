#include "files/DirectSaving.h"

#include "files/PlayerSettings.h"
#include "files/ScenarioFiles.h"
#include "movement/TurnSaves.h"

namespace Game::File {

bool DirectSaving::SaveScenario(const QString& file)
{
    return SaveFile(file);
}

void DirectSaving::SavePlayerSettings()
{
    File::SavePlayerSettings();
}

void InstallSavers()
{
    static DirectSaving saving;
    // A threaded saver made before start-up ran (a window in a test) keeps its place.
    if (!ScenarioSaving())
        SetScenarioSaving(&saving);
    Movement::SetTurnSaves({&SaveSetupFile, &SaveAuto});
}

} // namespace Game::File
