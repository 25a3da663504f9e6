// The range, altitude and depth panels of the Position tab: one class, a text field and its label in a group,
// the row of the field it edits (editors/MotionFields.h) giving the rest. The field writes on leaving it and on
// the editor's close, only a changed value; a refused text shows the stored value again with a note beside it.
// The access rule applies, and the altitude is locked while the aircraft has waypoints ahead.
#pragma once

#include "editors/MotionFields.h"
#include "ui/editors/UnitPanel.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class MotionFieldPanel : public UnitPanel {
    Q_OBJECT
public:
    // Throws CheckFailed for a unit whose kind the field's panel does not serve.
    MotionFieldPanel(UnitPanelHost& host, Game::UnitPtr unit, Editors::MotionField field, QWidget* parent = nullptr);

    const Editors::MotionFieldRow& Row() const { return row_; }
    QGroupBox* Group() const { return group_; }
    QLabel* Label() const { return label_; }
    QLineEdit* Field() const { return field_; }

private:
    void Store(const Game::UnitPtr& unit, const QString& text);

    const Editors::MotionFieldRow& row_;
    QGroupBox* group_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* field_ = nullptr;
};
