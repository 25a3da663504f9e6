// The Text Tags panel of a unit editor: a press-acting box for each line the map may draw beside the unit and a
// field for a free additional text. One class serves the seven panels; the unit's kind picks its row
// (editors/TextTagRows.h). It has no access rule: it works alike for the referee and either player.
#pragma once

#include "editors/TextTagRows.h"
#include "ui/editors/UnitPanel.h"

class PressCheckBox;
class QGroupBox;
class QLineEdit;

class TextTagPanel : public UnitPanel {
    Q_OBJECT
public:
    TextTagPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent = nullptr);

    const Editors::TextTagRow& Row() const { return row_; }

    QGroupBox* GroupTextTags() const { return group_; }
    // The box of that name ("CheckTrackNum"); nullptr when the panel has none.
    PressCheckBox* Check(const QString& name) const;
    QLineEdit* TextAddText() const { return textAddText_; }

private:
    TextTagPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::TextTagRow& row, QWidget* parent);
    PressCheckBox* MakeBox(const Editors::TagBoxPlace& place);

    const Editors::TextTagRow& row_;
    QGroupBox* group_ = nullptr;
    QLineEdit* textAddText_ = nullptr;
};
