// The display options window: symbol set, size and scale, the unit of distance, friendly symbols and label
// backgrounds. Every choice takes effect at once through the core's display choices; "OK" only closes, and closing
// undoes nothing. It shows what was in force when it opened, and is not brought up to date while open.
#pragma once

#include "ui/dialogs/OptionsWindow.h"
#include "ui/dialogs/SingleWindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class WindowCustomizeDisplay : public OptionsWindow, public SingleWindow<WindowCustomizeDisplay> {
    Q_OBJECT
public:
    QComboBox* PopupSet() const { return set_; }
    QComboBox* PopupSize() const { return size_; }
    QComboBox* PopupScale() const { return scale_; }
    QComboBox* PopupUnitOfDist() const { return distance_; }
    QCheckBox* CheckFriendlySymbols() const { return friendly_; }
    QCheckBox* CheckBackground() const { return background_; }
    QPushButton* PushOk() const { return ok_; }

private:
    friend class SingleWindow<WindowCustomizeDisplay>;
    WindowCustomizeDisplay();

    QComboBox* set_;
    QComboBox* size_;
    QComboBox* scale_;
    QComboBox* distance_;
    QCheckBox* friendly_;
    QCheckBox* background_;
    QPushButton* ok_;
};
