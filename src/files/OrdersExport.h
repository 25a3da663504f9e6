// The movement-orders export: a player names himself, picks the units under his control from his side's movable
// units and writes the orders file for the referee. The name and the list of units under control are the shared
// state of the multiplayer module, edited live at each change, so both end up in the player settings whether the
// dialog ends with OK or Cancel; only OK writes the orders. The dialog shows what this says and calls it for each
// of its events. User-interface thread only.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace Game::File {

class OrdersExport {
public:
    // The picker's first row, which chooses nothing.
    static const QString PickerPrompt;

    // Fills the picker with the unit line of every movable unit of the loaded file's side (deleted ones and ones
    // not yet created too), in unit list order, less every line equal to one under control (letter case
    // ignored); shows the player's name, or the side when the name is empty, and stores it; holds back the turn,
    // movement and interval panels. Logs "Exception at WindowExportOrders.Open" on failure.
    void Open();
    // Gives the panels back, however the dialog closes. Logs "Exception at WindowExportOrders.Close" on failure.
    void Close();

    // The picker's rows after the prompt, and its row chosen (0: the prompt).
    const QStringList& PickerLines() const { return picker_; }
    int PickerRow() const { return pickerRow_; }
    // The list's rows are the units under control; the row selected, or -1.
    const QStringList& ListLines() const;
    int ListRow() const { return listRow_; }
    bool CanAdd() const { return canAdd_; }
    bool CanRemove() const { return canRemove_; }
    // The line chosen last and its row (of the picker or of the list, wherever it was chosen); empty and -1 when
    // nothing is chosen.
    const QString& SelectedUnit() const { return selected_; }
    int SelectedRowIndex() const { return selectedRow_; }

    // A row of the picker chosen: a line, or the prompt (or no row), which chooses nothing.
    void ChoosePickerRow(int row);
    // A row of the list clicked: the picker back at its prompt, the row selected and chosen.
    void ClickListRow(int row);
    // A press on the list where there is no row: the choice dropped, the picker left as it is.
    void PressOffListRows();
    // The chosen picker line under control: appended to the list, gone from the picker.
    void Add();
    // The chosen list line no longer under control: back at the end of the picker.
    void Remove();
    // Every change of the name field, typed or not, is the player's name at once, as it stands.
    void SetPlayerName(const QString& text);
    const QString& PlayerName() const;

    // OK: writes the player settings and the orders file (or says why there are none), and ends the dialog. A name
    // that cannot make a bare file name is refused instead: nothing is written, and the reason for the user is
    // given back. An orders file of that name in the game folder is replaced only when the user agrees
    // (MovementOrders::MayReplaceOrdersFile); otherwise nothing is written and an empty reason keeps the dialog
    // open, so he may give another name.
    std::optional<QString> Ok();
    // Cancel: writes the player settings only.
    void Cancel();

private:
    void ClearChoice();

    QStringList picker_;
    int pickerRow_ = 0;
    int listRow_ = -1;
    bool canAdd_ = false;
    bool canRemove_ = false;
    QString selected_;
    int selectedRow_ = -1;
    bool open_ = false;
};

} // namespace Game::File
