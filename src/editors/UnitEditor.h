// What an open unit editor does apart from its window: while it is open the map, the keys, the menus and the
// turn panels hold still (Game::Status::IsUnitWindowOpen, announced); "OK" marks the scenario unsaved; any close
// gives the main window back with no unit selected. It follows the scenario for the unit it edits: when the unit
// is deleted (a move's questions can delete it) it tells the user which unit went, and when the scenario is reset
// or replaced it just goes; either way it says Gone, and the window closes.
#pragma once

#include "model/Game.h"

#include <QObject>

namespace Editors {

class UnitEditor : public QObject {
    Q_OBJECT
public:
    // Opens on the unit: sets and announces the open flag.
    explicit UnitEditor(Game::UnitPtr unit, QObject* parent = nullptr);
    // Closes, as the main window's going does, when no close came first.
    ~UnitEditor() override;

    const Game::UnitPtr& Unit() const { return unit_; }
    bool IsClosed() const { return closed_; }

    // "OK", pressed with or without an edit: the scenario is unsaved.
    void PushOk();
    // The close request: the open flag cleared, also while the program quits (a cancelled quit must find the
    // main window usable), and the map's cursor point gone unless it quits.
    void CancelClose(bool quitting);
    // The close: no unit selected, and the change announced.
    void Close();

    // The message a deletion of the unit under its editor shows.
    static QString DeletedMessage(const Game::Unit::CUnit& unit);

signals:
    // The unit was deleted or left the scenario, or the scenario was reset or replaced.
    void Gone();

private:
    void FollowChanges();
    void UnitGone();

    Game::UnitPtr unit_;
    bool closed_ = false;
    bool gone_ = false;
};

} // namespace Editors
