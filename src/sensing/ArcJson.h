// A range arc as an element of a unit's "SensorArray" or "WeaponArray" and back. Both converters touch no
// module state, so the unit list reader can call them off the user-interface thread.
#pragma once

#include "model/Unit.h"
#include "sensing/Arc.h"
#include "shell/Json.h"

namespace Game::RangeGraphics {

// How a unit's stored arcs are read: as the file holds them, or unfilled and hidden.
enum class ArcReading { AsStored, Hidden };

// An aircraft's arcs are read hidden while a side's document is read; every other arc as stored.
ArcReading ArcReadingFor(Unit::Kind kind, bool refereeMode);

// The arc's object in the file's key order; an empty object and a log line when it cannot be written.
Shell::Json::Value ArcToJson(const ArcPtr& arc);

// One element, every key optional (with the file's defaults, not the constructor's). An element that cannot be
// read gives a record of the constructor's values and a log line. Never null.
ArcPtr JsonToArc(Shell::Json::Node object, ArcReading reading = ArcReading::AsStored);
// The same for a reader that takes an element whole or not at all: throws Shell::Json::Error, naming the key,
// for one that cannot be read.
ArcPtr ReadArc(Shell::Json::Node object, ArcReading reading);

// The colour of "ArcColor": the last eight characters of the text (all of it when shorter) as hexadecimal,
// transparency byte first. Nothing when they are not hexadecimal digits.
std::optional<Display::Colors::Color> ArcColorFromText(const QString& text);

} // namespace Game::RangeGraphics
