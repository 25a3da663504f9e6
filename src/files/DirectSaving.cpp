#include "files/DirectSaving.h"

#include "files/PlayerSettings.h"
#include "files/ScenarioFiles.h"

namespace Game::File {

bool DirectSaving::SaveScenario(const QString& file)
{
    return SaveFile(file);
}

void DirectSaving::SavePlayerSettings()
{
    File::SavePlayerSettings();
}

void InstallDirectSaving()
{
    static DirectSaving saving;
    SetScenarioSaving(&saving);
}

} // namespace Game::File
