// The colour editor: the 29 display colours as captions with swatches. A press and release on a swatch opens the
// colour picker of the row under the release; the colour takes effect at once. "Reset Default Colors", "Load
// Palette" and "Save Palette" work on all of them; "OK" writes config.json and closes. The depth rows are
// captioned with the band names in force when the window opened.
#pragma once

#include "ui/dialogs/OptionsWindow.h"
#include "ui/dialogs/SingleWindow.h"

class QPushButton;
class QTableWidget;

class WindowCustomizeColor : public OptionsWindow, public SingleWindow<WindowCustomizeColor> {
    Q_OBJECT
public:
    QTableWidget* ListboxColors() const { return list_; }
    QPushButton* PushOk() const { return ok_; }
    QPushButton* PushReset() const { return reset_; }
    QPushButton* PushLoad() const { return load_; }
    QPushButton* PushSave() const { return save_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SingleWindow<WindowCustomizeColor>;
    WindowCustomizeColor();
    void Fill();
    // The picker of a row; a cancelled picker keeps the colour.
    void PickColor(int row);
    void ShowColors();

    QTableWidget* list_;
    QPushButton* ok_;
    QPushButton* reset_;
    QPushButton* load_;
    QPushButton* save_;
    bool pressTaken_ = false;
};
