// The Identification panel of a unit editor: side, unit type and name, and for the kinds that carry them number
// and class (the "Callsign" caption on an aircraft). One class serves both panels; the unit's kind picks its row
// (editors/IdentificationRows.h). Pop-ups are filled from the kind's lists selecting and writing nothing, a side or
// type they lack shows no selection, and a unit that existed before the movement clock keeps its side and type.
// A side change asks the panel's own host to reset its side panels.
#pragma once

#include "editors/IdentificationRows.h"
#include "ui/editors/UnitPanel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class IdentificationPanel : public UnitPanel {
    Q_OBJECT
public:
    IdentificationPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent = nullptr);

    const Editors::IdentificationRow& Row() const { return row_; }

    QGroupBox* GroupIdentification() const { return group_; }
    QComboBox* PopupSide() const { return popupSide_; }
    QComboBox* PopupUnitType() const { return popupUnitType_; }
    QLineEdit* TextName() const { return textName_; }
    // nullptr on a panel without number and class.
    QLineEdit* TextNumber() const { return textNumber_; }
    QLineEdit* TextClass() const { return textClass_; }
    // The label of that index in the Labels set; nullptr for an index the panel lacks.
    QLabel* Labels(int index) const;

private:
    IdentificationPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::IdentificationRow& row,
                        QWidget* parent);
    // The field of the place, made and filled.
    QWidget* MakeField(const Editors::IdFieldPlace& place);
    QComboBox* MakePopup(const Editors::IdFieldPlace& place, const QStringList& rows, const QString& value);
    QLineEdit* MakeText(const Editors::IdFieldPlace& place, const QString& shown, TextStore store);
    void FitFields(const std::vector<QWidget*>& fields);

    void PopupSide_Change(const QString& side);
    void PopupUnitType_Change(const QString& type);

    const Editors::IdentificationRow& row_;
    QGroupBox* group_ = nullptr;
    QComboBox* popupSide_ = nullptr;
    QComboBox* popupUnitType_ = nullptr;
    QLineEdit* textName_ = nullptr;
    QLineEdit* textNumber_ = nullptr;
    QLineEdit* textClass_ = nullptr;
};
