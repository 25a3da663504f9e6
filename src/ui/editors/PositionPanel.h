// The Position panel of every unit editor: the unit's X and Y typed into a list, or worked out from another unit
// by a bearing and a range in nautical miles, yards or metres when "Calc Position" is pressed. The range rows
// convert into each other as they are typed and write nothing; a typing that ends on a refused range puts back the
// range from before it, and the refusal stands to the right of the rows until the user moves on; the picker carries
// each unit it offers and, in a player's file, offers only what the player's side sees on the map. No access rule
// applies.
#pragma once

#include "editors/RelativePosition.h"
#include "ui/editors/UnitPanel.h"

class CellList;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PositionPanel : public UnitPanel {
    Q_OBJECT
public:
    PositionPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent = nullptr);

    QGroupBox* GroupPosition() const { return groupPosition_; }
    CellList* ListboxPosition() const { return listPosition_; }
    QGroupBox* GroupFromUnit() const { return groupFromUnit_; }
    QPushButton* PushCalcPosition() const { return pushCalc_; }
    QLineEdit* TextBearing() const { return textBearing_; }
    // The label of that index in the LabelUnit set; nullptr for an index the panel lacks.
    QLabel* LabelUnit(int index) const;
    QComboBox* PopupFromUnit() const { return popupFromUnit_; }
    CellList* ListboxRange() const { return listRange_; }

    // Ends an edit still open in a cell, then writes the fields.
    void WriteFields() override;

private:
    void FillPicker();
    void ListboxPosition_CellAction(int row, const QString& text);
    void ListboxRange_CellTextChange(int row, const QString& text);
    void ListboxRange_CellClosed(int row);
    void PushCalcPosition_Action();
    // Where a range row's note stands beside: the row, out past the right of its group.
    QRect RangeNoteArea(int row) const;
    // The range rows from a range in nautical miles, all but the row being typed in (-1 for none).
    void ShowRange(double miles, int typedRow);
    // The unit the picker shows chosen, while it is still in the scenario.
    Game::UnitPtr ChosenUnit() const;

    QGroupBox* groupPosition_ = nullptr;
    CellList* listPosition_ = nullptr;
    QGroupBox* groupFromUnit_ = nullptr;
    QPushButton* pushCalc_ = nullptr;
    QLineEdit* textBearing_ = nullptr;
    QComboBox* popupFromUnit_ = nullptr;
    CellList* listRange_ = nullptr;
    // The picker's units by row, "Select unit" having none.
    std::vector<std::weak_ptr<Game::Unit::CUnit>> references_;
    double rangeMiles_ = 0; // the range last typed well, unrounded
    std::unique_ptr<Editors::LiveTyping> rangeTyping_; // of the range row being typed into
    int rangeTypedRow_ = -1;
};
