#include "files/ColorPalette.h"

#include "files/JsonFileText.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/SaveFile.h"
#include "shell/WindowMainLink.h"
#include "view/Colors.h"

#include <exception>

namespace Game::File::Palette {
namespace {
const QString Filter = QStringLiteral("JSON (*.json)");
const QString LoadFailed = QStringLiteral("Error loading color palette.");
const QString SaveFailed = QStringLiteral("Error saving color palette.");
} // namespace

bool LoadPalette(const QString& path)
{
    Shell::Json::Document colors;
    try {
        colors = ReadJsonObject(path);
    } catch (const std::exception& e) {
        App::SaveErrorLog(QStringLiteral("Could not load the color palette %1: %2").arg(path, QString::fromUtf8(e.what())));
        Shell::WindowMain().ShowMessage(LoadFailed);
        return false;
    }
    Display::Colors::LoadColors(colors);
    emit Shell::Changes::Get().DisplayChanged();
    return true;
}

bool SavePalette(const QString& path)
{
    QString problem;
    if (Shell::WriteWholeFile(path, JsonLine(Display::Colors::SaveColors()), &problem))
        return true;
    App::SaveErrorLog(QStringLiteral("Could not save the color palette %1: %2").arg(path, problem));
    Shell::WindowMain().ShowMessage(SaveFailed);
    return false;
}

bool LoadChosenPalette()
{
    const QString path = Shell::WindowMain().ChooseOpenFile(QStringLiteral("Load Color Palette"), Filter);
    return !path.isEmpty() && LoadPalette(path);
}

bool SaveChosenPalette()
{
    const QString path = Shell::WindowMain().ChooseSaveFile(QStringLiteral("Save Color Palette"), QString(), Filter);
    return !path.isEmpty() && SavePalette(path);
}

} // namespace Game::File::Palette
