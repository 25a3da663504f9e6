// The Perception tab of a unit editor: what Blue and what Red are shown of the unit, in the two mirrored groups
// "Seen By Blue" and "Seen By Red". One class serves the six panels; the unit's kind picks its row
// (editors/PerceptionRows.h). The referee sees the records in force at the movement clock and edits them through
// the versioning rule; a player's panel is hidden for another side's unit and disabled, unfilled, for an own one.
// The group of the unit's own side is hidden: a unit is never shown to its own side.
//
// Opening fills the pop-ups once and writes nothing; only the user's press, Space or choice writes, one edit
// each. While a move runs, or another window changes the unit, the groups are set again from the records, so a
// press never acts on a record that has ended meanwhile.
#pragma once

#include "editors/PerceptionEdits.h"
#include "editors/PerceptionRows.h"
#include "ui/editors/UnitPanel.h"

#include <array>

class PressCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

class PerceptionPanel : public UnitPanel {
    Q_OBJECT
public:
    enum Side { Blue, Red };

    PerceptionPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent = nullptr);

    const Editors::PerceptionRow& Row() const { return row_; }
    // Whether the panel was filled for the referee; a player's panel never is.
    bool IsOpen() const { return isOpen_; }
    // After the unit's side changed and its records were emptied: neither side sees the unit, the groups stand
    // by the new side, the pop-ups on their first rows (which they keep). Writes nothing.
    void Reset();

    QGroupBox* Group(Side side) const { return halves_[side].group; }
    PressCheckBox* CheckVisible(Side side) const { return halves_[side].visible; }
    // The box of that name ("CheckRedDepth"); nullptr when the panel has none.
    PressCheckBox* Check(const QString& name) const;
    QComboBox* PopupSide(Side side) const { return halves_[side].popupSide; }
    QComboBox* PopupUnit(Side side) const { return halves_[side].popupUnit; }
    // The label of that index in the Labels set; nullptr for an index the panel lacks.
    QLabel* Labels(int index) const;
    // The record the panel holds for the side; null while the side does not see the unit.
    const Game::Perception::PerceptionPtr& Held(Side side) const { return halves_[side].held.record; }

private:
    struct Half {
        QString side; // "Blue"
        QGroupBox* group = nullptr;
        PressCheckBox* visible = nullptr;
        std::vector<PressCheckBox*> details; // as the row's details
        QComboBox* popupSide = nullptr;
        QComboBox* popupUnit = nullptr;
        Editors::HeldPerception held;
    };

    PerceptionPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::PerceptionRow& row, QWidget* parent);
    void MakeHalf(Side side);
    PressCheckBox* MakeBox(Half& half, const QString& name, const QString& caption, int top);
    void MakeBoxes(Half& half);
    void MakeRows(Half& half, Side side);
    QLabel* MakeLabel(Half& half, int index, const char* caption, int left, int top);
    QComboBox* MakePopup(Half& half, const QString& name, int left, int top,
                         QString Game::Perception::CPerception::* field);
    void Fill();
    // The groups and both halves from the unit's records, when it is still in the scenario.
    void Reload();
    void ShowGroups();
    // The half's controls from the record it holds.
    void ShowHalf(const Half& half);
    void EditHalf(Half& half, QWidget* control, const char* event,
                  const std::function<void(const Game::UnitPtr&)>& edit);

    const Editors::PerceptionRow& row_;
    std::array<Half, 2> halves_;
    bool isOpen_ = false;
    bool editing_ = false; // its own edits announce the unit too, and must not read the records back
};
