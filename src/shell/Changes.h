// What changed in the program, announced to whoever shows it: the windows connect to the signals they care about,
// and the model never calls a window to refresh. Signals emitted on a worker thread reach the user-interface
// thread's receivers queued, in order; on the user-interface thread they arrive at once. Edits of the scenario
// announce through Game::MarkEdited and Game::MarkDeleted (model/Edits.h), which also mark it unsaved.
#pragma once

#include <QObject>
#include <memory>

namespace Game::Unit {
class CUnit;
}

namespace Shell {

using ChangedUnit = std::shared_ptr<Game::Unit::CUnit>;

class Changes : public QObject {
    Q_OBJECT
public:
    // The program's one announcer, made on first use; it lives on the application object's thread.
    static Changes& Get();

signals:
    // The whole-game reset or a side file's clearing emptied the scenario.
    void ScenarioReset();
    // A scenario was loaded and installed.
    void ScenarioLoaded();
    // A unit was edited, moved or created; null when several units changed at once (a move second, a paste).
    void UnitChanged(Shell::ChangedUnit unit);
    // A unit was deleted (it stays in the unit list with its end time).
    void UnitDeleted(Shell::ChangedUnit unit);
    // Scenario-wide state changed: the state of play (clocks, phase, modes such as copy mode, the saved-tracks
    // switch), the turns, the formations, the title's facts.
    void GameChanged();
    // The selected unit or waypoint changed.
    void SelectionChanged();
    // A map was loaded, cleared or changed.
    void MapChanged();
    // Display settings changed: the side shown, the layer switches, the view, the colours.
    void DisplayChanged();
    // The log was rewritten whole and its window should list every line again (opening it when closed). A line
    // logged on its own does not refresh an open log window.
    void LogChanged();

private:
    Changes();
};

} // namespace Shell
