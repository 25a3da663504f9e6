// Perception records: what one observing side ("Blue" or "Red") is shown of a unit during one time window,
// as which side and type, since when, and which details. Also the record's JSON form and the copy that
// starts a new version.
#pragma once

#include "shell/GameTime.h"
#include "shell/Json.h"

#include <QString>
#include <memory>

namespace Game::Perception {

class CPerception {
public:
    // A record of the side, in force from the movement clock for one calendar year, shown as "Unknown".
    explicit CPerception(const QString& side);
    // The same from the given clock: a reader passes its document's and reads no module state.
    CPerception(const QString& side, const Shell::GameTime& clock);

    bool ShowCourseSpeed = false;
    bool ShowAltitude = false;
    bool ShowDepth = false;
    bool ShowClass = false;
    QString ShowAsSide = QStringLiteral("Unknown");
    QString ShowAsType;
    QString SeenBySide;
    Shell::GameTime PositionTimeStart;  // included
    Shell::GameTime PositionTimeEnd;    // excluded
    bool ShowName = false;
    Shell::GameTime DetectionTime;      // when the side first came to know of the unit

    // In force at game time t: start <= t < end.
    bool IsInForce(const Shell::GameTime& t) const { return PositionTimeStart <= t && t < PositionTimeEnd; }
};

using PerceptionPtr = std::shared_ptr<CPerception>;

// Copies everything but the window from source into target (the detection time stays that of first detection).
void CopyPerception(const CPerception& source, CPerception& target);
void CopyPerception(const PerceptionPtr& source, const PerceptionPtr& target);

// The record as a JSON object in the file's key order; an empty object (and a log line) when it fails.
Shell::Json::Value PerceptionToJson(const PerceptionPtr& record);
// A record read from an object, every key optional. A record that fails to read gives nullptr and a log line:
// the reader drops it rather than keep a record of a side the file never named.
// Missing times come from the movement clock; a reader building content apart passes its document's clock.
PerceptionPtr JsonToPerception(Shell::Json::Node object);
PerceptionPtr JsonToPerception(Shell::Json::Node object, const Shell::GameTime& clock);

} // namespace Game::Perception
