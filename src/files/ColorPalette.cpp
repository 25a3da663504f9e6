#include "files/ColorPalette.h"

#include "files/FailureMessages.h"
#include "files/JsonFileText.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/SaveFile.h"
#include "shell/WindowMainLink.h"
#include "view/Colors.h"

#include <exception>
#include <stdexcept>

namespace Game::File::Palette {
namespace {
const QString Filter = QStringLiteral("JSON (*.json)");
const QString LoadFailed = QStringLiteral("Error loading color palette.");
const QString SaveFailed = QStringLiteral("Error saving color palette.");
// A JSON object that names no colour at all (a scenario, config.json, a settings file) is no palette: taken for
// one, it would put every colour back to its default without a word.
void CheckNamesAColour(Shell::Json::Node colors)
{
    const Shell::Json::Value known = Display::Colors::SaveColors();
    bool named = false;
    for (auto key = known.begin(); key != known.end(); ++key) {
        const std::optional<Shell::Json::Node> value = Shell::Json::Find(colors, key.key());
        if (value && Display::Colors::ParseColorValue(*value))
            return;
        named = named || value;
    }
    // One whose every colour is refused would likewise put back the defaults of those it lacks and change none.
    throw std::runtime_error(named ? "none of its colours could be read" : "it names none of the colours");
}
} // namespace

bool LoadPalette(const QString& path)
{
    Shell::Json::Document colors;
    try {
        colors = ReadJsonObject(path);
        CheckNamesAColour(colors);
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
    Shell::WindowMain().ShowMessage(WithReason(SaveFailed, problem));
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
