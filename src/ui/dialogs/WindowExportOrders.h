// The movement-orders export: the player's name, the units under his control and a picker of his side's movable
// units to add from. It shows what the export (files/OrdersExport.h) says after each of its events. OK writes the
// player settings and the orders, Cancel the player settings only; a name that cannot make a file name is refused
// with a message and the dialog stays. It floats in front of the main window without title-bar buttons; a close
// the window manager still offers is Cancel.
#pragma once

#include "files/OrdersExport.h"
#include "ui/dialogs/SingleWindow.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class WindowExportOrders : public QDialog, public SingleWindow<WindowExportOrders> {
    Q_OBJECT
public:
    const Game::File::OrdersExport& Export() const { return export_; }
    QLineEdit* TextPlayerName() const { return textPlayerName_; }
    QTableWidget* ListboxUnits() const { return listboxUnits_; }
    QComboBox* PopupUnitSelect() const { return popupUnitSelect_; }
    QPushButton* PushAdd() const { return pushAdd_; }
    QPushButton* PushRemove() const { return pushRemove_; }
    QPushButton* PushCancel() const { return pushCancel_; }
    QPushButton* PushOk() const { return pushOk_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape presses Cancel.
    void reject() override;
    // A press on the list where there is no row drops the choice.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SingleWindow<WindowExportOrders>;
    WindowExportOrders();
    // Runs one of the export's events and shows what it left.
    template <class Event> void Run(const char* where, Event&& event);
    // The picker, the list and the buttons as the export stands.
    void Show();
    void PushOk_Action();
    void PushCancel_Action();

    Game::File::OrdersExport export_;
    QLineEdit* textPlayerName_;
    QTableWidget* listboxUnits_;
    QComboBox* popupUnitSelect_;
    QPushButton* pushAdd_;
    QPushButton* pushRemove_;
    QPushButton* pushCancel_;
    QPushButton* pushOk_;
    // Cleared by OK and by the file's going, which close it without Cancel.
    bool cancelOnClose_ = true;
};
