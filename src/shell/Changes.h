// What changed in the program, announced to whoever shows it: the windows connect to the signals they care about,
// and the model never calls a window to refresh. Signals emitted on a worker thread reach the user-interface
// thread's receivers queued, in order.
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
    // The program's one announcer, made on first use; make it first on the user-interface thread.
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
    // Scenario-wide state changed: the clocks, the phase, the turns, the formations, the title's facts.
    void GameChanged();
    void SelectionChanged();
    void MapChanged();
    void DisplayChanged();
    void LogChanged();

private:
    Changes();
};

} // namespace Shell
