// The reader of a scenario document's "Units" section. Each entry fills the unit that the "Objects" section made
// under the same identity: its fields, text tag, perceptions, waypoints of both forms, arcs and bearings, with the
// keys of its kind (UnitFieldSets.h). It reads only the section and the units it is handed and changes nothing
// else, so the loader runs it on its worker thread and installs the units on the user-interface thread.
// An entry is read whole or not at all: one that fails, whose identity no unit bears, or that names a unit an
// earlier entry named, is skipped with a log line and reported; the rest of the section is read. The unit of an
// entry that failed is reported too, so the loader does not keep it as "Objects" made it.
#pragma once

#include "scenario/ScenarioContent.h"
#include "shell/Json.h"

#include <QSet>
#include <QString>
#include <cstddef>
#include <vector>

namespace Game::File::Referee {

// Something of the section that did not reach the units.
struct UnitListLoss {
    enum class What {
        Section,  // "Units" is no list: nothing of it was read
        NoUnit,   // no unit bears the entry's identity (or it has none)
        Entry,    // the entry failed to read at Key; its unit keeps what it had
        Element,  // element Index of the entry's list Key could not be read and is missing from the list
        Twice,    // an earlier entry named the same unit: only the first is read
    };
    What Kind = What::Entry;
    std::size_t Entry = 0; // index in "Units"
    QString IdNum;
    QString Key;
    std::size_t Index = 0;

    // One line for the user: "Unit A005: PositionTimeCreated could not be read."
    QString Text() const;
};

struct UnitListReading {
    std::size_t EntriesRead = 0;
    std::vector<UnitListLoss> Losses;
    // The units whose entry was skipped: each is still as "Objects" made it and holds nothing of the file.
    std::vector<UnitPtr> Unfilled;

    // Whether everything the section holds reached the units: a load that lost anything is not whole.
    bool IsWhole() const { return Losses.empty(); }
};

// What the reader takes from the document besides the section.
struct UnitListSource {
    const std::vector<UnitPtr>* Units = nullptr; // made from "Objects"; the first of one identity is filled
    bool IsIntegerFile = false;                  // the document's own "IsIntegerFile"
    bool IsRefereeMode = true;                   // false while a side's document is read
    Shell::GameTime Clock;                       // the document's movement clock: missing times start there

    // The units, flags and clock of a content value as its reader has filled it so far.
    static UnitListSource Of(const ScenarioContent& content);
};

// The identities the section's entries name, so that "Objects" makes only units that have an entry. Never
// throws: a section that is no list names none.
QSet<QString> EntryIdentities(Shell::Json::Node units);

// Fills the source's units from the section. Never throws.
UnitListReading LoadUnits(Shell::Json::Node units, const UnitListSource& source);
inline UnitListReading LoadUnits(Shell::Json::Node units, const ScenarioContent& content)
{
    return LoadUnits(units, UnitListSource::Of(content));
}

} // namespace Game::File::Referee
