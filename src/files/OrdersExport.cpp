/*
 * Keeps the state behind a dialog that moves unit lines between a picker and the list of units
 * under control, then has the orders written. The picker belongs to this object, while the list
 * and the player's name live in Multiplayer, so edits count at once and Cancel does not undo them.
 * Both lists share one choice: selectedRow_ counts from 1 in the picker and from 0 in the list.
 */
#include "files/OrdersExport.h"

#include "files/MovementOrders.h"
#include "files/PlayerSettings.h"
#include "model/Game.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "model/UnitKinds.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/SameText.h"

namespace Game::File {

const QString OrdersExport::PickerPrompt = QStringLiteral("Select unit...");

void OrdersExport::Open()
{
    if (open_)
        return;
    // Set before the guarded work, so that Close still runs in full after a failed opening.
    open_ = true;
    Shell::Guarded("WindowExportOrders.Open", [this] {
        for (const UnitPtr& unit : UnitArray)
            if (Unit::AsMovable(unit.get()) && Shell::SameText(unit->Side, Status::PlayerSide))
                picker_ << Unit::UnitLine(*unit);
        for (const QString& entry : Multiplayer::UnitsUnderControl)
            picker_.removeIf([&](const QString& line) { return Shell::SameText(line, entry); });
        SetPlayerName(Multiplayer::PlayerName.isEmpty() ? Status::PlayerSide : Multiplayer::PlayerName);
        Status::IsExportOrdersOpen = true;
    });
    emit Shell::Changes::Get().GameChanged();
}

void OrdersExport::Close()
{
    if (!open_)
        return;
    open_ = false;
    Status::IsExportOrdersOpen = false;
    Shell::Guarded("WindowExportOrders.Close", [] { emit Shell::Changes::Get().GameChanged(); });
}

const QStringList& OrdersExport::ListLines() const
{
    return Multiplayer::UnitsUnderControl;
}

void OrdersExport::ClearChoice()
{
    selected_.clear();
    selectedRow_ = -1;
}

void OrdersExport::ChoosePickerRow(int row)
{
    listRow_ = -1;
    if (row > 0 && row <= picker_.size()) {
        pickerRow_ = row;
        // Row 0 is the prompt, which picker_ does not hold: row 2 is the line at index 1.
        selected_ = picker_.at(row - 1);
        selectedRow_ = row;
        canAdd_ = true;
        canRemove_ = false;
        return;
    }
    pickerRow_ = 0;
    ClearChoice();
    canAdd_ = canRemove_ = false;
}

void OrdersExport::ClickListRow(int row)
{
    if (row < 0 || row >= ListLines().size())
        return;
    // This must come first, as it clears the choice, listRow_ and canRemove_, which are set next.
    ChoosePickerRow(0);
    listRow_ = row;
    canRemove_ = true;
    selected_ = ListLines().at(row);
    selectedRow_ = row;
}

void OrdersExport::PressOffListRows()
{
    canRemove_ = false;
    listRow_ = -1;
    ClearChoice();
}

void OrdersExport::Add()
{
    // A line the picker no longer names (dropped by a press on the list) adds nothing.
    if (!canAdd_ || selected_.isEmpty() || selectedRow_ < 1 || selectedRow_ > picker_.size())
        return;
    Multiplayer::UnitsUnderControl << selected_;
    // The row is used before ChoosePickerRow resets it to -1.
    picker_.removeAt(selectedRow_ - 1);
    ChoosePickerRow(0);
}

void OrdersExport::Remove()
{
    if (!canRemove_ || selected_.isEmpty() || selectedRow_ < 0 || selectedRow_ >= ListLines().size())
        return;
    picker_ << selected_;
    Multiplayer::UnitsUnderControl.removeAt(selectedRow_);
    PressOffListRows();
}

void OrdersExport::SetPlayerName(const QString& text)
{
    Multiplayer::PlayerName = text;
}

const QString& OrdersExport::PlayerName() const
{
    return Multiplayer::PlayerName;
}

std::optional<QString> OrdersExport::Ok()
{
    if (!MovementOrders::OrdersFileName(Multiplayer::PlayerName))
        return QStringLiteral("The player name \"%1\" cannot be part of the orders file's name: leave out \"/\", "
                              "\"\\\", \":\" and control characters.")
            .arg(Multiplayer::PlayerName);
    // With no unit listed no file would be written, so there is nothing to ask about replacing.
    const bool ordered = !Multiplayer::UnitsUnderControl.isEmpty();
    if (ordered && !MovementOrders::MayReplaceOrdersFile(Multiplayer::PlayerName))
        return QString();
    SavePlayerSettings();
    // With no unit listed too: an export that writes nothing says so, and why.
    MovementOrders::SaveMoveOrders();
    // The dialog ends even when the save failed, since SaveMoveOrders has already told the user.
    return std::nullopt;
}

void OrdersExport::Cancel()
{
    SavePlayerSettings();
}

} // namespace Game::File
