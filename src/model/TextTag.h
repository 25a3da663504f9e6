// A unit's text tag: which lines are drawn beside its symbol (track number, name, class, type, course and
// speed, altitude, depth, a free text), and its JSON form inside a unit object ("TextTags").
#pragma once

#include "shell/Json.h"

#include <QString>

namespace Game::UnitSupport {

class CTextTag {
public:
    bool Altitude = false;
    bool Callsign = false;     // the name, on an aircraft's tag
    bool UnitClass = false;
    bool Name = false;         // the name, on the other kinds' tags
    bool TrackNum = true;      // a new unit shows its track number and nothing else
    bool UnitType = false;
    bool CourseSpeed = false;
    bool Depth = false;
    QString AdditionalText;

    bool operator==(const CTextTag&) const = default;
};

// The nine members in the file's order; an empty object (and a log line) when it fails.
Shell::Json::Value TextTagsToJson(const CTextTag& tag);
// A tag from an object, absent members taking their defaults; a fresh tag (and a log line) when it fails.
CTextTag JsonToTextTag(Shell::Json::Node object);

} // namespace Game::UnitSupport
