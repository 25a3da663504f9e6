// The small dialog in which the referee starts a fresh scenario: its name, the date and time play begins and,
// optionally, a map. It proposes today at the current hour; "Select Map" reads the chosen map at once and names it
// on the button; "OK" creates the scenario from what the fields hold (scenario/NewScenario.h) and closes. It floats
// above the main window, has no title-bar buttons, and a close the window manager still offers goes through the same
// close handling.
#pragma once

#include "scenario/NewScenario.h"
#include "ui/dialogs/SingleWindow.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowNewScenario : public QDialog, public SingleWindow<WindowNewScenario> {
    Q_OBJECT
public:
    QLineEdit* TextName() const { return textName_; }
    QLineEdit* TextYear() const { return textYear_; }
    QLineEdit* TextMonth() const { return textMonth_; }
    QLineEdit* TextDay() const { return textDay_; }
    QLineEdit* TextHour() const { return textHour_; }
    QLineEdit* TextMinute() const { return textMinute_; }
    QLineEdit* TextSecond() const { return textSecond_; }
    QPushButton* PushOk() const { return pushOk_; }
    QPushButton* PushCancel() const { return pushCancel_; }
    QPushButton* PushMap() const { return pushMap_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape presses Cancel.
    void reject() override;

private:
    friend class SingleWindow<WindowNewScenario>;
    WindowNewScenario();
    void Open();
    void PushOk_Action();
    void PushCancel_Action();
    void PushMap_Action();

    QLineEdit* textName_;
    QPushButton* pushOk_;
    QPushButton* pushCancel_;
    QPushButton* pushMap_;
    QGroupBox* groupDate_;
    QLineEdit* textDay_;
    QLineEdit* textMonth_;
    QLineEdit* textYear_;
    QGroupBox* groupTime_;
    QLineEdit* textHour_;
    QLineEdit* textMinute_;
    QLineEdit* textSecond_;
    // The map chosen last, kept until OK installs it; nothing stays behind a cancelled dialog.
    std::optional<Game::NewScenario::ChosenMap> map_;
};
