/*
 * Subscribes to the program's change signals on construction and appends an entry for each one
 * delivered; Names and Count both read that one list.
 */
#include "SignalRecorder.h"

#include "shell/WindowMainLink.h"

namespace Testing {

SignalRecorder::SignalRecorder()
{
    using Shell::Changes;
    const Changes* changes = &Changes::Get();
    const struct {
        void (Changes::*signal)();
        const char* name;
    } plain[] = {
        {&Changes::ScenarioReset, "ScenarioReset"},   {&Changes::ScenarioLoaded, "ScenarioLoaded"},
        {&Changes::GameChanged, "GameChanged"},       {&Changes::SelectionChanged, "SelectionChanged"},
        {&Changes::MapChanged, "MapChanged"},         {&Changes::DisplayChanged, "DisplayChanged"},
        {&Changes::LogChanged, "LogChanged"},
    };
    // The lambda copies the name pointer, which outlives this local table because it points to a
    // string literal.
    for (const auto& row : plain)
        connect(changes, row.signal, this, [this, name = row.name] { Record(name); });
    // The unit signals stay out of the table because its member pointer type takes no arguments.
    connect(changes, &Changes::UnitChanged, this, [this](Shell::ChangedUnit unit) { Record("UnitChanged", unit); });
    connect(changes, &Changes::UnitDeleted, this, [this](Shell::ChangedUnit unit) { Record("UnitDeleted", unit); });
}

QStringList SignalRecorder::Names() const
{
    QStringList names;
    for (const Change& change : changes)
        names << change.signal;
    return names;
}

int SignalRecorder::Count(const QString& signal) const
{
    // Repeats count: after GameChanged, UnitChanged, GameChanged, "GameChanged" gives 2, and a
    // name not recorded gives 0.
    return int(Names().count(signal));
}

void SignalRecorder::Record(const char* signal, Shell::ChangedUnit unit)
{
    changes.push_back({QString::fromLatin1(signal), std::move(unit), Shell::IsUiThread()});
}

} // namespace Testing
