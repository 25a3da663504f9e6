// The unit editor window: one class for the eight kinds, each a row of the window table (editors/UnitWindowRows.h)
// naming it, titling it and laying out its panels on the pages of its tab control. It edits the selected unit live
// through its panels, with no working copy; "OK" marks the scenario unsaved and closes it, Return presses "OK" unless
// the focused control takes the key, and Escape does nothing. It floats above the main window without blocking it and
// has no title-bar buttons. Any close, the main window's too, has the panels write what they hold, deselects the unit
// and gives the main window back; the window then goes, and the next opening makes it afresh. The main window's close
// asks to save before it closes this, and a Cancel leaves it open. The rules live in its Editors::UnitEditor.
#pragma once

#include "editors/UnitWindowRows.h"
#include "model/Game.h"
#include "ui/editors/UnitPanelHost.h"

#include <QDialog>

class QPushButton;
class TabPanel;
class UnitPanel;
namespace Editors {
class UnitEditor;
}

class WindowUnit : public QDialog, public UnitPanelHost {
    Q_OBJECT
public:
    // The editor of the selected unit: the open one when it edits that unit, raised, or a new one of the unit's
    // kind, shown. nullptr while another unit's editor is open, for no unit, and for a unit that is not in the
    // scenario (logged as "Exception at <window>.Open").
    static WindowUnit* Get();
    // The open editor, or nullptr.
    static WindowUnit* Instance();
    ~WindowUnit() override;

    const Editors::UnitWindowRow& Row() const { return row_; }
    const Game::UnitPtr& Unit() const;
    TabPanel* TabPanel1() const { return tabs_; }
    QPushButton* PushOk() const { return pushOk_; }
    // The panel instance of that name ("ContainerIdClass1"); nullptr for none.
    UnitPanel* Panel(const QString& name) const;

    // The unit's side changed: the perception and bearing panels show the records emptied with it.
    void ResetSide() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    WindowUnit(const Editors::UnitWindowRow& row, Game::UnitPtr unit, QWidget* parent);
    void CreateControls();
    void CreatePanels();
    // A panel grown past its design (fields as wide as their placeholders) pushes the panels right of it on its
    // page along; the window grows by what a page then lacks, "OK" keeping its place from the right edge and the
    // panels that fill a page growing with it.
    void FitPanels();
    // Tab walks the tab strip when it takes the focus, each page's panels in their order, then "OK".
    void ChainTabs();
    void PushOk_Action();
    // Runs a step of the window's life under its failure line, "<window>.<event>".
    template <class Body> void Lifecycle(const char* event, Body&& body);

    const Editors::UnitWindowRow& row_;
    Editors::UnitEditor* editor_ = nullptr;
    TabPanel* tabs_ = nullptr;
    QPushButton* pushOk_ = nullptr;
    std::vector<std::pair<const Editors::PanelInstance*, UnitPanel*>> panels_;
};
