// Unit templates: one unit written on its own into a small JSON file ("Export Unit") and added to a scenario
// later ("Import Unit"). A template carries the unit's kind ("Domain"), type, class, number, name, side and arcs,
// and for missiles and torpedoes their speed, range and rates; an imported unit gets everything else as a new
// unit, placed and sided after the unit selected.
#pragma once

#include "model/Game.h"
#include "model/Unit.h"
#include "shell/Json.h"

#include <QString>
#include <optional>

namespace Game::File::UnitFiles {

// The "Domain" word of a kind ("Air", "Surface", ...) and the kind of a word, letter case ignored.
QString DomainOf(Unit::Kind kind);
std::optional<Unit::Kind> KindOfDomain(const QString& domain);

// The unit's template; an empty object, with "Exception at Game.File.UnitFiles.UnitToJson", when it cannot be
// made (a missile type on a unit that is no aircraft, a torpedo type on one that is no subsurface unit).
Shell::Json::Value UnitToJson(const UnitPtr& unit);
// Asks for the file ("New Unit.json") and writes the template; false when cancelled or not written.
bool ExportUnit(const UnitPtr& unit);

// Reads a template file's object; nothing, with "Exception at Game.File.UnitFiles.ImportUnit" and the reason, when
// it cannot be read or is not one line of JSON, and the user is told "Could not load unit template file." with the
// reason.
std::optional<Shell::Json::Document> ReadTemplate(const QString& path);
// Asks for a template file and reads it; nothing when cancelled or unreadable.
std::optional<Shell::Json::Document> ImportUnit();

// Copies the template into a unit of its kind; a unit selected gives its side. Arcs come hidden and unfilled.
// False, with "Exception at Game.File.UnitFiles.JsonToUnit", when it failed part way: a value that cannot be read,
// an arc that cannot, or a speed or range that a scenario could not save.
bool JsonToUnit(Shell::Json::Node object, Unit::CUnit& unit);

// The import command's unit: a new unit of the template's kind, placed as a new unit is, appended to the unit
// list with the selected unit's altitude or depth when of its kind, filled from the template, then selected; the
// scenario is marked unsaved. Its side is kept in the program's spelling ("red" is "Red"). The template is
// checked whole first: one with an unknown "Domain", a value that cannot be read or saved, or a side that is
// none of the four adds nothing and draws no identity or track number. It returns nullptr, and the user is told
// once "Could not load unit template file." with the reason, which names the key and is logged too.
UnitPtr AddUnitFromTemplate(Shell::Json::Node object);

} // namespace Game::File::UnitFiles
