// The player settings file "player_settings.json" of a game folder: the user's own view (32 display options) and,
// for a Blue or Red player, his side, the player's name, the text lines chosen per unit and the units under
// control. It is
// written after every scenario save and read once per scenario load, onto the units just read.
#pragma once

#include "files/JsonFileText.h"
#include "scenario/ScenarioContent.h"
#include "shell/Json.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace Game::File {

inline const QString PlayerSettingsFileName = QStringLiteral("player_settings.json");

namespace PlayerSettings {

// Display options as read, in the reader's order: each a key of the option table and its value. Values are
// applied on the user-interface thread, brought into the ranges the painters can use.
using DisplayValues = std::vector<std::pair<const char*, double>>;

Shell::Json::Value SaveDisplayOptions();
// One entry per unit the player may tag: those of the player's side, and those the side shown has ever
// perceived.
Shell::Json::Value SaveTextTags();
Shell::Json::Value SaveUnitsUnderControl();
// The whole document of the module state; throws when a section cannot be built.
Shell::Json::Value BuildDocument();

// Every key in the reader's order, a missing one taking the reader's own default (false for every switch). A
// key whose value cannot be read is skipped with its log line, its option left as it is in force, and the rest
// read; options that are no object give nothing, logged.
DisplayValues LoadDisplayOptions(Shell::Json::Node options);
// Sets the tag of every unit whose IdNum is the entry's first value; an entry that cannot be read changes no tag.
void LoadTextTags(Shell::Json::Node entry, const std::vector<UnitPtr>& units);
QStringList LoadUnitsUnderControl(Shell::Json::Node list);

// Whether a display option is of the view (zoom, centre and the grid row that follows the zoom) rather than a
// switch.
bool IsViewKey(const char* key);

// Puts display values in force (user-interface thread): zoom 1..256 with its grid row, offsets in whole pixels,
// symbol size, scale and line width clamped; a symbol set or distance unit out of range keeps the one in force.
void ApplyDisplayOptions(const DisplayValues& values);

} // namespace PlayerSettings

// The settings file's text: one line of compact JSON and a line end.
QByteArray PlayerSettingsText();
// Writes the file into the game folder; false, with "Exception at Game.File.SavePlayerSettings", when no game
// folder is set or the file cannot be written.
bool SavePlayerSettings();

// What reading a folder's settings file gives: the display values (none when the file has no
// "Display_Options" or cannot be read); the name, tags and units under control go into the content.
struct PlayerSettingsReading {
    bool Found = false;
    std::optional<PlayerSettings::DisplayValues> Display;
};

// Reads the folder's settings file onto a content value (any thread; reads no module state). A side file's
// content takes nothing of the player's own (name, units under control, text tags), nor the view (zoom and
// centre), from settings the other side's player wrote (the file names the side it was written for; an older
// one is his when it names a unit that only his side's file would); a referee's content takes nothing of a
// player's own. A missing file logs "Could not find a Player Settings file."; a bad, empty or huge one logs
// "Exception at Game.File.LoadPlayerSettings" and changes nothing: the settings in force stay and the scenario
// still loads.
PlayerSettingsReading ReadPlayerSettings(const QString& folder, ScenarioContent& content);
// The same in two steps: the folder's settings file opened (nothing where it has none), then read. A load opens
// it beside its scenario file, so that the two are of one save.
std::optional<OpenedFile> OpenPlayerSettings(const QString& folder);
PlayerSettingsReading ReadPlayerSettings(const std::optional<OpenedFile>& file, ScenarioContent& content);

} // namespace Game::File
