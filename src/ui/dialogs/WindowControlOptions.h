// The control options window: automatic saving at each new turn, wheel zoom and the arrow keys' scroll step. It
// reads the options when it opens and holds the user's edits until "OK", which applies them and writes
// config.json; "Cancel" (or Escape) changes nothing.
#pragma once

#include "ui/dialogs/OptionsWindow.h"
#include "ui/dialogs/SingleWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowControlOptions : public OptionsWindow, public SingleWindow<WindowControlOptions> {
    Q_OBJECT
public:
    QCheckBox* CheckScroll() const { return scroll_; }
    QPushButton* PushOk() const { return ok_; }
    QPushButton* PushCancel() const { return cancel_; }
    QLineEdit* TextMapScroll() const { return mapScroll_; }
    QLabel* LabelMapScroll() const { return label_; }
    QCheckBox* CheckAutoSave() const { return autoSave_; }

private:
    friend class SingleWindow<WindowControlOptions>;
    WindowControlOptions();
    void Apply();

    QCheckBox* scroll_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QLineEdit* mapScroll_;
    QLabel* label_;
    QCheckBox* autoSave_;
};
